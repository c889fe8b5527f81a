/*
 * Checks leaderboard sign-in and score reporting against a local backend server and a recording
 * provider, then the server's own score rules over raw HTTP. The first ShowLeaderboard signs in,
 * opens the leaderboard page and, five seconds later, sends nine reports; once signed in, a press
 * only opens the page. Game time advances through RunFor, while PumpUntil waits for work that
 * crosses the network. The static loggedIn flag is shared by the tests, so the fixture clears it
 * before and after each one.
 */
#include <gtest/gtest.h>

#include <map>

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
    // The flag is static and outlives the manager, so a sign-in left over from another test would
    // make ShowLeaderboard skip the sign-in.
    GSVManager::loggedIn = false;
    manager = GSVManager::GetInstance();
    ASSERT_TRUE(manager);
  }
  void TearDown() override { GSVManager::loggedIn = false; }

  // Returns copies of the requests with exactly this path, so the result stays usable after the
  // server's list is cleared.
  std::vector<BackendServer::Received> Requests(const std::string& path) const {
    std::vector<BackendServer::Received> found;
    for (auto& request : server.Requests())
      if (request.path == path) found.push_back(request);
    return found;
  }
  // Counts the opened commands whose last argument is the leaderboard page. Each comparison adds 0
  // or 1, so the total also reveals a page opened twice.
  std::size_t LeaderboardScreens() const {
    std::size_t shown = 0;
    for (const auto& command : platform::UrlOpener::Get().opened())
      shown += command.back() == server.BaseUrl() + BackendGameServices::kLeaderboardsPath;
    return shown;
  }
  bool SignedIn() {
    return PumpUntil(
        runtime, [] { return GSVManager::loggedIn; }, 10);
  }

  GSVManager* manager = nullptr;
};

TEST_F(GSVManagerTest, SignInShowsTheLeaderboardsAndReportsTheNineFiveSecondsLater) {
  // Two of the nine values are stored and the other seven are not, so one run covers both stored
  // scores and the default of 0.
  Player_Stats::SetKeyValue<int>("_runsScored", 321);
  Player_Stats::SetKeyValue<int>("_allTimeFoursHit", 17);
  platform::LogCapture log;
  manager->ShowLeaderboard();
  ASSERT_TRUE(SignedIn());
  EXPECT_TRUE(DebugLogged(log, "Not Logged In"));
  EXPECT_TRUE(DebugLogged(log, "Login: Logged In"));
  EXPECT_EQ(Requests("/games/v1/signin").size(), 1u);
  EXPECT_EQ(LeaderboardScreens(), 1u);

  // 4.9 and then 0.2 seconds bracket the five-second delay: nothing may have been sent at 4.9, and
  // the reports must be on their way at 5.1.
  runtime.RunFor(4.9);
  EXPECT_TRUE(Requests("/games/v1/scores").empty()) << "not before 5 s";
  runtime.RunFor(0.2);
  ASSERT_TRUE(PumpUntil(
      runtime, [&] { return Requests("/games/v1/scores").size() >= 9; }, 10));
  // Sent side by side, they reach the server in any order.
  std::map<std::string, std::string> reported;
  // Keyed by leaderboard, because arrival order is not fixed. Two reports for the same board would
  // collapse into one entry and fail the size check below.
  for (const auto& report : Requests("/games/v1/scores"))
    reported[report.Form("leaderboard_id").value_or("")] = report.Form("score").value_or("");
  const auto& ids = platform::DeploymentSettings::Get().leaderboardIds;
  ASSERT_EQ(reported.size(), ids.size());
  // The configured ids and kReports share one order. Index 2 is the board for runs (321) and index
  // 8 the one for fours (17).
  for (std::size_t i = 0; i < ids.size(); ++i) {
    SCOPED_TRACE(GSVManager::kReports[i].leaderboard);
    EXPECT_EQ(ids[i], GSVSIds::Id(GSVManager::kReports[i].leaderboard));
    EXPECT_EQ(reported[ids[i]], i == 2 ? "321" : i == 8 ? "17" : "0") << "never stored reads as 0";
  }
  // The server counts a report on arrival; its reply reaches the game some time later.
  EXPECT_TRUE(PumpUntil(
      runtime, [&] { return DebugLogged(log, "leaderboard_max_4s"); }, 10));
}

