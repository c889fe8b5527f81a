/*
 * Two script verbs take this phone from the menu to the first ball of a match against another
 * phone. The first reads its arguments, connects to the relay, publishes its own eleven, enters a
 * shared room, waits for the other player's eleven and then hands the match over to the gameplay
 * scene. The second runs in that scene and clicks whatever start screen is offered until batting
 * or bowling can begin. Both drive the game frame by frame through RunUntilReal, so the client's
 * callbacks and the menus move on while a verb waits. Failures come back as text, and an empty
 * optional means success.
 */
#include "OnlineMatchScriptVerbs.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <functional>
#include <ostream>
#include <optional>
#include <string>
#include <thread>

#include "data/PF_BackendData.h"
#include "data/PF_Player.h"
#include "data/PF_Team.h"
#include "data/PlayerMaker.h"
#include "hud/GUIManager.h"
#include "hud/GUIMenuBlockers.h"
#include "match/GameplayScene.h"
#include "match/MatchController.h"
#include "menus/GameMenuManager.h"
#include "menus/MatchHandOver.h"
#include "multiplayer/MultiplayerPlayerName.h"
#include "multiplayer/PF_NetworkController.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/Script.h"
#include "platform/net/NetCallbacks.h"
#include "platform/net/NetClient.h"
#include "platform/net/NetService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Click.h"
#include "presentation/CutSceneManager.h"

