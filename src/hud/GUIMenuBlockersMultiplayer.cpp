// The blocker panels' two-phone steps: the loading handshake's set-up, the toss played once by
// both phones, and the reports of the other phone having reached a gate.
#include "data/MatchData.h"
#include "hud/GUIMenuBlockers.h"
#include "hud/ScreenParts.h"
#include "match/Controller.h"
#include "match/MatchController.h"
#include "multiplayer/PF_NetworkController.h"
#include "multiplayer/RTM_MatchSynchronizer.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/net/NetClient.h"
#include "platform/net/NetService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "presentation/CameraManager.h"
#include "presentation/CutSceneManager.h"
#include "presentation/PF_SoundManager.h"

namespace {

// Callers test the result, so a step taken while there is no synchroniser still changes this
// phone's own panels and flags and just sends nothing.
const RTM_MatchSynchronizer* Sync() { return RTM_MatchSynchronizer::Instance(); }

void MakeClickable(const std::vector<platform::ui::Button*>& buttons, bool clickable) {
  for (platform::ui::Button* button : buttons)
    if (button) button->SetInteractable(clickable);
}

// A card's control: the batting card's confirm is child 2 of its parent, the bowling card's
// continue child 4.
void ShowCardChild(platform::SceneObject* card, std::size_t child, bool show) {
  // The control is looked up on the card's parent, not on the card. A missing card, a card without
  // a parent or a parent with too few children is skipped, so callers need no checks of their own.
  platform::SceneObject* parent = card ? card->parent() : nullptr;
  if (parent && child < parent->childCount()) parent->GetChild(child)->SetActive(show);
}

}  // namespace

bool GUIMenuBlockers::Networked() { return PF_NetworkController::MultiplayerMatch(); }

// The multiplayer test comes first, so the network controller's instance is used only in a
// networked match.
bool GUIMenuBlockers::NetworkEnded() { return Networked() && PF_NetworkController::Instance()->isInternetDisconnected; }

// Without a synchroniser the answer is false, the same as an opponent who has not chosen yet.
bool GUIMenuBlockers::OpponentHasChosen() {
  const RTM_MatchSynchronizer* sync = Sync();
  return sync && sync->opponentInningStartSelectionComplete;
}

// Puts the phone in its waiting state: no continue, the wait panel up, both button sets dead.
// OfferTheLineUpContinue, OtherReachedTossWait and OtherReachedBatBowl each release their own part
// later.
void GUIMenuBlockers::SetUpNetworkedMatch() {
  ScreenParts::Show(firstScreenContinue, false);
  SwitchMultiplayerWait(true);
  MakeClickable(tossButtons, false);
  MakeClickable(batBowlButtons, false);
  platform::net::NetClient& client = runtime().GetSystem<platform::net::NetService>().Client();
  // The queue is turned on after the panels and buttons have their starting state, so a report
  // handled from here on is not undone by that set-up.
  client.SetMessageQueueRunning(true);
  // The role is read once and kept; the toss draw and both toss questions go by this stored value.
  masterClient_ = client.IsMasterClient();
  // The role is tested before the call, so the other phone never makes a second synchroniser.
  if (masterClient_ && !client.InstantiateRoomObject(RTM_MatchSynchronizer::kTemplate))
    platform::Log::Error("network: the match synchroniser could not be made");
}

void GUIMenuBlockers::EnableMultiplayerMenus() {
  bothLoaded_ = true;
  if (masterClient_) {
    // Two separate draws: who calls and who wins do not depend on each other, so the calling phone
    // can lose its own call.
    tossCalledByMasterClient = platform::Random::Range(0, 100) < 50;
    tossWonByMasterClient = platform::Random::Range(0, 100) < 50;
    tossDrawn_ = true;
    // The master keeps its draw even when it cannot be sent. Both flags travel in one call, so the
    // other phone never holds a caller without a winner.
    if (const RTM_MatchSynchronizer* sync = Sync())
      sync->CallTossDecisionsRPC(tossCalledByMasterClient, tossWonByMasterClient);
  }
  OfferTheLineUpContinue();
}

// The master's draw as the other phone receives it. It may come before or after
// EnableMultiplayerMenus; whichever is second gets past the test in OfferTheLineUpContinue.
void GUIMenuBlockers::MP_TossDecisions(bool tossCalMC, bool tossWonMC) {
  tossCalledByMasterClient = tossCalMC;
  tossWonByMasterClient = tossWonMC;
  tossDrawn_ = true;
  OfferTheLineUpContinue();
}

