/*
 * Runs a real BackendServer on a local port and talks to it over raw HTTP, once for each kind of
 * storage. The fixture opens fresh storage and starts a server with cheap password hashing; a test
 * may call Restart to change options or to prove that data outlives the server. Most tests
 * register an account, use the returned token as the Authorization text, and read the JSON body.
 * Data written through one endpoint is usually checked through another, above all getProfile.
 * Several tests depend on real time, so their delays and limits are chosen together.
 */
#include <gtest/gtest.h>

#include <sodium.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "backend-server/BackendServer.h"
#include "backend/BackendSettings.h"
#include "backend/RawHttp.h"
#include "backend/TestStorage.h"
#include "platform/TempFolder.h"

using testing_support::RawHttp;
using testing_support::TempFolder;
using testing_support::StorageKind;
using testing_support::TestStorage;
using Json = nlohmann::json;

namespace {

// The version endpoint expects this shared token with the Bearer prefix, unlike account tokens,
// which are sent bare.
const std::string kVersion = "Bearer " + std::string(BackendSettings::kDefaultVersionToken);

class BackendServerTest : public ::testing::TestWithParam<StorageKind> {
 protected:
  using Tweak = std::function<void(BackendServer::Options&)>;

  // The storage is created once per test here; later calls to Restart open the same place again,
  // which is how data survives them.
  BackendServerTest() : place(TestStorage::Fresh(GetParam(), temp.Path())) { Restart(); }

  // A new server on the same storage, opened afresh, with the options `tweak` sets.
  void Restart(const Tweak& tweak = {}) {
    // The old server is stopped and destroyed before the storage is opened again, so two servers
    // never work on it at once.
    if (server) server->Stop();
    server.reset();
    BackendServer::Options options;
    options.storage = place.Open();
    options.versionToken = std::string(BackendSettings::kDefaultVersionToken);
    options.http.workers = 4;
    // The cheapest hash keeps the suite quick; one test sets a dearer one.
    options.store.passwordOpsLimit = crypto_pwhash_OPSLIMIT_MIN;
    options.store.passwordMemLimit = crypto_pwhash_MEMLIMIT_MIN;
    // Runs after the defaults are set, so a test can override any of them, and before the options
    // are moved into the server.
    if (tweak) tweak(options);
    server = std::make_unique<BackendServer>(std::move(options));
    // A fatal assertion leaves only this function, not the test that called it.
    ASSERT_NE(server->Start(), 0);
  }

  // Paths are given without the leading slash, which is added here. A new RawHttp client is made
  // for each call, and the port is read each time because a restart may change it.
  RawHttp::Reply Get(const std::string& path, const std::string& authorization) {
    return RawHttp(server->port()).Get("/" + path, authorization);
  }
  RawHttp::Reply Post(const std::string& path, const std::string& authorization, const RawHttp::Form& form) {
    return RawHttp(server->port()).Post("/" + path, authorization, form);
  }
  static Json Body(const RawHttp::Reply& reply) { return reply.Json(); }

  // Registration and login take the same form, so both go through here. No Authorization text is
  // sent, as the caller has no token yet.
  Json Account(const std::string& endpoint, const std::string& user, const std::string& password) {
    return Body(
        Post(endpoint, "", {{"username", user}, {"password", password}, {"device_id", "d"}, {"device_type", "Desktop"}}));
  }
  // Derives the password from the name, so Login can repeat it without the test storing it.
  // Returns an empty text when the reply has no data, which is how tests detect a refusal.
  std::string Register(const std::string& user) {
    const Json made = Account("api/v1/auth/register", user, "pass-" + user);
    return made.contains("data") ? made["data"]["token"].get<std::string>() : "";
  }
  std::string Login(const std::string& user) {
    const Json made = Account("api/v1/auth/login", user, "pass-" + user);
    return made.contains("data") ? made["data"]["token"].get<std::string>() : "";
  }
  Json Stats(const std::string& token) { return Body(Get("api/v1/player_stat/get_by_user", token))["data"]; }

