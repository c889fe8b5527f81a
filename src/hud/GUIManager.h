#pragma once
// The in-match heads-up display. It hears the score, overs, over strip, six distance, the
// stroke's timing, the struck ball's running controls and the end of each ball (its save) from the
// match events channel; the gates push the target line, team flags and names in; the player lines
// are copied every frame.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "match/BallDirection.h"
#include "platform/Component.h"
#include "platform/EventChannel.h"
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
  using BallDirection = ::BallDirection;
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
  platform::Routine TimingTutorialClose();
  void ShowArrow(int index);
  // The chosen delivery button alone, white and no longer pressable; the power meter shows.
  void ShowChosenDelivery(int index);
  platform::RoutineId ballFillRoutine_ = 0;
  platform::RoutineId powerMeterRoutine_ = 0;

 public:
  // ---- Saved match ----
  // False once the user leaves without keeping the match.
  bool ShouldSaveTheMatch = true;
  // In the "Gameplay" scene of a single-player match: writes the batting side's full batting order,
  // then saves an unfinished match the user keeps over the previous save, or removes the save of a
  // match that is complete, not kept or a computer match shown as online. A replay touches nothing.
  // True when a save was written.
  bool CallToSaveTheGame();
  // The save a gate asks for: written once, at the end of the frame, however many gates a chain of
  // panels passes in it. Removing the save is never put off.
  void SaveAtFrameEnd();
  // Deletes the current mode's saved match if there is one.
  void CallToDeleteTheGame();

  // Buying autoplay: nothing happens once the innings' overs are used up (checked before any
  // charge). A price above the wallet's gold balls opens the not-enough-coins panel and marks the
  // rewarded video as paying for this autoplay; otherwise the price (whole balls) is spent and the
  // loading screen shows: its animation, turning in real time, starts the simulation at its end
  // (at once when the screen is closed). A purchase while it turns buys nothing more.
  bool fullInningsAutoplay = false;
  void AutoplayStart(bool fullinnings);
  void WaitAndStartAutoplay();
  // Clears the controller's autoplay and forced-stop flags and the info index, and saves the match.
  void AutoPlayStop();

  // ---- Pause, settings and leaving the match ----
  bool isPause = false;
  bool isSettings = false;
  platform::SceneObject* GamePlayUI_GO = nullptr;
  platform::SceneObject* SettingsScreenGO = nullptr;
  // A match between phones (or presented as one) keeps running behind its pause screen; a
  // single-player pause stops the clock and shows the banner and the pause interstitial. Pausing
  // asks nothing of the backend.
  void TogglePause();
  void ToggleSettingsScreen();
  // The home button: an unfinished single-player match asks whether to save first; an unfinished
  // multiplayer match is counted lost and its room left.
  void BacktoMainMenu();
  void SinglePlayerSaveandQuit();
  void SinglePlayerDoNotSaveQuit();
  void MP_ForfeitHomeCLick(bool isDisconnected);
  // The developer panel's restart: the saved match goes and the scene loads again.
  void Restart();

  // ---- Five-day match buttons: declare, innings complete, follow-on ----
  // Stops autoplay if it runs, marks the batting side's declaration, closes the over and ends the innings.
  void DeclareBtnClick();
  void InningsCompleteBtnClick();
  // The user's side makes the other follow on, and the innings-end gate closes.
  void FollowOnBtnClick();
  // The computer's side makes the user's follow on one time in two, and says so.
  void AI_EnforceFollowOn();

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
  // Refreshed each frame while the running controls show: progress, which buttons are pressable,
  // and the run button's prompt.
  void UpdateRunnerControls();
  // The run button pulses once the struck ball is past the ring and nothing else tells the player
  // to run: a run can start, none has this ball, and no banner is up.
  platform::ui::Image* runPrompt = nullptr;
  struct RunPromptFacts {
    bool buttonReady = false;  // shown and pressable
    bool ballPastRing = false;
    bool runTaken = false;
    bool bannerShown = false;
  };
  static bool RunPromptDue(const RunPromptFacts& facts);
  // The prompt's opacity, 0..1, at `seconds` of real time.
  static float RunPromptPulse(double seconds);
  void UpdateRunPrompt();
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

  // ---- Score, target and player panels ----
  // The over strip of the current over (its texts are overStatsTexts).
  platform::SceneObject* OversBallsDataGO = nullptr;
  // "<name>  <runs>(<balls>)" of each batsman.
  platform::ui::Text* striker = nullptr;
  platform::ui::Text* nonStriker = nullptr;
  // The bowler's name and "<wickets>-<runs> (<overs>)".
  platform::ui::Text* bowler = nullptr;
  platform::ui::Text* BowlerCMData = nullptr;
  platform::ui::Image* BattingFlag = nullptr;
  platform::ui::Image* BowlingFlag = nullptr;
  // The target, lead or run-rate line.
  platform::ui::Text* targetScore = nullptr;
  platform::ui::Text* scoreText = nullptr;
  platform::ui::Text* oversText = nullptr;
  std::vector<platform::ui::Text*> overStatsTexts;
  platform::ui::Text* battingTeamName = nullptr;
  platform::ui::Text* bowlingTeamName = nullptr;
  // The five-day innings, day and session line; its parent frame shows only in a five-day match.
  platform::ui::Text* InningBasicDetailText_GP = nullptr;
  platform::ui::Image* battingTeamFlag = nullptr;

  // "123/4".
  void SetScore(int score, int wickets);
  // "12.3 (20)" in a limited-overs match, "12.3 Overs" in a five-day one; other modes leave it.
  void SetOvers(int overs, int balls);
  // Strip text k shows entry k, or "" past the list's end; entries past the strip are not shown.
  void SetOversStats(const std::vector<std::string>& overStats);
  // Writes the target line; returns the five-day panels' line (lead, trail or runs to win), ""
  // in a limited-overs match, in the first innings and in any other mode.
  std::string UpdateTargetScore();
  // The one-line summary of a finished five-day innings, "" after the fourth.
  std::string TestMatchInningsCompleteSummary() const;
  void UpdateScorecardFlags(const std::shared_ptr<CurrentMatchTeam>& battingTeam,
                            const std::shared_ptr<CurrentMatchTeam>& bowlingTeam);
  void SetBattingTeamInScoreCard(const std::shared_ptr<CurrentMatchTeam>& battingTeam);
  // The scoreboard's innings line into the display's, the session panel's, the pause screen's and
  // the autoplay screen's texts.
  void UpdateInningBasicDetailEverywhere();
  // Shows the frames of those four lines (the scoreboard asks in a five-day match).
  void InningsBasicDetailActivate();
  // Rebuilds overs, target and both over strips after a saved match was restored (its score comes
  // with the match's resumption), with the over strip's panel shown in place of the ball speed.
  void SettingSavedDataOfGameplay();
  // The batsman and bowler lines, copied while the play HUD shows and no gate is open.
  void RefreshPlayerLines();

  // ---- Tutorial: the timing overlay's timer, the first-ball hints, the tuning panel's button ----
  // Offers the timing overlay while it may still show and the user bats offline; it closes 3.5 s
  // of real time later, at any time scale.
  void ShowTimingSliderTutorial();
  // The first-ball hints' buttons: 0 closes both and resumes the game; otherwise the hint of the
  // user's role closes and, when he bats and the delivery waits for the tap, it starts 2 s later.
  void SP_TapToContinueBtn(int val);
  // Opens the developer tuning panel (developer builds only).
  platform::SceneObject* testConfButton = nullptr;


 protected:
  void OnCreate() override;
  void OnDestroy() override { matchEvents_.clear(); }
  // The score panels' start (blank strip, a new match's zero score and overs, the target line),
  // then the controls' (the shot toggles to the batting input, the quick toss, the last bowler's
  // kind).
  void OnStart() override;
  void OnFrame() override {
    RefreshPlayerLines();
    DeveloperKeys();
  }
  // After the frame's movement, so the running controls show where the runners are now; then
  // the save the frame's gates asked for.
  void OnLateFrame() override;

 private:
  void StartScorePanels();
  // The innings line's texts, those of screens not built left out.
  std::array<platform::ui::Text*, 4> InningBasicDetailTexts() const;
  // An unfinished single-player match the user keeps: its save is written, not removed.
  bool KeepsTheSave() const;
  bool saveDue_ = false;
  // The score, overs and strip listeners, and the save after each ball.
  void ListenToTheMatch();
  std::vector<platform::EventChannel::Subscription> matchEvents_;
  // Developer builds only: releasing S saves the match.
  void DeveloperKeys();
  // Analytics, the match controller's object gone, the loading screen, the menus, no banners.
  void LeaveMatch(bool sendQuitEvent);
  void StartControls();
  // The spin or the fast indicator, with its picture.
  void ShowBowlerKind(bool spin);
  void RegisterMethods(platform::MethodTable& table) const override;

  // Player lines: what each line last showed and from what, so a frame that changed none formats none.
  struct ShownLine {
    std::string name;
    std::array<int, 3> figures{};
    std::string written;
    bool valid = false;
  };
  // Writes make()'s text unless the line shows these inputs already and nothing wrote over it since.
  template <class Make>
  static void WriteWhenChanged(platform::ui::Text* text, ShownLine& shown, std::string_view name,
                               std::array<int, 3> figures, Make make);
  ShownLine shownBowler, shownBowlerFigures, shownStriker, shownNonStriker;
};
