/*
 * Keeps the two phones' match menus in step: the loading handshake, the toss, the choice of
 * players and the signals that a phone has reached a screen. OnStart marks this phone as loaded
 * and lets held messages through, and OnFrame opens the multiplayer menus once the players in the
 * room are all marked. From then on a Call method on one phone sends a named call, and the RPC_
 * method registered under that name runs on the other. Receivers check a sent player choice
 * against the opponent's side, then pass it to MatchData and GUIMenuBlockers. A choice that comes
 * before its screen is stored, with an mp_ flag to mark it.
 */
#include "multiplayer/RTM_MatchSynchronizer.h"

#include <utility>

#include "data/CurrentMatchTeam.h"
#include "data/MatchData.h"
#include "data/PF_Player.h"
#include "hud/GUIManager.h"
#include "hud/GUIMenuBlockers.h"
#include "match/MatchController.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/net/NetClient.h"
#include "platform/net/NetworkView.h"

using platform::net::NetValue;
using platform::net::RpcTarget;
using Gate = GUIMenuBlockers::BlockerMenus;

namespace {

// Looked up at each use instead of being kept; callers must allow for nullptr, and a call that
// arrives then has no effect on the screens.
GUIMenuBlockers* Gates() { return GUIMenuBlockers::Instance(); }

void HideWait() {
  if (GUIMenuBlockers* gates = Gates()) gates->SwitchMultiplayerWait(false);
}

// Gives bm_None both when no screen is open and when there are no gates at all.
Gate CurrentGate() {
  const GUIMenuBlockers* gates = Gates();
  return gates ? gates->currentBlocker : Gate::bm_None;
}

// False without a match too, so a caller cannot read false as proof that this phone bats.
bool ThisPhoneBowls() {
  const MatchController* match = MatchController::Get();
  return match && match->myInningType == MatchController::InningType::Bowling;
}

// The opponent's player of that roster name, or nullptr (logged) when the side has none.
std::shared_ptr<PF_Player> OpponentPlayer(const std::string& name, const char* call) {
  const MatchController* match = MatchController::Get();
  // The search goes through this phone's own copy of the opponent's side, so a call can pick a
  // player of that side but cannot bring in a new one. No match, no opposing side and an unknown
  // name all end in the same logged nullptr.
  std::shared_ptr<PF_Player> player = match && match->enemyTeam ? match->enemyTeam->GetPlayerFromName(name) : nullptr;
  if (!player) platform::Log::Warning("network: {} names \"{}\", who is not in the opponent's side; dropped", call, name);
  return player;
}

// A new batsman or bowler the other phone chose: always of its side, so the player of that side
// (whose figures the scorecards hold) is taken; nullptr (logged) when the side has no such player,
// the team is not the side's or the level is negative.
std::shared_ptr<PF_Player> SentPlayer(const std::string& name, int level, const std::string& team, const char* call) {
  const MatchController* match = MatchController::Get();
  // The level is tested for its sign and goes no further; the roster player keeps its own. A right
  // name and team sent with level -1 is dropped as a whole.
  const bool sideOk = match && match->enemyTeam && match->enemyTeam->TeamName == team && level >= 0;
  if (!sideOk) {
    platform::Log::Warning("network: {} sends \"{}\" of \"{}\" at level {}, not of the opponent's side; dropped", call,
                           name, team, level);
    return nullptr;
  }
  return OpponentPlayer(name, call);
}

}  // namespace

// Must run before an object is created from kTemplate, since this is what gives such an object its
// synchronizer.
void RTM_MatchSynchronizer::RegisterTemplate(platform::Runtime& runtime) {
  runtime.registry().AddTemplate(kTemplate, [](platform::SceneObject& o) { o.AddComponent<RTM_MatchSynchronizer>(); });
}

// ---- Loading handshake ----

void RTM_MatchSynchronizer::OnStart() {
  skylaneView = networkView();
  platform::net::NetClient* client = skylaneView ? skylaneView->client() : nullptr;
  if (!client) return;
  // Starts from the properties already published and adds one key, so the table sent still holds
  // the team name and the eleven's records.
  platform::net::PropertyTable properties = client->localProperties();
  properties[kGameLoaded] = true;
  client->SetLocalPlayerProperties(properties);
  // Comes last: the set-up screen paused the queue, and the calls held since then can be delivered
  // now that this object exists to receive them.
  client->SetMessageQueueRunning(true);
}

