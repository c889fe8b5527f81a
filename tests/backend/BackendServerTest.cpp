#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "backend-server/BackendServer.h"
#include "backend/BackendSettings.h"
#include "platform/HttpClient.h"
#include "platform/HttpPump.h"
#include "platform/Json.h"
#include "platform/Runtime.h"

using platform::HttpReply;
using platform::HttpRequest;
using platform::Json;
using testing_support::PumpUntil;

namespace {

class BackendServerTest : public ::testing::Test {
 protected:
  BackendServerTest() { EXPECT_NE(server.Start(), 0); }

  HttpReply Send(HttpRequest request) {
    std::optional<HttpReply> reply;
    auto pending = runtime.GetSystem<platform::HttpClient>().Send(
        std::move(request), [&reply](HttpReply r) { reply = std::move(r); });
    EXPECT_TRUE(PumpUntil(
        runtime, [&] { return reply.has_value(); }, 10));
    return reply.value_or(HttpReply{});
  }
  HttpReply Get(const std::string& path, const std::string& authorization) {
    HttpRequest request = HttpRequest::Get(server.BaseUrl() + path);
    if (!authorization.empty()) request.headers.push_back({"Authorization", authorization});
    return Send(std::move(request));
  }
  HttpReply Post(const std::string& path, const std::string& authorization,
                 std::vector<platform::HttpField> form) {
    HttpRequest request = HttpRequest::Post(server.BaseUrl() + path, std::move(form));
    if (!authorization.empty()) request.headers.push_back({"Authorization", authorization});
    return Send(std::move(request));
  }
  static Json::Value Body(const HttpReply& reply) { return Json::Value::parse(reply.body); }

  Json::Value Account(const std::string& endpoint, const std::string& user, const std::string& password) {
    return Body(
        Post(endpoint, "",
             {{"username", user}, {"password", password}, {"device_id", "d"}, {"device_type", "Desktop"}}));
  }
  std::string Register(const std::string& user) {
    return Account("api/v1/auth/register", user, "pass-" + user)["data"]["token"];
  }

  BackendServer server{{std::string(BackendSettings::kDefaultVersionToken), 15}};
  platform::Runtime runtime;
};

TEST_F(BackendServerTest, RegistrationAndLoginAnswerWithAStatusCodeInTheBody) {
  const auto made = Account("api/v1/auth/register", "ann", "pass-ann");
  EXPECT_EQ(made["statusCode"], 200);
  const std::string token = made["data"]["token"];
  EXPECT_EQ(token.size(), 64u);

  const auto twice = Account("api/v1/auth/register", "ann", "other");
  EXPECT_EQ(twice["statusCode"], 409);
  EXPECT_EQ(twice["message"], "User already exists");
  EXPECT_EQ(Account("api/v1/auth/register", "", "x")["statusCode"], 400);

  EXPECT_EQ(Account("api/v1/auth/login", "ann", "wrong")["statusCode"], 401);
  EXPECT_EQ(Account("api/v1/auth/login", "bob", "pass-ann")["statusCode"], 401);
  const auto login = Account("api/v1/auth/login", "ann", "pass-ann");
  EXPECT_EQ(login["statusCode"], 200);
  const std::string second = login["data"]["token"];
  EXPECT_NE(second, token);
  EXPECT_EQ(Get("api/v1/getProfile", second).status, 200);
}

TEST_F(BackendServerTest, TokensAreCheckedAsRawTextAndTheVersionAsBearer) {
  const std::string token = Register("ann");
  const std::string version = "Bearer " + std::string(BackendSettings::kDefaultVersionToken);
  struct Case {
    std::string path, authorization;
    long status;
  };
  for (const Case& c : std::vector<Case>{{"api/v1/getProfile", token, 200},
                                         {"api/v1/getProfile", "", 401},
                                         {"api/v1/getProfile", "Bearer " + token, 401},
                                         {"api/v1/getProfile", token + "x", 401},
                                         {"api/v1/player_stat/get_by_user", "nonsense", 401},
                                         {"api/v1/team_match/list", "", 401},
                                         {"api/v1/version", version, 200},
                                         {"api/v1/version", token, 401},
                                         {"api/v1/version", "", 401},
                                         {"api/v1/version", "Bearer wrong", 401}}) {
    SCOPED_TRACE(c.path + " with \"" + c.authorization + "\"");
    const HttpReply reply = Get(c.path, c.authorization);
    EXPECT_EQ(reply.status, c.status);
    EXPECT_EQ(Body(reply)["statusCode"], c.status);
  }
  EXPECT_EQ(Post("api/v1/purchase", "", {{"purchaseItems", "{}"}}).status, 401);
}

TEST_F(BackendServerTest, TeamDocumentsAreMadeOnFirstRequestAndGrowAModeAtATime) {
  const std::string token = Register("ann");
  const std::string odi = HttpRequest::Escape(R"({"players":["A","B"]})");
  const auto first = Body(Get("api/v1/team_match/get_by_team/New%20Zealand?filter=" + odi, token))["data"];
  EXPECT_EQ(first["team_name"], "New Zealand");
  EXPECT_EQ(first["players_data"].size(), 2u);
  EXPECT_EQ(first["players_data"][1]["name"], "B");
  EXPECT_FALSE(first.contains("T20"));

  const std::string t20 = HttpRequest::Escape(R"({"players":["C"],"match_type":"T20"})");
  const auto second = Body(Get("api/v1/team_match/get_by_team/New%20Zealand?filter=" + t20, token))["data"];
  EXPECT_EQ(second["players_data"].size(), 2u);
  EXPECT_EQ(second["T20"]["players_data"][0]["name"], "C");
  Get("api/v1/team_match/get_by_team/India?filter=" + odi, token);

  const auto listed =
      Body(Get("api/v1/team_match/list?filter=" + HttpRequest::Escape(R"({"team_name":"India"})"), token));
  ASSERT_EQ(listed["data"].size(), 1u);
  EXPECT_EQ(listed["data"][0]["team_name"], "India");
  EXPECT_EQ(Body(Get("api/v1/getProfile", token))["data"]["teamMatch"].size(), 2u);

  for (const std::string& bad : {std::string("%7Bbroken"), HttpRequest::Escape(R"({"match_type":"ODI20"})"),
                                 HttpRequest::Escape(R"({"players":[1]})")})
    EXPECT_EQ(Get("api/v1/team_match/get_by_team/India?filter=" + bad, token).status, 400) << bad;
  EXPECT_EQ(Get("api/v1/team_match/get_by_team/?filter=" + odi, token).status, 400);
}

TEST_F(BackendServerTest, TheLeaderboardRanksByThePrefixedFigureOverEveryMode) {
  const std::vector<std::string> tokens = {Register("ann"), Register("bob"), Register("cat")};
  const std::vector<int> sixes = {3, 9, 5};
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    auto stats = Body(Get("api/v1/player_stat/get_by_user", tokens[i]))["data"];
    stats["batsman"]["total_six"] = sixes[i];
    stats["T20"]["batsman"]["total_six"] = 1;
    stats["singlePlayer"]["total_matches_won"] = static_cast<int>(i);
    stats["batsman"]["best_batting_figures"] = 40 + static_cast<int>(i);
    stats["TestMatch"]["batsman"]["best_batting_figures"] = 10;
    ASSERT_EQ(Post("api/v1/player_stat", tokens[i], {{"userStat", Json::Dump(stats)}}).status, 200);
  }
  const auto board =
      Body(Get("api/v1/player_stat/get_by_query?limit=2&ba_total_six=true", tokens[0]))["data"];
  ASSERT_EQ(board["queryStat"].size(), 2u);
  EXPECT_EQ(board["queryStat"][0]["username"], "bob");
  EXPECT_EQ(board["queryStat"][0]["ba_total_six"], 10);
  EXPECT_EQ(board["queryStat"][1]["username"], "cat");
  EXPECT_EQ(board["userStat"]["username"], "ann");
  EXPECT_EQ(board["userStat"]["ba_total_six"], 4);
  EXPECT_EQ(board["userStat"]["_id"], "1");