  // The order of these members matters: place is built from temp's path, and destruction runs in
  // reverse, so the server goes first, then the storage, then the folder.
  TempFolder temp;
  TestStorage place;
  std::unique_ptr<BackendServer> server;
};

// The outcome of a registration or login is read from statusCode in the body. A taken name gives
// 409, an empty or 65-character name 400, and a wrong password and an unknown user both give 401,
// so the answer does not tell which of the two was wrong.
TEST_P(BackendServerTest, RegistrationAndLoginAnswerWithAStatusCodeInTheBody) {
  const auto made = Account("api/v1/auth/register", "ann", "pass-ann");
  EXPECT_EQ(made["statusCode"], 200);
  const std::string token = made["data"]["token"];
  EXPECT_EQ(token.size(), 64u);

  const auto twice = Account("api/v1/auth/register", "ann", "other");
  EXPECT_EQ(twice["statusCode"], 409);
  EXPECT_EQ(twice["message"], "User already exists");
  EXPECT_EQ(Account("api/v1/auth/register", "", "x")["statusCode"], 400);
  EXPECT_EQ(Account("api/v1/auth/register", std::string(65, 'n'), "x")["statusCode"], 400);

  EXPECT_EQ(Account("api/v1/auth/login", "ann", "wrong")["statusCode"], 401);
  EXPECT_EQ(Account("api/v1/auth/login", "bob", "pass-ann")["statusCode"], 401);
  const auto login = Account("api/v1/auth/login", "ann", "pass-ann");
  EXPECT_EQ(login["statusCode"], 200);
  const std::string second = login["data"]["token"];
  // Each login makes a new token and leaves the earlier one valid; both are accepted below.
  EXPECT_NE(second, token);
  EXPECT_EQ(Get("api/v1/getProfile", second).status, 200);
  EXPECT_EQ(Get("api/v1/getProfile", token).status, 200);
}

// Account endpoints compare the whole Authorization text with the token, so a Bearer prefix or one
// extra character gives 401. The version endpoint is the reverse: it wants the prefix and refuses
// an account token.
TEST_P(BackendServerTest, TokensAreCheckedAsRawTextAndTheVersionAsBearer) {
  const std::string token = Register("ann");
  struct Case {
    std::string path, authorization;
    int status;
  };
  for (const Case& c : std::vector<Case>{{"api/v1/getProfile", token, 200},
                                         {"api/v1/getProfile", "", 401},
                                         {"api/v1/getProfile", "Bearer " + token, 401},
                                         {"api/v1/getProfile", token + "x", 401},
                                         {"api/v1/player_stat/get_by_user", "nonsense", 401},
                                         {"api/v1/team_match/list", "", 401},
                                         {"api/v1/version", kVersion, 200},
                                         {"api/v1/version", token, 401},
                                         {"api/v1/version", "", 401},
                                         {"api/v1/version", "Bearer wrong", 401},
                                         {"api/v1/nowhere", token, 404}}) {
    SCOPED_TRACE(c.path + " with \"" + c.authorization + "\"");
    const auto reply = Get(c.path, c.authorization);
    EXPECT_EQ(reply.status, c.status);
    // For these requests the HTTP status and the code in the body must agree.
    EXPECT_EQ(Body(reply)["statusCode"], c.status);
  }
  EXPECT_EQ(Post("api/v1/purchase", "", {{"purchaseItems", "{}"}}).status, 401);
  // A known path with the wrong method is answered as not found.
  EXPECT_EQ(Post("api/v1/getProfile", token, {}).status, 404);
}

// The filter is a JSON text escaped into the query. Without match_type the players go to the root
// of the team document; with "T20" they go to a section of that name, which is added to the
// existing document.
TEST_P(BackendServerTest, TeamDocumentsAreMadeOnFirstRequestAndGrowAModeAtATime) {
  const std::string token = Register("ann");
  const std::string odi = RawHttp::Escape(R"({"players":["A","B"]})");
  const auto first = Body(Get("api/v1/team_match/get_by_team/New%20Zealand?filter=" + odi, token))["data"];
  EXPECT_EQ(first["team_name"], "New Zealand");
  EXPECT_EQ(first["players_data"].size(), 2u);
  EXPECT_EQ(first["players_data"][1]["name"], "B");
  EXPECT_FALSE(first.contains("T20"));

  const std::string t20 = RawHttp::Escape(R"({"players":["C"],"match_type":"T20"})");
  const auto second = Body(Get("api/v1/team_match/get_by_team/New%20Zealand?filter=" + t20, token))["data"];
  // The T20 request names one player, C, yet the root still has its two, so adding a mode does not
  // rewrite the others.
  EXPECT_EQ(second["players_data"].size(), 2u);
  EXPECT_EQ(second["T20"]["players_data"][0]["name"], "C");
  // Asking for India after New Zealand puts India first in the profile; asking for New Zealand
  // again below swaps them, so the order follows the latest request and not the creation.
  Get("api/v1/team_match/get_by_team/India?filter=" + odi, token);

  const auto listed =
      Body(Get("api/v1/team_match/list?filter=" + RawHttp::Escape(R"({"team_name":"India"})"), token));
  ASSERT_EQ(listed["data"].size(), 1u);
  EXPECT_EQ(listed["data"][0]["team_name"], "India");
  // The profile lists the latest team asked for first: a login makes it the user's.
  auto teams = Body(Get("api/v1/getProfile", token))["data"]["teamMatch"];
  ASSERT_EQ(teams.size(), 2u);
  EXPECT_EQ(teams[0]["team_name"], "India");
  EXPECT_EQ(teams[1]["team_name"], "New Zealand");
  Get("api/v1/team_match/get_by_team/New%20Zealand?filter=" + t20, token);
  teams = Body(Get("api/v1/getProfile", token))["data"]["teamMatch"];
  EXPECT_EQ(teams[0]["team_name"], "New Zealand");
  EXPECT_EQ(teams[1]["team_name"], "India");

  // In turn: a filter that is not JSON once unescaped, a mode name that is not known, and a player
  // that is a number instead of a text.
  for (const std::string& bad : {std::string("%7Bbroken"), RawHttp::Escape(R"({"match_type":"ODI20"})"),
                                 RawHttp::Escape(R"({"players":[1]})")})
    EXPECT_EQ(Get("api/v1/team_match/get_by_team/India?filter=" + bad, token).status, 400) << bad;
  EXPECT_EQ(Get("api/v1/team_match/get_by_team/?filter=" + odi, token).status, 400);
}

// The query names one figure with a prefix for its group, such as ba_ for batsman. Counts are
// added over the modes, while best figures take the highest mode.
TEST_P(BackendServerTest, TheLeaderboardRanksByThePrefixedFigureOverEveryMode) {
  const std::vector<std::string> tokens = {Register("ann"), Register("bob"), Register("cat")};
  const std::vector<int> sixes = {3, 9, 5};
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    auto stats = Stats(tokens[i]);
    // Root plus T20 gives ann 3 + 1 = 4, bob 9 + 1 = 10 and cat 5 + 1 = 6, so the order is bob,
    // cat, ann.
    stats["batsman"]["total_six"] = sixes[i];
    stats["T20"]["batsman"]["total_six"] = 1;
    stats["singlePlayer"]["total_matches_won"] = static_cast<int>(i);
    // Cat gets 42 here and 10 in TestMatch; the board must show 42, where adding would give 52.
    stats["batsman"]["best_batting_figures"] = 40 + static_cast<int>(i);
    stats["TestMatch"]["batsman"]["best_batting_figures"] = 10;
    ASSERT_EQ(Post("api/v1/player_stat", tokens[i], {{"userStat", stats.dump()}}).status, 200);
  }
  // Only bob has asked for a team, so his row is the one that shows a current team.
  Get("api/v1/team_match/get_by_team/India", tokens[1]);
  const auto board = Body(Get("api/v1/player_stat/get_by_query?limit=2&ba_total_six=true", tokens[0]))["data"];
  ASSERT_EQ(board["queryStat"].size(), 2u);
  EXPECT_EQ(board["queryStat"][0]["username"], "bob");
  EXPECT_EQ(board["queryStat"][0]["current_team"], "India");
  EXPECT_EQ(board["queryStat"][0]["ba_total_six"], 10);
  EXPECT_EQ(board["queryStat"][1]["username"], "cat");
  // With a limit of 2 ann is not in the list, but the caller's own row comes separately in
  // userStat. Her _id is a text and not a number.
  EXPECT_EQ(board["userStat"]["username"], "ann");
  EXPECT_EQ(board["userStat"]["ba_total_six"], 4);
  EXPECT_EQ(board["userStat"]["_id"], "1");

