/*
 * Lets one scripted game keep step with another across the relay by running frames while it waits.
 * A waiting verb parses its argument string and hands a condition and a limit to Paced, which
 * steps the runtime until the condition holds or wall-clock time runs out. An empty Outcome means
 * success and a string is the reason for failure. The conditions look up their object or room
 * afresh at each check, because a frame stepped in between can replace or remove it.
 */
#include "OnlineScriptVerbs.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "WallClockPace.h"
#include "data/CurrentMatchTeam.h"
#include "data/PF_Player.h"
#include "match/MatchController.h"
#include "multiplayer/PF_NetworkController.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/Script.h"
#include "platform/net/NetClient.h"

namespace {

using Clock = std::chrono::steady_clock;
using Outcome = std::optional<std::string>;

// Steps frames no faster than the game's own clock runs (at the pace's speed), until done or the wall-clock
// limit.
bool Paced(const std::function<bool()>& done, double limitSeconds) {
  platform::Runtime& runtime = platform::Runtime::Current();
  const double speed = runtime.GetSystem<WallClockPace>().speed();
  const auto start = Clock::now();
  const auto limit = start + std::chrono::duration<double>(limitSeconds);
  // Game time is summed from the frames stepped here, so the pace counts from this call and not
  // from the runtime's age.
  double gameSeconds = 0;
  // The condition is tested before the limit, so one that already holds succeeds without a frame,
  // even with a limit of 0.
  while (!done()) {
    // The limit is not scaled by the speed: at speed 2, a 30 s limit covers up to about 60 game
    // seconds.
    if (Clock::now() >= limit) return false;
    runtime.Step();
    gameSeconds += runtime.unscaledDeltaTime();
    // At speed 2, frames that add up to 1 game second are held until 0.5 s after start. The target
    // is absolute, so time lost in a slow frame is made up by the frames after it instead of
    // adding to the delay.
    std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(
                                              std::chrono::duration<double>(gameSeconds / speed)));
  }
  return true;
}

// Cuts at the first space and keeps later ones in the second part: "a b c" gives "a" and "b c".
// Without a space the second part is empty, which the callers take as an argument left out.
std::pair<std::string, std::string> SplitFirst(const std::string& args) {
  const std::size_t space = args.find(' ');
  if (space == std::string::npos) return {args, {}};
  return {args.substr(0, space), args.substr(space + 1)};
}

Outcome OnlineUntil(const std::string& args) {
  auto [first, rest] = SplitFirst(args);
  const std::string path = first;
  bool wantShown = true;
  // The state word may be left out: "Menu 5" waits for shown and leaves "5" in rest as the limit,
  // while "Menu inactive 5" waits for hidden and moves rest past the word.
  if (auto [word, after] = SplitFirst(rest); word == "active" || word == "inactive") {
    wantShown = word == "active";
    rest = after;
  }
  double limit = platform::Script::kDefaultUntilLimit;
  if (!rest.empty()) {
    const auto seconds = platform::Script::ParseSeconds(rest);
    if (!seconds) return platform::Script::SecondsRefused("online-until: the limit", rest);
    limit = *seconds;
  }
  if (path.empty()) return std::string("online-until needs a path");
  platform::Runtime& runtime = platform::Runtime::Current();
  const bool reached = Paced(
      [&] {
        const platform::SceneObject* o = runtime.Find(path);
        // A path that finds nothing counts as hidden, so "active" also waits for an object yet to
        // be created, and "inactive" is met once the object is gone.
        return (o && o->activeInHierarchy()) == wantShown;
      },
      limit);
  if (reached) return std::nullopt;
  return "online-until " + path + (wantShown ? " active" : " inactive") + ": not reached within " +
         std::to_string(static_cast<int>(limit)) + " s";
}

// Every player of the room has the match scene up, as the loading handshake says.
Outcome OnlineLoaded(const std::string& args) {
  // No argument takes the default limit, so an empty optional here means the text was refused.
  const auto limit = args.empty() ? std::optional<double>(platform::Script::kDefaultUntilLimit)
                                  : platform::Script::ParseSeconds(args);
  if (!limit) return platform::Script::SecondsRefused("online-loaded: the limit", args);
  PF_NetworkController* network = PF_NetworkController::Instance();
  if (!network) return std::string("online-loaded: no network controller");
  // Set by the condition at each check, so the count printed is that of the room for which the
  // condition held.
  std::size_t players = 0;
  const auto loaded = [&] {
    const platform::net::Room* room = network->Client().currentRoom();
    // all_of is true for an empty range, so a room without players has to be turned away first.
    if (!room || room->players.empty()) return false;
    players = room->players.size();
    const platform::net::NetValue yes(true);
    return std::all_of(room->players.begin(), room->players.end(), [&](const platform::net::Player& player) {
      const auto found = player.properties.find(std::string(PF_NetworkController::kGameLoadedKey));
      // A player who has not set the property yet counts as not loaded, as does one whose value is
      // other than true.
      return found != player.properties.end() && found->second == yes;
    });
  };
  if (!Paced(loaded, *limit))
    return "online-loaded: not every player loaded the match within " +
           std::to_string(static_cast<int>(*limit)) + " s";
  std::cout << "online-loaded: all " << players << " players" << std::endl;
  return std::nullopt;
}

