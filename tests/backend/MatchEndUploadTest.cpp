// The match end's upload: the user's statistics and the team's document fetched, the current
// mode's section filled from the career store and posted back whole to the local server.
#include <gtest/gtest.h>

#include <string>

#include "BackendFixture.h"
#include "RawHttp.h"
#include "economy/Currency.h"
#include "data/CareerStore.h"
#include "data/Player_Stats.h"
#include "match/MatchController.h"
#include "match/MatchTemplates.h"
#include "menus/MenuModesController.h"

using namespace testing_support;

namespace {

// Each test starts with a signed-up user whose team has a one-day and a T20 document on the
// server. Tests write career values with Store, run the upload with EndMatch and read the outcome
// with Held.
class MatchEndUploadTest : public BackendFixture {
 protected:
  MatchEndUploadTest() {
    MatchTemplates::Register(runtime);
    token_ = SignUp("ann");
    for (MatchMode mode : {MatchMode::ODI, MatchMode::T20}) Fetch(mode);
    match_ = MatchController::Instance();
  }
  // The mode is static and would otherwise carry over into the next test.
  ~MatchEndUploadTest() override { MenuModesController::matchMode = MatchMode::None; }

  // The team's document of a mode made on the server, as the set-up asks for it.
  void Fetch(MatchMode mode) {
    backend->GetTeamMatch(mode);
    // Waits for one event more than have been raised so far, so the fetches of the two modes do
    // not overlap.
    ASSERT_TRUE(WaitForEvents(events.raised.size() + 1));
  }
  static void Store(MatchMode mode, std::string_view key, int value, std::string_view suffix = {}) {
    // StatsKey is not given the mode, so the current mode must be set before the key is built. It
    // stays set afterwards, which is why EndMatch sets it again.
    MenuModesController::matchMode = mode;
    CareerStore::Set(Player_Stats::StatsKey(key, suffix), value);
  }
  // The match end's two fetches, until both posts have been answered.
  void EndMatch(MatchMode mode) {
    MenuModesController::matchMode = mode;
    events.raised.clear();
    match_->MatchCompleteData();
    // Four events: two fetches answered, then two posts.
    ASSERT_TRUE(WaitForEvents(4)) << ::testing::PrintToString(events.Names());
  }
  // Asks the server directly, past the client, so the tests see what was really kept.
  nlohmann::json Held() { return RawHttp(server.port()).Get("/api/v1/getProfile", token_).Json()["data"]; }