// Another platform's service in the provider's place, keeping what it is asked in order.
class RecordingServices : public platform::GameServices {
 public:
  std::optional<std::string> Activate() override { return std::nullopt; }
  bool IsAuthenticated() const override { return signedIn; }
  // Sets signedIn and passes the same true to the callback before returning. Sign-in therefore
  // completes inside ShowLeaderboard, and the test needs no waiting.
  void Authenticate(Done done) override { done(signedIn = true); }
  // Answers at once, so the recorded order is the order in which the manager made its calls.
  void ReportScore(long long score, const std::string& leaderboardId, Done done) override {
    reports.emplace_back(leaderboardId, score);
    done(true);
  }
  void ShowLeaderboardUI() override { ++screens; }

  bool signedIn = false;
  std::vector<std::pair<std::string, long long>> reports;
  int screens = 0;
};

TEST_F(GSVManagerTest, AnotherProviderTakesTheNineReportsInTheirOrder) {
  auto owned = std::make_unique<RecordingServices>();
  // Taken before the pointer is moved away. The manager owns the object from then on, so the
  // reference is valid only as long as the manager keeps this provider.
  RecordingServices& services = *owned;
  manager->UseServices(std::move(owned));
  Player_Stats::SetKeyValue<int>("_WicketsScored", 9);
  manager->ShowLeaderboard();
  EXPECT_TRUE(GSVManager::loggedIn);
  EXPECT_EQ(services.screens, 1);
  runtime.RunFor(5.1);
  ASSERT_EQ(services.reports.size(), 9u);
  for (std::size_t i = 0; i < services.reports.size(); ++i) {
    EXPECT_EQ(services.reports[i].first, GSVSIds::Id(GSVManager::kReports[i].leaderboard));
    // Index 6 is the wickets board, the one value stored here; the others read as 0.
    EXPECT_EQ(services.reports[i].second, i == 6 ? 9 : 0);
  }
}

TEST_F(GSVManagerTest, ASecondPressOpensTheScreenAtOnceAndReportsNothing) {
  manager->ShowLeaderboard();
  ASSERT_TRUE(SignedIn());
  // Lets the first sign-in's delayed reports go out, so that they cannot be mistaken for a result
  // of the second press.
  runtime.RunFor(6);
  ASSERT_TRUE(PumpUntil(
      runtime, [&] { return Requests("/games/v1/scores").size() >= 9; }, 10));
  // From here on the request list holds only what the second press and the Login call cause.
  server.ClearRequests();

  manager->ShowLeaderboard();
  // The opened pages are not cleared, so the count is two in total. No frame runs in between, so
  // the page must open within the call.
  EXPECT_EQ(LeaderboardScreens(), 2u) << "at once";
  manager->Login();
  // Six seconds is longer than the report delay, so a wrongly scheduled batch would show up.
  runtime.RunFor(6);
  EXPECT_TRUE(Requests("/games/v1/signin").empty()) << "already signed in";
  EXPECT_TRUE(Requests("/games/v1/scores").empty());
}

TEST_F(GSVManagerTest, AFailedSignInStaysSignedOutAndTheNextPressTriesAgain) {
  // The fault applies to the sign-in path only.
  server.SetFault(Fault::ServerError, "games/v1/signin");
  platform::LogCapture log;
  manager->ShowLeaderboard();
  ASSERT_TRUE(PumpUntil(
      runtime, [&] { return !Requests("/games/v1/signin").empty(); }, 10));
  // A second wait is needed: the server records the request on arrival, before the game has seen
  // the failed reply.
  EXPECT_TRUE(PumpUntil(
      runtime, [&] { return DebugLogged(log, "Login: Not Logged In"); }, 10));
  EXPECT_FALSE(GSVManager::loggedIn);
  EXPECT_EQ(LeaderboardScreens(), 0u);
  runtime.RunFor(6);
  EXPECT_TRUE(Requests("/games/v1/scores").empty());

  server.SetFault(Fault::None, "games/v1/signin");
  // The same call must work once the fault is gone, so a failed attempt may not leave the manager
  // stuck in a pending state.
  manager->ShowLeaderboard();
  EXPECT_TRUE(SignedIn());
  EXPECT_EQ(LeaderboardScreens(), 1u);
}

