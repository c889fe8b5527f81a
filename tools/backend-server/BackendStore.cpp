/*
 * Turns the game's account, statistics, team and purchase requests into replies over a
 * BackendStorage. Register and Login both end in IssueToken, which hands out a token whose digest
 * FindByToken later looks up; the Account found there is what the other request methods take.
 * Posted JSON passes through ParseObject before it is stored, and statistics are reduced by Scores
 * to one figure for each leaderboard parameter. The order of Parameters() is shared by Scores, the
 * storage's field codes and Leaderboard, so the three must agree. The constructor starts
 * libsodium, which the hashing and token code relies on.
 */
#include "backend-server/BackendStore.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

using Json = BackendStore::Json;
using Reply = BackendStore::Reply;

// "ODI" is missing here because its figures sit at the root of a document, while these modes are
// nested under their own names.
constexpr std::array kOtherModes = {"T20", "TestMatch"};
// These arrays both shape new documents and define the leaderboard parameters, so a change to one
// touches stored field codes as well.
constexpr std::array kMatchFields = {"total_matches_played", "total_matches_won", "total_matches_lost"};
constexpr std::array kBatsmanFields = {
    "total_innings_played", "total_six",      "total_four",      "total_run_scored", "thirty_scored",
    "fifty_scored",         "hundred_scored", "ball_faced",      "no_dismissed",     "best_batting_figures",
    "fastest_thirty",       "fastest_fifty",  "fastest_hundred", "longest_six_hit"};
// These hold texts, not figures, so they stay out of Parameters(), whose scores are read from
// integers.
constexpr std::array kFastestPlayerFields = {"fastest_thirty_player", "fastest_fifty_player",
                                             "fastest_hundred_player"};
constexpr std::array kBowlerFields = {
    "total_ball_bowled",    "total_wicket_taken",          "total_run_given",
    "best_bowling_figures", "best_bowling_figures_wicket", "total_extra_given"};
constexpr std::array kFielderFields = {"total_catches_taken", "total_catches_dropped",
                                       "total_run_out_executed"};

// Leaderboard's error message spells this limit out, so the two change together.
constexpr int kMaxLimit = 100;
constexpr int kMaxDepth = 64;
constexpr std::size_t kMaxNameBytes = 64;
constexpr std::size_t kMaxPasswordBytes = 1024;
// Caps team names as well as the device's id and type.
constexpr std::size_t kMaxDeviceBytes = 256;
// Bytes before hex encoding: the client receives 64 characters.
constexpr std::size_t kTokenBytes = 32;

// A leaderboard parameter: the section of a mode it reads and the field in it.
struct Parameter {
  std::string name;
  const char* section;
  std::string field;
};

// With the prefix "ba_" and the field "total_six" the entry is named "ba_total_six" and reads
// "total_six" in "batsman". The section is kept as a bare pointer, so it must outlive the list, as
// a string literal does.
template <std::size_t N>
void AddGroup(std::vector<Parameter>& into, const char* prefix, const char* section,
              const std::array<const char*, N>& fields) {
  for (const char* field : fields) into.push_back({std::string(prefix) + field, section, field});
}

// Field codes are places in this list, kept in storage: new parameters go at its end.
const std::vector<Parameter>& Parameters() {
  // Built once, on the first call. The codes run s_ 0 to 2, m_ 3 to 5, ba_ 6 to 19, bo_ 20 to 25
  // and fi_ 26 to 28. A field added to kBatsmanFields would therefore move every bowler and
  // fielder code up by one, and figures already stored would be read as another statistic.
  static const std::vector<Parameter> parameters = [] {
    std::vector<Parameter> all;
    AddGroup(all, "s_", "singlePlayer", kMatchFields);
    AddGroup(all, "m_", "multiPlayer", kMatchFields);
    AddGroup(all, "ba_", "batsman", kBatsmanFields);
    AddGroup(all, "bo_", "bowler", kBowlerFields);
    AddGroup(all, "fi_", "fielder", kFielderFields);
    return all;
  }();
  return parameters;
}

template <std::size_t N>
Json Zeros(const std::array<const char*, N>& fields) {
  Json section = Json::object();
  for (const char* field : fields) section[field] = 0;
  return section;
}