  const auto wins =
      Body(Get("api/v1/player_stat/get_by_query?limit=10&s_total_matches_won=true", tokens[0]))["data"];
  EXPECT_EQ(wins["queryStat"][0]["username"], "cat");
  const auto best =
      Body(Get("api/v1/player_stat/get_by_query?limit=1&ba_best_batting_figures=true", tokens[0]));
  EXPECT_EQ(best["data"]["queryStat"][0]["ba_best_batting_figures"], 42);

  for (const std::string query :
       {"limit=0&ba_total_six=true", "limit=10", "limit=10&xx_total_six=true", "limit=10&ba_total_six=false",
        "limit=10&ba_total_six=true&bo_total_wicket_taken=true"})
    EXPECT_EQ(Get("api/v1/player_stat/get_by_query?" + query, tokens[0]).status, 400) << query;
}

TEST_F(BackendServerTest, PostedDocumentsReplaceTheStoredOnesAndBadOnesChangeNothing) {
  const std::string token = Register("ann");
  EXPECT_EQ(Post("api/v1/purchase", token, {{"purchaseItems", R"({"kit_1":1})"}}).status, 200);
  EXPECT_EQ(
      Post("api/v1/player_stat/item", token, {{"userStat", R"({"currency_ball":700,"currency_trophies":3})"}})
          .status,
      200);
  EXPECT_EQ(Post("api/v1/player_stat/item", token, {{"userStat", R"({"currency_ball":"many"})"}}).status,
            400);
  EXPECT_EQ(Post("api/v1/team_match", token, {{"teamStat", R"({"total_matches_won":1})"}}).status, 400);
  EXPECT_EQ(Post("api/v1/team_match", token, {{"teamStat", R"({"team_name":"India","won":2})"}}).status, 200);
  EXPECT_EQ(Post("api/v1/player_stat", token, {{"userStat", "[1,2]"}}).status, 400);
  EXPECT_EQ(Post("api/v1/player_stat", token, {{"userStat", std::string(200, '[')}}).status, 400);
  // Documents are larger than a small form: the whole body is read.
  const std::string large = R"({"team_name":"Big","pad":")" + std::string(40000, 'x') + R"("})";
  EXPECT_EQ(Post("api/v1/team_match", token, {{"teamStat", large}}).status, 200);

  const auto profile = Body(Get("api/v1/getProfile", token))["data"];
  EXPECT_EQ(profile["purchase"]["purchaseItems"], (Json::Value{{"kit_1", 1}}));
  EXPECT_EQ(profile["userStat"]["currency_ball"], 700);
  EXPECT_EQ(profile["userStat"]["currency_trophies"], 3);
  ASSERT_EQ(profile["teamMatch"].size(), 2u);
  EXPECT_EQ(profile["teamMatch"][0]["won"], 2);
}

}  // namespace