// The other phone may find both loaded before the master does: it goes on to the toss only once
// the master's draw has told it who calls, so that the two phones never both call or both wait.
void GUIMenuBlockers::OfferTheLineUpContinue() {
  if (!bothLoaded_ || !tossDrawn_) return;
  ScreenParts::Show(firstScreenContinue, true);
  SwitchMultiplayerWait(false);
}

// Comparing the two flags gives opposite answers on the two phones. With the flag false, the
// master compares true with false and does not call, while the other phone compares false with
// false and does.
bool GUIMenuBlockers::CallsTheToss(bool isMasterClient, bool calledByMaster) { return isMasterClient == calledByMaster; }

bool GUIMenuBlockers::MyTossCall() const { return CallsTheToss(masterClient_, tossCalledByMasterClient); }

// The same comparison on the winner's flag, so exactly one of the two phones takes itself for the
// winner.
bool GUIMenuBlockers::MyTossWin() const { return CallsTheToss(masterClient_, tossWonByMasterClient); }

// This phone's own view changes first and the report goes last, so the other phone hears of the
// toss only when this one is already behind its wait view.
void GUIMenuBlockers::TossWait() {
  ScreenParts::Show(tossSelection, false);
  ScreenParts::Show(tossWait, true);
  if (const RTM_MatchSynchronizer* sync = Sync()) sync->CallReachedTossRPC();
}

void GUIMenuBlockers::BatBowlWait() {
  ScreenParts::Show(batBowlSelection, false);
  ScreenParts::Show(batBowlWait, true);
  if (const RTM_MatchSynchronizer* sync = Sync()) sync->CallReachedBatBowlRPC();
}

// The flag is cleared along with the panel, so a report that arrives before this phone opens its
// toss view is still remembered there.
void GUIMenuBlockers::OtherReachedTossWait() {
  iAmWaiting = false;
  SwitchMultiplayerWait(false);
  MakeClickable(tossButtons, true);
}

// No flag is kept here: the buttons stay clickable, which is enough if the report comes before the
// choice view is shown.
void GUIMenuBlockers::OtherReachedBatBowl() { MakeClickable(batBowlButtons, true); }

void GUIMenuBlockers::MP_HeadTailSelectionComplete() {
  CutSceneManager* scenes = CutSceneManager::Instance();
  // Only the commentary scene is cut short; another running scene is left alone. The call then
  // goes through the same method as a call made on this phone.
  if (scenes && scenes->currentCutScene == CutSceneManager::CutSceneStyle::cs_Commentary) scenes->SkipCutScene();
  SelectHeadsOrTails();
}

void GUIMenuBlockers::MP_BatBowlSelectionComplete(bool opponentIsBatting) {
  const MatchController* match = MatchController::Get();
  // Without a match or an opposing team the name is empty, and PutTeamNameVoice decides whether
  // the sentence can be spoken at all.
  const std::string opponent = match && match->enemyTeam ? match->enemyTeam->TeamName : "";
  PF_SoundManager* sound = PF_SoundManager::GetInstance();
  using Commentary = PF_SoundManager::CommentarySequenceTypes;
  const Commentary said = opponentIsBatting ? Commentary::c_Toss_ElectedBat : Commentary::c_Toss_ElectedBowl;
  if (sound && sound->PutTeamNameVoice(said, opponent)) sound->PlayCommentarySequence(said);
  // The flag must surround the selection: it marks the choice as received, so that it is not sent
  // back to the phone that made it. If the opponent elects to bat, this phone goes through
  // SelectBowling, and the other way round.
  choiceFromOtherPhone_ = true;
  if (opponentIsBatting)
    SelectBowling();
  else
    SelectBatting();
  choiceFromOtherPhone_ = false;
}

// The flag outlasts the call, so a report that arrives before this phone's batsman gate opens lets
// OpenNetworkedBatsmanGate skip its wait.
void GUIMenuBlockers::OtherReachedBatsmanSelection() {
  OtherReachedBatsmanSelectionVal = true;
  SwitchMultiplayerWait(false);
  ShowBattingCardConfirm(true);
}

// The over-end counterpart of the report above. Its flag is used up in CloseNetworkedNewBatsman,
// so each such over end needs a new report.
void GUIMenuBlockers::BowlingSideReadyOnOverCompleteOut() {
  SwitchMultiplayerWait(false);
  bowlingSideReadyOnOverCompleteOut = true;
  ShowBattingCardConfirm(true);
}

// Shows child 4 of the innings panel again, which OpenNetworkedInningsBreak hides while the other
// phone is not there. More than four children are needed, as index 4 is the fifth.
void GUIMenuBlockers::OtherReachedAtInningComplete() {
  otherReadyAtInningComplete = true;
  SwitchMultiplayerWait(false);
  if (const MatchData* board = MatchData::Instance())
    if (board->InningsCompleteGO && board->InningsCompleteGO->childCount() > 4)
      board->InningsCompleteGO->GetChild(4)->SetActive(true);
}