Json Status(int code, std::string_view message) {
  return {{"statusCode", code}, {"message", message}};
}
// Replies with a payload carry it under "data"; Done answers without that key.
Reply Ok(Json data) {
  return {200, {{"statusCode", 200}, {"message", "OK"}, {"data", std::move(data)}}};
}
Reply Done() {
  return {200, Status(200, "OK")};
}
// Sends the code both as the HTTP status and in the body, unlike the refusals of Register and
// Login, which travel under HTTP 200.
Reply BadRequest(std::string_view message) {
  return {400, Status(400, message)};
}

Json MatchCounts() {
  return Zeros(kMatchFields);
}

// One mode's figures. The match counts appear three times: for single player, for multiplayer and
// directly in the section; the leaderboard reads the first two.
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

// The root doubles as the ODI section and also holds the wallet, so the currency keys exist once
// and not per mode.
Json FreshUserStat() {
  Json document = UserSection();
  document["currency_ball"] = 0;
  document["currency_trophies"] = 0;
  for (const char* mode : kOtherModes) document[mode] = UserSection();
  return document;
}

// The same shape serves a team document's root and its nested modes. With no players
// "players_data" is an empty list, and a name given twice gets two entries.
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

bool FitsInt32(long long value) {
  return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max();
}

// A string_view keeps its length, so a NUL in the middle is found where a C string would end at
// it.
bool HasNul(std::string_view text) {
  return text.find('\0') != std::string_view::npos;
}

// Every integer is one the client can read back as 32 bits, and no text holds a NUL, which
// PostgreSQL cannot keep.
bool Storable(const Json& value) {
  // Unsigned values come first because is_number_integer is true for them too:
  // 18446744073709551615 read as long long would turn into -1 and pass the range check.
  if (value.is_number_unsigned()) return value.get<unsigned long long>() <= std::numeric_limits<std::int32_t>::max();
  if (value.is_number_integer()) return FitsInt32(value.get<long long>());
  if (value.is_number_float()) return std::isfinite(value.get<double>());
  if (value.is_string()) return !HasNul(value.get_ref<const std::string&>());
  // Keys are checked like texts, and the recursion goes as deep as the document, which ParseObject
  // has bounded by then.
  if (value.is_object())
    return std::all_of(value.items().begin(), value.items().end(),
                       [](const auto& item) { return !HasNul(item.key()) && Storable(item.value()); });
  if (value.is_array())
    return std::all_of(value.begin(), value.end(), [](const Json& item) { return Storable(item); });
  return true;
}

// A posted JSON text that must be a dictionary, nested no deeper than the documents need, whose
// integers fit 32 bits and whose texts hold no NUL.
std::optional<Json> ParseObject(const std::string& text) {
  // A callback that returns false only drops the value and lets parsing go on, so without this
  // flag a document nested too deep would come back quietly cut instead of being refused.
  bool tooDeep = false;
  auto depthLimit = [&tooDeep](int depth, Json::parse_event_t, Json&) {
    tooDeep = tooDeep || depth > kMaxDepth;
    return !tooDeep;
  };
  // With exceptions off, malformed text yields a discarded value, which the next line turns into
  // nothing.
  Json parsed = Json::parse(text, depthLimit, false);
  // The depth test stands before Storable, so that the recursive walk does not start on a refused
  // document.
  if (tooDeep || parsed.is_discarded() || !parsed.is_object() || !Storable(parsed)) return std::nullopt;
  return parsed;
}

// The extra character is room for the terminator sodium_bin2hex writes, removed again afterwards.
// The bytes 0A FF give "0aff".
std::string Hex(const unsigned char* bytes, std::size_t size) {
  std::string out(size * 2 + 1, '\0');
  sodium_bin2hex(out.data(), out.size(), bytes, size);
  out.pop_back();
  return out;
}

// Tokens are kept only as this digest: a stolen database holds none that work.
std::string TokenHash(std::string_view token) {
  // Unkeyed, so the same token gives the same digest each time and can be looked up by it. The
  // hash covers the hex text, not the bytes behind it, so a token sent back in capitals would not
  // match.
  std::array<unsigned char, crypto_generichash_BYTES> digest{};
  crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(token.data()),
                     token.size(), nullptr, 0);
  return Hex(digest.data(), digest.size());
}

