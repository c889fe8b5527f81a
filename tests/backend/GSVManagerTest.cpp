#include <gtest/gtest.h>

#include "BackendFixture.h"
#include "RawHttp.h"
#include "backend/BackendGameServices.h"
#include "backend/GSVManager.h"
#include "data/Player_Stats.h"
#include "platform/DebugLog.h"
#include "platform/DeploymentSettings.h"
#include "platform/Log.h"
#include "platform/UrlOpener.h"

using namespace testing_support;
using Fault = BackendServer::Fault;

namespace {

class GSVManagerTest : public BackendFixture {
 protected:
  void SetUp() override {
    GSVManager::loggedIn = false;
    manager = GSVManager::GetInstance();
    ASSERT_TRUE(manager);
  }
  void TearDown() override { GSVManager::loggedIn = false; }

  std::vector<BackendServer::Received> Requests(const std::string& path) const {
    std::vector<BackendServer::Received> found;
    for (auto& request : server.Requests())
      if (request.path == path) found.push_back(request);
    return found;
  }
  std::size_t LeaderboardScreens() const {
    std::size_t shown = 0;
    for (const auto& command : platform::UrlOpener::Get().opened())
      shown += command.back() == server.BaseUrl() + BackendGameServices::kLeaderboardsPath;
    return shown;
  }
  bool SignedIn() {
    return PumpUntil(runtime, [] { return GSVManager::loggedIn; }, 10);
  }

  GSVManager* manager = nullptr;
};

TEST_F(GSVManagerTest, SignInShowsTheLeaderboardsAndReportsTheNineFiveSecondsLater) {
  Player_Stats::SetKeyValue<int>("_runsScored", 321);
  Player_Stats::SetKeyValue<int>("_allTimeFoursHit", 17);
  platform::LogCapture log;
  manager->ShowLeaderboard();
  ASSERT_TRUE(SignedIn());
  EXPECT_TRUE(DebugLogged(log, "Not Logged In"));
  EXPECT_TRUE(DebugLogged(log, "Login: Logged In"));
  EXPECT_EQ(Requests("/games/v1/signin").size(), 1u);
  EXPECT_EQ(LeaderboardScreens(), 1u);

  runtime.RunFor(4.9);
  EXPECT_TRUE(Requests("/games/v1/scores").empty()) << "not before 5 s";
  runtime.RunFor(0.2);
  ASSERT_TRUE(PumpUntil(runtime, [&] { return Requests("/games/v1/scores").size() >= 9; }, 10));
  const auto reports = Requests("/games/v1/scores");
  ASSERT_EQ(reports.size(), 9u);
  const auto& ids = platform::DeploymentSettings::Get().leaderboardIds;
  for (std::size_t i = 0; i < reports.size(); ++i) {
    SCOPED_TRACE(GSVManager::kReports[i].leaderboard);
    EXPECT_EQ(reports[i].Form("leaderboard_id"), ids[i]);
    EXPECT_EQ(reports[i].Form("leaderboard_id"), GSVSIds::Id(GSVManager::kReports[i].leaderboard));
    const std::string expected = i == 2 ? "321" : i == 8 ? "17" : "0";
    EXPECT_EQ(reports[i].Form("score"), expected) << "never stored reads as 0";
  }
  runtime.RunFor(0.5);
  EXPECT_TRUE(DebugLogged(log, "leaderboard_max_4s"));
}

TEST_F(GSVManagerTest, ASecondPressOpensTheScreenAtOnceAndReportsNothing) {
  manager->ShowLeaderboard();
  ASSERT_TRUE(SignedIn());
  runtime.RunFor(6);
  ASSERT_TRUE(PumpUntil(runtime, [&] { return Requests("/games/v1/scores").size() >= 9; }, 10));
  server.ClearRequests();

  manager->ShowLeaderboard();
  EXPECT_EQ(LeaderboardScreens(), 2u) << "at once";
  manager->Login();
  runtime.RunFor(6);
  EXPECT_TRUE(Requests("/games/v1/signin").empty()) << "already signed in";
  EXPECT_TRUE(Requests("/games/v1/scores").empty());
}

TEST_F(GSVManagerTest, AFailedSignInStaysSignedOutAndTheNextPressTriesAgain) {
  server.SetFault(Fault::ServerError, "games/v1/signin");
  platform::LogCapture log;
  manager->ShowLeaderboard();
  ASSERT_TRUE(PumpUntil(runtime, [&] { return !Requests("/games/v1/signin").empty(); }, 10));
  runtime.RunFor(0.1);
  PumpUntil(runtime, [] { return false; }, 0.3);
  EXPECT_FALSE(GSVManager::loggedIn);
  EXPECT_TRUE(DebugLogged(log, "Login: Not Logged In"));
  EXPECT_EQ(LeaderboardScreens(), 0u);
  runtime.RunFor(6);
  EXPECT_TRUE(Requests("/games/v1/scores").empty());

  server.SetFault(Fault::None, "games/v1/signin");
  manager->ShowLeaderboard();
  EXPECT_TRUE(SignedIn());
  EXPECT_EQ(LeaderboardScreens(), 1u);
}

TEST_F(GSVManagerTest, AFailedReportIsOnlyLogged) {
  manager->ShowLeaderboard();
  ASSERT_TRUE(SignedIn());
  server.SetFault(Fault::ServerError, "games/v1/scores");
  platform::LogCapture log;
  runtime.RunFor(5.1);
  ASSERT_TRUE(PumpUntil(runtime, [&] { return log.Contains(platform::LogLevel::Warning, "unable to leaderboard_max_4s"); }, 10));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "unable to leaderboard_matches_won_single_player"));
  EXPECT_TRUE(GSVManager::loggedIn);
}

