#pragma once
// The in-match heads-up display. The match flow pushes the score, overs, over strip, target line,
// team flags and names in; the player lines are copied every frame. The six-distance text is
// written by the match controller.
#include <memory>
#include <string>
#include <vector>

#include "match/Controller.h"
#include "platform/Component.h"
#include "platform/SingleInstance.h"

class CurrentMatchTeam;
namespace platform {
class SceneObject;
namespace ui {
class Image;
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

  // The bowler's power meter. For the computer bowler it fills by itself and then starts the
  // run-up (Controller::BowlerUICallBack) after kAutoFillSeconds.
  static constexpr float kAutoFillSeconds = 0.5f;
  // The bowling controls; the user drags the pitch marker only while they show.
  platform::SceneObject* BowlingPanel = nullptr;
  // A delivery direction has been chosen.
  bool directed = false;
  float ballFill = 0;
  void StartBallFill(float fill, Controller::BallDirection direction);
  void EndBallFillAI();
  // The user's bowling inputs are open for the ball, from the delivery start to the release (the
  // panel with the delivery buttons and the power meter is still to come).
  bool bowlerInputsOpen = false;
  void EnableBowlerUI() {
    bowlerInputsOpen = true;
    directed = false;
  }
  void DisableBowlerUI() { bowlerInputsOpen = false; }
  void EnableSkip() {}
  // The first ball's controls for the side; the controls come with the display, so only the time
  // scale and the user's side are set.
  void EnableSkipInitial(bool batting);
  platform::SceneObject* LoadingScreen = nullptr;
  // Back to the menus; the match controller is kept.
  void GoToMenu();
  // The delivery speed from its point count, in mph and km/h.
  float shownSpeedMph = 0;
  float shownSpeedKmh = 0;
  int speedShownCount = 0;
  void ShowBallSpeed(int frames);
  // Saving the match belongs to the saved-match code; the request is counted.
  int saveRequests = 0;
  void CallToSaveTheGame() { ++saveRequests; }
  void DisableRunnerUI();
  // The back-to-crease button after an advancing shot.
  platform::SceneObject* GetBackInCreaseBtn = nullptr;
  // The runner state the run sliders' handles show (the sliders come with the display).
  int sliderRunState = 0;
  void UpdateSliderRunState(int state) { sliderRunState = state; }
  // The striker walks back into his crease: the press is timed for the replay.
  void GetBackinCrease();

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

  // ---- Score, target and player panels ----
 public:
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
  // The scoreboard's innings line into the display's and the pause screen's texts.
  void UpdateInningBasicDetailEverywhere();
  // Shows the display's innings line (the scoreboard asks in a five-day match).
  void InningsBasicDetailActivate();
  // Rebuilds score, overs, target and both over strips after a saved match was restored.
  void SettingSavedDataOfGameplay();
  // The batsman and bowler lines, copied while the play HUD shows and no gate is open.
  void RefreshPlayerLines();

 protected:
  // Blank strip; a new match's zero score and overs; the target line.
  void OnStart() override;
  void OnFrame() override { RefreshPlayerLines(); }
};