// The whole text must be the number: "10" is read, while "", "10x", " 10", "+10" and a value too
// large for int give nothing.
std::optional<int> Integer(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

double ExactNow() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Rounded down: a token that expires at 111 is still good at 110.9, which counts as 110.
long long Now() { return static_cast<long long>(std::floor(ExactNow())); }

// Expiry is kept in whole seconds and a token lives while the clock's second is before it: rounding
// up gives a token at least its full lifetime, where rounding the issue time down cut up to a second.
long long ExpiryAfter(double lifetimeSeconds) { return static_cast<long long>(std::ceil(ExactNow() + lifetimeSeconds)); }

// The user's figure over the statistics' modes: summed, or the highest for a best figure.
long long Score(const Json& userStat, const Parameter& parameter) {
  // With 40 at the root, 55 in T20 and 30 in TestMatch, "best_batting_figures" scores 55 and
  // "total_run_scored" scores 125. A best figure starts from 0, so negative values cannot lower
  // it.
  const bool best = parameter.field.starts_with("best_");
  long long score = 0;
  auto add = [&](const Json& mode) {
    // A posted document may lack a mode, section or field, or hold another type there; such a
    // place adds nothing and is no error.
    if (!mode.is_object() || !mode.contains(parameter.section) || !mode[parameter.section].is_object()) return;
    const Json& figures = mode[parameter.section];
    auto found = figures.find(parameter.field);
    if (found == figures.end() || !found->is_number_integer()) return;
    const long long value = found->get<long long>();
    score = best ? std::max(score, value) : score + value;
  };
  add(userStat);
  for (const char* mode : kOtherModes)
    if (userStat.is_object() && userStat.contains(mode)) add(userStat[mode]);
  return score;
}

// The pointer leads into the object and lasts only while that lives unchanged. A key whose value
// is JSON null is still found, so callers' type checks refuse it.
const Json* Find(const Json& object, const char* key) {
  auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

}  // namespace

// Many players can share one address, so its throttle gets an allowance of its own, apart from the
// one for accounts.
BackendStore::Settings::Settings()
    : passwordOpsLimit(crypto_pwhash_OPSLIMIT_INTERACTIVE), passwordMemLimit(crypto_pwhash_MEMLIMIT_INTERACTIVE) {
  addressThrottle.freeAttempts = 20;
}

BackendStore::BackendStore(std::shared_ptr<BackendStorage> storage, Settings settings)
    : storage_(std::move(storage)),
      settings_(settings),
      accounts_(settings.accountThrottle),
      addresses_(settings.addressThrottle) {
  // A negative result alone is a failure: libsodium returns 1 when it was already started, as with
  // a second store in the process.
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
  std::array<unsigned char, 16> noise{};
  randombytes_buf(noise.data(), noise.size());
  const std::string decoy = Hex(noise.data(), noise.size());
  char hash[crypto_pwhash_STRBYTES];
  // Hashed with the limits real passwords get, so that checking against it costs Login about the
  // same. It also makes unusable limits fail here, at start, and not at the first registration.
  if (crypto_pwhash_str(hash, decoy.data(), decoy.size(), settings_.passwordOpsLimit, settings_.passwordMemLimit) != 0)
    throw std::runtime_error("the password hash's limits are out of range");
  decoyHash_ = hash;
}

// A name's place in this list is its field code, which Leaderboard relies on.
const std::vector<std::string>& BackendStore::LeaderboardParameters() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const Parameter& parameter : Parameters()) all.push_back(parameter.name);
    return all;
  }();
  return names;
}

// Figures come out in the order of Parameters(), one for each, with 0 where the document has none.
BackendStorage::Scores BackendStore::Scores(const Json& userStat) {
  BackendStorage::Scores scores;
  for (const Parameter& parameter : Parameters()) scores.push_back(Score(userStat, parameter));
  return scores;
}