  const auto wins = Body(Get("api/v1/player_stat/get_by_query?limit=10&s_total_matches_won=true", tokens[0]))["data"];
  EXPECT_EQ(wins["queryStat"][0]["username"], "cat");
  // Ties keep the order of registration.
  const auto fours = Body(Get("api/v1/player_stat/get_by_query?limit=10&ba_total_four=true", tokens[0]))["data"];
  EXPECT_EQ(fours["queryStat"][0]["username"], "ann");
  EXPECT_EQ(fours["queryStat"][2]["username"], "cat");
  const auto best = Body(Get("api/v1/player_stat/get_by_query?limit=1&ba_best_batting_figures=true", tokens[0]));
  EXPECT_EQ(best["data"]["queryStat"][0]["ba_best_batting_figures"], 42);

  // Each query breaks one rule: a limit of 0 or above 100, no figure or two figures, an unknown
  // prefix or field, a value other than true, a field outside its prefix's group, or a figure that
  // is a text. The limit 4294967297 is 2^32 + 1 and would turn into 1 if cut to 32 bits.
  for (const std::string query :
       {"limit=0&ba_total_six=true", "limit=10", "limit=10&xx_total_six=true", "limit=10&ba_total_six=false",
        "limit=10&ba_total_six=true&bo_total_wicket_taken=true", "limit=10&ba_unknown_field=true",
        "limit=10&s_total_six=true", "limit=10&ba_fastest_thirty_player=true", "limit=4294967297&ba_total_six=true",
        "limit=101&ba_total_six=true"})
    EXPECT_EQ(Get("api/v1/player_stat/get_by_query?" + query, tokens[0]).status, 400) << query;
}

