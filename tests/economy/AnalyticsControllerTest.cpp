/*
 * Checks what AnalyticsController reports to the platform's analytics service, and when. The
 * fixture builds a match with known settings and runs one frame, and the tests then call the
 * controller and read the service's event log. Match details in the expected parameters come from
 * that shared match object, so changing a value in the fixture changes what several table rows
 * must say. The last test takes the match away to show which events depend on it.
 */
#include "economy/AnalyticsController.h"

#include <gtest/gtest.h>

#include <functional>

#include "data/CurrentMatchTeam.h"
#include "match/MatchController.h"
#include "platform/AnalyticsService.h"
#include "platform/DataFolder.h"
#include "platform/Runtime.h"
#include "platform/TempFolder.h"

namespace {

using Parameters = platform::AnalyticsService::Parameters;

class AnalyticsEvents : public ::testing::Test {
 protected:
  // The match is filled in before the controller is fetched and the frame is run. That step lets
  // the controller start, so StartGame is already in the log when a test body begins.
  AnalyticsEvents() {
    platform::DataFolder::SetPath(temp_.Path());
    match_ = &runtime_.CreateObject("MatchManager").AddComponent<MatchController>();
    match_->_currentMatchType = MatchController::MatchTypes::SinglePlayerQuickMatch;
    match_->totalOvers = 20;
    match_->matchDifficulty = MatchController::MatchDifficulty::Hard;
    match_->matchStadium = Stadium::EdenGardens;
    match_->matchDayTime = MatchController::DayTime::DaynNight;
    match_->CurrentInning = MatchController::InningNumber::SecondInning;
    match_->PlayerBatting = 1;
    match_->myTeam = Team("India");
    match_->enemyTeam = Team("New Zealand");
    analytics_ = AnalyticsController::GetInstance();
    runtime_.Step();
  }

  static std::shared_ptr<CurrentMatchTeam> Team(const std::string& name) {
    auto team = std::make_shared<CurrentMatchTeam>();
    team->TeamName = name;
    return team;
  }

  // This is the service's own list, not a copy. It grows as events are sent, so a test that needs
  // the earlier count must save size() first.
  const std::vector<platform::AnalyticsService::Event>& Events() {
    return runtime_.GetSystem<platform::AnalyticsService>().events();
  }

  // Members are destroyed in reverse order, so the runtime goes before the temporary folder that
  // the data path points into.
  testing_support::TempFolder temp_;
  platform::Runtime runtime_;
  MatchController* match_ = nullptr;
  AnalyticsController* analytics_ = nullptr;
};

}  // namespace

// The constructor has already run one frame; the second one here would expose a start event sent
// on every frame.
TEST_F(AnalyticsEvents, TheControllersStartSendsStartGameOnce) {
  runtime_.Step();
  ASSERT_EQ(Events().size(), 1u);
  EXPECT_EQ(Events()[0].name, "StartGame");
  EXPECT_TRUE(Events()[0].parameters.empty());
}

// MatchQuit shares the name MatchEnded and differs only in its parameters. It gives the innings as
// a number, so SecondInning appears as "1", while the mode, stadium and time appear by name.
// OnRating uses its two arguments as keys, with the match's mode and overs as their values.
TEST_F(AnalyticsEvents, EachEventHasItsNameAndItsParametersInOrder) {
  struct Case {
    std::function<void(AnalyticsController&)> send;
    std::string name;
    Parameters parameters;
  };
  const Case cases[] = {
      {[](auto& a) { a.BestEleven(); }, "BestEleven", {}},
      {[](auto& a) { a.PauseRematch(); }, "PauseRematch", {}},
      {[](auto& a) { a.MatchCompleteRematch(); }, "MatchCompleteRematch", {}},
      {[](auto& a) { a.PauseHome(); }, "PauseHome", {}},
      {[](auto& a) { a.MatchCompleteHome(); }, "MatchCompleteHome", {}},
      {[](auto& a) { a.QuickMatchRematch("x"); }, "QuickMatchRematch", {{"QuickMatchRematch", "x"}}},
      {[](auto& a) { a.QuickMatchHome("y"); }, "QuickMatchHome", {{"QuickMatchHome", "y"}}},
      {[](auto& a) { a.MainMenuItem("Settings"); }, "MainMenuItem", {{"MainMenuItem", "Settings"}}},
      {[](auto& a) { a.TeamSelected("India"); }, "TeamSelection", {{"TeamName", "India"}}},
      {[](auto& a) { a.GameMode(); }, "MatchMode", {{"ModeName", "SinglePlayerQuickMatch"}}},
      {[](auto& a) { a.MatchStarted(); },
       "MatchStarted",
       {{"ModeName", "SinglePlayerQuickMatch"},
        {"Overs", "20"},
        {"Difficulty", "Hard"},
        {"Stadium", "EdenGardens"},
        {"Time", "DaynNight"},
        {"SelectedTeam", "India"},
        {"OpponentTeam", "New Zealand"}}},
      {[](auto& a) { a.MatchEnded(); },
       "MatchEnded",
       {{"ModeName", "SinglePlayerQuickMatch"},
        {"Overs", "20"},
        {"Stadium", "EdenGardens"},
        {"Time", "DaynNight"},
        {"SelectedTeam", "India"},
        {"OpponentTeam", "New Zealand"}}},
      {[](auto& a) { a.MatchQuit(); },
       "MatchEnded",
       {{"ModeName", "SinglePlayerQuickMatch"}, {"Overs", "20"}, {"CurrentInnings", "1"}, {"PlayerBatting", "1"}}},
      {[](auto& a) { a.ItemBought("Kits", "Kit3"); }, "Locker Room", {{"Kits", "Kit3"}}},
      {[](auto& a) { a.InAppBought("Free Balls", "freeballs"); }, "InApp Purshases", {{"Free Balls", "freeballs"}}},
      {[](auto& a) { a.RegistrationActionAnalytics("SignUp"); }, "RegistrationAction", {{"RegistrationAction", "SignUp"}}},
      {[](auto& a) { a.OnRating("Setting", "4"); }, "RateUS", {{"Setting", "SinglePlayerQuickMatch"}, {"4", "20"}}},
  };
  for (const Case& c : cases) {
    const std::size_t before = Events().size();
    c.send(*analytics_);
    // Exactly one new event is required before back() is compared; otherwise an older event could
    // be checked against this row.
    ASSERT_EQ(Events().size(), before + 1) << c.name;
    EXPECT_EQ(Events().back().name, c.name);
    EXPECT_EQ(Events().back().parameters, c.parameters) << c.name;
  }
}

TEST_F(AnalyticsEvents, MatchEventsWaitForAMatchButTheRatingIsSentAnyway) {
  runtime_.Destroy(match_->object());
  runtime_.Step();
  // Counted after the frame that follows the destruction, so only events sent by the calls below
  // can change it.
  const std::size_t before = Events().size();
  analytics_->GameMode();
  analytics_->MatchStarted();
  analytics_->MatchEnded();
  analytics_->MatchQuit();
  EXPECT_EQ(Events().size(), before);
  analytics_->OnRating("Setting", "5");
  ASSERT_EQ(Events().size(), before + 1);
  // Without a match the rating falls back to mode "None" and "0" overs. The extra parentheses keep
  // the macro from splitting the braces at their commas.
  EXPECT_EQ(Events().back().parameters, (Parameters{{"Setting", "None"}, {"5", "0"}}));
}
