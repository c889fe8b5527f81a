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
namespace platform {
class SceneObject;
namespace ui {
class Button;
class Image;
class Slider;
class Text;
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

  void EnableSkip() {}
  // The first ball's controls for the side; the controls come with the display, so only the time
  // scale and the user's side are set.
  void EnableSkipInitial(bool batting);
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
  void DisableRunnerUI();
  // The back-to-crease button after an advancing shot.
  platform::SceneObject* GetBackInCreaseBtn = nullptr;
  // The runner state the run sliders' handles show (the sliders come with the display).
  int sliderRunState = 0;
  void UpdateSliderRunState(int state) { sliderRunState = state; }
  // The striker walks back into his crease: the press is timed for the replay.
  void GetBackinCrease();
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

 protected:
  void OnCreate() override { ClaimInstance(); }
  void RegisterMethods(platform::MethodTable& table) const override;
};