// Mixes accepted and refused posts on one account, then reads the profile once at the end, so a
// refused post that left a trace would show there.
TEST_P(BackendServerTest, PostedDocumentsReplaceTheStoredOnesAndBadOnesChangeNothing) {
  const std::string token = Register("ann");
  EXPECT_EQ(Post("api/v1/purchase", token, {{"purchaseItems", R"({"kit_1":1})"}}).status, 200);
  // The item endpoint merges the wallet's keys into the purchase table, so kit_1 from the post
  // above stays beside them.
  EXPECT_EQ(
      Post("api/v1/player_stat/item", token, {{"userStat", R"({"currency_ball":700,"currency_trophies":3})"}}).status,
      200);
  EXPECT_EQ(Post("api/v1/player_stat/item", token, {{"userStat", R"({"currency_ball":"many"})"}}).status, 400);
  // A team document is stored under its team_name, so one without a name is refused.
  EXPECT_EQ(Post("api/v1/team_match", token, {{"teamStat", R"({"total_matches_won":1})"}}).status, 400);
  EXPECT_EQ(Post("api/v1/team_match", token, {{"teamStat", R"({"team_name":"India","won":2})"}}).status, 200);
  EXPECT_EQ(Post("api/v1/player_stat", token, {{"userStat", "[1,2]"}}).status, 400);
  EXPECT_EQ(Post("api/v1/player_stat", token, {{"userStat", std::string(200, '[')}}).status, 400);
  // Documents are larger than a small form: the whole body is read.
  const std::string large = R"({"team_name":"Big","pad":")" + std::string(40000, 'x') + R"("})";
  // The 40000 characters of padding push the body far past the size of the other posts.
  EXPECT_EQ(Post("api/v1/team_match", token, {{"teamStat", large}}).status, 200);

  const auto profile = Body(Get("api/v1/getProfile", token))["data"];
  EXPECT_EQ(profile["purchase"]["purchaseItems"], (Json{{"kit_1", 1}, {"currency_ball", 700}, {"currency_trophies", 3}}));
  EXPECT_EQ(profile["userStat"]["currency_ball"], 700);
  EXPECT_EQ(profile["userStat"]["currency_trophies"], 3);
  EXPECT_TRUE(profile["userStat"].contains("T20"));
  // Only the two accepted team documents are listed, the latest post first.
  ASSERT_EQ(profile["teamMatch"].size(), 2u);
  EXPECT_EQ(profile["teamMatch"][0]["team_name"], "Big");
  EXPECT_EQ(profile["teamMatch"][1]["won"], 2);
}

// An item post writes to two places, the statistics root and the purchase table. Two accounts are
// used to show that neither write reaches the other account.
TEST_P(BackendServerTest, APostedWalletReachesTheStatisticsRootAndThePurchasesTableOfItsAccountAlone) {
  const std::string ann = Register("ann");
  const std::string bob = Register("bob");
  ASSERT_EQ(Post("api/v1/purchase", ann, {{"purchaseItems", R"({"boughtFishEye":"True","currency_ball":5})"}}).status,
            200);
  // The ball count goes from 5 to 640 in the table, while boughtFishEye, which this post does not
  // name, stays.
  ASSERT_EQ(Post("api/v1/player_stat/item", ann, {{"userStat", R"({"currency_ball":640})"}}).status, 200);
  ASSERT_EQ(Post("api/v1/player_stat/item", bob, {{"userStat", R"({"currency_trophies":9,"total_six":99})"}}).status,
            200);

  const auto profile = Body(Get("api/v1/getProfile", ann))["data"];
  EXPECT_EQ(profile["purchase"]["purchaseItems"], (Json{{"boughtFishEye", "True"}, {"currency_ball", 640}}));
  EXPECT_EQ(profile["userStat"]["currency_ball"], 640);
  // Ann has posted no trophies, so a 9 here would be bob's.
  EXPECT_EQ(profile["userStat"]["currency_trophies"], 0);
  const auto other = Body(Get("api/v1/getProfile", bob))["data"];
  EXPECT_EQ(other["purchase"]["purchaseItems"], (Json{{"currency_trophies", 9}}));
  EXPECT_EQ(other["userStat"]["currency_trophies"], 9);
  EXPECT_EQ(other["userStat"]["total_matches_played"], 0);
  EXPECT_FALSE(other["userStat"].contains("total_six")) << "only the wallet's keys are taken";

  // A whole table posted later replaces the merged one.
  ASSERT_EQ(Post("api/v1/purchase", ann, {{"purchaseItems", R"({"currency_ball":12})"}}).status, 200);
  // Unlike an item post, a purchase post is not merged: boughtFishEye is gone afterwards.
  EXPECT_EQ(Body(Get("api/v1/getProfile", ann))["data"]["purchase"]["purchaseItems"], (Json{{"currency_ball", 12}}));
}