TEST_F(GSVManagerTest, AFailedReportIsOnlyLogged) {
  manager->ShowLeaderboard();
  ASSERT_TRUE(SignedIn());
  // Set after sign-in but before the five seconds are up, so sign-in succeeds and the reports
  // fail.
  server.SetFault(Fault::ServerError, "games/v1/scores");
  platform::LogCapture log;
  runtime.RunFor(5.1);
  ASSERT_TRUE(PumpUntil(
      runtime, [&] { return log.Contains(platform::LogLevel::Warning, "unable to leaderboard_max_4s"); },
      10));
  EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "unable to leaderboard_matches_won_single_player"));
  // A failed report does not undo the sign-in.
  EXPECT_TRUE(GSVManager::loggedIn);
}

TEST_F(GSVManagerTest, ASecondManagerRemovesItself) {
  runtime.CreateObject("Another").AddComponent<GSVManager>();
  runtime.Step();
  EXPECT_EQ(runtime.Find("Another"), nullptr);
  EXPECT_EQ(GSVManager::GetInstance(), manager);
}

TEST_F(GSVManagerTest, TheServerKeepsEachPlayersBestAndRefusesStrangers) {
  // Speaks to the server directly, without the game's client, so requests can be sent that the
  // game itself would not make.
  RawHttp http(server.port());
  const std::string token =
      http.Post("/games/v1/signin", "", {{"player_id", "device-1"}}).Json()["data"]["token"];
  ASSERT_FALSE(token.empty());
  // The lower score comes second: 12 is accepted with status 200 but must not replace 30.
  for (const char* score : {"30", "12"})
    EXPECT_EQ(http.Post("/games/v1/scores", token, {{"leaderboard_id", "board.a"}, {"score", score}}).status,
              200);
  const auto top = http.Get("/games/v1/leaderboard?id=board.a&limit=5").Json();
  ASSERT_EQ(top["data"]["scores"].size(), 1u);
  EXPECT_EQ(top["data"]["scores"][0]["score"], 30);

  struct Refusal {
    std::string token, leaderboard, score;
    int status;
  };
  // An unknown token gives 401 and bad input with a valid token gives 400. "board a" has a space,
  // the next id is 200 characters long, "-1" and "4e3" are not plain digits, and twenty nines
  // exceed the range of a 64-bit integer.
  const std::vector<Refusal> refusals = {
      {"not-a-token", "board.a", "40", 401},
      {token, "board a", "40", 400},
      {token, std::string(200, 'b'), "40", 400},
      {token, "board.a", "-1", 400},
      {token, "board.a", "4e3", 400},
      {token, "board.a", "99999999999999999999", 400},
  };
  // The status is read from the JSON body. A body without the field yields 0, which matches none
  // of the rows.
  for (const Refusal& r : refusals)
    EXPECT_EQ(http.Post("/games/v1/scores", r.token, {{"leaderboard_id", r.leaderboard}, {"score", r.score}})
                  .Json()
                  .value("statusCode", 0),
              r.status)
        << r.leaderboard.substr(0, 20) << " " << r.score;
  EXPECT_EQ(http.Post("/games/v1/signin", "", {{"player_id", "a b"}}).Json().value("statusCode", 0), 400);
  // Signing in again replaces the old token.
  const std::string again =
      http.Post("/games/v1/signin", "", {{"player_id", "device-1"}}).Json()["data"]["token"];
  EXPECT_NE(again, token);
  // The score of 50 would beat the best, so the 30 still on the page below also shows that the
  // refused report changed nothing.
  EXPECT_EQ(http.Post("/games/v1/scores", token, {{"leaderboard_id", "board.a"}, {"score", "50"}}).status,
            401);
  const auto page = http.Get("/games/v1/leaderboards");
  EXPECT_NE(page.body.find("<h2>board.a</h2>"), std::string::npos) << page.body;
  EXPECT_NE(page.body.find("<td>30</td>"), std::string::npos) << page.body;
}

}  // namespace
