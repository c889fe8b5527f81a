/*
 * Works the account screen as a player would, pressing buttons and typing into fields of the
 * running menu, and checks the dialogs, the requests the server recorded and the figures stored on
 * the device. The sign-up tests follow figures from the device up to the server; the login tests
 * first fill an account there and follow its figures down. Replies are handled only while the
 * runtime is pumped, so a test waits for a condition and often pumps longer before stating that
 * nothing more happened. The match mode is shared state, so the helpers set it before they touch a
 * figure.
 */
#include "backend/UserRegistrationController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "AccountScreenFixture.h"
#include "backend/QBWPFBackend.h"
#include "data/CareerStore.h"
#include "data/PF_BackendData.h"
#include "data/Player_Stats.h"
#include "economy/Currency.h"
#include "menus/OwnedTeams.h"
#include "platform/AnalyticsService.h"
#include "platform/FileBytes.h"
#include "platform/PrefsStore.h"
#include "platform/SecurePrefs.h"

namespace {

using testing_support::AccountScreenFixture;
using testing_support::RawHttp;
using Fault = BackendServer::Fault;

constexpr const char* kValidation =
    "SORRY! / User name cannot be empty string and password should be greater than 6 characters";

// The key depends on the static match mode, which is therefore set first. It is left changed, so a
// test that relies on the mode must set it again after calling this.
int Stored(MatchMode mode, std::string_view key, std::string_view suffix = {}) {
  MenuModesController::matchMode = mode;
  return CareerStore::Get<int>(Player_Stats::StatsKey(key, suffix));
}

// Writes under the key that `Stored` reads for the same arguments. It too leaves the match mode at
// `mode`: after storing a TestMatch figure, the mode is TestMatch.
void Store(MatchMode mode, std::string_view key, int value, std::string_view suffix = {}) {
  MenuModesController::matchMode = mode;
  CareerStore::Set(Player_Stats::StatsKey(key, suffix), value);
}

// The list with each batch of the given sizes sorted within itself (what is left, as one batch).
std::vector<std::string> InBatches(std::vector<std::string> list, std::initializer_list<std::size_t> sizes) {
  // With sizes {1, 2}, the list c, b, a, e, d becomes c, then a, b, then d, e. Order between
  // batches still counts, while order within one does not.
  auto from = list.begin();
  for (std::size_t size : sizes) {
    // The size is cut to what is left, so a list shorter than expected gives a failed comparison
    // and no step past its end.
    const auto to = from + static_cast<std::ptrdiff_t>(std::min<std::size_t>(size, static_cast<std::size_t>(list.end() - from)));
    std::sort(from, to);
    from = to;
  }
  std::sort(from, list.end());
  return list;
}

// A listener to one of the client's events while it lives.
class Listening {
 public:
  Listening(QBWPFBackend::BackendEvent& event, std::function<void()> heard)
      : event_(event), id_(event.AddListener([heard = std::move(heard)](const std::string&) { heard(); })) {}
  // The event is static and outlives the test, and the callback may hold references to its locals,
  // so it must be taken off before they go. Declare a Listening after the variables it uses.
  ~Listening() { event_.RemoveListener(id_); }
  Listening(const Listening&) = delete;
  Listening& operator=(const Listening&) = delete;