// Writes one item of each kind, then compares the whole profile before and after a restart on the
// same storage. The old token is used for the second read, so tokens must be stored as well.
TEST_P(BackendServerTest, ARestartKeepsEveryAccountTokenDocumentAndPurchaseTable) {
  const std::string token = Register("ann");
  auto stats = Stats(token);
  stats["batsman"]["total_six"] = 12;
  ASSERT_EQ(Post("api/v1/player_stat", token, {{"userStat", stats.dump()}}).status, 200);
  ASSERT_EQ(Post("api/v1/purchase", token, {{"purchaseItems", R"({"kit_7":1})"}}).status, 200);
  ASSERT_EQ(Post("api/v1/team_match", token, {{"teamStat", R"({"team_name":"India","won":4})"}}).status, 200);
  const Json before = Body(Get("api/v1/getProfile", token));

  Restart();
  EXPECT_EQ(Body(Get("api/v1/getProfile", token)), before);
  EXPECT_EQ(Account("api/v1/auth/login", "ann", "pass-ann")["statusCode"], 200);
  EXPECT_EQ(Account("api/v1/auth/register", "ann", "x")["statusCode"], 409);
  const auto board = Body(Get("api/v1/player_stat/get_by_query?limit=10&ba_total_six=true", token))["data"];
  EXPECT_EQ(board["queryStat"][0]["ba_total_six"], 12);
  const std::string bob = Register("bob");
  // Bob is registered after the restart and gets "2", so the numbering carries on from the stored
  // accounts instead of starting again.
  EXPECT_EQ(Body(Get("api/v1/player_stat/get_by_query?limit=10&ba_total_six=true", bob))["data"]["userStat"]["_id"],
            "2");
}

// Sends requests whose escapes decode to bytes that are not valid text, in names, passwords, field
// names, documents, paths and queries. Each must give 400 before anything is written.
TEST_P(BackendServerTest, TextsThatAreNotUtf8AreRefusedBeforeAnythingIsStored) {
  const std::string token = Register("ann");
  struct Case {
    std::string what, request;
  };
  const std::string form = "Content-Type: application/x-www-form-urlencoded\r\n";
  // Builds the request without sending it. The body is passed already escaped, so malformed
  // sequences reach the server exactly as written in the table.
  auto post = [&](const std::string& path, const std::string& body, const std::string& authorization) {
    return RawHttp::Request("POST", path, authorization, body);
  };
  // FF never occurs in UTF-8, C0 AF is a two-byte spelling of the slash, ED A0 80 encodes the
  // surrogate D800, and E2 82 is a three-byte sequence without its last byte. In %G1 the G is not
  // a hexadecimal digit, so the escape itself fails.
  for (const Case& c : std::vector<Case>{
           {"a user name", post("/api/v1/auth/register", "username=b%FFb&password=x&device_id=d&device_type=D", "")},
           {"an overlong form", post("/api/v1/auth/register", "username=b%C0%AFb&password=x", "")},
           {"a surrogate", post("/api/v1/auth/register", "username=b%ED%A0%80b&password=x", "")},
           {"a cut sequence", post("/api/v1/auth/register", "username=b%E2%82&password=x", "")},
           {"a NUL", post("/api/v1/auth/register", "username=b%00b&password=x", "")},
           {"a field name", post("/api/v1/auth/register", "user%FF=b&username=c&password=x", "")},
           {"a password", post("/api/v1/auth/register", "username=dan&password=%FF", "")},
           {"a broken escape", post("/api/v1/auth/register", "username=dan%G1&password=x", "")},
           {"a document", post("/api/v1/player_stat", "userStat=%7B%22x%22%3A%22%FF%22%7D", token)},
           {"a team name", RawHttp::Request("GET", "/api/v1/team_match/get_by_team/In%FFdia", token)},
           {"a query", RawHttp::Request("GET", "/api/v1/player_stat/get_by_query?limit=10&ba_total_six=%FF", token)}}) {
    SCOPED_TRACE(c.what);
    RawHttp client(server->port());
    client.Send(c.request);
    const auto reply = client.Read();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 400);
  }
  // Two of the refused registrations used the name dan; a 401 here shows that no such account with
  // password x was made.
  EXPECT_EQ(Account("api/v1/auth/login", "dan", "x")["statusCode"], 401);
  EXPECT_TRUE(Body(Get("api/v1/getProfile", token))["data"]["teamMatch"].empty());
  const std::string bob = Register("bob");
  const auto board = Get("api/v1/player_stat/get_by_query?limit=10&ba_total_six=true", bob);
  ASSERT_EQ(board.status, 200);
  // Only ann and bob are on the board, so none of the refused names became an account.
  EXPECT_EQ(Body(board)["data"]["queryStat"].size(), 2u);
  // Valid UTF-8 outside ASCII is accepted, so the check is on the encoding and not on the range of
  // characters.
  EXPECT_FALSE(Register("Zoë Ñandú 李").empty());
}