TEST_F(GSVManagerTest, ASecondManagerRemovesItself) {
  auto& second = runtime.CreateObject("Another").AddComponent<GSVManager>();
  runtime.Step();
  EXPECT_TRUE(second.IsDestroyed());
  EXPECT_EQ(GSVManager::GetInstance(), manager);
}

TEST_F(GSVManagerTest, TheServerKeepsEachPlayersBestAndRefusesStrangers) {
  RawHttp http(server.port());
  const std::string token = http.Post("/games/v1/signin", "", {{"player_id", "device-1"}}).Json()["data"]["token"];
  ASSERT_FALSE(token.empty());
  for (const char* score : {"30", "12"})
    EXPECT_EQ(http.Post("/games/v1/scores", token, {{"leaderboard_id", "board.a"}, {"score", score}}).status, 200);
  const auto top = http.Get("/games/v1/leaderboard?id=board.a&limit=5").Json();
  ASSERT_EQ(top["data"]["scores"].size(), 1u);
  EXPECT_EQ(top["data"]["scores"][0]["score"], 30);

  struct Refusal {
    std::string token, leaderboard, score;
    int status;
  };
  const std::vector<Refusal> refusals = {
      {"not-a-token", "board.a", "40", 401},
      {token, "board a", "40", 400},
      {token, std::string(200, 'b'), "40", 400},
      {token, "board.a", "-1", 400},
      {token, "board.a", "4e3", 400},
      {token, "board.a", "99999999999999999999", 400},
  };
  for (const Refusal& r : refusals)
    EXPECT_EQ(http.Post("/games/v1/scores", r.token, {{"leaderboard_id", r.leaderboard}, {"score", r.score}}).Json()
                  .value("statusCode", 0),
              r.status)
        << r.leaderboard.substr(0, 20) << " " << r.score;
  EXPECT_EQ(http.Post("/games/v1/signin", "", {{"player_id", "a b"}}).Json().value("statusCode", 0), 400);
  // Signing in again replaces the old token.
  const std::string again = http.Post("/games/v1/signin", "", {{"player_id", "device-1"}}).Json()["data"]["token"];
  EXPECT_NE(again, token);
  EXPECT_EQ(http.Post("/games/v1/scores", token, {{"leaderboard_id", "board.a"}, {"score", "50"}}).status, 401);
  const auto page = http.Get("/games/v1/leaderboards");
  EXPECT_NE(page.body.find("<h2>board.a</h2>"), std::string::npos) << page.body;
  EXPECT_NE(page.body.find("<td>30</td>"), std::string::npos) << page.body;
}

}  // namespace