void RTM_MatchSynchronizer::OnFrame() {
  if (allPlayersJoined || !CheckAllPlayerLoadedLevel()) return;
  // Latched before the menus open, so they are opened once, and a later change in the room's
  // players does not open them again.
  allPlayersJoined = true;
  if (GUIMenuBlockers* gates = Gates()) gates->EnableMultiplayerMenus();
}

// Stops at the first player not yet loaded, so `counted` is the number of loaded players ahead of
// that one: loaded, then not loaded, gives false with 1. A missing key and any value other than
// true count alike as not loaded. An empty list gives true with 0, so callers have to make sure
// there is a room first.
bool RTM_MatchSynchronizer::AllPlayersLoaded(const std::vector<platform::net::Player>& players, int& counted) {
  counted = 0;
  for (const platform::net::Player& player : players) {
    const auto loaded = player.properties.find(kGameLoaded);
    if (loaded == player.properties.end() || loaded->second != NetValue(true)) return false;
    ++counted;
  }
  return true;
}

bool RTM_MatchSynchronizer::CheckAllPlayerLoadedLevel() {
  const platform::net::NetClient* client = skylaneView ? skylaneView->client() : nullptr;
  const platform::net::Room* room = client ? client->currentRoom() : nullptr;
  // Outside a room nobody counts as loaded, and the count of an earlier check is cleared.
  if (!room) {
    counterP = 0;
    return false;
  }
  return AllPlayersLoaded(room->players, counterP);
}

// ---- Sending ----

template <class... A>
void RTM_MatchSynchronizer::Send(const char* wireName, A&&... args) const {
  // The one way out for the calls below. The target leaves out the sender, so a phone's own RPC_
  // methods do not run for what it sends, and it is buffered, so the service keeps the call for a
  // player who joins later. The arguments must match the receiving RPC_ method in number, order
  // and type; the compiler does not compare the two.
  CallRpc(wireName, RpcTarget::OthersBuffered, std::forward<A>(args)...);
}

// Sends nothing for a null player. The order is that of the receivers' parameters: roster name,
// level, team, shown name. The receiver searches by the first, so it must be playerName and not
// the display name.
void RTM_MatchSynchronizer::SendPlayer(const char* wireName, const std::shared_ptr<PF_Player>& player) const {
  if (!player) return;
  // The braces make the build fail if playerLevel ever gets a type that does not fit 32 bits,
  // where a cast would cut the value silently.
  Send(wireName, player->playerName, std::int32_t{player->_playerAttributes.playerLevel}, player->teamName,
       player->DisplayThisName);
}