namespace {

using platform::net::ClientState;
using platform::net::NetFailure;

// Seconds for one wait, not for a whole verb: each RunUntilReal in online-match gets its own 60,
// so several slow stages can add up to much more. It is also the limit of online-start when none
// is given.
constexpr double kNetworkLimit = 60.0;
constexpr const char* kGameVersion = "1.1";

// This phone can only wait for the other one: outside a match, or behind the wait panel.
bool WaitingForTheOther() {
  // With no gates object, as in the menu, this is true, so the waits of online-match also take the
  // short sleep in RunUntilReal.
  const GUIMenuBlockers* gates = GUIMenuBlockers::Instance();
  return !gates || gates->multiplayerWaitShown;
}

// Frames of the game while the other phone and the relay work in real time; true once done holds.
// The game runs at full speed through its own cut-scenes and yields the processor while it waits.
bool RunUntilReal(const std::function<bool()>& done, double limitSeconds) {
  platform::Runtime& runtime = platform::Runtime::Current();
  // A steady clock keeps the limit right if the phone's time of day is changed during the wait.
  const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
  // The condition is tested before the clock, so one that already holds succeeds without running a
  // frame. The clock is read only between frames, so a long frame can overrun the limit.
  while (!done()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    runtime.Step();
    if (WaitingForTheOther()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

// Hears the client's callbacks while it lives.
class Listener : public platform::net::NetCallbacks {
 public:
  // The client keeps a reference to this object from here until the destructor, so the client must
  // outlive the listener. Copying is deleted because a copy would never be registered, yet its
  // destructor would still unregister.
  explicit Listener(platform::net::NetClient& client) : client_(client) { client_.AddCallbackTarget(*this); }
  ~Listener() override { client_.RemoveCallbackTarget(*this); }
  Listener(const Listener&) = delete;
  Listener& operator=(const Listener&) = delete;

 protected:
  platform::net::NetClient& client_;
};

// The failures of the room entry, heard while the verb waits.
class RoomEntry : public Listener {
 public:
  using Listener::Listener;

  void OnJoinRoomFailed(NetFailure failure, const std::string& message) override { Failed(failure, message); }
  void OnCreateRoomFailed(NetFailure failure, const std::string& message) override { Failed(failure, message); }

  // Empty while no refusal has come for the current attempt; EnterRoom clears it before each
  // request and polls it between frames. The message has meaning only when this is set.
  std::optional<NetFailure> failure;
  std::string message;

 private:
  void Failed(NetFailure f, const std::string& m) {
    failure = f;
    message = m;
  }
};

// Joins the named room, or creates it when there is none yet; two phones racing to create it
// end up in the same room.
std::optional<std::string> EnterRoom(platform::net::NetClient& client, const std::string& room) {
  RoomEntry entry(client);
  constexpr int kAttempts = 4;
  // Even attempts join and odd ones create: join, create, join, create. When two phones both find
  // no room, both try to create it; the one told RoomNameTaken goes on to attempt 2 and joins the
  // room the other has made.
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    // A refusal left from the previous attempt would end the next wait at once.
    entry.failure.reset();
    const bool asked = attempt % 2 == 0 ? client.JoinRoom(room)
                                        : client.CreateRoom(room, platform::net::RoomOptions{.maxPlayers = 2});
    if (!asked) return "online-match: the room \"" + room + "\" cannot be asked for now";
    if (!RunUntilReal([&] { return client.InRoom() || entry.failure.has_value(); }, kNetworkLimit))
      return std::string("online-match: the relay did not answer the room entry");
    if (client.InRoom()) return std::nullopt;
    // The wait ended without a room, so failure is set and can be dereferenced. Only these two
    // refusals can be cured by the opposite request; any other one ends the verb with the relay's
    // message.
    const bool retry = *entry.failure == NetFailure::RoomNotFound || *entry.failure == NetFailure::RoomNameTaken;
    if (!retry) return "online-match: the room \"" + room + "\" cannot be entered: " + entry.message;
    // The next request has to wait until the client is ready again after the refusal.
    if (!RunUntilReal([&] { return client.IsConnectedAndReady(); }, kNetworkLimit))
      return std::string("online-match: the relay did not return this phone to its lobby");
  }
  return "online-match: the room \"" + room + "\" could be neither joined nor created";
}

// Null outside a room and while this phone is alone in it. The pointer refers into the client's
// own player list, so use it before another frame runs.
const platform::net::Player* OtherPlayer(const platform::net::NetClient& client) {
  const platform::net::Room* room = client.currentRoom();
  if (!room) return nullptr;
  for (const platform::net::Player& player : room->players)
    if (player.actorNumber != client.localActor()) return &player;
  return nullptr;
}

// Being in the room is not enough: the other player counts only once both properties are there.
// StartOnlineMatch relies on this before it reads the eleven.
bool OtherHasTeam(const platform::net::NetClient& client) {
  const platform::net::Player* other = OtherPlayer(client);
  return other && other->properties.contains("TeamName") && other->properties.contains("10");
}

// Holds the room's calls the moment the other player's eleven is here, as the quick match's
// set-up does: the other phone may load its match at once and make its network objects, which
// must wait for this phone's match scene, since the menu's load would end them.
class TeamWatch : public Listener {
 public:
  using Listener::Listener;

  // The eleven can turn up in three ways: the other player was in the room first, enters later
  // with his properties already set, or sets them after entering. Each callback makes the same
  // check.
  void OnJoinedRoom() override { Look(); }
  void OnPlayerEnteredRoom(const platform::net::Player&) override { Look(); }
  void OnPlayerPropertiesUpdate(const platform::net::Player&, const platform::net::PropertyTable&) override { Look(); }

 private:
  void Look() {
    if (OtherHasTeam(client_)) client_.SetMessageQueueRunning(false);
  }
};

struct OnlineArgs {
  std::string relay;
  std::string room;
  std::string team;
  std::string opponent;
  int overs = 2;
};

// Strips spaces only, not tabs, and gives an empty string when nothing else is there.
std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  return first == std::string::npos ? "" : s.substr(first, s.find_last_not_of(' ') - first + 1);
}

bool OneDayOvers(int overs) {
  constexpr std::array kOvers{2, 5, 10, 15, 20, 30, 50};
  return std::find(kOvers.begin(), kOvers.end(), overs) != kOvers.end();
}

// For "h:1 r A vs B C 5" the first two spaces bound the relay "h:1" and the room "r", " vs " ends
// the team "A", and the rest "B C 5" gives the opponent "B C" and 5 overs. Team names may hold
// spaces; the room may not.
std::optional<OnlineArgs> ParseOnline(const std::string& args, std::string& error) {
  // Set in advance, so the early returns that give no message of their own report the usage.
  error = "online-match needs: HOST:PORT ROOM TEAM vs OPPONENT [OVERS]";
  const auto first = args.find(' ');
  const auto second = first == std::string::npos ? first : args.find(' ', first + 1);
  const auto vs = args.find(" vs ");
  if (second == std::string::npos || vs == std::string::npos || vs < second) return std::nullopt;
  OnlineArgs parsed;
  parsed.relay = args.substr(0, first);
  parsed.room = args.substr(first + 1, second - first - 1);
  parsed.team = Trim(args.substr(second + 1, vs - second - 1));
  std::string rest = Trim(args.substr(vs + 4));
  // The last word is taken as overs only if it is wholly a number and another word stands before
  // it. "B C" therefore stays a name with the default 2 overs, while "B 7" is refused as a wrong
  // number of overs and not read as a name.
  const auto last = rest.find_last_of(' ');
  const std::string oversWord = last == std::string::npos ? "" : rest.substr(last + 1);
  int overs = 0;
  const auto [end, ec] = std::from_chars(oversWord.data(), oversWord.data() + oversWord.size(), overs);
  if (!oversWord.empty() && ec == std::errc() && end == oversWord.data() + oversWord.size()) {
    if (!OneDayOvers(overs)) {
      error = "online-match: OVERS must be one of 2, 5, 10, 15, 20, 30, 50; got \"" + oversWord + "\"";
      return std::nullopt;
    }
    parsed.overs = overs;
    rest = Trim(rest.substr(0, last));
  }
  parsed.opponent = rest;
  // The last colon divides host from port, and both sides must be non-empty: ":1" and "h:" are
  // refused.
  const auto colon = parsed.relay.rfind(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 == parsed.relay.size()) {
    error = "online-match: the relay must be HOST:PORT, got \"" + parsed.relay + "\"";
    return std::nullopt;
  }
  if (parsed.team.empty() || parsed.opponent.empty()) return std::nullopt;
  return parsed;
}

// Makes the controller on a new scene object if the game has none yet, so the caller always gets
// one.
PF_NetworkController& Controller() {
  if (PF_NetworkController* network = PF_NetworkController::Instance()) return *network;
  return platform::Runtime::Current().CreateObject("PF_NetworkController").AddComponent<PF_NetworkController>();
}

std::optional<std::string> StartOnlineMatch(const std::string& args) {
  std::string error;
  const std::optional<OnlineArgs> parsed = ParseOnline(args, error);
  if (!parsed) return error;
  platform::Runtime& runtime = platform::Runtime::Current();
  PF_BackendData* roster = PF_BackendData::GetSharedInstance();
  const auto team = roster ? roster->GetTeamData(parsed->team) : nullptr;
  if (!team) return "online-match: no team \"" + parsed->team + "\"";
  // Players of the other phone are made from the roster, by the menu's player maker.
  if (!RunUntilReal([] { return PlayerMaker::GetSharedInstance() != nullptr; }, kNetworkLimit))
    return std::string("online-match: the menu did not open");
  auto& service = runtime.GetSystem<platform::net::NetService>();
  // The menu may already reach a relay: the one the game was started with.
  if (!service.UseRelay(parsed->relay) && platform::net::NetService::RelayAddress() != parsed->relay)
    return std::string("online-match: the game's connection is already made to another relay");
  platform::net::NetClient& client = service.Client();
  // A client the menu has already connected, or is still connecting, is left alone; only a
  // disconnected one is started.
  if (client.state() == ClientState::Disconnected && !client.Connect(kGameVersion))
    return std::string("online-match: the connection cannot be started");
  // Dropping back to Disconnected also ends the wait, so a refused connection is reported at once
  // and not after the full limit. That is why readiness is tested again below.
  const bool ready = RunUntilReal(
      [&] { return client.IsConnectedAndReady() || client.state() == ClientState::Disconnected; }, kNetworkLimit);
  if (!ready || !client.IsConnectedAndReady())
    return "online-match: the relay at " + parsed->relay + " did not answer";

  GameMenuManager::SaveTeamChoice(*team);
  PF_NetworkController& network = Controller();
  // The order matters: my_team is read for the properties on the next line and again for the
  // hand-over. All of it comes before the room is entered.
  network.FillTeamData(team->GetPlayersList(PF_NetworkController::kElevenSize));
  PF_NetworkController::SetPlayerCustomProperties(PF_NetworkController::TeamProperties(network.my_team));
  // Must exist before EnterRoom, because the other player may already be in the room and the check
  // then happens in the joining callback itself. It stays registered until this function returns.
  const TeamWatch watch(client);
  if (const auto refused = EnterRoom(client, parsed->room)) return refused;
  if (!RunUntilReal([&] { return OtherHasTeam(client); }, kNetworkLimit))
    return std::string("online-match: no other player came with his eleven");
  // OtherPlayer cannot be null here: the wait above ended with OtherHasTeam true and no frame has
  // run since.
  const PF_NetworkController::ElevenReading reading = PF_NetworkController::ReadEleven(OtherPlayer(client)->properties);
  // A failed reading becomes an empty list, so the one size check below catches both unreadable
  // properties and players that could not be made.
  const PlayerList opponents = reading.ok() ? PF_NetworkController::MakeEleven(reading) : PlayerList{};
  if (opponents.size() != PF_NetworkController::kElevenSize)
    return "online-match: the other player's eleven cannot be read: " + (reading.ok() ? "see the log" : reading.error);
  // The opponent argument selects nothing; it only checks that the team the other phone brought is
  // the expected one.
  if (reading.teamName != parsed->opponent)
    return "online-match: the other player brings \"" + reading.teamName + "\", not \"" + parsed->opponent + "\"";

  MatchHandOver::Choices choices;
  choices.mode = MatchMode::ODI;
  choices.type = MatchTypes::ChallangeAFriend;
  choices.myTeamName = parsed->team;
  choices.myTeam = network.my_team;
  choices.enemyTeamName = reading.teamName;
  choices.enemyTeam = opponents;
  choices.overs = parsed->overs;
  choices.difficulty = MatchDifficulty::Easy;
  if (!MatchHandOver::Write(choices)) return std::string("online-match: the match cannot be set up (see the log)");
  MatchHandOver::RequestTeamMatch();
  // No call may reach a scene that is not ready: the synchroniser resumes the queue.
  client.SetMessageQueueRunning(false);
  runtime.LoadScene(GameplayScene::kSceneName);
  // One frame runs after the load is asked for, before the script goes on to its next verb.
  runtime.Step();
  return std::nullopt;
}

// ---- Playing the gates to the first ball ----

bool Shown(const std::string& path) {
  // False for a path that does not exist as well as for an object hidden by itself or by a parent.
  const platform::SceneObject* object = platform::Runtime::Current().Find(path);
  return object && object->activeInHierarchy();
}

// Stricter than Shown: the object must also carry a Button that accepts input, so a visible but
// greyed-out button is not clicked.
bool Clickable(const std::string& path) {
  const platform::SceneObject* object = platform::Runtime::Current().Find(path);
  const auto* button = object ? object->GetComponent<platform::ui::Button>() : nullptr;
  return object && object->activeInHierarchy() && button && button->interactable();
}

// Three answers in one: true when this phone bats and is ready, false when it bowls and is ready,
// empty when neither holds yet. Callers must test has_value(), since false is also an arrival.
std::optional<bool> AtFirstBall() {
  const GUIManager* display = GUIManager::Instance();
  const MatchController* match = MatchController::Get();
  if (!display || !match || MatchController::Get()->isMatchComplete) return std::nullopt;
  if (match->myInningType == MatchController::InningType::Batting) {
    const bool ready = (display->batsmanUIPanel && display->batsmanUIPanel->activeInHierarchy()) ||
                       (display->TaptocontinueFirstBallOfMatch &&
                        display->TaptocontinueFirstBallOfMatch->activeInHierarchy());
    return ready ? std::optional<bool>(true) : std::nullopt;
  }
  // One usable ball direction button is enough to show that the bowler can start.
  for (const platform::ui::Button* button : display->ballDirectionButtons)
    if (button && button->interactable() && button->object().activeInHierarchy()) return false;
  return std::nullopt;
}

// Tried in this order on every frame, and clicked only while clickable; the toss is always called
// heads.
constexpr std::array<const char*, 3> kStartAnswers{
    "Canvas/LineupScreen/ContinueButton",
    "Canvas/Gates/TossPanel/Selection/HeadsButton",
    "Canvas/BowlerSelectionPanel/SelectionControls/ConfirmButton",
};
constexpr const char* kBattingSheet = "Canvas/BatsmanSelectionPanel";

// One answer to what is offered, the toss won answered with `choice`; the batting sheet's
// openers are tapped once.
void AnswerStart(const char* choice, bool& openersTapped) {
  // Runs once per frame until the first ball, so everything here must tolerate its screen being
  // absent. Before a match exists, bats is false and the batting steps are skipped.
  const MatchController* match = MatchController::Get();
  const bool bats = match && match->myInningType == MatchController::InningType::Batting;
  // Waiting for Row1 means both rows are tapped in the same call. The flag belongs to
  // PlayToFirstBall and lasts across frames, which keeps the openers from being tapped again.
  if (bats && !openersTapped && Shown(kBattingSheet) && Shown(std::string(kBattingSheet) + "/BattingEntries/Row1")) {
    for (const char* row : {"/BattingEntries/Row0", "/BattingEntries/Row1"})
      platform::ui::TryClick(std::string(kBattingSheet) + row);
    openersTapped = true;
  }
  if (Clickable(std::string(kBattingSheet) + "/ConfirmButton")) platform::ui::TryClick(std::string(kBattingSheet) + "/ConfirmButton");
  for (const char* path : kStartAnswers)
    if (Clickable(path)) platform::ui::TryClick(path);
  if (Clickable(choice)) platform::ui::TryClick(choice);
  // The batsman skips his walk to the crease.
  const GUIManager* display = GUIManager::Instance();
  if (bats && display && display->skipWalk && display->skipWalk->activeInHierarchy())
    platform::ui::TryClick(*display->skipWalk);
}

// "[LIMIT] [bat|bowl]": the limit, and what this phone chooses when it wins the toss (to bat).
struct StartArgs {
  // Empty after parsing means the limit word could not be read as seconds; limitWord keeps it for
  // the error text.
  std::optional<double> limit = kNetworkLimit;
  const char* choice = "Canvas/Gates/BatBowlPanel/Selection/BatButton";
  std::string limitWord;
};

// "90 bowl" gives the bowling choice and a limit of 90, and "bowl" alone keeps the default limit.
// The choice must come last: in "bowl 90" the whole text is taken as the limit.
StartArgs ParseStart(const std::string& args) {
  StartArgs parsed;
  std::string rest = Trim(args);
  const auto space = rest.find_last_of(' ');
  const std::string last = space == std::string::npos ? rest : rest.substr(space + 1);
  if (last == "bat" || last == "bowl") {
    if (last == "bowl") parsed.choice = "Canvas/Gates/BatBowlPanel/Selection/BowlButton";
    rest = space == std::string::npos ? "" : Trim(rest.substr(0, space));
  }
  parsed.limitWord = rest;
  if (!rest.empty()) parsed.limit = platform::Script::ParseSeconds(rest);
  return parsed;
}

std::optional<std::string> PlayToFirstBall(const std::string& args, std::ostream& out) {
  const StartArgs start = ParseStart(args);
  const std::optional<double> limit = start.limit;
  if (!limit) return platform::Script::SecondsRefused("online-start: the limit", start.limitWord);
  if (!GUIManager::Instance()) return std::string("online-start: no match is being played");
  bool openersTapped = false;
  std::optional<bool> batting;
  const bool reached = RunUntilReal(
      [&] {
        // The check comes first, so nothing more is clicked once the first ball is reached. The
        // result is kept outside the lambda because the printed line needs to know which side this
        // phone is on.
        batting = AtFirstBall();
        if (!batting) AnswerStart(start.choice, openersTapped);
        return batting.has_value();
      },
      *limit);
  if (!reached) {
    const GUIMenuBlockers* gates = GUIMenuBlockers::Instance();
    // Tells where the start got stuck: the current gate's number, or -1 with no gates object, then
    // whatever else is pending.
    std::string where = "online-start: the first ball was not reached: gate " +
                        std::to_string(gates ? static_cast<int>(gates->currentBlocker) : -1);
    if (WaitingForTheOther()) where += ", waiting for the other phone";
    if (gates && gates->firstBallPending) where += ", the innings' first ball on its way";
    if (const CutSceneManager* scenes = CutSceneManager::Instance())
      where += ", cut-scene " + std::to_string(static_cast<int>(scenes->currentCutScene));
    return where;
  }
  // AtFirstBall gives a value only when the match controller exists, and no frame has run since,
  // so the pointer is valid.
  const MatchController& match = *MatchController::Get();
  const auto name = [](const std::shared_ptr<PF_Player>& player) { return player ? player->playerName : "nobody"; };
  out << "online-start: first ball, " << (*batting ? "batting" : "bowling") << ": " << name(match.striker)
      << " and " << name(match.nonStriker) << " against " << name(match.bowler) << '\n';
  return std::nullopt;
}

}  // namespace

void AddOnlineMatchVerbs(platform::Script& script, std::ostream& out) {
  script.AddVerb("online-match", StartOnlineMatch);
  // The stream is captured by reference and must outlive the script that holds this verb.
  script.AddVerb("online-start", [&out](const std::string& args) { return PlayToFirstBall(args, out); });
}