 private:
  QBWPFBackend::BackendEvent& event_;
  platform::ui::ListenerId id_;
};

class AccountScreenTest : public AccountScreenFixture {
 protected:
  void SetUp() override {
    AccountScreenFixture::SetUp();
    OpenMenu();
    // The paths and team names expected in the tests depend on this choice.
    ChooseCountry("India");
  }
  void OpenSignUp() {
    Press("Canvas/HomeScreen/Corner/LoginButton");
    runtime.Step();
    ASSERT_TRUE(Shown(kSignUp));
  }
  std::string Token() { return PF_BackendData::GetSharedInstance()->Token(); }
};

TEST(AccountValidation, NeedsANameAndAPasswordOfSixOrMore) {
  struct Case {
    const char* name;
    const char* password;
    bool valid;
  };
  // Six characters are enough and five are not. Spaces are not trimmed, so a single space counts
  // as a name and six of them as a password.
  const Case cases[] = {{"ann", "123456", true},   {"ann", "12345", false}, {"", "a-long-password", false},
                        {" ", "      ", true},      {"a", "123456789012", true}, {"", "", false}};
  for (const Case& c : cases)
    EXPECT_EQ(UserRegistrationController::Valid(c.name, c.password), c.valid) << c.name << " / " << c.password;
}

TEST_F(AccountScreenTest, ARefusedFormShowsWhyAndSendsNothing) {
  OpenSignUp();
  Type("ann", "12345");
  server.ClearRequests();
  Press(std::string(kSignUp) + "/SignUpButton");
  EXPECT_EQ(Dialog(), kValidation);
  // The login button applies the same check before it asks for confirmation.
  Press(std::string(kSignUp) + "/LoginButton");
  EXPECT_FALSE(Shown(kConfirmation));
  testing_support::PumpFor(runtime, 0.2);
  EXPECT_TRUE(Requests().empty());
  EXPECT_TRUE(Token().empty());
}

TEST_F(AccountScreenTest, RepliesAreReadByTheirStatusCode) {
  struct Case {
    bool login;
    const char* reply;
    const char* dialog;
    bool stored;
  };
  // The code inside the reply decides, and it must be the number 200: the text "200" is refused,
  // and so is a 200 with an empty token. A refusal shows the server's own message if there is one,
  // and the general text otherwise.
  const Case cases[] = {
      {false, R"({"statusCode":200,"message":"User registered","data":{"token":"abc"}})", "REGISTER SUCCESSFULLY! / Welcome, ann", true},
      {false, R"({"statusCode":409,"message":"taken"})", "SORRY! / taken", false},
      {false, R"({"statusCode":400,"message":"The user name, password or device is too long"})",
       "SORRY! / The user name, password or device is too long", false},
      {true, R"({"statusCode":200,"message":"Logged in","data":{"token":"abc"}})", "LOGIN SUCCESSFULLY! / Welcome, ann", true},
      {true, R"({"statusCode":401,"message":"Invalid user name or password"})", "SORRY! / Invalid user name or password", false},
      {true, R"({"statusCode":"200","data":{"token":"abc"}})", "SORRY! / Some error occured, Please try later.", false},
      {false, R"({"statusCode":200,"data":{"token":""}})", "SORRY! / Some error occured, Please try later.", false},
      {true, "<html>", "SORRY! / Some error occured, Please try later.", false},
  };
  OpenSignUp();
  Type("ann", "secret-password");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    // An accepted reply stores its token and hides the panel, so both are put back before each
    // case.
    PF_BackendData::GetSharedInstance()->Token("");
    Find(kSignUp)->SetActive(true);
    // The handler is called directly with the reply text, so no server is involved and the name in
    // the welcome comes from the typed form.
    if (c.login)
      Account().QBWPFBackend_onPostLoginComplete(c.reply);
    else
      Account().QBWPFBackend_onPostRegisterComplete(c.reply);
    EXPECT_EQ(Dialog(), c.dialog);
    EXPECT_EQ(Token(), c.stored ? "abc" : "");
    EXPECT_EQ(Shown(kSignUp), !c.stored) << "a refused reply leaves the panel for another try";
    EXPECT_EQ(Shown("Canvas/HomeScreen/Corner/LogoutButton"), c.stored);
    EXPECT_EQ(Shown("Canvas/HomeScreen/Corner/LoginButton"), !c.stored);
    EXPECT_FALSE(Shown("Canvas/AccountScreen/LoadingPanel"));
  }
}

TEST_F(AccountScreenTest, ANetworkFailureSaysSoAndKeepsThePanel) {
  server.SetFault(Fault::ServerError, "api/v1/auth/register");
  OpenSignUp();
  Type("ann", "secret-password");
  Press(std::string(kSignUp) + "/SignUpButton");
  EXPECT_TRUE(Shown("Canvas/AccountScreen/LoadingPanel"));
  ASSERT_TRUE(WaitFor([&] { return !Dialog().empty(); }));
  EXPECT_EQ(Dialog(), "SORRY! / Some error occured, Please try later.");
  EXPECT_FALSE(Shown("Canvas/AccountScreen/LoadingPanel"));
  EXPECT_TRUE(Shown(kSignUp));
  EXPECT_TRUE(Token().empty());
}