// Both flags speak of the master and not of the sender, so the two phones read them alike and
// neither has to turn them round.
void RTM_MatchSynchronizer::CallTossDecisionsRPC(bool calledByMaster, bool wonByMaster) const {
  Send("RPC_TossDecisions", calledByMaster, wonByMaster);
}
void RTM_MatchSynchronizer::CallHeadTailSelectionCompleteRPC() const { Send("RPC_HeadTailSelectionComplete"); }
// Told from the sender's side: true means that the sending phone bats, and the receiver takes it
// as opponentIsBatting.
void RTM_MatchSynchronizer::CallBatBallSelectionCompleteRPC(bool isBatting) const {
  Send("RPC_BatBowlSelectionComplete", isBatting);
}
void RTM_MatchSynchronizer::CallReachedTossRPC() const { Send("RPC_ReachedTossWait"); }
void RTM_MatchSynchronizer::CallReachedBatBowlRPC() const { Send("RPC_ReachedBatBowl"); }
// A batting sender names its two openers. From a bowling sender the receiver uses player1 alone,
// as the first bowler, and does not look at player2.
void RTM_MatchSynchronizer::CallOpponentInningStartSelectionCompleteRPC(const std::string& player1,
                                                                         const std::string& player2) const {
  Send("RPC_OpponentInningStartSelectionComplete", player1, player2);
}
void RTM_MatchSynchronizer::CallBatsmanReadyForFirstBallRPC() const { Send("RPC_BatsmanReadyForFirstBall"); }
void RTM_MatchSynchronizer::CallNewBatsmanSelectionRPC(const std::shared_ptr<PF_Player>& player) const {
  SendPlayer("RPC_NewBatsmanSelection", player);
}
void RTM_MatchSynchronizer::CallNewBowlerSelectionRPC(const std::shared_ptr<PF_Player>& player) const {
  SendPlayer("RPC_NewBowlerSelection", player);
}
// Kept apart from the plain bowler choice because the receiver may not have reached its bowler
// screen yet and then stores the choice.
void RTM_MatchSynchronizer::CallNewBowlerSelectionOnOutRPC(const std::shared_ptr<PF_Player>& player) const {
  SendPlayer("RPC_NewBowlerSelectionOnOut", player);
}
void RTM_MatchSynchronizer::CallNewBatsmanSelectionOnOverEndRPC(const std::shared_ptr<PF_Player>& player) const {
  SendPlayer("RPC_NewBatsmanSelectionOnOverEnd", player);
}
void RTM_MatchSynchronizer::CallReachedBatsmanSelectionRPC() const { Send("RPC_ReachedBatsmanSelection"); }
void RTM_MatchSynchronizer::CallBowlerReadyForBowlerSelectionOnOverCompleteRPC() const {
  Send("RPC_BowlerReadyForBowlerSelectionOnOverComplete");
}
void RTM_MatchSynchronizer::CallReadyAtInningCompleteRPC() const { Send("RPC_ReadyAtInningComplete"); }
// The wire name is not simply the method's name with a prefix; go by the strings in RegisterRpcs
// when you add or rename a call.
void RTM_MatchSynchronizer::CallInningCompleteTickClickedRPC() const { Send("RPC_InningCompleteTickClickedComplete"); }
void RTM_MatchSynchronizer::CallLastInnFirstBowlerSelectedRPC() const { Send("RPC_LastInnFirstBowlerSelectComplete"); }
void RTM_MatchSynchronizer::CallBatsmanClickRPC(const std::string& PlayerName) const {
  Send("RPC_BatsmanClick", PlayerName);
}
void RTM_MatchSynchronizer::CallBowlerClickRPC(const std::string& PlayerName) const {
  Send("RPC_BowlerClick", PlayerName);
}
void RTM_MatchSynchronizer::CallReachAtOverCompleteRPC() const { Send("RPC_CallReachAtOverComplete"); }

// ---- Receiving ----

void RTM_MatchSynchronizer::RegisterRpcs(platform::net::RpcTable& table) const {
  using S = RTM_MatchSynchronizer;
  // The string is the whole link between sender and receiver. It must equal the one given to Send
  // or SendPlayer, on both phones, and a mismatch shows up at run time and not in the build.
  table.Add("RPC_TossDecisions", &S::RPC_TossDecisions);
  table.Add("RPC_HeadTailSelectionComplete", &S::RPC_HeadTailSelectionComplete);
  table.Add("RPC_BatBowlSelectionComplete", &S::RPC_BatBowlSelectionComplete);
  table.Add("RPC_ReachedTossWait", &S::RPC_ReachedTossWait);
  table.Add("RPC_ReachedBatBowl", &S::RPC_ReachedBatBowl);
  table.Add("RPC_OpponentInningStartSelectionComplete", &S::RPC_OpponentInningStartSelectionComplete);
  table.Add("RPC_BatsmanReadyForFirstBall", &S::RPC_BatsmanReadyForFirstBall);
  table.Add("RPC_NewBatsmanSelection", &S::RPC_NewBatsmanSelection);
  table.Add("RPC_NewBowlerSelection", &S::RPC_NewBowlerSelection);
  table.Add("RPC_NewBowlerSelectionOnOut", &S::RPC_NewBowlerSelectionOnOut);
  table.Add("RPC_NewBatsmanSelectionOnOverEnd", &S::RPC_NewBatsmanSelectionOnOverEnd);
  table.Add("RPC_ReachedBatsmanSelection", &S::RPC_ReachedBatsmanSelection);
  table.Add("RPC_BowlerReadyForBowlerSelectionOnOverComplete", &S::RPC_BowlerReadyForBowlerSelectionOnOverComplete);
  table.Add("RPC_ReadyAtInningComplete", &S::RPC_ReadyAtInningComplete);
  table.Add("RPC_InningCompleteTickClickedComplete", &S::RPC_InningCompleteTickClickedComplete);
  table.Add("RPC_LastInnFirstBowlerSelectComplete", &S::RPC_LastInnFirstBowlerSelectComplete);
  table.Add("RPC_BatsmanClick", &S::RPC_BatsmanClick);
  table.Add("RPC_BowlerClick", &S::RPC_BowlerClick);
  table.Add("RPC_CallReachAtOverComplete", &S::RPC_CallReachAtOverComplete);
  // The calls of the ball itself go into the same table, so their names must differ from those
  // above.
  RegisterBallRpcs(table);
}