// Releases the bowling phone from WaitAtLastInningsStart; the flag spares it the wait if the
// report comes first.
void GUIMenuBlockers::Opponent_LastInnings_InningsCompleteClickComplete() {
  Opponent_LastInnings_InningsCompleteClick = true;
  SwitchMultiplayerWait(false);
  ShowBowlingCardContinue(true);
}

void GUIMenuBlockers::Opponent_LastInn_FirstBowlerSelectComplete() {
  Opponent_LastInn_FirstBowlerSelected = true;
  SwitchMultiplayerWait(false);
  const MatchData* board = MatchData::Instance();
  platform::SceneObject* card = board ? board->BattingTeamCard : nullptr;
  // The title is child 1 of the card itself, unlike the confirm, which hangs on the card's parent.
  if (card && card->childCount() > 1)
    if (auto* title = card->GetChild(1)->GetComponent<platform::ui::Text>()) title->SetText("Select Striker");
}

void GUIMenuBlockers::ShowBattingCardConfirm(bool show) const {
  if (const MatchData* board = MatchData::Instance()) ShowCardChild(board->BattingTeamCard, 2, show);
}

void GUIMenuBlockers::ShowBowlingCardContinue(bool show) const {
  if (const MatchData* board = MatchData::Instance()) ShowCardChild(board->BowlingTeamCard, 4, show);
}

// ---- The gates' waits ----

namespace {

// Without a match this is false, so the code below then takes the batting phone's branch.
bool UserBowls() {
  const MatchController* match = MatchController::Get();
  return match && match->myInningType == MatchController::InningType::Bowling;
}

void NextBall() {
  if (Controller* delivery = Controller::Instance()) delivery->NextBall(CameraManager::CameraStyle::c_BowlerCam, false);
}

// The two closes further down reset flags on the synchroniser and so need it writable.
RTM_MatchSynchronizer* MutableSync() { return RTM_MatchSynchronizer::Instance(); }

}  // namespace

void GUIMenuBlockers::OpenNetworkedGate(BlockerMenus blocker) {
  switch (blocker) {
    case BlockerMenus::bm_OverComplete_MatchStats:
      // The wait depends on the other phone, the report does not: it is sent either way, since the
      // other phone may be waiting for it.
      if (!OtherArriveAtOverComplete) SwitchMultiplayerWait(true);
      if (const RTM_MatchSynchronizer* sync = Sync()) sync->CallReachAtOverCompleteRPC();
      break;
    case BlockerMenus::bm_OverComplete_BowlerSelect:
      OpenNetworkedBowlerGate();
      break;
    case BlockerMenus::bm_WicketDown_BatsmanSelect:
      OpenNetworkedBatsmanGate();
      break;
    case BlockerMenus::bm_InningComplete_MatchStats:
      OpenNetworkedInningsBreak();
      break;
    default:
      break;
  }
}

// The bowling phone chooses; the batting phone waits for its bowler.
void GUIMenuBlockers::OpenNetworkedBowlerGate() {
  const bool bowls = UserBowls();
  ShowBowlingCardContinue(bowls);
  if (!bowls) SwitchMultiplayerWait(true);
  // After a wicket on the over's last ball the bowling phone waits too and reports itself ready,
  // because the batting phone's batsman gate is held until that report.
  if (bowls && overEndFlow == OverEndFlow::isBowling__Out) {
    SwitchMultiplayerWait(true);
    if (const RTM_MatchSynchronizer* sync = Sync()) sync->CallBowlerReadyForBowlerSelectionOnOverCompleteRPC();
  }
}

// The batting phone chooses once the bowling phone has reached its own gate.
void GUIMenuBlockers::OpenNetworkedBatsmanGate() {
  if (UserBowls()) {
    SwitchMultiplayerWait(true);
    ShowBattingCardConfirm(false);
    // Only a wicket within an over is reported here. At an over end the bowler gate has its own
    // report, sent by OpenNetworkedBowlerGate.
    if (overEndFlow == OverEndFlow::none)
      if (const RTM_MatchSynchronizer* sync = Sync()) sync->CallReachedBatsmanSelectionRPC();
    return;
  }
  ShowBattingCardConfirm(true);
  // The flow picks which report counts, so at most one of the two waits applies. With the flow at
  // isBatting__Out, an earlier OtherReachedBatsmanSelection does not help; only the bowling side's
  // ready report does.
  const bool waitForReach = overEndFlow == OverEndFlow::none && !OtherReachedBatsmanSelectionVal;
  const bool waitForBowler = overEndFlow == OverEndFlow::isBatting__Out && !bowlingSideReadyOnOverCompleteOut;
  if (waitForReach || waitForBowler) {
    SwitchMultiplayerWait(true);
    ShowBattingCardConfirm(false);
  }
}

