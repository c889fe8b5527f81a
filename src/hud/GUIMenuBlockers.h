#pragma once
// The blocker panels that gate the match: opening a gate shows its panel and sets the time
// scale; closing it hides the panels, restores time scale 1 (unless autoplay runs) and drives the
// step of the match flow that belongs to the gate. A gate closed while the panel parent is hidden
// (or absent) drives nothing, so callers that only clear the gate (the next ball) stay harmless.
// While autoplay runs a close keeps autoplay's time scale and drives its step all the same: that
// is how autoplay closes each over.
// Also the start of each innings: line-up, toss, bat or bowl, openers and bowler. In a two-phone
// match both phones pass each gate together: each tells the other through the synchroniser when it
// reaches a gate or chooses, and waits behind the wait panel until the other has caught up.
#include <cstdint>
#include <string>
#include <vector>

#include "data/MatchGates.h"
#include "hud/ResumePlan.h"
#include "platform/Component.h"
#include "platform/SceneObject.h"
#include "platform/SingleInstance.h"

namespace platform::ui {
class Button;
}

class GUIMenuBlockers : public platform::Component, public platform::SingleInstance<GUIMenuBlockers> {
 public:
  // The gates' and the resumption's types, named here as well as on their own.
  using BlockerMenus = ::BlockerMenus;
  using OverEndFlow = ::OverEndFlow;
  using ResumeFacts = ::ResumeFacts;
  using ResumeChoice = ::ResumeChoice;
  using ResumePanel = ::ResumePanel;
  using ResumePlan = ::ResumePlan;

  static GUIMenuBlockers* Instance() { return Get(); }

  OverEndFlow overEndFlow = OverEndFlow::none;
  BlockerMenus currentBlocker = BlockerMenus::bm_None;
  // One panel per gate, indexed by BlockerMenus; missing entries are skipped.
  std::vector<platform::SceneObject*> blockerPanels;
  platform::SceneObject* blockerMenuParent = nullptr;
  platform::SceneObject* gameplayMenuParent = nullptr;
  bool headsSelected = false;
  bool playerWonToss = false;
  bool AIwillBatFirst = false;
  // Set by the scene, never by the flow: whose name is spoken with the user's bat or bowl choice
  // (true: the opponent's).
  bool AIwonTheToss = false;
  bool isBatting = false;
  // The walk-out or the fade into the innings' first ball is under way.
  bool firstBallPending = false;
  platform::SceneObject* firstScreenContinue = nullptr;
  platform::SceneObject* tossSelection = nullptr;
  platform::SceneObject* tossWait = nullptr;
  platform::SceneObject* batBowlSelection = nullptr;
  platform::SceneObject* batBowlWait = nullptr;
  // The panel shown while this phone waits for the other one.
  platform::SceneObject* multiplayerWait = nullptr;
  bool multiplayerWaitShown = false;
  // Shown only while the match goes on for this phone: not over the opponent-left or
  // disconnection screen.
  void SwitchMultiplayerWait(bool show);
  // A networked match that ended for this phone when the opponent left or the connection ended.
  static bool NetworkEnded();

  // ---- Two phones ----
  // Not clickable until the other phone has reached the same step.
  std::vector<platform::ui::Button*> tossButtons;
  std::vector<platform::ui::Button*> batBowlButtons;
  // The toss caller still waits for the other phone to reach the toss.
  bool iAmWaiting = true;
  bool tossCalledByMasterClient = false;
  bool tossWonByMasterClient = false;
  bool OtherArriveAtOverComplete = false;
  bool bowlingSideReadyOnOverCompleteOut = false;
  bool otherReadyAtInningComplete = false;
  bool Opponent_LastInnings_InningsCompleteClick = false;
  bool Opponent_LastInn_FirstBowlerSelected = false;
  bool OtherReachedBatsmanSelectionVal = false;
  // Both phones have loaded the scene: the line-up's continue, and on the master client the toss
  // draw, sent once. The other phone offers the continue once the draw has arrived too.
  void EnableMultiplayerMenus();
  void MP_TossDecisions(bool tossCalMC, bool tossWonMC);
  void MP_HeadTailSelectionComplete();
  void MP_BatBowlSelectionComplete(bool opponentIsBatting);
  void TossWait();
  void BatBowlWait();
  void OtherReachedTossWait();
  void OtherReachedBatBowl();
  void OtherReachedBatsmanSelection();
  void BowlingSideReadyOnOverCompleteOut();
  void OtherReachedAtInningComplete();
  void Opponent_LastInnings_InningsCompleteClickComplete();
  void Opponent_LastInn_FirstBowlerSelectComplete();
  // This phone calls (wins) the toss: the master client when the master's flag says so, the
  // other phone otherwise.
  static bool CallsTheToss(bool isMasterClient, bool tossCalledByMasterClient);
  bool MyTossCall() const;
  bool MyTossWin() const;
  // The batting card's confirm and the bowling card's continue.
  void ShowBattingCardConfirm(bool show) const;
  void ShowBowlingCardContinue(bool show) const;

