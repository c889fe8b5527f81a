#pragma once
// The game-services stand-in that the backend server answers under "games/v1/": a player signs in
// by the device's id and gets a player token, reports scores with it (each leaderboard keeps the
// player's best), and the leaderboards read back as JSON or as the page the game opens for its
// players. Held in memory, bounded in players, leaderboards and text sizes; safe from any thread.
#include <cstddef>
#include <map>
#include <mutex>
#include <string>

class GameServicesBoard {
 public:
  static constexpr std::size_t kMaxPlayers = 100000;
  static constexpr std::size_t kMaxLeaderboards = 64;
  static constexpr std::size_t kMaxIdBytes = 128;
  static constexpr int kPageRows = 10;

  struct Answer {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
  };

  // {"statusCode":200,"data":{"token":...}}; the same player signing in again gets a new token.
  Answer SignIn(const std::string& playerId);
  // The score (a whole number from 0) kept when it beats the player's best; 401 for an unknown token.
  Answer Report(const std::string& token, const std::string& leaderboardId, const std::string& score);
  // {"statusCode":200,"data":{"scores":[{"player":...,"score":...},...]}}, best first, at most `limit`.
  Answer Top(const std::string& leaderboardId, const std::string& limit) const;
  // Every leaderboard's top ten as an HTML page.
  Answer Page() const;

 private:
  static bool IsId(const std::string& text);

  mutable std::mutex mutex_;
  std::map<std::string, std::string> playerByToken_;
  std::map<std::string, std::string> tokenByPlayer_;
  // Leaderboard id, then player id, to the best score.
  std::map<std::string, std::map<std::string, long long>> boards_;
};