// Whole numbers in posted documents must fit a signed 32-bit integer, from -2147483648 to
// 2147483647, and texts and keys must hold no NUL.
TEST_P(BackendServerTest, NumbersPastThirtyTwoBitsAndTextsWithNulAreRefused) {
  const std::string token = Register("ann");
  const Json fresh = Stats(token);
  // Applies one change to a copy of the fresh statistics, so every row differs from an acceptable
  // document in a single respect.
  auto with = [&](const std::function<void(Json&)>& change) {
    Json stats = fresh;
    change(stats);
    return stats.dump();
  };
  struct Case {
    std::string what, endpoint, field, document;
  };
  // The NUL rows write it as a JSON escape, so the body holds no zero byte and the character
  // appears only once the document is parsed. The unsigned row is 2^64 - 1, which would read as -1
  // in a signed 64-bit integer.
  for (const Case& c : std::vector<Case>{
           {"a figure of 2^31", "api/v1/player_stat", "userStat",
            with([](Json& s) { s["batsman"]["total_six"] = 2147483648LL; })},
           {"a figure below -2^31", "api/v1/player_stat", "userStat",
            with([](Json& s) { s["bowler"]["total_run_given"] = -2147483649LL; })},
           {"a sum over the modes", "api/v1/player_stat", "userStat",
            with([](Json& s) {
              // Each figure fits on its own, but the sum the leaderboard needs is 4000000000, past
              // 2147483647, so the document is refused when it is posted.
              s["batsman"]["total_four"] = 2000000000;
              s["T20"]["batsman"]["total_four"] = 2000000000;
            })},
           {"an unsigned 64-bit figure", "api/v1/player_stat", "userStat",
            with([](Json& s) { s["fielder"]["total_catches_taken"] = 18446744073709551615ULL; })},
           {"a wallet", "api/v1/player_stat/item", "userStat", R"({"currency_ball":4294967296})"},
           {"a purchase", "api/v1/purchase", "purchaseItems", R"({"kit_1":9223372036854775807})"},
           {"a team figure", "api/v1/team_match", "teamStat", R"({"team_name":"India","won":3000000000})"},
           {"a NUL in a text", "api/v1/team_match", "teamStat", R"({"team_name":"In\u0000dia"})"},
           {"a NUL in a key", "api/v1/purchase", "purchaseItems", R"({"kit\u0000":1})"}}) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Post(c.endpoint, token, {{c.field, c.document}}).status, 400);
  }
  // None of the refused posts, the wallet one included, may have changed the statistics.
  EXPECT_EQ(Stats(token), fresh);
  // The largest 32-bit value is still accepted, which fixes the limit exactly.
  EXPECT_EQ(Post("api/v1/player_stat/item", token, {{"userStat", R"({"currency_ball":2147483647})"}}).status, 200);
  EXPECT_EQ(Stats(token)["currency_ball"], 2147483647);
  EXPECT_TRUE(Body(Get("api/v1/getProfile", token))["data"]["teamMatch"].empty());
}