void RTM_MatchSynchronizer::RPC_TossDecisions(bool tossCalMC, bool tossWonMC) {
  // Like the other plain signals below, this hands the news to the gates and does nothing when
  // there are none.
  if (GUIMenuBlockers* gates = Gates()) gates->MP_TossDecisions(tossCalMC, tossWonMC);
}

void RTM_MatchSynchronizer::RPC_HeadTailSelectionComplete() {
  if (GUIMenuBlockers* gates = Gates()) gates->MP_HeadTailSelectionComplete();
}

void RTM_MatchSynchronizer::RPC_BatBowlSelectionComplete(bool opponentIsBatting) {
  if (GUIMenuBlockers* gates = Gates()) gates->MP_BatBowlSelectionComplete(opponentIsBatting);
}

void RTM_MatchSynchronizer::RPC_ReachedTossWait() {
  if (GUIMenuBlockers* gates = Gates()) gates->OtherReachedTossWait();
}

void RTM_MatchSynchronizer::RPC_ReachedBatBowl() {
  if (GUIMenuBlockers* gates = Gates()) gates->OtherReachedBatBowl();
}

void RTM_MatchSynchronizer::RPC_OpponentInningStartSelectionComplete(const std::string& player1,
                                                                     const std::string& player2) {
  const char* call = "RPC_OpponentInningStartSelectionComplete";
  MatchData* board = MatchData::Instance();
  // If this phone bowls, the opponent bats and must name two openers; otherwise it bowls and one
  // name is enough.
  const bool bowls = ThisPhoneBowls();
  const auto first = OpponentPlayer(player1, call);
  const auto second = bowls ? OpponentPlayer(player2, call) : nullptr;
  // All checks come before the first change. Two openers with the same name resolve to the same
  // player and the call is dropped: the flag stays as it was and the wait notice is not taken
  // down.
  if (!first || (bowls && (!second || second == first))) return;
  opponentInningStartSelectionComplete = true;
  HideWait();
  if (board) {
    if (bowls)
      board->BatsmanSelected(first, second);
    else
      board->BowlerSelected(first);
  }
  // The skip step is offered just when no screen is open. With one still up, the chosen players
  // and the flag are set and the screen is left alone.
  if (CurrentGate() != Gate::bm_None) return;
  if (GUIMenuBlockers* gates = Gates()) {
    if (bowls)
      gates->EnableSkipInitBowl();
    else
      gates->EnableSkipInitBats();
  }
}

void RTM_MatchSynchronizer::RPC_BatsmanReadyForFirstBall() {
  if (GUIManager* display = GUIManager::Instance()) display->MP_BatsmanReadyForFirstBall();
}

void RTM_MatchSynchronizer::RPC_NewBatsmanSelection(const std::string& name, int level, const std::string& team,
                                                    const std::string& /*shown*/) {
  const auto player = SentPlayer(name, level, team, "RPC_NewBatsmanSelection");
  MatchData* board = MatchData::Instance();
  if (!player || !board) return;
  // Set before BatsmanSelected(), which takes no argument and so has to find the choice already in
  // place. The shown name that was sent is ignored, as the roster player carries its own.
  board->NextBatsmanSelected = player;
  board->BatsmanSelected();
  HideWait();
  if (GUIMenuBlockers* gates = Gates()) gates->HideBlockerMenu();
}

void RTM_MatchSynchronizer::RPC_NewBowlerSelection(const std::string& name, int level, const std::string& team,
                                                   const std::string& /*shown*/) {
  const auto player = SentPlayer(name, level, team, "RPC_NewBowlerSelection");
  MatchData* board = MatchData::Instance();
  GUIMenuBlockers* gates = Gates();
  // Needs the gates as well as the board, so that a choice is not entered on the board while its
  // screen cannot be closed.
  if (!player || !board || !gates) return;
  board->NextBowlerSelected = player;
  board->BowlerSelected();
  gates->HideBlockerMenu();
  HideWait();
  // currentBlocker is read afresh after the first hide. If the bowler choice is the screen up at
  // that point, it is closed too, since the bowler has already been chosen.
  if (gates->currentBlocker == Gate::bm_OverComplete_BowlerSelect) gates->HideBlockerMenu();
}