  std::string token_;
  MatchController* match_ = nullptr;
};

TEST_F(MatchEndUploadTest, TheCurrentModesSectionOfBothDocumentsIsFilledAndPosted) {
  Store(MatchMode::T20, "_runsScored", 61);
  Store(MatchMode::T20, "_matchesWon", 1);
  Store(MatchMode::T20, "_multiplayerMatchesWon", 2);
  Store(MatchMode::ODI, "_runsScored", 900);
  Store(MatchMode::T20, "_matchesPlayedWRTTeam", 4, "India");
  Store(MatchMode::T20, "_allTimeSixesHit", 3, "Dev Shah");
  EndMatch(MatchMode::T20);

  const auto held = Held();
  auto user = held["userStat"];
  EXPECT_EQ(user["T20"]["batsman"]["total_run_scored"], 61);
  // One match won alone and two in multiplayer add up to 3.
  EXPECT_EQ(user["T20"]["total_matches_won"], 3);
  EXPECT_EQ(user["T20"]["currency_ball"], Currency::Stored(Currency::kBalls));
  EXPECT_EQ(user["batsman"]["total_run_scored"], 0) << "the one-day root is another mode's";
  auto team = held["teamMatch"][0];
  // No multiplayer matches were stored for the team, so its total equals the single-player count
  // of 4.
  EXPECT_EQ(team["T20"]["singlePlayer"]["total_matches_played"], 4);
  EXPECT_EQ(team["T20"]["total_matches_played"], 4);
  EXPECT_EQ(team["T20"]["players_data"][1]["name"], "Dev Shah");
  EXPECT_EQ(team["T20"]["players_data"][1]["batsman"]["total_six"], 3);
  // The one-day figures sit at the document's root, which a T20 upload must not touch.
  EXPECT_EQ(team["singlePlayer"]["total_matches_played"], 0);
}

TEST_F(MatchEndUploadTest, OneDayGoesToTheRootAndUnknownFieldsComeBack) {
  auto held = Held();
  auto stats = held["userStat"];
  stats["badge"] = "gold";
  stats["batsman"]["style"] = "elegant";
  // Puts two fields the game does not know into the stored document, one at the root and one
  // nested. They must survive being fetched, filled in and posted back.
  ASSERT_EQ(RawHttp(server.port()).Post("/api/v1/player_stat", token_, {{"userStat", stats.dump()}}).status, 200);
  Store(MatchMode::ODI, "_WicketsScored", 7);
  EndMatch(MatchMode::ODI);

  held = Held();
  EXPECT_EQ(held["userStat"]["bowler"]["total_wicket_taken"], 7);
  EXPECT_EQ(held["userStat"]["badge"], "gold");
  EXPECT_EQ(held["userStat"]["batsman"]["style"], "elegant");
  EXPECT_EQ(held["userStat"]["T20"]["bowler"]["total_wicket_taken"], 0);
}

TEST_F(MatchEndUploadTest, ADocumentWithoutTheModesSectionIsLeftAlone) {
  // The team has no five-day section yet; the user's document has one.
  Store(MatchMode::TestMatch, "_runsScored", 30);
  Store(MatchMode::TestMatch, "_matchesPlayedWRTTeam", 1, "India");
  MenuModesController::matchMode = MatchMode::TestMatch;
  events.raised.clear();
  // Drops the set-up's requests so that the count below covers the match end alone.
  server.ClearRequests();
  match_->MatchCompleteData();
  // Three events here: both fetches and the post of the user's document.
  ASSERT_TRUE(WaitForEvents(3)) << ::testing::PrintToString(events.Names());
  // A team post sent by mistake would come after the awaited events, so it gets a moment to show
  // up.
  PumpFor(runtime, 0.2);
  int teamPosts = 0;
  for (const auto& request : server.Requests()) teamPosts += request.method == "POST" && request.path == "/api/v1/team_match";
  EXPECT_EQ(teamPosts, 0);
  EXPECT_EQ(Held()["userStat"]["TestMatch"]["batsman"]["total_run_scored"], 30);
  EXPECT_FALSE(Held()["teamMatch"][0].contains("TestMatch"));
}

TEST_F(MatchEndUploadTest, WithoutTheMenuTheTeamIsTheUsersSideOfTheMatch) {
  // Must come before the menu is destroyed, since it takes the eleven from it. From then on the
  // match is what knows the team.
  match_->SelectMyTeam("India", menu->myTopEleven);
  runtime.Destroy(menu->object());
  runtime.Step();
  Store(MatchMode::T20, "_matchesWonWRTTeam", 1, "India");
  EndMatch(MatchMode::T20);
  EXPECT_EQ(Held()["teamMatch"][0]["T20"]["singlePlayer"]["total_matches_won"], 1);
}

TEST_F(MatchEndUploadTest, AFailedFetchPostsNothing) {
  server.SetFault(BackendServer::Fault::ServerError, "api/v1/player_stat/get_by_user");
  server.SetFault(BackendServer::Fault::ServerError, "api/v1/team_match/list");
  events.raised.clear();
  server.ClearRequests();
  MenuModesController::matchMode = MatchMode::ODI;
  match_->MatchCompleteData();
  // Both fetches fail, giving one event each; the extra pumping then leaves time for a post that
  // should not happen.
  ASSERT_TRUE(WaitForEvents(2));
  PumpFor(runtime, 0.2);
  for (const auto& request : server.Requests()) EXPECT_EQ(request.method, "GET") << request.path;
}

}  // namespace