TEST_F(AccountScreenTest, RegistrationMakesTheTeamsThreeModesThenUploadsTheDevicesFigures) {
  // Each mode gets a different figure, so a number that ends up under the wrong mode is noticed.
  Store(MatchMode::ODI, "_runsScored", 77);
  Store(MatchMode::T20, "_runsScored", 33);
  Store(MatchMode::TestMatch, "_catchesDropped", 4);
  const std::string player = Menu().myTopEleven.front()->playerName;
  Store(MatchMode::T20, "_ballsfaced", 21, player);
  // The calls to Store left the mode at T20; the chain is started from ODI.
  MenuModesController::matchMode = MatchMode::ODI;
  std::vector<std::string> posted;
  // The events are awaited, not just the requests, because the profile read further down needs
  // both uploads to be filed on the server.
  Listening userPost(QBWPFBackend::onPostPlayerStatsUpdateComplete, [&posted] { posted.push_back("user"); });
  Listening teamPost(QBWPFBackend::onPostTeamMatchStatsUpdateComplete, [&posted] { posted.push_back("team"); });
  OpenSignUp();
  Type("ann", "123456");
  server.ClearRequests();
  Press(std::string(kSignUp) + "/SignUpButton");
  ASSERT_TRUE(WaitFor([&] { return posted.size() == 2; })) << ::testing::PrintToString(Requests());

  // Batches of 1, 1, 2, 1 and 3 requests: the registration, the team in one mode, the other two
  // modes together, the profile, and then the three uploads together.
  const std::vector<std::string> order = {"POST /api/v1/auth/register",
                                          "GET /api/v1/team_match/get_by_team/India",
                                          "GET /api/v1/team_match/get_by_team/India",
                                          "GET /api/v1/team_match/get_by_team/India",
                                          "GET /api/v1/getProfile",
                                          "POST /api/v1/purchase",
                                          "POST /api/v1/player_stat",
                                          "POST /api/v1/team_match"};
  // Requests sent together may arrive in either order.
  EXPECT_EQ(InBatches(Requests(), {1, 1, 2, 1, 3}), InBatches(order, {1, 1, 2, 1, 3}));
  // An ODI request carries no match_type, so the missing key is read as ODI.
  std::vector<std::string> modes;
  for (const auto& request : server.Requests())
    if (request.path == "/api/v1/team_match/get_by_team/India")
      modes.push_back(nlohmann::json::parse(*request.Query("filter")).value("match_type", "ODI"));
  EXPECT_EQ(InBatches(modes, {1, 2}), (std::vector<std::string>{"ODI", "T20", "TestMatch"}));
  EXPECT_EQ(Dialog(), "REGISTER SUCCESSFULLY! / Welcome, ann");
  EXPECT_FALSE(Shown(kSignUp));
  EXPECT_EQ(MenuModesController::matchMode, MatchMode::TestMatch);

  const auto held = Profile(Token());
  // ODI figures stand at the root of the user's document; T20 and TestMatch have a part of their
  // own.
  EXPECT_EQ(held["userStat"]["batsman"]["total_run_scored"], 77);
  EXPECT_EQ(held["userStat"]["T20"]["batsman"]["total_run_scored"], 33);
  EXPECT_EQ(held["userStat"]["TestMatch"]["fielder"]["total_catches_dropped"], 4);
  EXPECT_EQ(held["userStat"]["TestMatch"]["currency_ball"], Currency::Stored(Currency::kBalls));
  ASSERT_EQ(held["teamMatch"].size(), 1u);
  auto team = held["teamMatch"][0];
  EXPECT_EQ(team["team_name"], "India");
  ASSERT_EQ(team["T20"]["players_data"].size(), 11u);
  EXPECT_EQ(team["T20"]["players_data"][0]["name"], player);
  EXPECT_EQ(team["T20"]["players_data"][0]["batsman"]["ball_faced"], 21);
}

