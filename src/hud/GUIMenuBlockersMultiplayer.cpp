// The blocker panels' two-phone steps: the loading handshake's set-up, the toss played once by
// both phones, and the reports of the other phone having reached a gate.
#include "data/MatchData.h"
#include "hud/GUIMenuBlockers.h"
#include "hud/ScreenParts.h"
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
#include "presentation/CutSceneManager.h"
#include "presentation/PF_SoundManager.h"

namespace {

const RTM_MatchSynchronizer* Sync() { return RTM_MatchSynchronizer::Instance(); }

void MakeClickable(const std::vector<platform::ui::Button*>& buttons, bool clickable) {
  for (platform::ui::Button* button : buttons)
    if (button) button->SetInteractable(clickable);
}

// A card's control: the batting card's confirm is child 2 of its parent, the bowling card's
// continue child 4.
void ShowCardChild(platform::SceneObject* card, std::size_t child, bool show) {
  platform::SceneObject* parent = card ? card->parent() : nullptr;
  if (parent && child < parent->childCount()) parent->GetChild(child)->SetActive(show);
}

}  // namespace

bool GUIMenuBlockers::Networked() { return PF_NetworkController::MultiplayerMatch(); }

bool GUIMenuBlockers::OpponentHasChosen() {
  const RTM_MatchSynchronizer* sync = Sync();
  return sync && sync->opponentInningStartSelectionComplete;
}

void GUIMenuBlockers::SetUpNetworkedMatch() {
  ScreenParts::Show(firstScreenContinue, false);
  SwitchMultiplayerWait(true);
  MakeClickable(tossButtons, false);
  MakeClickable(batBowlButtons, false);
  platform::net::NetClient& client = runtime().GetSystem<platform::net::NetService>().Client();
  client.SetMessageQueueRunning(true);
  masterClient_ = client.IsMasterClient();
  if (masterClient_ && !client.InstantiateRoomObject(RTM_MatchSynchronizer::kTemplate))
    platform::Log::Error("network: the match synchroniser could not be made");
}

void GUIMenuBlockers::EnableMultiplayerMenus() {
  ScreenParts::Show(firstScreenContinue, true);
  SwitchMultiplayerWait(false);
  if (!masterClient_) return;
  tossCalledByMasterClient = platform::Random::Range(0, 100) < 50;
  tossWonByMasterClient = platform::Random::Range(0, 100) < 50;
  if (const RTM_MatchSynchronizer* sync = Sync())
    sync->CallTossDecisionsRPC(tossCalledByMasterClient, tossWonByMasterClient);
}

void GUIMenuBlockers::MP_TossDecisions(bool tossCalMC, bool tossWonMC) {
  tossCalledByMasterClient = tossCalMC;
  tossWonByMasterClient = tossWonMC;
}

bool GUIMenuBlockers::CallsTheToss(bool isMasterClient, bool calledByMaster) { return isMasterClient == calledByMaster; }

bool GUIMenuBlockers::MyTossCall() const { return CallsTheToss(masterClient_, tossCalledByMasterClient); }

bool GUIMenuBlockers::MyTossWin() const { return CallsTheToss(masterClient_, tossWonByMasterClient); }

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

void GUIMenuBlockers::OtherReachedTossWait() {
  iAmWaiting = false;
  SwitchMultiplayerWait(false);
  MakeClickable(tossButtons, true);
}

void GUIMenuBlockers::OtherReachedBatBowl() { MakeClickable(batBowlButtons, true); }

void GUIMenuBlockers::MP_HeadTailSelectionComplete() {
  CutSceneManager* scenes = CutSceneManager::Instance();
  if (scenes && scenes->currentCutScene == CutSceneManager::CutSceneStyle::cs_Commentary) scenes->SkipCutScene();
  SelectHeadsOrTails();
}

void GUIMenuBlockers::MP_BatBowlSelectionComplete(bool opponentIsBatting) {
  const MatchController* match = MatchController::Get();
  const std::string opponent = match && match->enemyTeam ? match->enemyTeam->TeamName : "";
  PF_SoundManager* sound = PF_SoundManager::GetInstance();
  using Commentary = PF_SoundManager::CommentarySequenceTypes;
  const Commentary said = opponentIsBatting ? Commentary::c_Toss_ElectedBat : Commentary::c_Toss_ElectedBowl;
  if (sound && sound->PutTeamNameVoice(said, opponent)) sound->PlayCommentarySequence(said);
  choiceFromOtherPhone_ = true;
  if (opponentIsBatting)
    SelectBowling();
  else
    SelectBatting();
  choiceFromOtherPhone_ = false;
}

void GUIMenuBlockers::OtherReachedBatsmanSelection() {
  OtherReachedBatsmanSelectionVal = true;
  SwitchMultiplayerWait(false);
  ShowBattingCardConfirm(true);
}

void GUIMenuBlockers::BowlingSideReadyOnOverCompleteOut() {
  SwitchMultiplayerWait(false);
  bowlingSideReadyOnOverCompleteOut = true;
  ShowBattingCardConfirm(true);
}

void GUIMenuBlockers::OtherReachedAtInningComplete() {
  otherReadyAtInningComplete = true;
  SwitchMultiplayerWait(false);
  if (const MatchData* board = MatchData::Instance())
    if (board->InningsCompleteGO && board->InningsCompleteGO->childCount() > 4)
      board->InningsCompleteGO->GetChild(4)->SetActive(true);
}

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
  if (card && card->childCount() > 1)
    if (auto* title = card->GetChild(1)->GetComponent<platform::ui::Text>()) title->SetText("Select Striker");
}

void GUIMenuBlockers::ShowBattingCardConfirm(bool show) const {
  if (const MatchData* board = MatchData::Instance()) ShowCardChild(board->BattingTeamCard, 2, show);
}

void GUIMenuBlockers::ShowBowlingCardContinue(bool show) const {
  if (const MatchData* board = MatchData::Instance()) ShowCardChild(board->BowlingTeamCard, 4, show);
}