void RTM_MatchSynchronizer::RPC_NewBowlerSelectionOnOut(const std::string& name, int level, const std::string& team,
                                                        const std::string& /*shown*/) {
  const auto player = SentPlayer(name, level, team, "RPC_NewBowlerSelectionOnOut");
  MatchData* board = MatchData::Instance();
  GUIMenuBlockers* gates = Gates();
  if (!player || !board || !gates) return;
  board->NextBowlerSelected = player;
  // The choice can come while this phone still shows another screen, such as the one for the
  // fallen wicket. The bowler is then stored and the flag raised, but BowlerSelected() is not run
  // and no screen changes. On the bowler screen itself the choice is applied at once and the flag
  // cleared.
  if (gates->currentBlocker != Gate::bm_OverComplete_BowlerSelect) {
    mp_NewBowlerSelectionOnOutCalled = true;
    return;
  }
  board->BowlerSelected();
  gates->HideBlockerMenu();
  HideWait();
  mp_NewBowlerSelectionOnOutCalled = false;
}

void RTM_MatchSynchronizer::RPC_NewBatsmanSelectionOnOverEnd(const std::string& name, int level,
                                                             const std::string& team, const std::string& /*shown*/) {
  const auto player = SentPlayer(name, level, team, "RPC_NewBatsmanSelectionOnOverEnd");
  MatchData* board = MatchData::Instance();
  GUIMenuBlockers* gates = Gates();
  if (!player || !board || !gates) return;
  board->NextBatsmanSelected = player;
  // Three cases. On the wicket screen the batsman is applied at once and the flag cleared. On the
  // bowler screen the player is allowed to continue, with the batsman still pending. On any other
  // screen the choice is just stored.
  if (gates->currentBlocker == Gate::bm_WicketDown_BatsmanSelect) {
    board->BatsmanSelected();
    gates->HideBlockerMenu();
    mp_NewBatsmanSelectionOnOverEndCalled = false;
    HideWait();
    return;
  }
  if (gates->currentBlocker == Gate::bm_OverComplete_BowlerSelect) {
    gates->ShowBowlingCardContinue(true);
    HideWait();
  }
  // True means that NextBatsmanSelected holds a choice for which BatsmanSelected() has not been
  // run here.
  mp_NewBatsmanSelectionOnOverEndCalled = true;
}

void RTM_MatchSynchronizer::RPC_ReachedBatsmanSelection() {
  if (GUIMenuBlockers* gates = Gates()) gates->OtherReachedBatsmanSelection();
}

void RTM_MatchSynchronizer::RPC_BowlerReadyForBowlerSelectionOnOverComplete() {
  if (GUIMenuBlockers* gates = Gates()) gates->BowlingSideReadyOnOverCompleteOut();
}

void RTM_MatchSynchronizer::RPC_ReadyAtInningComplete() {
  if (GUIMenuBlockers* gates = Gates()) gates->OtherReachedAtInningComplete();
}

void RTM_MatchSynchronizer::RPC_InningCompleteTickClickedComplete() {
  if (GUIMenuBlockers* gates = Gates()) gates->Opponent_LastInnings_InningsCompleteClickComplete();
}

void RTM_MatchSynchronizer::RPC_LastInnFirstBowlerSelectComplete() {
  if (GUIMenuBlockers* gates = Gates()) gates->Opponent_LastInn_FirstBowlerSelectComplete();
}

// Carries a tap on a name and not a decision: NextBatsmanSelected is left alone, and the choice
// itself comes with one of the selection calls. RPC_BowlerClick does the same for bowlers.
void RTM_MatchSynchronizer::RPC_BatsmanClick(const std::string& PlayerName) {
  if (MatchData* board = MatchData::Instance()) board->FindBatsmanGOFromText(PlayerName);
}

void RTM_MatchSynchronizer::RPC_BowlerClick(const std::string& PlayerName) {
  if (MatchData* board = MatchData::Instance()) board->FindBowlerGOFromText(PlayerName);
}

void RTM_MatchSynchronizer::RPC_CallReachAtOverComplete() {
  GUIMenuBlockers* gates = Gates();
  if (!gates) return;
  // Recorded whatever screen is up, because either phone may get to the end of the over first. The
  // wait notice goes now just if this phone is already on the over's statistics; if it is not, the
  // flag remains as the sign that the other phone has arrived.
  gates->OtherArriveAtOverComplete = true;
  if (gates->currentBlocker == Gate::bm_OverComplete_MatchStats) HideWait();
}