// Failed logins are counted both by account and by address. The limits are set so that the first
// half of the test meets only the account lock and the second half the address lock.
TEST_P(BackendServerTest, AWrongPasswordFloodIsSlowedPerAccountAndPerAddress) {
  Restart([](BackendServer::Options& o) {
    o.store.accountThrottle.firstDelaySeconds = 0.5;
    // The 20 guesses at ann stay below these 30 free attempts, so the address is not yet slowed
    // when bob logs in.
    o.store.addressThrottle.freeAttempts = 30;
    o.store.addressThrottle.firstDelaySeconds = 0.5;
  });
  Register("ann");
  Register("bob");
  int slowed = 0;
  for (int i = 0; i < 20; ++i) slowed += Account("api/v1/auth/login", "ann", "guess")["statusCode"] == 429;
  // A lower bound and not an exact count: the first few guesses are answered with 401, and on a
  // slow machine a lock may run out during the loop.
  EXPECT_GE(slowed, 14);
  // During the lock even the right password is refused, so a guesser cannot learn that it was
  // right.
  EXPECT_EQ(Account("api/v1/auth/login", "ann", "pass-ann")["statusCode"], 429);
  // Another account from the same address is not held up by the first one's lock.
  EXPECT_FALSE(Login("bob").empty());
  // Outlasts the lock of half a second.
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  EXPECT_FALSE(Login("ann").empty());

  // Guessing across many names from one address is slowed too.
  for (int i = 0; i < 40; ++i) Account("api/v1/auth/login", "name" + std::to_string(i), "guess");
  EXPECT_EQ(Account("api/v1/auth/login", "bob", "pass-bob")["statusCode"], 429);
}

// The test itself connects from the trusted address, so the server takes the client's address from
// the forwarding header instead of the connection.
TEST_P(BackendServerTest, BehindATrustedProxyFailedLoginsCountPerForwardedClient) {
  Restart([](BackendServer::Options& o) {
    o.trustedProxy = "127.0.0.1";
    o.store.addressThrottle.freeAttempts = 3;
  });
  Register("ann");
  auto login = [&](const std::string& client, const std::string& password) {
    RawHttp http(server->port());
    const std::string body = RawHttp::Encode({{"username", "ann"}, {"password", password}});
    std::string request = RawHttp::Request("POST", "/api/v1/auth/login", "", body);
    request.insert(request.find("\r\n") + 2, "X-Forwarded-For: 10.9.9.9, " + client + "\r\n");
    http.Send(request);
    return http.Read().value_or(RawHttp::Reply{}).Json()["statusCode"].get<int>();
  };
  // Four failures pass the three free attempts, so the right password from the same client then
  // gets 429.
  for (int i = 0; i < 4; ++i) login("203.0.113.7", "guess");
  EXPECT_EQ(login("203.0.113.7", "pass-ann"), 429);
  // Another client gets in at once, which also shows that four failures have not locked the
  // account itself.
  EXPECT_EQ(login("198.51.100.2", "pass-ann"), 200);
}

// Five tokens are made, one by registration and four by login, with three kept, so the two oldest
// answer 401 and the last three 200.
TEST_P(BackendServerTest, TokensExpireAndALoginEndsTheOldestPastTheKeptNumber) {
  Restart([](BackendServer::Options& o) { o.store.tokensKept = 3; });
  std::vector<std::string> tokens = {Register("ann")};
  for (int i = 0; i < 4; ++i) tokens.push_back(Login("ann"));
  std::vector<int> statuses;
  for (const std::string& token : tokens) statuses.push_back(Get("api/v1/getProfile", token).status);
  EXPECT_EQ(statuses, (std::vector<int>{401, 401, 200, 200, 200}));

  // Expiry on its own, so a slow password hash cannot age the tokens above.
  Restart([](BackendServer::Options& o) { o.store.tokenSeconds = 1; });
  const std::string shortLived = Login("ann");
  // Leaves more than a whole second beyond the one-second lifetime, so the result holds even if
  // times are kept in whole seconds.
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  EXPECT_EQ(Get("api/v1/getProfile", shortLived).status, 401);
  EXPECT_EQ(Get("api/v1/getProfile", Login("ann")).status, 200);
}

