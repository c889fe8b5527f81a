#pragma once
// The in-match heads-up display. So far only what the match flow calls: the score, overs and
// over-strip displays, the target line and the scorecard headers are drawn by the display code,
// so those calls show nothing yet. The six-distance text is written by the match controller.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/SingleInstance.h"

class CurrentMatchTeam;
class PF_Player;
namespace platform {
class SceneObject;
namespace ui {
class Button;
class Image;
class Slider;
class Text;
class Toggle;
}  // namespace ui
}  // namespace platform

class GUIManager : public platform::Component, public platform::SingleInstance<GUIManager> {
 public:
  static GUIManager* Instance() { return Get(); }

  // The display's over strip; its first child is the ball-chip template.
  platform::SceneObject* OverBallsDetailGO = nullptr;
  platform::ui::Text* SixDistText = nullptr;

  // The field setter: the shown preset's label, the button that applies it and the availability
  // message, whose parent object is its frame. The field presets write them.
  platform::SceneObject* fieldSetterPanel = nullptr;
  platform::ui::Text* FieldTypeName = nullptr;
  platform::SceneObject* FieldSetterOKBtn = nullptr;
  platform::ui::Text* FieldAvailableAfter = nullptr;

  platform::SceneObject* LoadingScreen = nullptr;
  // Back to the menus; the match controller is kept.
  void GoToMenu();
  // Meters: the computer's delivery meter, the user's delivery buttons and power meter, the
  // shot-timing slider, the ball speed and the six distance.
  // The delivery of a ball; the index of its button, arrow and picture lists. The delivery
  // controller takes the value minus one as its delivery index.
  enum class BallDirection : std::int32_t { bd_Left = 0, bd_Straight = 1, bd_Right = 2, bd_Slow = 3 };
  static constexpr int kDeliveries = 4;
  // The computer's delivery meter, shown to the batting user, and its arrows.
  platform::ui::Image* ballMeterFill = nullptr;
  platform::SceneObject* bowlerHudForBatsman = nullptr;
  std::vector<platform::SceneObject*> ballDirectionArrows;
  // The user's bowling controls: the delivery buttons (each on a slot whose image is its
  // unchosen picture) under directionParent, the power meter and its button under powerParent.
  platform::SceneObject* bowlerUIPanel = nullptr;
  platform::SceneObject* directionParent = nullptr;
  platform::SceneObject* powerParent = nullptr;
  std::vector<platform::ui::Button*> ballDirectionButtons;
  platform::ui::Image* selectedDir = nullptr;
  platform::ui::Image* ballMeterFillBowler = nullptr;
  // Pictures per bowler type (0 to 7): chosen and unchosen state of each delivery button.
  std::vector<std::string> leftSprites, straightSprites, rightSprites, slowSprites;
  std::vector<std::string> leftSpritesOff, straightSpritesOff, rightSpritesOff, slowSpritesOff;
  // The power meter runs; a delivery button has been chosen for the ball.
  bool filling = false;
  bool directed = false;
  BallDirection ballDirection = BallDirection::bd_Straight;
  // The power meter's signed step per tick; its sign carries over to the next ball.
  float fillAmount = 0.05f;
  // The shot-timing slider (0.5 a perfect shot), its three bands and the grade labels.
  platform::ui::Slider* earlyLateBatsman = nullptr;
  platform::SceneObject* perfectShotAreaImage = nullptr;
  platform::SceneObject* nearPerfectShotAreaImage = nullptr;
  platform::SceneObject* earlyLateShotAreaImage = nullptr;
  platform::SceneObject* BatsmanShotMeterGO = nullptr;
  platform::SceneObject *TooEarlyGO = nullptr, *EarlyGO = nullptr, *NearPerfectGO = nullptr,
                        *PerfectGO = nullptr, *LateGO = nullptr, *TooLateGO = nullptr;
  // The grade label shown last.
  platform::SceneObject* BatsmanMeterActiveGO = nullptr;
  // Half-widths of the bands around 0.5.
  float perfectTimingValue = 0.02f;
  float notPerfectTimingValue = 0.07f;
  float lateTimingValue = 0.15f;
  // The speed read-out, swapped for a while with the over strip's panel.
  platform::ui::Text* BallSpeedMPH = nullptr;
  platform::ui::Text* BallSpeedKPH = nullptr;
  platform::SceneObject* BallSpeedGO = nullptr;
  platform::SceneObject* OversBallsDataGO = nullptr;
  // The hint before the first ball the user bowls once the bowling tutorial is done.
  platform::SceneObject* Bowling_SP_FirstBlocker = nullptr;

