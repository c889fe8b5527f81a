#pragma once
// The platform's game services as the game uses them: signing the player in, reporting a score to
// a leaderboard and opening the platform's own leaderboard screen. Each outcome comes back on the
// main thread. One provider stands behind it; another platform's service replaces it whole.
#include <functional>
#include <optional>
#include <string>

namespace platform {

class GameServices {
 public:
  using Done = std::function<void(bool succeeded)>;

  virtual ~GameServices() = default;
  // The client configuration built and the platform made active, with its debug log on; the
  // reason when that failed.
  virtual std::optional<std::string> Activate() = 0;
  virtual bool IsAuthenticated() const = 0;
  virtual void Authenticate(Done done) = 0;
  virtual void ReportScore(long long score, const std::string& leaderboardId, Done done) = 0;
  virtual void ShowLeaderboardUI() = 0;
};

}  // namespace platform
