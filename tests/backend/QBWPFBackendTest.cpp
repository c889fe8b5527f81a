/*
 * Drives the backend client against a test server and checks both ends: the requests the server
 * recorded, and the events and documents the client produced. One table pairs client calls with
 * their method, path, authorization, form fields and two events, and several tests run through it.
 * A test usually signs up for a token, may set a server fault, sends, and pumps the runtime until
 * the expected number of events has been raised. Replies are handled only during that pumping, so
 * results are compared after it. The request list and the event log grow until a test clears them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "BackendFixture.h"
#include "platform/DeviceIdentifier.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"

using namespace testing_support;
using Fault = BackendServer::Fault;
using platform::Json;

namespace {

// One row of the table. `complete` and `failed` are the names of the two events the call can
// raise, and a request is expected to raise exactly one of them. `form` lists field names only, in
// the order they are sent; their values are checked in a separate test.
struct Operation {
  std::string name;
  std::function<void(QBWPFBackend&)> send;
  std::string method;
  std::string path;
  enum class Auth { None, Token, Version } auth;
  std::vector<std::string> form;
  std::string complete;
  std::string failed;
};

// GetProfile has two rows because its flag picks the pair of events while the request stays the
// same. Sent in turn, the registration row runs before the login row and so makes the user that
// the login names.
std::vector<Operation> AllOperations() {
  using A = Operation::Auth;
  const std::vector<std::string> account = {"username", "password", "device_id", "device_type"};
  const std::vector<std::string> noForm;
  // clang-format off
  return {
      {"RegisterUser", [](QBWPFBackend& b) { b.RegisterUser("zed", "secret-password"); },
       "POST", "/api/v1/auth/register", A::None, account, "onPostRegisterComplete", "onPostRegisterFailed"},
      {"PostLogin", [](QBWPFBackend& b) { b.PostLogin("zed", "secret-password"); },
       "POST", "/api/v1/auth/login", A::None, account, "onPostLoginComplete", "onPostLoginFailed"},
      {"GetProfile(login)", [](QBWPFBackend& b) { b.GetProfile(true); },
       "GET", "/api/v1/getProfile", A::Token, noForm, "onGetProfileComplete", "onGetProfileFailed"},
      {"GetProfile(register)", [](QBWPFBackend& b) { b.GetProfile(false); },
       "GET", "/api/v1/getProfile", A::Token, noForm, "onGetProfileComplete_Register", "onGetProfileFailed_Register"},
      {"GetUserStats", [](QBWPFBackend& b) { b.GetUserStats(); },
       "GET", "/api/v1/player_stat/get_by_user", A::Token, noForm, "OnGetUserStatsComplete", "OnGetUserStatsFailed"},
      {"PostPlayerStatsUpdate", [](QBWPFBackend& b) { b.PostPlayerStatsUpdate(); },
       "POST", "/api/v1/player_stat", A::Token, {"userStat"}, "onPostPlayerStatsUpdateComplete", "onPostPlayerStatsUpdateFailed"},
      {"GetScore", [](QBWPFBackend& b) { b.GetScore(50, "ba_total_six"); },
       "GET", "/api/v1/player_stat/get_by_query", A::Token, noForm, "onGetScoresComplete", "onGetScoresFailed"},
      {"GetTeamMatch", [](QBWPFBackend& b) { b.GetTeamMatch(MatchMode::ODI); },
       "GET", "/api/v1/team_match/get_by_team/India", A::Token, noForm, "onGetTeamMatchComplete", "onGetTeamMatchFailed"},
      {"GetTeamWiseResult", [](QBWPFBackend& b) { b.GetTeamWiseResult(); },
       "GET", "/api/v1/team_match/list", A::Token, noForm, "onGetTeamWiseResultComplete", "onGetTeamWiseResultFailed"},
      {"PostTeamMatchStatsUpdate", [](QBWPFBackend& b) { b.PostTeamMatchStatsUpdate(); },
       "POST", "/api/v1/team_match", A::Token, {"teamStat"}, "onPostTeamMatchStatsUpdateComplete", "onPostTeamMatchStatsUpdateFailed"},
      {"GetVersion", [](QBWPFBackend& b) { b.GetVersion(); },
       "GET", "/api/v1/version", A::Version, noForm, "OnGetVersionComplete", "OnGetVersionFailed"},
      {"PostUpdatePurchase", [](QBWPFBackend& b) { b.PostUpdatePurchase(); },
       "POST", "/api/v1/purchase", A::Token, {"purchaseItems"}, "OnPostUpdatePurchaseComplete", "OnPostUpdatePurchaseFailed"},
      {"PostUserCurrency", [](QBWPFBackend& b) { b.PostUserCurrency(); },
       "POST", "/api/v1/player_stat/item", A::Token, {"userStat"}, "OnPostUserCurrencyComplete", "OnPostUserCurrencyFailed"},
  };
  // clang-format on
}

std::vector<std::string> FieldNames(const BackendServer::Fields& fields) {
  std::vector<std::string> names;
  for (const auto& [name, value] : fields) names.push_back(name);
  return names;
}

// How many times each operation's events were raised, by event name.
std::map<std::string, int> Counts(const EventLog& log) {
  std::map<std::string, int> counts;
  for (const RaisedEvent& e : log.raised) ++counts[e.name];
  return counts;
}

class QBWPFBackendTest : public BackendFixture {
 protected:
  // Sends every operation at once; the one-shot registration and login use their own user.
  void SendAll() {
    // Nothing is pumped between the calls, so all the requests are under way together and their
    // replies may come in any order.
    for (const Operation& op : AllOperations()) op.send(*backend);
  }

  // Each operation raised exactly one of its two events: the failure one when `failed`.
  void ExpectOneEventEach(bool failed) {
    const auto counts = Counts(events);
    // `at` throws for a missing name, and a const map has no operator[], so an event that was not
    // raised is turned into zero here.
    auto count = [&counts](const std::string& name) { return counts.contains(name) ? counts.at(name) : 0; };
    for (const Operation& op : AllOperations()) {
      SCOPED_TRACE(op.name);
      EXPECT_EQ(count(failed ? op.failed : op.complete), 1);
      EXPECT_EQ(count(failed ? op.complete : op.failed), 0);
    }
    // The checks above look only at the names in the table. The total catches an event from
    // outside it: thirteen rows must have raised thirteen events.
    EXPECT_EQ(events.raised.size(), AllOperations().size());
  }
};

TEST_F(QBWPFBackendTest, EachRequestReachesItsEndpointWithItsHeadersAndFormFields) {
  const std::string token = SignUp("ann");
  for (const Operation& op : AllOperations()) {
    SCOPED_TRACE(op.name);
    // The two GetProfile rows share a path, and the checks below read the first event and count
    // requests by path, so both records start empty for each row.
    server.ClearRequests();
    events.raised.clear();
    op.send(*backend);
    ASSERT_TRUE(WaitForEvents(1));
    // A login's filing sets the wallet, which posts it: that settles before the next request.
    PumpFor(runtime, 0.2);
    EXPECT_EQ(events.raised.front().name, op.complete) << events.raised.front().text;
    for (std::size_t i = 1; i < events.raised.size(); ++i) {
      EXPECT_EQ(events.raised[i].name, "OnPostUserCurrencyComplete");
    }

    // A wallet post may stand in the list beside the row's own request, so only matching paths are
    // counted.
    std::vector<BackendServer::Received> received;
    for (const auto& r : server.Requests())
      if (r.path == op.path) received.push_back(r);
    ASSERT_EQ(received.size(), 1u);
    const auto& request = received.front();
    EXPECT_EQ(request.method, op.method);
    EXPECT_EQ(request.path, op.path);
    EXPECT_EQ(FieldNames(request.form), op.form);
    const auto authorization = request.Header("Authorization");
    switch (op.auth) {
      case Operation::Auth::None:
        EXPECT_FALSE(authorization.has_value());
        break;
      case Operation::Auth::Token:
        // The account token is expected as it stands, with no word before it, unlike the version
        // token below. Both are compared through Redacted, because that is the form the record
        // holds.
        EXPECT_EQ(authorization, server.Redacted(token));
        break;
      case Operation::Auth::Version:
        EXPECT_EQ(authorization, server.Redacted("Bearer " + std::string(BackendSettings::kDefaultVersionToken)));
        break;
    }
  }
}

TEST_F(QBWPFBackendTest, TheRequestsCarryTheirQueriesAndDocuments) {
  SignUp("ann");
  platform::SecurePrefs::SetInt("currency_ball", 730);
  platform::SecurePrefs::SetInt("currency_trophies", 21);
  backend->userPurchases = {{"kit_1", 1}, {"currency_ball", 730}};
  backend->GetScore(50, "ba_total_six");
  backend->GetTeamWiseResult();
  backend->PostUpdatePurchase();
  backend->PostUserCurrency();
  backend->RegisterUser("zed", "secret-password");
  ASSERT_TRUE(WaitForEvents(5));

  std::map<std::string, BackendServer::Received> byPath;
  // A later request to a path replaces an earlier one, which is enough here as the five calls go
  // to five different paths.
  for (const auto& r : server.Requests()) byPath[r.path] = r;
  EXPECT_EQ(byPath["/api/v1/player_stat/get_by_query"].target,
            "/api/v1/player_stat/get_by_query?limit=50&ba_total_six=true");
  EXPECT_EQ(byPath["/api/v1/team_match/list"].Query("filter"), R"({"team_name":"India"})");
  // Key order is part of the check: kit_1 was put in first and must come first, whereas sorted
  // keys would put currency_ball ahead.
  EXPECT_EQ(byPath["/api/v1/purchase"].Form("purchaseItems"), R"({"kit_1":1,"currency_ball":730})");
  EXPECT_EQ(byPath["/api/v1/player_stat/item"].Form("userStat"),
            R"({"currency_ball":730,"currency_trophies":21})");
  const auto& registration = byPath["/api/v1/auth/register"];
  EXPECT_EQ(registration.form, (BackendServer::Fields{{"username", "zed"},
                                                      {"password", server.Redacted("secret-password")},
                                                      {"device_id", platform::DeviceIdentifier::Get()},
                                                      {"device_type", "Desktop"}}));
  EXPECT_EQ(platform::DeviceIdentifier::Get().size(), 32u);
}

TEST_F(QBWPFBackendTest, WalletPostsGoOneAtATimeAndTheLastCarriesTheLatestWallet) {
  SignUp("ann");
  // Three changes within a frame: the first is sent, the other two wait for its answer and go as one.
  for (int balls : {100, 200, 300}) {
    platform::SecurePrefs::SetInt("currency_ball", balls);
    backend->PostUserCurrency();
  }
  // Three calls have been made, yet only the first has left. Without that limit, 100, 200 and 300
  // could reach the server out of order and leave an old wallet there.
  EXPECT_EQ(runtime.GetSystem<platform::HttpClient>().inFlight(), 1u);
  ASSERT_TRUE(WaitForEvents(2));
  PumpFor(runtime, 0.2);
  EXPECT_EQ(events.Names(), (std::vector<std::string>{"OnPostUserCurrencyComplete", "OnPostUserCurrencyComplete"}));
  const auto received = server.Requests();
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(received[0].Form("userStat"), R"({"currency_ball":100,"currency_trophies":0})");
  // The two waiting calls became one post holding the newest value, so 200 never reaches the
  // server.
  EXPECT_EQ(received[1].Form("userStat"), R"({"currency_ball":300,"currency_trophies":0})");

  // A failed post frees the way too.
  events.raised.clear();
  // Two failure events prove that the second post went out after the first had failed. If a
  // failure kept the next one waiting, only one event would come and the wait would run out.
  server.SetFault(Fault::ServerError, "api/v1/player_stat/item");
  backend->PostUserCurrency();
  backend->PostUserCurrency();
  ASSERT_TRUE(WaitForEvents(2));
  EXPECT_EQ(events.Names(), (std::vector<std::string>{"OnPostUserCurrencyFailed", "OnPostUserCurrencyFailed"}));
}

// ODI and None give the same filter without match_type, while T20 and TestMatch add their name.
// The players come from the menu's eleven, which holds two in this fixture.
TEST_F(QBWPFBackendTest, TheTeamMatchFilterNamesTheElevenAndOnlyTheLongerModes) {
  SignUp("ann");
  struct Case {
    MatchMode mode;
    std::string filter;
  };
  for (const Case& c : std::vector<Case>{
           {MatchMode::ODI, R"({"players":["Arun Rao","Dev Shah"]})"},
           {MatchMode::None, R"({"players":["Arun Rao","Dev Shah"]})"},
           {MatchMode::T20, R"({"players":["Arun Rao","Dev Shah"],"match_type":"T20"})"},
           {MatchMode::TestMatch, R"({"players":["Arun Rao","Dev Shah"],"match_type":"TestMatch"})"}}) {
    SCOPED_TRACE(c.filter);
    server.ClearRequests();
    events.raised.clear();
    backend->GetTeamMatch(c.mode);
    ASSERT_TRUE(WaitForEvents(1));
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests().front().Query("filter"), c.filter);
  }
}

TEST_F(QBWPFBackendTest, TeamAndPlayerNamesTravelEscapedAndArriveWhole) {
  SignUp("ann");
  // Each special character would change the request if sent as it is: ? and # end the path, / adds
  // a segment, & and = split a query, and %41 would be decoded to A.
  const std::string team = "Sri Lanka/B?x=1&y#2 %41";
  menu->SelectedTeamName = team;
  menu->myTopEleven.front()->playerName = "O'Brien \"Jr\" & Co";
  backend->GetTeamMatch(MatchMode::T20);
  ASSERT_TRUE(WaitForEvents(1));
  EXPECT_EQ(events.Names(), std::vector<std::string>{"onGetTeamMatchComplete"});

  const auto request = server.Requests().front();
  EXPECT_EQ(request.path, "/api/v1/team_match/get_by_team/" + team);
  // The raw target is searched only from the filter's value on, at the position of ? plus 1 plus
  // the 7 characters of filter=. No space, quote, # or & may be left unescaped there.
  EXPECT_EQ(
      request.target.find_first_of(" \"#&", request.target.find('?') + 1 + std::string("filter=").size()),
      std::string::npos);
  ASSERT_TRUE(backend->teamMatchStats.is_object());
  EXPECT_EQ(backend->teamMatchStats["team_name"], team);
  EXPECT_EQ(backend->teamMatchStats["T20"]["players_data"][0]["name"], "O'Brien \"Jr\" & Co");
}

TEST_F(QBWPFBackendTest, WithoutATokenOnlyRegistrationLoginAndVersionAreSent) {
  SendAll();
  // Ten of the thirteen rows need the account token. Without one those calls send nothing and
  // raise neither of their events, so a caller has no answer to wait for.
  EXPECT_EQ(runtime.GetSystem<platform::HttpClient>().inFlight(), 3u);
  ASSERT_TRUE(WaitForEvents(3));
  PumpFor(runtime, 0.2);
  auto names = events.Names();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"OnGetVersionComplete", "onPostLoginComplete",
                                             "onPostRegisterComplete"}));
  std::vector<std::string> paths;
  for (const auto& r : server.Requests()) paths.push_back(r.path);
  std::sort(paths.begin(), paths.end());
  EXPECT_EQ(paths,
            (std::vector<std::string>{"/api/v1/auth/login", "/api/v1/auth/register", "/api/v1/version"}));
}

TEST_F(QBWPFBackendTest, AServerErrorRaisesOnlyEachFailureEventWithTheStatusLine) {
  SignUp("ann");
  backend->teamMatchStats = {{"team_name", "India"}};
  backend->userStats = {{"total_six", 4}};
  server.SetFault(Fault::ServerError);
  SendAll();
  ASSERT_TRUE(WaitForEvents(AllOperations().size()));
  PumpFor(runtime, 0.2);
  ExpectOneEventEach(true);
  for (const RaisedEvent& e : events.raised)
    EXPECT_EQ(e.text, "HTTP/1.1 500 Internal Server Error") << e.name;
  // Only the team-wise failure clears the team document.
  EXPECT_TRUE(backend->teamMatchStats.is_null());
  EXPECT_EQ(backend->userStats, (Json::Value{{"total_six", 4}}));
}

TEST_F(QBWPFBackendTest, ARefusedConnectionRaisesEachFailureEvent) {
  SignUp("ann");
  server.Stop();
  SendAll();
  ASSERT_TRUE(WaitForEvents(AllOperations().size()));
  PumpFor(runtime, 0.2);
  ExpectOneEventEach(true);
  // The first letter is left out so that both Connect and connect match.
  for (const RaisedEvent& e : events.raised) EXPECT_NE(e.text.find("onnect"), std::string::npos) << e.text;
}

TEST_F(QBWPFBackendTest, AServerThatNeverAnswersTimesOutAfterTenSeconds) {
  SignUp("ann");
  server.SetFault(Fault::Stall);
  const auto start = std::chrono::steady_clock::now();
  SendAll();
  // The requests time out side by side. Thirteen waits of ten seconds in a row would take 130
  // seconds and overrun this limit of 30.
  ASSERT_TRUE(WaitForEvents(AllOperations().size(), 30));
  const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Only a lower bound is checked here: the last failure may not come before the timeout, less
  // half a second of tolerance.
  EXPECT_GE(waited, QBWPFBackend::TIMEOUT_SECONDS - 0.5);
  ExpectOneEventEach(true);
  for (const RaisedEvent& e : events.raised) EXPECT_NE(e.text.find("timed out"), std::string::npos) << e.text;
}

TEST_F(QBWPFBackendTest, RepliesArriveInTheOrderTheServerAnswers) {
  SignUp("ann");
  server.SetFault(Fault::Stall, "api/v1/getProfile");
  backend->GetProfile(true);
  backend->GetUserStats();
  ASSERT_TRUE(WaitForEvents(1));
  EXPECT_EQ(events.Names(), std::vector<std::string>{"OnGetUserStatsComplete"});
  server.Stop();  // releases the stalled profile, which is then answered
  // The count covers everything logged since the last clearing, so two means one more event than
  // before.
  ASSERT_TRUE(WaitForEvents(2));
  EXPECT_EQ(events.Names(), (std::vector<std::string>{"OnGetUserStatsComplete", "onGetProfileComplete"}));
}

TEST_F(QBWPFBackendTest, RepliesFillTheDocumentsTheClientKeeps) {
  SignUp("ann");
  backend->GetTeamMatch(MatchMode::T20);
  ASSERT_TRUE(WaitForEvents(1));
  ASSERT_TRUE(backend->teamMatchStats.is_object());
  EXPECT_EQ(backend->teamMatchStats["team_name"], "India");
  EXPECT_EQ(backend->teamMatchStats["T20"]["players_data"].size(), 2u);

  // A changed figure is posted, then the local copy is set to null before each fetch. Finding the
  // 3 again proves that it came from the server.
  backend->teamMatchStats["total_matches_won"] = 3;
  backend->PostTeamMatchStatsUpdate();
  backend->userPurchases = {{"boughtFishEye", "True"}};
  backend->PostUpdatePurchase();
  ASSERT_TRUE(WaitForEvents(3));
  backend->teamMatchStats = nullptr;
  backend->GetTeamWiseResult();
  ASSERT_TRUE(WaitForEvents(4));
  EXPECT_EQ(backend->teamMatchStats["total_matches_won"], 3);

  backend->teamMatchStats = nullptr;
  backend->GetProfile(true);
  ASSERT_TRUE(WaitForEvents(5));
  EXPECT_EQ(events.raised.back().name, "onGetProfileComplete");
  ASSERT_TRUE(backend->userStats.is_object());
  EXPECT_TRUE(backend->userStats.contains("TestMatch"));
  EXPECT_EQ(backend->AllTeamsData.size(), 1u);
  EXPECT_EQ(backend->teamMatchStats["total_matches_won"], 3);
  EXPECT_EQ(backend->purchase_FromProfile, (Json::Value{{"boughtFishEye", "True"}}));

  backend->userStats = nullptr;
  backend->GetUserStats();
  // The filing also set the wallet, whose posts answer in between.
  ASSERT_TRUE(PumpUntil(
      runtime,
      [&] {
        // The name is looked for anywhere in the log, as a count could be met by wallet answers
        // alone.
        const auto names = events.Names();
        return std::find(names.begin(), names.end(), "OnGetUserStatsComplete") != names.end();
      },
      10));
  EXPECT_TRUE(backend->userStats.contains("batsman"));
}

TEST_F(QBWPFBackendTest, MalformedOrIncompleteRepliesTakeTheirDefinedPath) {
  SignUp("ann");
  const Json::Value team = {{"team_name", "Kept"}};
  const Json::Value stats = {{"kept", true}};
  // `userStatsKept` and `teamKept` tell whether the document set before the call survives it; if
  // not, it must be null afterwards.
  struct Case {
    Fault fault;
    std::function<void(QBWPFBackend&)> send;
    std::string event;
    bool userStatsKept;
    bool teamKept;
  };
  // Malformed JSON leaves both documents alone except in the team-wise call, which clears the team
  // document on failure. A reply with its data missing is a failure for the profile and the
  // team-wise call, but GetUserStats and GetTeamMatch still raise their complete event and leave
  // their document null.
  const std::vector<Case> cases = {
      {Fault::MalformedJson, [](QBWPFBackend& b) { b.GetProfile(true); }, "onGetProfileFailed", true, true},
      {Fault::MalformedJson, [](QBWPFBackend& b) { b.GetProfile(false); }, "onGetProfileFailed_Register",
       true, true},
      {Fault::MalformedJson, [](QBWPFBackend& b) { b.GetUserStats(); }, "OnGetUserStatsFailed", true, true},
      {Fault::MalformedJson, [](QBWPFBackend& b) { b.GetTeamMatch(MatchMode::ODI); }, "onGetTeamMatchFailed",
       true, true},
      {Fault::MalformedJson, [](QBWPFBackend& b) { b.GetTeamWiseResult(); }, "onGetTeamWiseResultFailed",
       true, false},
      // Replies the client does not read reach their receivers as they came.
      {Fault::MalformedJson, [](QBWPFBackend& b) { b.GetScore(10, "ba_total_six"); }, "onGetScoresComplete",
       true, true},
      {Fault::MissingData, [](QBWPFBackend& b) { b.GetProfile(true); }, "onGetProfileFailed", true, true},
      {Fault::MissingData, [](QBWPFBackend& b) { b.GetUserStats(); }, "OnGetUserStatsComplete", false, true},
      {Fault::MissingData, [](QBWPFBackend& b) { b.GetTeamMatch(MatchMode::ODI); }, "onGetTeamMatchComplete",
       true, false},
      {Fault::MissingData, [](QBWPFBackend& b) { b.GetTeamWiseResult(); }, "onGetTeamWiseResultFailed", true,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    // Both are refilled for every case, since a case may leave either one null.
    backend->userStats = stats;
    backend->teamMatchStats = team;
    events.raised.clear();
    server.SetFault(c.fault);
    c.send(*backend);
    ASSERT_TRUE(WaitForEvents(1));
    PumpFor(runtime, 0.05);
    EXPECT_EQ(events.Names(), std::vector<std::string>{c.event});
    // The word is searched for anywhere because onGetProfileFailed_Register does not end with it.
    if (c.event.find("Failed") != std::string::npos) {
      EXPECT_TRUE(events.raised.front().text.starts_with("malformed reply")) << events.raised.front().text;
    }
    EXPECT_EQ(backend->userStats, c.userStatsKept ? stats : Json::Value());
    EXPECT_EQ(backend->teamMatchStats, c.teamKept ? team : Json::Value());
  }
}

TEST_F(QBWPFBackendTest, AHandlerRemovedInFlightOrADestroyedClientReceivesNothing) {
  SignUp("ann");
  int late = 0;
  // This listener is removed after the request is sent but before its reply is pumped, so it must
  // hear nothing, while the fixture's own listener still does.
  const auto id = QBWPFBackend::OnGetVersionComplete.AddListener([&late](const std::string&) { ++late; });
  backend->GetVersion();
  QBWPFBackend::OnGetVersionComplete.RemoveListener(id);
  ASSERT_TRUE(WaitForEvents(1));
  EXPECT_EQ(late, 0);
  EXPECT_EQ(events.Names(), std::vector<std::string>{"OnGetVersionComplete"});

  events.raised.clear();
  server.ClearRequests();
  server.SetFault(Fault::Stall, "api/v1/player_stat/get_by_user");
  backend->GetUserStats();
  // Waits until the server holds the request; destroying the client earlier could test a request
  // that never left.
  ASSERT_TRUE(PumpUntil(
      runtime, [&] { return server.Requests().size() == 1; }, 5));
  runtime.Destroy(backend->object());
  EXPECT_EQ(QBWPFBackend::Get(), nullptr);
  EXPECT_EQ(runtime.GetSystem<platform::HttpClient>().inFlight(), 0u);
  server.Stop();  // the stalled request is answered now, to nobody
  PumpFor(runtime, 0.3);
  EXPECT_TRUE(events.raised.empty());
}

TEST_F(QBWPFBackendTest, TheAccountTokenAndPasswordNeverReachTheLog) {
  // Capturing starts before the sign-up, so the lines written while the token is received are
  // covered too.
  platform::LogCapture capture;
  const std::string token = SignUp("ann");
  backend->PostLogin("ann", "secret-password");
  server.SetFault(Fault::ServerError, "api/v1/getProfile");
  backend->GetProfile(true);
  server.SetFault(Fault::MalformedJson, "api/v1/player_stat/get_by_user");
  backend->GetUserStats();
  ASSERT_TRUE(WaitForEvents(3));
  // An empty capture would let the loop below pass without checking anything.
  EXPECT_FALSE(capture.Lines().empty());
  for (const auto& line : capture.Lines()) {
    EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("secret-password"), std::string::npos) << line.text;
  }
}

TEST_F(QBWPFBackendTest, TheSingleInstanceLoadsThePurchasesTable) {
  EXPECT_EQ(QBWPFBackend::GetInstance(), backend);
  EXPECT_TRUE(backend->object().keptAcrossLoads());
  EXPECT_EQ(platform::SecurePrefs::GetString("user_purchases"), "{}");
  EXPECT_EQ(backend->userPurchases, Json::Value::object());

  // The table is read when the client is made. Each reload below therefore destroys the client,
  // steps one frame, stores new text and asks for the instance again.
  runtime.Destroy(backend->object());
  runtime.Step();
  platform::SecurePrefs::SetString("user_purchases", R"({"kit_3":1,"name":"gold"})");
  QBWPFBackend* again = QBWPFBackend::GetInstance();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->userPurchases, (Json::Value{{"kit_3", 1}, {"name", "gold"}}));

  // A damaged table is reported and left stored as it was.
  runtime.Destroy(again->object());
  runtime.Step();
  platform::SecurePrefs::SetString("user_purchases", "{broken");
  platform::LogCapture capture;
  EXPECT_EQ(QBWPFBackend::GetInstance()->userPurchases, Json::Value::object());
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "purchases table"));
  EXPECT_EQ(platform::SecurePrefs::GetString("user_purchases"), "{broken");

  // So is one nested past any table.
  runtime.Destroy(QBWPFBackend::GetInstance()->object());
  runtime.Step();
  // The brackets are balanced, so the text is refused for its depth and not its syntax. The keys
  // after the nested part must not turn up as a partial table.
  const std::string deep =
      R"({"kit_3":)" + std::string(100000, '[') + std::string(100000, ']') + R"(,"a":1,"b":2,"c":3})";
  platform::SecurePrefs::SetString("user_purchases", deep);
  EXPECT_EQ(QBWPFBackend::GetInstance()->userPurchases, Json::Value::object());
  EXPECT_EQ(platform::SecurePrefs::GetString("user_purchases"), deep);
}

TEST(QBWPFBackendInstance, WithoutItsTemplateThereIsNoClient) {
  // A bare runtime is used in place of the fixture, so nothing has provided the template the
  // instance is made from. GetInstance then returns null and logs the template's path, so callers
  // must allow for null.
  platform::Runtime runtime;
  platform::LogCapture capture;
  EXPECT_EQ(QBWPFBackend::GetInstance(), nullptr);
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "Singleton/QBWPFBackEnd"));
}

TEST(BackendSettings, TheBaseAddressAndVersionTokenComeFromSettings) {
  {
    // An empty optional takes the setting away for this block, so the defaults show whatever the
    // machine has set. The block ends before the next two values are put in place.
    ScopedEnv url(std::string(BackendSettings::kBaseUrlSetting), std::nullopt);
    ScopedEnv token(std::string(BackendSettings::kVersionTokenSetting), std::nullopt);
    EXPECT_EQ(QBWPFBackend::BASE_URL(), BackendSettings::kDefaultBaseUrl);
    EXPECT_EQ(BackendSettings::VersionToken(), "tulmbrook_yards_hqqZe_plovmar_snipe_jjjw8ub");
  }
  ScopedEnv url(std::string(BackendSettings::kBaseUrlSetting), "https://backend.example/game");
  ScopedEnv token(std::string(BackendSettings::kVersionTokenSetting), "other");
  EXPECT_EQ(QBWPFBackend::BASE_URL(), "https://backend.example/game/");
  EXPECT_EQ(BackendSettings::VersionToken(), "other");
}

}  // namespace
