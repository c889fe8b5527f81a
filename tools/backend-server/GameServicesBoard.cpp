/*
 * Keeps players and their best scores in three maps and turns each call into an Answer with its
 * HTTP status and body. SignIn hands a player a random token, Report leads that token back to the
 * player and updates a leaderboard, and Top and Page sort the scores anew when they are read.
 * Arguments are checked before the mutex is taken. That one mutex covers all three maps, so the
 * two token maps change together.
 */
#include "backend-server/GameServicesBoard.h"

#include <sodium.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

namespace {

using Json = nlohmann::json;
using Answer = GameServicesBoard::Answer;

Answer Status(int status, const std::string& message) {
  return {status, Json{{"statusCode", status}, {"message", message}}.dump()};
}

Answer Ok(Json data) {
  return {200, Json{{"statusCode", 200}, {"message", "OK"}, {"data", std::move(data)}}.dump()};
}

// 24 random bytes become 48 hex digits; the extra place in the buffer is for the terminator that
// the conversion to std::string relies on.
std::string NewToken() {
  unsigned char bytes[24];
  randombytes_buf(bytes, sizeof bytes);
  char hex[sizeof bytes * 2 + 1];
  sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
  return hex;
}

std::optional<long long> Whole(const std::string& text, long long most) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it can't use without calling it an error, so the end
  // must be compared too: "12x" yields 12 but is refused. A number too large for long long sets
  // the error.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0 || value > most)
    return std::nullopt;
  return value;
}

// A player as the page shows them: the start of the device's id.
std::string Shown(const std::string& playerId) {
  return "Player " + playerId.substr(0, 8);
}

// The map is walked in player id order and the stable sort keeps that order for equal scores: a=5,
// b=9, c=5 with a limit of 2 gives b, then a.
std::vector<std::pair<std::string, long long>> Best(const std::map<std::string, long long>& board,
                                                    std::size_t limit) {
  std::vector<std::pair<std::string, long long>> rows(board.begin(), board.end());
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  if (rows.size() > limit) rows.resize(limit);
  return rows;
}

}  // namespace

bool GameServicesBoard::IsId(const std::string& text) {
  return !text.empty() && text.size() <= kMaxIdBytes && std::all_of(text.begin(), text.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_';
  });
}

Answer GameServicesBoard::SignIn(const std::string& playerId) {
  if (!IsId(playerId)) return Status(400, "player_id must be 1 to 128 letters, digits and -._");
  std::lock_guard lock(mutex_);
  const auto known = tokenByPlayer_.find(playerId);
  // The cap holds back new ids only; a player already known can still sign in when the table is
  // full.
  if (known == tokenByPlayer_.end() && tokenByPlayer_.size() >= kMaxPlayers)
    return Status(503, "Too many players");
  // The old token is found only through tokenByPlayer_, so it goes before the new one overwrites
  // it there; otherwise it would keep working and playerByToken_ would outgrow the player cap.
  if (known != tokenByPlayer_.end()) playerByToken_.erase(known->second);
  const std::string token = NewToken();
  tokenByPlayer_[playerId] = token;
  playerByToken_[token] = playerId;
  return Ok({{"token", token}});
}

Answer GameServicesBoard::Report(const std::string& token, const std::string& leaderboardId,
                                 const std::string& score) {
  if (!IsId(leaderboardId)) return Status(400, "leaderboard_id must be 1 to 128 letters, digits and -._");
  const auto value = Whole(score, 1'000'000'000'000LL);
  if (!value) return Status(400, "score must be a whole number from 0");
  std::lock_guard lock(mutex_);
  const auto player = playerByToken_.find(token);
  if (player == playerByToken_.end()) return Status(401, "Unauthorized");
  // Checked after the token, so an unknown player can't create a leaderboard. Existing
  // leaderboards take scores even at the cap.
  if (!boards_.contains(leaderboardId) && boards_.size() >= kMaxLeaderboards)
    return Status(503, "Too many leaderboards");
  // Both lookups create what is absent, with a best of 0, so a first score of 0 still gives the
  // player a row. Reporting 50 and then 30 answers 50.
  long long& best = boards_[leaderboardId][player->second];
  best = std::max(best, *value);
  return Ok({{"leaderboard_id", leaderboardId}, {"best", best}});
}

Answer GameServicesBoard::Top(const std::string& leaderboardId, const std::string& limit) const {
  const auto count = Whole(limit, 100);
  if (!IsId(leaderboardId) || !count || *count < 1) return Status(400, "an id and a limit from 1 to 100");
  std::lock_guard lock(mutex_);
  Json scores = Json::array();
  // A leaderboard nobody has reported to answers 200 with an empty list.
  if (const auto board = boards_.find(leaderboardId); board != boards_.end())
    for (const auto& [player, score] : Best(board->second, static_cast<std::size_t>(*count)))
      scores.push_back({{"player", Shown(player)}, {"score", score}});
  return Ok({{"scores", std::move(scores)}});
}

Answer GameServicesBoard::Page() const {
  std::string html =
      "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Leaderboards</title><style>"
      "body{background:#16202A;color:#fff;font-family:sans-serif}h2{color:#F2B705}"
      "td{padding:2px 12px}</style></head><body><h1>Leaderboards</h1>";
  std::lock_guard lock(mutex_);
  if (boards_.empty()) html += "<p>No scores yet.</p>";
  for (const auto& [id, board] : boards_) {
    // Ids are letters, digits and "-._" only, so they stand in the page as they are.
    html += "<h2>" + id + "</h2><table>";
    int place = 0;
    for (const auto& [player, score] : Best(board, kPageRows))
      html += "<tr><td>" + std::to_string(++place) + "</td><td>" + Shown(player) + "</td><td>" +
              std::to_string(score) + "</td></tr>";
    html += "</table>";
  }
  return {200, html + "</body></html>", "text/html; charset=utf-8"};
}