  // Fills the computer's delivery meter to fillAmount (1 for a no-ball) in twenty steps of
  // 0.05 s, shows the delivery's arrow and then lets the computer bowler run up.
  void StartBallFill(float fillAmount, BallDirection ballDirection);
  // The user's bowling, one ball: the buttons open, a delivery button starts the power meter,
  // the power button hands its level to the delivery controller, the release hides them.
  void EnableBowlerUI();
  void SetSpritesForBowlerType(int bowlerType);
  void SetBallDirection(int dir);
  void StartBallFillBowler();
  void SetBowlerFill();
  void EndBallFillBowler();
  void DisableBowlerUI();
  // The other phone's delivery on the batting phone.
  void MP_BallDirUI(int sI);
  void MP_BallFillUI(float speed);
  // The shot-timing slider.
  void SetShotTimingValues(float perf, float imPerf, float late);
  void SetPerfectSHotAreaOnSlider();
  void SetEarlyLateSlider(float val);
  void ReSetEarlyLateSlider();
  void BatsmanShotMeterValOff();
  // The grade label of a shot at val against the bands, or nullptr while the labels are missing.
  platform::SceneObject* TimingGradeLabel(float val) const;
  // The delivery's speed from its path's point count, never below 0, shown after 1.5 s for 2.5 s.
  void ShowBallSpeed(float ballFrames);
  static int SpeedReadOutMph(float ballFrames);
  static int SpeedReadOutKph(float ballFrames);
  // Shows the six distance for 2.5 s.
  void SixShow();

 private:
  platform::Routine BallFill(float target, BallDirection direction);
  platform::Routine BowlerPowerMeter();
  platform::Routine BallSpeedShow();
  platform::Routine SixDistanceShow();
  void ShowArrow(int index);
  // The chosen delivery button alone, white and no longer pressable; the power meter shows.
  void ShowChosenDelivery(int index);
  platform::RoutineId ballFillRoutine_ = 0;
  platform::RoutineId powerMeterRoutine_ = 0;

 public:
  // Saving the match belongs to the saved-match code; the request is counted.
  int saveRequests = 0;
  void CallToSaveTheGame() { ++saveRequests; }
  void SetScore(int score, int wickets);
  void SetOvers(int overs, int balls);
  void SetOversStats(const std::vector<std::string>& overStats);
  // The target line; empty where no line is returned.
  std::string UpdateTargetScore();
  void SetBattingTeamInScoreCard(const std::shared_ptr<CurrentMatchTeam>& battingTeam);
  void UpdateScorecardFlags(const std::shared_ptr<CurrentMatchTeam>& battingTeam,
                            const std::shared_ptr<CurrentMatchTeam>& bowlingTeam);
  void UpdateInningBasicDetailEverywhere();

  // Buying autoplay: nothing happens once the innings' overs are used up (checked before any
  // charge). The wallet comes with the economy, so the price is recorded in lastAutoplayCharge;
  // the loading screen's start event is not built, so the simulation starts at once.
  bool fullInningsAutoplay = false;
  int lastAutoplayCharge = 0;
  void AutoplayStart(bool fullinnings);
  // Clears the controller's autoplay and forced-stop flags and the info index.
  void AutoPlayStop();