// With four workers, two logins busy hashing leave two free. The profile request must be answered
// in the meantime, so hashing may not hold anything that a profile read has to wait for.
TEST_P(BackendServerTest, ALoginBeingHashedHoldsUpNoOtherRequest) {
  Restart([](BackendServer::Options& o) {
    // Long enough that a loaded machine still answers the profile while both hashes run.
    o.store.passwordOpsLimit = 12;
    // 64 shifted left by 20 is 67108864 bytes, or 64 MiB, for each hash.
    o.store.passwordMemLimit = 64u << 20;
  });
  // Registered before the threads start, as this call hashes a password too and must be finished
  // first.
  const std::string token = Register("ann");
  std::vector<std::thread> logins;
  std::atomic<int> loggedIn{0};
  for (int i = 0; i < 2; ++i)
    logins.emplace_back([&] { loggedIn += !Login("ann").empty(); });
  // Gives both logins time to reach the server, so that the profile request is really made while
  // they run.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(Get("api/v1/getProfile", token).status, 200);
  // These checks must not be fatal ones: leaving the test before the joins would destroy running
  // threads and end the program.
  EXPECT_EQ(loggedIn, 0) << "the profile waited for the logins";
  for (std::thread& login : logins) login.join();
  EXPECT_EQ(loggedIn, 2);
}

// A fault is set either for one endpoint or, without a path, for all of them, and the two kinds
// are kept apart.
TEST_P(BackendServerTest, FaultSwitchesBendTheAnswersOfTheirEndpoints) {
  Restart([](BackendServer::Options& o) { o.stallSeconds = 0.4; });
  const std::string token = Register("ann");
  using Fault = BackendServer::Fault;
  server->SetFault(Fault::ServerError, "api/v1/player_stat/get_by_user");
  // The path ends in a slash and matches requests with a team name after it.
  server->SetFault(Fault::MalformedJson, "api/v1/team_match/get_by_team/");
  server->SetFault(Fault::MissingData, "api/v1/team_match/list");
  server->SetFault(Fault::TeamMatchNotList, "api/v1/getProfile");
  EXPECT_EQ(Get("api/v1/player_stat/get_by_user", token).status, 500);
  // A discarded value is what the JSON reader gives for a text it cannot parse.
  EXPECT_TRUE(Body(Get("api/v1/team_match/get_by_team/India", token)).is_discarded());
  EXPECT_FALSE(Body(Get("api/v1/team_match/list", token)).contains("data"));
  EXPECT_TRUE(Body(Get("api/v1/getProfile", token))["data"]["teamMatch"].is_string());
  EXPECT_EQ(Get("api/v1/version", kVersion).status, 200);

  server->SetFault(Fault::Stall);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Get("api/v1/version", kVersion).status, 200);
  // Compared with 350 ms and not the full 400, which leaves some room for timing differences.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(350));
  // Clearing the fault for every endpoint leaves an endpoint's own.
  server->SetFault(Fault::None);
  EXPECT_TRUE(Body(Get("api/v1/getProfile", token))["data"]["teamMatch"].is_string());
  server->SetFault(Fault::None, "api/v1/getProfile");
  EXPECT_TRUE(Body(Get("api/v1/getProfile", token))["data"]["teamMatch"].is_array());
}

TEST_P(BackendServerTest, TheStorageIsAtTheCurrentSchema) {
  // The fixture has already started a server on this storage, so the version read here is the one
  // left by that start.
  EXPECT_EQ(place.Open(1)->SchemaVersion(), BackendStorage::kSchemaVersion);
}

// Recording is off unless the option is set. When it is on, only the newest maxRecorded requests
// are kept, and tokens and passwords appear in their redacted form.
TEST_P(BackendServerTest, RequestsAreRecordedOnlyWhenAskedCappedAndWithoutSecrets) {
  const std::string token = Register("ann");
  Get("api/v1/getProfile", token);
  EXPECT_TRUE(server->Requests().empty());

  Restart([](BackendServer::Options& o) {
    o.recordRequests = true;
    o.maxRecorded = 3;
  });
  Login("ann");
  // The token from before the restart is still valid. With the login this makes four requests for
  // three places, so the login drops out and n=0 becomes the first.
  for (int i = 0; i < 3; ++i) Get("api/v1/getProfile?n=" + std::to_string(i), token);
  const auto recorded = server->Requests();
  ASSERT_EQ(recorded.size(), 3u);
  EXPECT_EQ(recorded.back().Query("n"), "2");
  EXPECT_EQ(recorded.front().Query("n"), "0");
  EXPECT_EQ(recorded.back().Header("Authorization"), server->Redacted(token));
  // Empties the record so that the next login is at index 0.
  server->ClearRequests();
  Login("ann");
  const auto login = server->Requests().at(0);
  EXPECT_EQ(login.Form("username"), "ann");
  EXPECT_EQ(login.Form("password"), server->Redacted("pass-ann"));
}

// Runs every test above once on each storage and puts the storage's name in the test name.
INSTANTIATE_TEST_SUITE_P(Storage, BackendServerTest, ::testing::Values(StorageKind::Sqlite, StorageKind::Postgres),
                         [](const auto& info) { return testing_support::KindName(info.param); });

}  // namespace