// Refusals such as a taken name answer HTTP 200 with the real code in the body's "statusCode";
// only a failed hash answers HTTP 500. Sizes are counted in bytes, so letters outside ASCII use up
// more of the limit.
Reply BackendStore::Register(const std::string& userName, const std::string& password,
                             const std::string& deviceId, const std::string& deviceType) {
  if (userName.empty() || password.empty())
    return {200, Status(400, "A user name and a password are needed")};
  if (userName.size() > kMaxNameBytes || password.size() > kMaxPasswordBytes || deviceId.size() > kMaxDeviceBytes ||
      deviceType.size() > kMaxDeviceBytes)
    return {200, Status(400, "The user name, password or device is too long")};
  // Looking the name up first spares the costly hash when it is taken. It does not reserve the
  // name: CreateAccount has the last word.
  if (storage_->FindCredentials(userName)) return {200, Status(409, "User already exists")};
  char hash[crypto_pwhash_STRBYTES];
  // The hash text carries its own salt and limits, so nothing else need be kept to verify it, and
  // later changes to the settings leave old accounts able to log in.
  if (crypto_pwhash_str(hash, password.data(), password.size(), settings_.passwordOpsLimit,
                        settings_.passwordMemLimit) != 0)
    return {500, Status(500, "The password cannot be stored")};
  const Json userStat = FreshUserStat();
  // The scores are taken from the same document that is stored, so the account's leaderboard
  // figures start in step with it.
  const auto id = storage_->CreateAccount({userName, hash, deviceId, deviceType, userStat}, Scores(userStat));
  // Another registration of the name won while the hash was made.
  if (!id) return {200, Status(409, "User already exists")};
  return IssueToken({*id, hash}, userName, "User registered");
}

// The attempt is entered with both throttles before the password is checked, and taken back on
// success. An unknown name and a wrong password run through the same steps to the same answer.
Reply BackendStore::Login(const std::string& userName, const std::string& password, const std::string& peer) {
  const auto now = LoginThrottle::Clock::now();
  double wait = accounts_.Attempt(userName, now);
  if (wait == 0) {
    wait = addresses_.Attempt(peer, now);
    // Refused for its address, the attempt never reached the account.
    if (wait > 0) accounts_.Undo(userName);
  }
  if (wait > 0) {
    // Rounded up, so a wait of 0.2 seconds is told as 1 and not as 0.
    Json body = Status(429, "Too many failed logins: try again in " +
                                std::to_string(static_cast<int>(std::ceil(wait))) + " seconds");
    return {200, std::move(body)};
  }
  // No account can have a longer name, so storage is not asked for one.
  const auto credentials = userName.size() <= kMaxNameBytes ? storage_->FindCredentials(userName) : std::nullopt;
  // An unknown name is checked against the decoy, so the answer takes about as long as for a wrong
  // password.
  const std::string& hash = credentials ? credentials->passwordHash : decoyHash_;
  const bool matches = password.size() <= kMaxPasswordBytes &&
                       crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
  // The credentials are tested as well, since a match with the decoy must not log anyone in.
  if (!credentials || !matches) return {200, Status(401, "Invalid user name or password")};
  // Success wipes the account's failures but takes back only this attempt from the address, whose
  // failures on other accounts still count.
  accounts_.Clear(userName);
  addresses_.Undo(peer);
  return IssueToken(*credentials, userName, "Logged in");
}

// The token in the reply is its only plain copy, as storage gets the digest. The same call prunes
// the account's older tokens down to the number the settings keep, so a login on one more device
// can end the oldest session.
Reply BackendStore::IssueToken(const BackendStorage::Credentials& credentials, const std::string& userName,
                               std::string_view message) {
  std::array<unsigned char, kTokenBytes> bytes{};
  randombytes_buf(bytes.data(), bytes.size());
  const std::string token = Hex(bytes.data(), bytes.size());
  const long long now = Now();
  storage_->AddToken(credentials.id, TokenHash(token), now, ExpiryAfter(settings_.tokenSeconds),
                     settings_.tokensKept);
  Json body = Status(200, message);
  body["data"] = {{"token", token}, {"username", userName}};
  return {200, std::move(body)};
}

std::optional<BackendStore::Account> BackendStore::FindByToken(std::string_view token) {
  // A text of the wrong length cannot be an issued token, so it is turned away without hashing or
  // a database query.
  if (token.size() != kTokenBytes * 2) return std::nullopt;
  return storage_->FindByToken(TokenHash(token), Now());
}