  // Ignored for the new-batsman gates once the batting side has lost ten wickets, replays on or
  // off.
  void EnableBlockerMenu(BlockerMenus blocker, bool hideGameUI, float timescale);
  // Does nothing while the over summary is already open.
  void EnableBlockerOverEnd(bool isOut, bool hideGameUI, float timescale);
  // The toss: the line-up's continue, the toss cut-scene's midway and end, the call, the choice.
  void GoToToss();
  void GoToTossFunc();
  // The call (the choice) view; the wait views serve the other phone of a two-player match.
  void TossSelect();
  void CommentryForHeadsnTails(bool isHeads);
  // The user wins three tosses in four; the computer, when it wins, bats first one time in four.
  void CheckWhoWonToss();
  void SelectHeadsOrTails();
  void SelectHeadOrTailsFunc();
  void BatBowlSelect();
  void SelectBatting();
  void SelectBowling();
  // The cards' confirmations: the openers' confirm closes its gate through the scoreboard; the
  // bowling card's continue closes any gate but the opener gate.
  void SelectBatsman();
  void SelectBatsmanFunc();
  void SelectBowler();
  void SelectBowlerFunc();
  // Start of an innings: the walk-out in the first innings, a fade to black in later ones; both
  // end in the first ball.
  void EnableSkipInitBats();
  void EnableSkipInitBowl();
  void StartMatchFirstBall();
  // Autoplay bought while the first ball is on its way: the pending start is dropped, and the
  // innings is set up and its field shown as the first ball does, without bowling it.
  void TakeUpFirstBall();
  // Closes the open gate and runs its continuation when its panel was shown.
  void HideBlockerMenu();
  // Opens the next gate of an over end by overEndFlow; `none` opens nothing.
  void OverCompleteHide();
  // Ignored while a cut-scene runs unless forced, and once the match has ended for this phone
  // through the other phone or the connection; a replay keeps the parent and the flow.
  void EnableGameplayPanel(bool forceOn = false);
  void DisableGameplayPanel();
  // Hides the parent of every blocker panel (a multiplayer match that ended early).
  void MP_HideBlockerMenuParent();
  // Level scores at the end of a limited-overs match: the result panel after a fade, which runs at
  // time scale 1 (autoplay may have left the match at 0).
  void FadeToDrawnResult();

  // ---- Five-day match: the close of day, lunch and tea, the innings end, the declaration ----
  // The computer's batting side declares now (false while the user's side bats).
  bool CheckDeclareScenario() const;
  // A five-day match's declare control: shown only to a batting user whose side does not trail
  // (the innings' first ball, the over summary, a rebuilt scene).
  void ShowDeclareControl() const;
  static int GetLeadValueOfRuns(int total_overs, float target_run_rate, int percentage_required);
  static int GetTargetValueForFourthInnings(int totalOversRemaining, float target_run_rate,
                                            int percentage_required);
  // The day number of a day's name: "Day 1" .. "Day 5", 1 for anything else.
  static int DayNumber(const std::string& dayName);

  // ---- Saved match: taking it up at the gate or ball where it was saved ----
  // Where a saved match goes on. A state that matches no row (or one that would leave the match
  // waiting with nothing open) goes on with the next ball in an over, else the over summary.
  static ResumePlan DecideResume(const ResumeFacts& facts);
  // Loads the save and carries out its plan; false (and a fresh match) when the save is unusable.
  bool TakeUpSavedMatch();
  // The basics step: the display, cards, field and batsmen rebuilt from the restored match.
  void LoadBasicGameSaveDetails();
  // The delayed end of the resumption: the shot varieties and the saved-match flag.
  void SavedMatchIsLoadedComplete();

 protected:
  void OnCreate() override;
  // A new match runs through the gates from the start-camera cut-scene.
  void OnStart() override;

 private:
  void Continue(BlockerMenus closed);
  // Closes the over; the innings going on leads to the next over-end gate. A match that ends with
  // it leads to the result through its decision.
  void CloseOverSummary();
  // Changes the innings and resets the play HUD's score for the second side.
  void CloseInningsBreak();
  void CloseLineUp();
  void CloseOpeners();
  void CloseOpeningBowler();
  // The over's bowler: the next ball, or first the new batsman when the over ended with a wicket.
  void CloseOverBowler();
  void CloseNewBatsman();
  // The delivery's next-ball routine closes the card itself just before it starts the ball; only
  // a close from elsewhere (skipping the introduction) asks for the ball.
  void CloseNewBatsmanCard();
  // The user's bat or bowl choice: the innings and both cards, then the side's first gate.
  void StartInnings(bool userBats);
  void StartInningsPlay();
  // The side whose name goes with the user's bat or bowl choice.
  std::string TossWinnerName() const;
  // Two phones: what the blocker panels' creation does, and the opened gates' waits.
  void SetUpNetworkedMatch();
  void OpenNetworkedGate(BlockerMenus blocker);
  void OpenNetworkedBowlerGate();
  void OpenNetworkedBatsmanGate();
  void OpenNetworkedInningsBreak();
  void CloseNetworkedOverBowler();
  void CloseNetworkedNewBatsman();
  // The last innings' first choices: each phone waits for the other's.
  void WaitAtLastInningsStart();
  static bool Networked();
  static bool OpponentHasChosen();
  void TellTheChoice(bool bat);
  // The bat or bowl choice came from the other phone: nothing to send.
  bool choiceFromOtherPhone_ = false;
  bool masterClient_ = false;
  bool bothLoaded_ = false;
  bool tossDrawn_ = false;
  void OfferTheLineUpContinue();

  // Five-day gates: openings and continuations.
  void OpenOverSummaryTestMatch();
  void CloseOverSummaryTestMatch();
  void OpenTestMatchInningsEnd();
  void OpenTestMatchBreak();
  void CloseTestMatchInningsEnd();
  void CloseDayEnd();
  void CloseSessionEnd();
  // The fifth day's last over is done: the match is drawn and its result follows.
  void DrawnAtTheEndOfTheMatch();
};
