#include "backend-server/BackendStore.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <initializer_list>
#include <optional>

namespace {

using Json = BackendStore::Json;
using Reply = BackendStore::Reply;

constexpr std::array kOtherModes = {"T20", "TestMatch"};
constexpr std::array kMatchFields = {"total_matches_played", "total_matches_won", "total_matches_lost"};
constexpr std::array kBatsmanFields = {
    "total_innings_played", "total_six",      "total_four",      "total_run_scored", "thirty_scored",
    "fifty_scored",         "hundred_scored", "ball_faced",      "no_dismissed",     "best_batting_figures",
    "fastest_thirty",       "fastest_fifty",  "fastest_hundred", "longest_six_hit"};
constexpr std::array kFastestPlayerFields = {"fastest_thirty_player", "fastest_fifty_player",
                                             "fastest_hundred_player"};
constexpr std::array kBowlerFields = {
    "total_ball_bowled",    "total_wicket_taken",          "total_run_given",
    "best_bowling_figures", "best_bowling_figures_wicket", "total_extra_given"};
constexpr std::array kFielderFields = {"total_catches_taken", "total_catches_dropped",
                                       "total_run_out_executed"};

struct Group {
  std::string_view prefix;
  const char* section;
};
constexpr std::array kGroups = {Group{"s_", "singlePlayer"}, Group{"m_", "multiPlayer"},
                                Group{"ba_", "batsman"}, Group{"bo_", "bowler"}, Group{"fi_", "fielder"}};
constexpr int kMaxLimit = 100;

template <std::size_t N>
Json Zeros(const std::array<const char*, N>& fields) {
  Json section = Json::object();
  for (const char* field : fields) section[field] = 0;
  return section;
}

Json Status(int code, std::string_view message) {
  return {{"statusCode", code}, {"message", message}};
}
Reply Ok(Json data) {
  return {200, {{"statusCode", 200}, {"message", "OK"}, {"data", std::move(data)}}};
}
Reply Done() {
  return {200, Status(200, "OK")};
}
Reply BadRequest(std::string_view message) {
  return {400, Status(400, message)};
}

Json MatchCounts() {
  return Zeros(kMatchFields);
}

Json UserSection() {
  Json batsman = Zeros(kBatsmanFields);
  for (const char* field : kFastestPlayerFields) batsman[field] = "";
  Json section = {{"singlePlayer", MatchCounts()},
                  {"multiPlayer", MatchCounts()},
                  {"batsman", batsman},
                  {"bowler", Zeros(kBowlerFields)},
                  {"fielder", Zeros(kFielderFields)}};
  for (const char* field : kMatchFields) section[field] = 0;
  return section;
}

Json FreshUserStat() {
  Json document = UserSection();
  document["currency_ball"] = 0;
  document["currency_trophies"] = 0;
  for (const char* mode : kOtherModes) document[mode] = UserSection();
  return document;
}

Json TeamSection(const std::vector<std::string>& players) {
  Json section = MatchCounts();
  section["singlePlayer"] = MatchCounts();
  section["multiPlayer"] = MatchCounts();
  Json list = Json::array();
  for (const std::string& name : players)
    list.push_back({{"name", name},
                    {"total_matches_played", 0},
                    {"batsman", Zeros(kBatsmanFields)},
                    {"bowler", Zeros(kBowlerFields)},
                    {"fielder", Zeros(kFielderFields)}});
  section["players_data"] = std::move(list);
  return section;
}

constexpr int kMaxDepth = 64;

// Parses a posted JSON text that must be a dictionary, nested no deeper than the documents need.
std::optional<Json> ParseObject(const std::string& text) {
  bool tooDeep = false;
  auto depthLimit = [&tooDeep](int depth, Json::parse_event_t, Json&) {
    tooDeep = tooDeep || depth > kMaxDepth;
    return !tooDeep;
  };
  Json parsed = Json::parse(text, depthLimit, false);
  if (tooDeep || parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
  return parsed;
}

std::string Hex(const unsigned char* bytes, std::size_t size) {
  std::string out(size * 2 + 1, '\0');
  sodium_bin2hex(out.data(), out.size(), bytes, size);
  out.pop_back();
  return out;
}

std::optional<int> Integer(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The user's figure over the statistics' sections: summed, or the highest for a best figure.
long long Score(const Json& userStat, const char* group, const std::string& field) {
  const bool best = field.starts_with("best_");
  long long score = 0;
  auto add = [&](const Json& section) {
    if (!section.is_object() || !section.contains(group) || !section[group].is_object()) return;
    const Json& figures = section[group];
    auto found = figures.find(field);
    if (found == figures.end() || !found->is_number_integer()) return;
    const long long value = found->get<long long>();
    score = best ? std::max(score, value) : score + value;
  };
  add(userStat);
  for (const char* mode : kOtherModes)
    if (userStat.is_object() && userStat.contains(mode)) add(userStat[mode]);
  return score;
}

}  // namespace

Reply BackendStore::Register(const std::string& userName, const std::string& password,
                             const std::string& deviceId, const std::string& deviceType) {
  if (userName.empty() || password.empty())
    return {200, Status(400, "A user name and a password are needed")};
  if (FindByName(userName)) return {200, Status(409, "User already exists")};
  auto account = std::make_unique<Account>();
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
    return {500, Status(500, "The password cannot be stored")};
  account->id = static_cast<int>(accounts_.size()) + 1;
  account->userName = userName;
  account->passwordHash = hash;
  account->deviceId = deviceId;
  account->deviceType = deviceType;
  account->userStat = FreshUserStat();
  Account& made = *accounts_.emplace_back(std::move(account));
  Json body = Status(200, "User registered");
  body["data"] = {{"token", NewToken(made)}, {"username", made.userName}};
  return {200, std::move(body)};
}

Reply BackendStore::Login(const std::string& userName, const std::string& password) {
  const Account* account = FindByName(userName);
  if (!account ||
      crypto_pwhash_str_verify(account->passwordHash.c_str(), password.data(), password.size()) != 0)
    return {200, Status(401, "Invalid user name or password")};
  Json body = Status(200, "Logged in");
  body["data"] = {{"token", NewToken(*account)}, {"username", account->userName}};
  return {200, std::move(body)};
}

std::string BackendStore::NewToken(const Account& account) {
  std::array<unsigned char, 32> bytes{};
  randombytes_buf(bytes.data(), bytes.size());
  std::string token = Hex(bytes.data(), bytes.size());
  tokens_[token] = account.id;
  return token;
}

BackendStore::Account* BackendStore::FindByToken(std::string_view token) {
  auto found = tokens_.find(token);
  return found == tokens_.end() ? nullptr : accounts_[found->second - 1].get();
}

const BackendStore::Account* BackendStore::FindByName(std::string_view userName) const {
  for (const auto& account : accounts_)
    if (account->userName == userName) return account.get();
  return nullptr;
}

Reply BackendStore::Profile(const Account& account) const {
  Json teams = Json::array();
  for (const Json& team : account.teams) teams.push_back(team);
  return Ok({{"userStat", account.userStat},
             {"teamMatch", std::move(teams)},
             {"purchase", {{"purchaseItems", account.purchaseItems}}}});
}

Reply BackendStore::UserStats(const Account& account) const {
  return Ok(account.userStat);
}

Reply BackendStore::PostUserStats(Account& account, const std::string& document) {
  auto parsed = ParseObject(document);
  if (!parsed) return BadRequest("userStat is not a JSON dictionary");
  account.userStat = std::move(*parsed);
  return Done();
}

Reply BackendStore::PostCurrency(Account& account, const std::string& wallet) {
  auto parsed = ParseObject(wallet);
  if (!parsed) return BadRequest("userStat is not a JSON dictionary");
  for (const char* key : {"currency_ball", "currency_trophies"}) {
    auto found = parsed->find(key);
    if (found != parsed->end() && !found->is_number_integer())
      return BadRequest(std::string(key) + " is not a number");
  }
  for (const char* key : {"currency_ball", "currency_trophies"})
    if (parsed->contains(key)) account.userStat[key] = (*parsed)[key];
  return Done();
}

Reply BackendStore::Leaderboard(const Account& account, const Query& query) const {
  auto limitFound = query.find("limit");
  const std::optional<int> limit = limitFound == query.end() ? std::nullopt : Integer(limitFound->second);
  if (!limit || *limit < 1 || *limit > kMaxLimit) return BadRequest("limit must be a number from 1 to 100");
  const Group* group = nullptr;
  std::string parameter, field;
  for (const auto& entry : query) {
    // Named references: not every compiler we build with lets a lambda capture a structured binding.
    const std::string& key = entry.first;
    const std::string& value = entry.second;
    if (key == "limit") continue;
    const auto known = std::find_if(kGroups.begin(), kGroups.end(),
                                    [&](const Group& g) { return key.starts_with(g.prefix); });
    if (value != "true" || known == kGroups.end() || !parameter.empty())
      return BadRequest("one statistic, as <prefix>_<field>=true");
    group = &*known;
    parameter = key;
    field = key.substr(known->prefix.size());
  }
  if (!group) return BadRequest("no statistic asked for");

  std::vector<const Account*> ranked;
  for (const auto& a : accounts_) ranked.push_back(a.get());
  std::stable_sort(ranked.begin(), ranked.end(), [&](const Account* a, const Account* b) {
    return Score(a->userStat, group->section, field) > Score(b->userStat, group->section, field);
  });
  if (ranked.size() > static_cast<std::size_t>(*limit)) ranked.resize(*limit);
  Json rows = Json::array();
  for (const Account* a : ranked)
    rows.push_back({{"_id", std::to_string(a->id)},
                    {"username", a->userName},
                    {"current_team", a->currentTeam},
                    {parameter, Score(a->userStat, group->section, field)}});
  Json me = {{"_id", std::to_string(account.id)},
             {"username", account.userName},
             {parameter, Score(account.userStat, group->section, field)}};
  return Ok({{"queryStat", std::move(rows)}, {"userStat", std::move(me)}});
}

Reply BackendStore::TeamMatch(Account& account, const std::string& teamName, const std::string& filter) {
  if (teamName.empty()) return BadRequest("no team name");
  auto parsed = ParseObject(filter.empty() ? "{}" : filter);
  if (!parsed) return BadRequest("filter is not a JSON dictionary");
  std::vector<std::string> players;
  if (parsed->contains("players")) {
    const Json& list = (*parsed)["players"];
    if (!list.is_array()) return BadRequest("players is not a list");
    for (const Json& name : list) {
      if (!name.is_string()) return BadRequest("players holds a name that is not a text");
      players.push_back(name.get<std::string>());
    }
  }
  std::string mode = "ODI";
  if (parsed->contains("match_type")) {
    const Json& type = (*parsed)["match_type"];
    if (!type.is_string()) return BadRequest("match_type is not a text");
    mode = type.get<std::string>();
    if (mode != "ODI" && std::find(kOtherModes.begin(), kOtherModes.end(), mode) == kOtherModes.end())
      return BadRequest("match_type is not a match mode");
  }
  auto found = std::find_if(account.teams.begin(), account.teams.end(),
                            [&](const Json& team) { return team.value("team_name", "") == teamName; });
  if (found == account.teams.end()) {
    Json team = {{"team_name", teamName}};
    team.update(TeamSection(players));
    account.teams.push_back(std::move(team));
    found = account.teams.end() - 1;
  }
  if (mode != "ODI" && !found->contains(mode)) (*found)[mode] = TeamSection(players);
  account.currentTeam = teamName;
  return Ok(*found);
}

Reply BackendStore::TeamList(const Account& account, const std::string& filter) const {
  auto parsed = ParseObject(filter.empty() ? "{}" : filter);
  if (!parsed) return BadRequest("filter is not a JSON dictionary");
  auto name = parsed->find("team_name");
  if (name != parsed->end() && !name->is_string()) return BadRequest("team_name is not a text");
  Json teams = Json::array();
  for (const Json& team : account.teams)
    if (name == parsed->end() || team.value("team_name", "") == name->get<std::string>())
      teams.push_back(team);
  return Ok(std::move(teams));
}

Reply BackendStore::PostTeamMatch(Account& account, const std::string& document) {
  auto parsed = ParseObject(document);
  if (!parsed) return BadRequest("teamStat is not a JSON dictionary");
  auto name = parsed->find("team_name");
  if (name == parsed->end() || !name->is_string() || name->get<std::string>().empty())
    return BadRequest("teamStat has no team_name");
  const std::string teamName = name->get<std::string>();
  auto found = std::find_if(account.teams.begin(), account.teams.end(),
                            [&](const Json& team) { return team.value("team_name", "") == teamName; });
  if (found == account.teams.end())
    account.teams.push_back(std::move(*parsed));
  else
    *found = std::move(*parsed);
  account.currentTeam = teamName;
  return Done();
}

Reply BackendStore::PostPurchases(Account& account, const std::string& items) {
  auto parsed = ParseObject(items);
  if (!parsed) return BadRequest("purchaseItems is not a JSON dictionary");
  account.purchaseItems = std::move(*parsed);
  return Done();
}