void GUIMenuBlockers::OpenNetworkedInningsBreak() {
  if (!otherReadyAtInningComplete) {
    SwitchMultiplayerWait(true);
    if (const MatchData* board = MatchData::Instance())
      if (board->InningsCompleteGO && board->InningsCompleteGO->childCount() > 4)
        board->InningsCompleteGO->GetChild(4)->SetActive(false);
  }
  // Sent whether or not this phone had to wait; otherwise the phone that arrived first would stay
  // behind its wait panel.
  if (const RTM_MatchSynchronizer* sync = Sync()) sync->CallReadyAtInningCompleteRPC();
}

void GUIMenuBlockers::CloseNetworkedOverBowler() {
  MatchData* board = MatchData::Instance();
  RTM_MatchSynchronizer* sync = MutableSync();
  const bool bowls = UserBowls();
  // An over without that wicket needs no batsman: the flow is cleared, the bowler taken and the
  // ball started on both phones, but only the bowling phone sends the bowler, so the choice is not
  // echoed.
  if (overEndFlow != OverEndFlow::isBowling__Out) {
    overEndFlow = OverEndFlow::none;
    SelectBowlerFunc();
    NextBall();
    if (bowls && sync && board) sync->CallNewBowlerSelectionRPC(board->LastBowlerSelected);
    return;
  }
  // The two choices may come in either order. If the batsman is already in, he is taken, the flag
  // is used up and the ball starts. If not, the batsman gate opens without its confirm, since that
  // choice belongs to the other phone.
  if (sync && sync->mp_NewBatsmanSelectionOnOverEndCalled) {
    if (board) board->BatsmanSelected();
    sync->mp_NewBatsmanSelectionOnOverEndCalled = false;
    ShowBattingCardConfirm(true);
    NextBall();
  } else {
    if (board) board->BatsmanSelection();
    EnableBlockerMenu(BlockerMenus::bm_WicketDown_BatsmanSelect, true, 0);
    ShowBattingCardConfirm(false);
  }
  SelectBowlerFunc();
  if (sync && board) sync->CallNewBowlerSelectionOnOutRPC(board->LastBowlerSelected);
}

void GUIMenuBlockers::CloseNetworkedNewBatsman() {
  MatchData* board = MatchData::Instance();
  RTM_MatchSynchronizer* sync = MutableSync();
  if (overEndFlow != OverEndFlow::isBatting__Out) {
    // After the bowling side's over-end wicket the batsman is the last choice outstanding, so this
    // close starts the ball. With the flow at none it starts no ball.
    if (overEndFlow == OverEndFlow::isBowling__Out) NextBall();
    EnableGameplayPanel(false);
    if (!UserBowls() && sync && board) sync->CallNewBatsmanSelectionRPC(board->LastBatsmanSelected);
    return;
  }
  // That over end's bowler-ready report is used up; the next such over end waits for its own.
  bowlingSideReadyOnOverCompleteOut = false;
  if (sync && sync->mp_NewBowlerSelectionOnOutCalled) {
    // The bowler came first: he is taken as his gate's close would take him, and the over starts.
    if (board) board->BowlerSelected();
    sync->mp_NewBowlerSelectionOnOutCalled = false;
    ShowBowlingCardContinue(true);
    overEndFlow = OverEndFlow::none;
    SelectBowlerFunc();
    NextBall();
  } else {
    if (board) board->BowlerSelection();
    EnableBlockerMenu(BlockerMenus::bm_OverComplete_BowlerSelect, true, 0);
    ShowBowlingCardContinue(false);
  }
  // Sent in both branches: the bowling phone needs the batsman whether its bowler came before or
  // after him.
  if (sync && board) sync->CallNewBatsmanSelectionOnOverEndRPC(board->LastBatsmanSelected);
}

// The choices run in turn: the batting phone reports its click, which frees the bowling phone to
// pick, and that pick frees the batting phone. The click is therefore reported even while the
// batting phone waits; holding it back would leave both waiting.
void GUIMenuBlockers::WaitAtLastInningsStart() {
  if (!UserBowls()) {
    if (!Opponent_LastInn_FirstBowlerSelected) {
      SwitchMultiplayerWait(true);
      ShowBattingCardConfirm(false);
    }
    if (const RTM_MatchSynchronizer* sync = Sync()) sync->CallInningCompleteTickClickedRPC();
  } else if (!Opponent_LastInnings_InningsCompleteClick) {
    SwitchMultiplayerWait(true);
    ShowBowlingCardContinue(false);
  }
}