Reply BackendStore::Profile(const Account& account) {
  return Ok({{"userStat", storage_->UserStat(account.id)},
             {"teamMatch", ProfileTeams(account)},
             {"purchase", {{"purchaseItems", storage_->Purchases(account.id)}}}});
}

// The team of the user's latest team request first (a login takes the first as the user's), then
// the others in the order first stored.
BackendStore::Json BackendStore::ProfileTeams(const Account& account) {
  // Teams are matched by the "team_name" inside each document; one without a text there keeps its
  // place.
  std::vector<Json> stored = storage_->Teams(account.id);
  const auto current = std::find_if(stored.begin(), stored.end(), [&account](const Json& team) {
    const auto name = team.find("team_name");
    return name != team.end() && name->is_string() && *name == account.currentTeam;
  });
  // Only the current team moves: A, B, C, D with C current becomes C, A, B, D. When none matches,
  // the stored order stands.
  if (current != stored.end()) std::rotate(stored.begin(), current, current + 1);
  Json teams = Json::array();
  for (Json& team : stored) teams.push_back(std::move(team));
  return teams;
}

Reply BackendStore::UserStats(const Account& account) {
  return Ok(storage_->UserStat(account.id));
}

Reply BackendStore::PostUserStats(const Account& account, const std::string& document) {
  auto parsed = ParseObject(document);
  if (!parsed) return BadRequest("userStat is not a JSON dictionary of 32-bit integers");
  const BackendStorage::Scores scores = Scores(*parsed);
  // Each integer fits 32 bits by now, but a sum over the modes may not: 2000000000 at the root and
  // 200000000 in T20 make 2200000000, above the limit of 2147483647.
  if (!std::all_of(scores.begin(), scores.end(), FitsInt32))
    return BadRequest("userStat sums a leaderboard figure past 32 bits");
  // Document and scores go in one call, hence one transaction, so the leaderboard cannot show
  // figures from another version of the statistics.
  storage_->SetUserStat(account.id, *parsed, scores);
  return Done();
}

Reply BackendStore::PostCurrency(const Account& account, const std::string& wallet) {
  auto parsed = ParseObject(wallet);
  if (!parsed) return BadRequest("userStat is not a JSON dictionary of 32-bit integers");
  Json keys = Json::object();
  // Only these two keys are taken and others in the wallet are ignored. Both are checked before
  // anything is written, so one bad value leaves the other unstored too.
  for (const char* key : {"currency_ball", "currency_trophies"}) {
    const Json* found = Find(*parsed, key);
    if (found && !found->is_number_integer()) return BadRequest(std::string(key) + " is not a number");
    if (found) keys[key] = *found;
  }
  // A wallet with neither key writes nothing and still answers OK.
  if (!keys.empty()) storage_->MergeWallet(account.id, keys);
  return Done();
}

// For "limit=10" and "ba_total_six=true" the field code is 7, and each row carries its figure
// under the key "ba_total_six".
Reply BackendStore::Leaderboard(const Account& account, const Query& query) {
  auto limitFound = query.find("limit");
  const std::optional<int> limit = limitFound == query.end() ? std::nullopt : Integer(limitFound->second);
  if (!limit || *limit < 1 || *limit > kMaxLimit) return BadRequest("limit must be a number from 1 to 100");
  const std::vector<std::string>& names = LeaderboardParameters();
  std::optional<int> field;
  for (const auto& entry : query) {
    // Named references: not every compiler we build with lets a lambda capture a structured binding.
    const std::string& key = entry.first;
    const std::string& value = entry.second;
    if (key == "limit") continue;
    const auto known = std::find(names.begin(), names.end(), key);
    // Any other key is refused, as is a second statistic, since the reply ranks by one field.
    if (value != "true" || known == names.end() || field)
      return BadRequest("one known statistic, as <prefix>_<field>=true");
    field = static_cast<int>(known - names.begin());
  }
  if (!field) return BadRequest("no statistic asked for");
  const std::string& parameter = names[*field];

  Json rows = Json::array();
  for (const BackendStorage::Ranked& ranked : storage_->Top(*field, *limit))
    rows.push_back({{"_id", std::to_string(ranked.account.id)},
                    {"username", ranked.account.userName},
                    {"current_team", ranked.account.currentTeam},
                    {parameter, ranked.score}});
  // The caller's own figure is sent apart, because the account may rank below the rows returned.
  Json me = {{"_id", std::to_string(account.id)},
             {"username", account.userName},
             {parameter, storage_->Score(account.id, *field)}};
  return Ok({{"queryStat", std::move(rows)}, {"userStat", std::move(me)}});
}

