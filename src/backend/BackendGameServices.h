#pragma once
// Game services served by the game's backend server under "games/v1/", where no phone platform's
// service exists: the player signs in as this device ("games/v1/signin" gives a player token),
// scores go to "games/v1/scores" with that token, and the leaderboard screen is the server's page
// "games/v1/leaderboards", opened in the desktop's browser. The player token lives in memory only.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/GameServices.h"
#include "platform/HttpClient.h"

class BackendGameServices : public platform::GameServices {
 public:
  static constexpr const char* kSignInPath = "games/v1/signin";
  static constexpr const char* kScoresPath = "games/v1/scores";
  static constexpr const char* kLeaderboardsPath = "games/v1/leaderboards";
  static constexpr double kTimeoutSeconds = 10;

  // Under the backend's base address ("http://host:port/").
  explicit BackendGameServices(std::string baseUrl) : baseUrl_(std::move(baseUrl)) {}

  std::optional<std::string> Activate() override;
  bool IsAuthenticated() const override { return !playerToken_.empty(); }
  void Authenticate(Done done) override;
  void ReportScore(long long score, const std::string& leaderboardId, Done done) override;
  void ShowLeaderboardUI() override;

  // The player token of a sign-in reply; empty when the reply is not a success.
  static std::string TokenOf(const platform::HttpReply& reply);

 private:
  void Send(platform::HttpRequest request, std::function<void(const platform::HttpReply&)> done);

  std::string baseUrl_;
  std::string playerToken_;
  bool authenticating_ = false;
  // Requests in flight by number; those answered are let go at the next send.
  std::map<std::uint64_t, platform::HttpClient::Pending> pending_;
  std::shared_ptr<std::set<std::uint64_t>> answered_ = std::make_shared<std::set<std::uint64_t>>();
  std::uint64_t lastRequest_ = 0;
};