  // ---- In-match controls: batting and running, back to the crease, side switch, field setter,
  // walk-back skip, spin/fast indicator, the multiplayer first ball and the quick toss ----
  // Batting controls and their shot toggles, which the batting input drives (bound at start).
  platform::SceneObject* batsmanUIPanel = nullptr;
  platform::ui::Toggle* advanceToggle = nullptr;
  platform::ui::Toggle* defenseToggle = nullptr;
  platform::ui::Toggle* loftToggle = nullptr;
  platform::SceneObject* Batting_SP_FirstBlocker = nullptr;
  void EnableBatsmanUI();
  void DisableBatsmanUI();
  // Running controls: the buttons and each batsman's run progress with its handle picture.
  platform::SceneObject* runnerPanel = nullptr;
  platform::ui::Button* takeRun = nullptr;
  platform::ui::Button* cancelRun = nullptr;
  platform::ui::Slider* strikerSlider = nullptr;
  platform::ui::Slider* nonStrikerSlider = nullptr;
  platform::ui::Image* handle1 = nullptr;
  platform::ui::Image* handle2 = nullptr;
  std::string sRunning = "RunnerHandles/Running";
  std::string sIdle = "RunnerHandles/Idle";
  std::string sReaching = "RunnerHandles/Reaching";
  void EnableRunnerUI();
  void DisableRunnerUI();
  void ResetRunnerHalmets();
  void UpdateSliderRunState(int state);
  void TakeRun();
  void CancelRun();
  void TakeOrCancelRun();
  // Refreshed each frame while the running controls show: progress, and which buttons are pressable.
  void UpdateRunnerControls();
  // The back-to-crease button after an advancing shot; a request from the other phone before the
  // shot waits in is_mpGetBackInCrease.
  platform::SceneObject* GetBackInCreaseBtn = nullptr;
  bool is_mpGetBackInCrease = false;
  // After an advancing shot: the button pressable, the defence toggle out of the way; and back.
  void ShowBackToCrease();
  void HideBackToCrease();
  void GetBackinCrease();
  void mp_GetBackinCrease();
  // Over or round the wicket, one button per side; offsets by the bowler's kind.
  platform::SceneObject* BowlerSideSwitchLeft = nullptr;
  platform::SceneObject* BowlerSideSwitchRight = nullptr;
  void BowlerSideSwitchButton();
  void AdjustSideSwitchPlace(const PF_Player& player);
  // Multiplayer: the batsman confirms the first ball of the match.
  platform::SceneObject* TaptocontinueFirstBallOfMatch = nullptr;
  bool BatsmanReadyForFirstBall = false;
  void TapToContinueOff();
  void MP_BatsmanReadyForFirstBall();
  // The field setter (its panel and the preset's captions are above); a batting user looks at the
  // field with the game stopped.
  platform::SceneObject* FieldWindowSmall = nullptr;
  platform::SceneObject* FieldSetterNextBtn = nullptr;
  platform::SceneObject* FieldSetterPreviousBtn = nullptr;
  platform::ui::Text* LeftBattingSide = nullptr;
  platform::ui::Text* RightBattingSide = nullptr;
  bool changeFieldCommentryPlay = false;
  platform::SceneObject* PauseBtn = nullptr;
  platform::SceneObject* GameplayTutorialGO = nullptr;
  platform::SceneObject* ScoreCardsGO = nullptr;
  void EnableFieldSetter();
  void DisableFieldSetter();
  void NextField();
  void PreviousField();
  void mp_FieldSetter(bool isActive);
  // The skip button while the bowler walks back, and the spin/fast indicator, whose last state
  // the plain preference "Spin" keeps.
  static constexpr const char* kSpinPref = "Spin";
  platform::SceneObject* skipWalk = nullptr;
  platform::SceneObject* spinFastPanel = nullptr;
  platform::ui::Image* spinB = nullptr;
  platform::ui::Image* fastB = nullptr;
  std::string spinOn = "SpinFast/SpinOn";
  std::string spinOff = "SpinFast/SpinOff";
  std::string fastOn = "SpinFast/FastOn";
  std::string fastOff = "SpinFast/FastOff";
  platform::SceneObject* testSelectionPanel = nullptr;
  void EnableSkipInitial(bool batting);
  void EnableSkip();
  void DisableSkip();
  void InvokeSkip(float time);
  void Skip();
  void SwitchBowler(const std::shared_ptr<PF_Player>& bowler, const std::string& team, const std::string& player,
                    bool skip);
  void SwitchToSpin(bool skip, const std::string& team, const std::string& player);
  void SwitchToFast(bool skip, const std::string& team, const std::string& player);
  // The quick toss: child 0 the user won and chooses, child 1 the computer chose (two buttons, one
  // pressable), child 2 the toss button.
  platform::SceneObject* TossUIPanel = nullptr;
  void EnableTossUI();
  void ExecuteToss();

 protected:
  void OnCreate() override { ClaimInstance(); }
  // Hands the shot toggles to the batting input, opens the quick toss and shows the last bowler's kind.
  void OnStart() override;
  // After the frame's movement, so the running controls show where the runners are now.
  void OnLateFrame() override;

 private:
  // The spin or the fast indicator, with its picture.
  void ShowBowlerKind(bool spin);
  void RegisterMethods(platform::MethodTable& table) const override;
};