TEST_F(AccountScreenTest, NeitherTheTokenNorThePasswordIsWrittenAnywhereInTheClear) {
  const std::string password = "hunter-two-42";
  OpenSignUp();
  Type("ann", password);
  Press(std::string(kSignUp) + "/SignUpButton");
  ASSERT_TRUE(WaitFor([&] { return Received("POST /api/v1/player_stat"); }));
  testing_support::PumpFor(runtime, 0.2);
  Account().ContinueToLogin();
  ASSERT_TRUE(WaitFor([&] { return Dialog().starts_with("LOGIN"); }));
  const std::string token = Token();
  ASSERT_FALSE(token.empty());
  // The store is closed before the scan so that the loop reads files that are no longer being
  // written.
  platform::PrefsStore::Instance().Close();
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(temp_.Path())) {
    if (!entry.is_regular_file()) continue;
    ++files;
    const std::string bytes = testing_support::FileBytes(entry.path());
    EXPECT_EQ(bytes.find(token), std::string::npos) << entry.path();
    EXPECT_EQ(bytes.find(password), std::string::npos) << entry.path();
  }
  // Without any file the loop would have checked nothing.
  EXPECT_GT(files, 0);
  EXPECT_EQ(Find(std::string(kSignUp) + "/PasswordField")->GetComponent<platform::ui::InputField>()->Describe().find(password),
            std::string::npos);
}

TEST_F(AccountScreenTest, WithoutATeamDocumentTheChainStillUploadsTheUsersFigures) {
  server.SetFault(Fault::ServerError, "api/v1/team_match/get_by_team/");
  OpenSignUp();
  Type("ann", "123456");
  server.ClearRequests();
  Press(std::string(kSignUp) + "/SignUpButton");
  ASSERT_TRUE(WaitFor([&] { return Received("POST /api/v1/player_stat"); })) << ::testing::PrintToString(Requests());
  testing_support::PumpFor(runtime, 0.3);
  // Batches of 1, 1, 1 and 2: after the first team request fails, the other two modes are not
  // asked for and no team document is uploaded. The expected list is not passed through InBatches,
  // so its last two entries are written in sorted order.
  EXPECT_EQ(InBatches(Requests(), {1, 1, 1, 2}),
            (std::vector<std::string>{"POST /api/v1/auth/register", "GET /api/v1/team_match/get_by_team/India",
                                      "GET /api/v1/getProfile", "POST /api/v1/player_stat", "POST /api/v1/purchase"}));
}

TEST_F(AccountScreenTest, TheMenusOwnTeamRequestsStartNoUpload) {
  const std::string token = Register("ann", "123456");
  PF_BackendData::GetSharedInstance()->Token(token);
  server.ClearRequests();
  QBWPFBackend::GetInstance()->GetTeamMatch(MatchMode::ODI);
  ASSERT_TRUE(WaitFor([&] { return Received("GET /api/v1/team_match/get_by_team/India"); }));
  // The wait must be long enough for a chain to show itself, since the test proves that something
  // does not happen.
  testing_support::PumpFor(runtime, 0.8);
  EXPECT_EQ(Requests(), std::vector<std::string>{"GET /api/v1/team_match/get_by_team/India"});
}

TEST_F(AccountScreenTest, TheFirstCloseOfTheSettingsOffersTheSignUpOnce) {
  for (bool offered : {true, false}) {
    Press("Canvas/HomeScreen/Corner/SettingsButton");
    runtime.Step();
    Press("Canvas/SettingsScreen/CloseButton");
    runtime.Step();
    EXPECT_EQ(Shown(kSignUp), offered);
    if (offered) Press(std::string(kSignUp) + "/CloseButton");
  }
}

TEST_F(AccountScreenTest, SignedInTheTargetOpensWithoutTheSignUp) {
  Account().OpenSignUpScreen("playerstats");
  EXPECT_TRUE(Shown(kSignUp)) << "signed out, the sign-up comes first";
  Account().CloseSignUpScreen();
  // The account is made without the form, so only the stored token can make the difference in the
  // second call.
  PF_BackendData::GetSharedInstance()->Token(Register("ann", "123456"));
  Account().OpenSignUpScreen("playerstats");
  runtime.Step();
  EXPECT_FALSE(Shown(kSignUp));
  EXPECT_TRUE(Shown("Canvas/PlayerStatsScreen"));
}