// What an object and its children show, as `dump` prints it.
std::string Shown(const platform::SceneObject& object) {
  std::ostringstream text;
  platform::Script::Dump(object, text);
  return text.str();
}

// Until what the object shows changes: a ball's result reaching the scoreboard.
Outcome OnlineUntilChanged(const std::string& args) {
  const auto [first, rest] = SplitFirst(args);
  const std::string path = first;
  if (path.empty()) return std::string("online-until-changed needs a path");
  const auto limit = rest.empty() ? std::optional<double>(platform::Script::kDefaultUntilLimit)
                                  : platform::Script::ParseSeconds(rest);
  if (!limit) return platform::Script::SecondsRefused("online-until-changed: the limit", rest);
  platform::Runtime& runtime = platform::Runtime::Current();
  const platform::SceneObject* object = runtime.Find(path);
  // Without an object at the start there is nothing to compare with, so this fails at once instead
  // of waiting for one to appear.
  if (!object) return "online-until-changed: no object at \"" + path + "\"";
  // The text covers the object and its children, so a change in a child ends the wait too. The
  // condition makes this text again at each check, which costs more for a large object.
  const std::string before = Shown(*object);
  const bool changed = Paced(
      [&] {
        const platform::SceneObject* now = runtime.Find(path);
        // An object that has gone counts as changed.
        return !now || Shown(*now) != before;
      },
      *limit);
  if (!changed)
    return "online-until-changed " + path + ": unchanged within " + std::to_string(static_cast<int>(*limit)) +
           " s";
  std::cout << "online-until-changed: " << path << std::endl;
  return std::nullopt;
}

// Unlike the other waits, this one has no default: the argument goes to ParseSeconds even when
// empty.
Outcome OnlineWait(const std::string& args) {
  const auto seconds = platform::Script::ParseSeconds(args);
  if (!seconds) return platform::Script::SecondsRefused("online-wait: the time", args);
  // The condition never holds, so running into the limit is the normal end and the result is
  // ignored. Frames keep stepping meanwhile, which a plain sleep would not do.
  Paced([] { return false; }, *seconds);
  return std::nullopt;
}

// A team of eleven reads "Name(11,First)", an empty one "Name(0)" and a null one "none". A null
// first player leaves out the name but keeps the size.
std::string TeamLine(const MatchController::TeamRef& team) {
  if (!team) return "none";
  std::string line = team->TeamName + "(" + std::to_string(team->Playing11.size());
  if (!team->Playing11.empty() && team->Playing11.front()) line += "," + team->Playing11.front()->playerName;
  return line + ")";
}

// The network and match parts are left out when their instance does not exist, so the verb works
// in a scene without them. Flags print as 1 or 0, and the enums as their numbers.
Outcome Status(const std::string&) {
  platform::Runtime& runtime = platform::Runtime::Current();
  std::ostringstream line;
  line << "online: scene=" << runtime.sceneName();
  PF_NetworkController* network = PF_NetworkController::Instance();
  if (network) {
    platform::net::NetClient& client = network->Client();
    const platform::net::Room* room = client.currentRoom();
    line << " connected=" << client.IsConnected() << " room=" << (room ? room->name : "none")
         << " players=" << (room ? room->playerCount() : 0)
         << " queue=" << (client.isMessageQueueRunning() ? "running" : "paused")
         << " networked=" << network->isMultiplayerMatch;
  }
  if (const MatchController* match = MatchController::Get())
    line << " type=" << static_cast<int>(match->_currentMatchType) << " fake=" << match->isFakeMultiplayer
         << " my=" << TeamLine(match->myTeam) << " enemy=" << TeamLine(match->enemyTeam)
         << " overs=" << match->totalOvers << " difficulty=" << static_cast<int>(match->matchDifficulty)
         << " stadium=" << static_cast<int>(match->matchStadium)
         << " pitch=" << static_cast<int>(match->matchPitchCondition)
         << " time=" << static_cast<int>(match->matchDayTime);
  std::cout << line.str() << std::endl;
  return std::nullopt;
}

}  // namespace

void AddOnlineVerbs(platform::Script& script) {
  script.AddVerb("online-until", OnlineUntil);
  script.AddVerb("online-wait", OnlineWait);
  script.AddVerb("online", Status);
  script.AddVerb("online-loaded", OnlineLoaded);
  script.AddVerb("online-until-changed", OnlineUntilChanged);
}
