#include "multiplayer/PF_NetworkController.h"

#include <utility>

#include "data/CM_BattingStats.h"
#include "data/CM_BowlingStats.h"
#include "data/CM_FeildingStats.h"
#include "data/PF_Player.h"
#include "data/PlayerMaker.h"
#include "match/MatchController.h"
#include "multiplayer/RTM_MatchSynchronizer.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/net/NetClient.h"
#include "platform/net/NetService.h"

bool PF_NetworkController::IsMultiplayerAndBatting() const {
  const MatchController* match = MatchController::Get();
  return isMultiplayerMatch && match && match->myInningType == MatchController::InningType::Batting;
}

bool PF_NetworkController::IsMultiplayerAndBowling() const {
  const MatchController* match = MatchController::Get();
  return isMultiplayerMatch && match && match->myInningType == MatchController::InningType::Bowling;
}

// ---- The elevens in the players' properties ----

namespace {

using PlayerRef = std::shared_ptr<PF_Player>;

platform::net::NetClient& Client() {
  return platform::Runtime::Current().GetSystem<platform::net::NetService>().Client();
}

bool PureBatsman(const PF_Player& p) { return p.isBatsman && !p.isBowler && !p.isWicketKeeper; }
bool Keeper(const PF_Player& p) { return p.isWicketKeeper; }
bool AllRounder(const PF_Player& p) { return p.isBatsman && p.isBowler && !p.isWicketKeeper; }
bool PureBowler(const PF_Player& p) { return p.isBowler && !p.isBatsman && !p.isWicketKeeper; }

const std::string* TextProperty(const platform::net::PropertyTable& properties, const std::string& key) {
  const auto found = properties.find(key);
  return found == properties.end() ? nullptr : std::get_if<std::string>(&found->second);
}

// The player of one property record, or nullptr with the reason logged.
PlayerRef RecordPlayer(const platform::net::PropertyTable& properties, int slot, const std::string& teamName) {
  const std::string key = std::to_string(slot);
  const std::string* text = TextProperty(properties, key);
  if (!text) {
    platform::Log::Warning("network: the opponent's properties have no player \"{}\"", key);
    return nullptr;
  }
  PF_NetworkController::MultiplayerPlayerName record;
  if (const auto read = platform::Json::FromText(*text, record); !read.ok) {
    platform::Log::Warning("network: the opponent's player \"{}\" is malformed: {}", key, read.error);
    return nullptr;
  }
  const PlayerMaker* maker = PlayerMaker::GetSharedInstance();
  PlayerRef player = maker && record.playerLevel >= 0
                         ? maker->MakeAplayer(record.playerName, record.playerLevel, teamName, record.DisplayThisName)
                         : nullptr;
  if (!player)
    platform::Log::Warning("network: the opponent's player \"{}\" ({} of {}) cannot be made", key, record.playerName,
                           teamName);
  return player;
}

}  // namespace

void PF_NetworkController::FillTeamData(const std::vector<std::shared_ptr<PF_Player>>& players) {
  my_team.clear();
  for (bool (*pass)(const PF_Player&) : {PureBatsman, Keeper, AllRounder, PureBowler})
    for (const PlayerRef& player : players)
      if (player && pass(*player)) {
        player->_currentMatchBattingStats = std::make_shared<CM_BattingStats>();
        player->_currentMatchBowlingStats = std::make_shared<CM_BowlingStats>();
        player->_currentMatchFeildingStats = std::make_shared<CM_FeildingStats>();
        my_team.push_back(player);
      }
}

platform::net::PropertyTable PF_NetworkController::TeamProperties() const {
  platform::net::PropertyTable table;
  for (std::size_t i = 0; i < my_team.size(); ++i) {
    const PF_Player& player = *my_team[i];
    const MultiplayerPlayerName record{player.playerName, player._playerAttributes.playerLevel, player.DisplayThisName};
    table[std::to_string(i)] = platform::Json::ToText(record);
  }
  if (!my_team.empty()) table["TeamName"] = my_team.front()->teamName;
  return table;
}

void PF_NetworkController::SetPlayerCustomProperties(platform::net::PropertyTable table) {
  table[RTM_MatchSynchronizer::kGameLoaded] = false;
  Client().SetLocalPlayerProperties(table);
}

PF_NetworkController::OpponentSquad PF_NetworkController::GetOpponentTeamSquad() {
  const platform::net::NetClient& client = Client();
  const platform::net::Room* room = client.currentRoom();
  if (!room) return {};
  for (const platform::net::Player& other : room->players) {
    if (other.actorNumber == client.localActor()) continue;
    const std::string* teamName = TextProperty(other.properties, "TeamName");
    if (!teamName) {
      platform::Log::Warning("network: the opponent's properties have no team name");
      return {};
    }
    OpponentSquad squad{*teamName, {}};
    for (int slot = 0; slot < kElevenSize; ++slot) {
      PlayerRef player = RecordPlayer(other.properties, slot, *teamName);
      if (!player) return {};
      squad.players.push_back(std::move(player));
    }
    return squad;
  }
  return {};
}