TEST_F(AccountScreenTest, RegistrationAndLoginAreReportedToAnalytics) {
  OpenSignUp();
  Type("ann", "123456");
  Press(std::string(kSignUp) + "/SignUpButton");
  ASSERT_TRUE(WaitFor([&] { return !Dialog().empty(); }));
  Account().ContinueToLogin();
  ASSERT_TRUE(WaitFor([&] { return Received("GET /api/v1/getProfile") && Dialog().starts_with("LOGIN"); }));
  std::vector<std::string> actions;
  for (const auto& event : runtime.GetSystem<platform::AnalyticsService>().events())
    if (event.name == "RegistrationAction") actions.push_back(event.parameters.front().second);
  EXPECT_EQ(actions, (std::vector<std::string>{"SignUp", "SignIn"}));
}

// An account with figures in every mode, two teams and a purchases table, made on the server.
class LoginTest : public AccountScreenTest {
 protected:
  // Fills the account before the login with different figures in different places, so that values
  // found on the device later can be traced to where they were stored.
  void SetUp() override {
    AccountScreenTest::SetUp();
    token_ = Register("bob", "bobs-password");
    // Asking for a team by name makes its document on the server; the two requests give the
    // account two teams without the menu.
    RawHttp(server.port()).Get("/api/v1/team_match/get_by_team/England?filter=" + RawHttp::Escape(R"({"players":["Ed Ames"]})"), token_);
    RawHttp(server.port()).Get("/api/v1/team_match/get_by_team/India?filter=" + RawHttp::Escape(R"({"players":["Vik Das"]})"), token_);
    auto profile = Profile(token_);
    auto stats = profile["userStat"];
    stats["batsman"]["total_run_scored"] = 500;
    stats["T20"]["batsman"]["total_six"] = 12;
    stats["TestMatch"]["multiPlayer"]["total_matches_won"] = 3;
    // The wallet is 222 here and 111 in the purchases table, so the test can tell which was
    // applied last.
    stats["currency_ball"] = 222;
    stats["currency_trophies"] = 9;
    Post("/api/v1/player_stat", "userStat", stats);
    for (auto team : profile["teamMatch"]) {
      team["singlePlayer"]["total_matches_won"] = team["team_name"] == "England" ? 6 : 2;
      team["players_data"][0]["bowler"]["best_bowling_figures_wicket"] = 5;
      Post("/api/v1/team_match", "teamStat", team);
    }
    Post("/api/v1/purchase", "purchaseItems", {{"currency_ball", 111}});
    // Owned on the device but not by the account, so the login has to take it away.
    OwnedTeams::MarkOwned("Australia");
  }
  void Post(const std::string& path, const std::string& field, const nlohmann::json& document) {
    // A request without a reply has status 0 and fails here as well.
    ASSERT_EQ(RawHttp(server.port()).Post(path, token_, {{field, document.dump()}}).status, 200) << path;
  }
  void LogIn() {
    OpenSignUp();
    Type("bob", "bobs-password");
    Press(std::string(kSignUp) + "/LoginButton");
    ASSERT_TRUE(Shown(kConfirmation));
    Press(std::string(kConfirmation) + "/YesButton");
    // The request's arrival does not mean that its reply has been filed; the pumping after it
    // leaves time for that.
    ASSERT_TRUE(WaitFor([&] { return Received("GET /api/v1/getProfile"); }));
    testing_support::PumpFor(runtime, 0.3);
  }
  std::string token_;
};