// Reads a team and creates what is missing: an unknown team gets a whole document, a known one
// only the mode asked for. The request also makes the team the account's current one.
Reply BackendStore::TeamMatch(const Account& account, const std::string& teamName, const std::string& filter) {
  if (teamName.empty()) return BadRequest("no team name");
  if (teamName.size() > kMaxDeviceBytes) return BadRequest("the team name is too long");
  auto parsed = ParseObject(filter.empty() ? "{}" : filter);
  if (!parsed) return BadRequest("filter is not a JSON dictionary");
  std::vector<std::string> players;
  if (const Json* list = Find(*parsed, "players")) {
    if (!list->is_array()) return BadRequest("players is not a list");
    for (const Json& name : *list) {
      if (!name.is_string()) return BadRequest("players holds a name that is not a text");
      players.push_back(name.get<std::string>());
    }
  }
  // Without a "match_type" the request means the document's root.
  std::string mode = "ODI";
  if (const Json* type = Find(*parsed, "match_type")) {
    if (!type->is_string()) return BadRequest("match_type is not a text");
    mode = type->get<std::string>();
    if (mode != "ODI" && std::find(kOtherModes.begin(), kOtherModes.end(), mode) == kOtherModes.end())
      return BadRequest("match_type is not a match mode");
  }
  std::optional<Json> team = storage_->Team(account.id, teamName);
  const bool made = !team;
  if (made) {
    team = Json{{"team_name", teamName}};
    // The root section is built whatever the mode, so a new team asked for in T20 gets both the
    // root and a "T20" section, each with the same players.
    team->update(TeamSection(players));
  }
  // The players count only when a section is built; a section already there keeps its
  // "players_data" even if other names are sent.
  const bool grown = mode != "ODI" && !team->contains(mode);
  if (grown) (*team)[mode] = TeamSection(players);
  // Both branches leave this team current, since PutTeam sets that too; the second avoids
  // rewriting an unchanged document.
  if (made || grown)
    storage_->PutTeam(account.id, teamName, *team);
  else
    storage_->SetCurrentTeam(account.id, teamName);
  return Ok(std::move(*team));
}

// A name that is not stored gives an empty list, not an error. Unlike TeamMatch, this creates
// nothing and leaves the current team as it is.
Reply BackendStore::TeamList(const Account& account, const std::string& filter) {
  auto parsed = ParseObject(filter.empty() ? "{}" : filter);
  if (!parsed) return BadRequest("filter is not a JSON dictionary");
  const Json* name = Find(*parsed, "team_name");
  if (name && !name->is_string()) return BadRequest("team_name is not a text");
  Json teams = Json::array();
  if (name) {
    if (auto team = storage_->Team(account.id, name->get<std::string>())) teams.push_back(std::move(*team));
  } else {
    for (Json& team : storage_->Teams(account.id)) teams.push_back(std::move(team));
  }
  return Ok(std::move(teams));
}

// The document names its own team, so a new name stores a new team. Posting also makes that team
// current, which puts it first in the next profile.
Reply BackendStore::PostTeamMatch(const Account& account, const std::string& document) {
  auto parsed = ParseObject(document);
  if (!parsed) return BadRequest("teamStat is not a JSON dictionary of 32-bit integers");
  const Json* name = Find(*parsed, "team_name");
  if (!name || !name->is_string() || name->get<std::string>().empty())
    return BadRequest("teamStat has no team_name");
  const std::string teamName = name->get<std::string>();
  if (teamName.size() > kMaxDeviceBytes) return BadRequest("the team name is too long");
  storage_->PutTeam(account.id, teamName, *parsed);
  return Done();
}

Reply BackendStore::PostPurchases(const Account& account, const std::string& items) {
  auto parsed = ParseObject(items);
  if (!parsed) return BadRequest("purchaseItems is not a JSON dictionary of 32-bit integers");
  storage_->SetPurchases(account.id, *parsed);
  return Done();
}