TEST_F(LoginTest, FilesTheAccountsWalletStatisticsAndTeamsAndRebuildsTheMenu) {
  // Read from the server, as this test assumes nothing about which of the two teams it lists
  // first.
  const std::string first = Profile(token_)["teamMatch"][0]["team_name"];
  std::vector<int> balls;
  const auto listener = Currency::OnBallsValueChange.AddListener([&balls](const Currency& w) { balls.push_back(w.balls); });
  LogIn();
  Currency::OnBallsValueChange.RemoveListener(listener);

  EXPECT_EQ(Dialog(), "LOGIN SUCCESSFULLY! / Welcome, bob");
  EXPECT_FALSE(Shown(kSignUp));
  // The purchases table first, then the statistics' root.
  EXPECT_EQ(balls, (std::vector<int>{111, 222}));
  EXPECT_EQ(Currency::Stored(Currency::kBalls), 222);
  EXPECT_EQ(Currency::Stored(Currency::kTrophies), 9);
  EXPECT_EQ(Stored(MatchMode::ODI, "_runsScored"), 500);
  EXPECT_EQ(Stored(MatchMode::T20, "_allTimeSixesHit"), 12);
  EXPECT_EQ(Stored(MatchMode::TestMatch, "_multiplayerMatchesWon"), 3);
  // Both teams' one-day figures, the first's and the other's, with their players' best figures.
  EXPECT_EQ(Stored(MatchMode::ODI, "_matchesWonWRTTeam", "England"), 6);
  EXPECT_EQ(Stored(MatchMode::ODI, "_matchesWonWRTTeam", "India"), 2);
  EXPECT_EQ(Stored(MatchMode::ODI, "_bestFiguresWickets", "Ed Ames"), 5);
  EXPECT_EQ(Stored(MatchMode::ODI, "_bestFiguresWickets", "Vik Das"), 5);

  EXPECT_TRUE(OwnedTeams::IsOwned("England"));
  EXPECT_TRUE(OwnedTeams::IsOwned("India"));
  EXPECT_FALSE(OwnedTeams::IsOwned("Australia"));
  // The first document's team, with its best eleven.
  EXPECT_EQ(Menu().SelectedTeamName, first);
  ASSERT_EQ(Menu().myTopEleven.size(), 11u);
  // Worked out from the roster with the menu's own rule and compared position by position, so a
  // right eleven in the wrong order fails.
  const auto best = GameMenuManager::BestElevenByBattingOrder(Menu().allPlayerInTeamList);
  for (std::size_t i = 0; i < best.size(); ++i) EXPECT_EQ(Menu().myTopEleven[i]->playerName, best[i]->playerName);
  EXPECT_EQ(Menu().myTopEleven.front()->teamName, first);
}

TEST_F(LoginTest, AWrongPasswordFilesNothing) {
  OpenSignUp();
  Type("bob", "not-bobs-password");
  Press(std::string(kSignUp) + "/LoginButton");
  Press(std::string(kConfirmation) + "/YesButton");
  ASSERT_TRUE(WaitFor([&] { return !Dialog().empty(); }));
  EXPECT_EQ(Dialog(), "SORRY! / Invalid user name or password");
  EXPECT_TRUE(Token().empty());
  // Only an accepted login replaces the owned teams, so Australia stays.
  EXPECT_TRUE(OwnedTeams::IsOwned("Australia"));
  EXPECT_EQ(Menu().SelectedTeamName, "India");
}

}  // namespace

namespace {

TEST_F(AccountScreenTest, ALoginToATeamTheRosterLacksFilesTheRestAndKeepsTheMenusTeam) {
  const std::string token = Register("cy", "cys-password");
  RawHttp(server.port()).Get("/api/v1/team_match/get_by_team/Atlantis?filter=" + RawHttp::Escape(R"({"players":["Zo"]})"), token);
  // The value 321 serves as the sign that the login's figures have been filed.
  ASSERT_EQ(RawHttp(server.port()).Post("/api/v1/player_stat/item", token, {{"userStat", R"({"currency_ball":321})"}}).status, 200);
  OpenSignUp();
  Type("cy", "cys-password");
  Account().ContinueToLogin();
  ASSERT_TRUE(WaitFor([&] { return Currency::Stored(Currency::kBalls) == 321; }));
  testing_support::PumpFor(runtime, 0.2);
  EXPECT_FALSE(OwnedTeams::IsOwned("Atlantis"));
  // The eleven confirmed again marks the menu's own team.
  EXPECT_TRUE(OwnedTeams::IsOwned("India"));
  EXPECT_EQ(Menu().SelectedTeamName, "India");
  EXPECT_EQ(Menu().myTopEleven.size(), 11u);
}

}  // namespace
