/*
 * Drives BackendReply with a table of reply bodies and checks which of the held documents each
 * kind of reply replaces. Each row starts from the same filled documents, passes its body to Keep,
 * and compares all four documents with the row, or with the starting values when the row must
 * fail. A second test covers Fail, the path for a request that brought no usable reply.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/BackendReply.h"

using platform::Json;
using Kind = BackendReply::Kind;

namespace {

// Fills three documents with recognisable old values and leaves the purchase document null, so a
// changed, a cleared and an untouched document can be told apart.
BackendDocuments Held() {
  BackendDocuments documents;
  documents.userStats = {{"old", 1}};
  documents.teamMatchStats = {{"team_name", "Old"}};
  documents.AllTeamsData = Json::Value::array({Json::Value{{"team_name", "Old"}}});
  return documents;
}

struct Case {
  Kind kind;
  std::string body;
  // When true, the four document columns of the row are not read; the loop compares with the old
  // values instead.
  bool fails;
  // The documents after; the failing cases leave Held() as it was.
  Json::Value userStats, teamMatchStats, AllTeamsData, purchase;
};

TEST(BackendReply, EachKindKeepsWhatItsReplyCarriesAndRefusesWhatItCannotRead) {
  const BackendDocuments held = Held();
  const Json::Value oldStats = held.userStats, oldTeam = held.teamMatchStats, oldTeams = held.AllTeamsData;
  const Json::Value none;
  const Json::Value teamA = {{"team_name", "A"}};
  const Json::Value onlyA = Json::Value::array({teamA});
  const Json::Value u1 = {{"u", 1}};
  const Json::Value k1 = {{"k", 1}};
  // Shared by Profile and LoginProfile. Both take the statistics and the teams from it, but only
  // LoginProfile keeps a purchase, and then the inner purchaseItems table, not the object around
  // it.
  const std::string fullProfile =
      R"({"data":{"userStat":{"u":1},"teamMatch":[{"team_name":"A"}],"purchase":{"purchaseItems":{"k":1}}}})";
  // A missing "data" clears the document for UserStats and TeamMatch but is an error for
  // TeamWiseResult, which keeps the first entry of its list. The 100000 nested brackets are
  // balanced, so that row is refused for its depth and not for its syntax.
  const std::vector<Case> cases = {
      {Kind::UserStats, R"({"data":{"u":1}})", false, u1, oldTeam, oldTeams, none},
      {Kind::UserStats, R"({"data":[1]})", false, none, oldTeam, oldTeams, none},
      {Kind::UserStats, R"({"statusCode":200})", false, none, oldTeam, oldTeams, none},
      {Kind::UserStats, R"([{"data":{}}])", true, none, none, none, none},
      {Kind::UserStats, "", true, none, none, none, none},
      {Kind::UserStats, R"({"data":{"a":)", true, none, none, none, none},
      {Kind::TeamMatch, R"({"data":{"team_name":"A"}})", false, oldStats, teamA, oldTeams, none},
      {Kind::TeamMatch, R"({"statusCode":200})", false, oldStats, none, oldTeams, none},
      {Kind::TeamMatch, R"({"data":null})", false, oldStats, none, oldTeams, none},
      {Kind::TeamMatch, R"({"data":"A"})", true, none, none, none, none},
      {Kind::TeamWiseResult, R"({"data":[{"team_name":"A"},{"team_name":"B"}]})", false, oldStats, teamA,
       oldTeams, none},
      {Kind::TeamWiseResult, R"({"data":[]})", false, oldStats, none, oldTeams, none},
      {Kind::TeamWiseResult, R"({"data":{"team_name":"A"}})", true, none, none, none, none},
      {Kind::TeamWiseResult, R"({"data":[5]})", true, none, none, none, none},
      {Kind::TeamWiseResult, R"({})", true, none, none, none, none},
      {Kind::Profile, R"({"data":{"userStat":{"u":1},"teamMatch":"none"}})", false, u1, oldTeam, none, none},
      {Kind::Profile, R"({"data":{"teamMatch":[]}})", false, none, oldTeam, Json::Value::array(), none},
      {Kind::Profile, fullProfile, false, u1, teamA, onlyA, none},
      {Kind::LoginProfile, fullProfile, false, u1, teamA, onlyA, k1},
      {Kind::LoginProfile, R"({"data":{"userStat":5,"purchase":[]}})", false, none, oldTeam, none, none},
      {Kind::LoginProfile, R"({"data":{"teamMatch":[3]}})", true, none, none, none, none},
      {Kind::LoginProfile, R"({"data":"profile"})", true, none, none, none, none},
      {Kind::Profile, std::string(100000, '[') + std::string(100000, ']'), true, none, none, none, none},
      {Kind::Unread, "not json at all", false, oldStats, oldTeam, oldTeams, none},
  };
  for (const Case& c : cases) {
    // Cut to 80 characters because one body is 200000 characters long.
    SCOPED_TRACE(c.body.substr(0, 80));
    BackendDocuments documents = Held();
    const auto error = BackendReply::Keep(c.kind, c.body, documents);
    EXPECT_EQ(error.has_value(), c.fails) << error.value_or("");
    if (error) {
      EXPECT_TRUE(error->starts_with("malformed reply")) << *error;
    }
    // A refused reply must leave no partial change, so each document is checked after a failure
    // too.
    EXPECT_EQ(documents.userStats, c.fails ? oldStats : c.userStats);
    EXPECT_EQ(documents.teamMatchStats, c.fails ? oldTeam : c.teamMatchStats);
    EXPECT_EQ(documents.AllTeamsData, c.fails ? oldTeams : c.AllTeamsData);
    EXPECT_EQ(documents.purchase_FromProfile, c.fails ? none : c.purchase);
  }
}

// Fail acts on the documents by kind: the five kinds in the loop keep the team document, and
// TeamWiseResult sets it to null without touching the statistics.
TEST(BackendReply, OnlyTheTeamWiseFailureClearsTheTeamDocument) {
  for (Kind kind : {Kind::Unread, Kind::Profile, Kind::LoginProfile, Kind::UserStats, Kind::TeamMatch}) {
    BackendDocuments documents = Held();
    BackendReply::Fail(kind, documents);
    EXPECT_EQ(documents.teamMatchStats, Held().teamMatchStats);
  }
  BackendDocuments documents = Held();
  BackendReply::Fail(Kind::TeamWiseResult, documents);
  EXPECT_TRUE(documents.teamMatchStats.is_null());
  EXPECT_EQ(documents.userStats, Held().userStats);
}

}  // namespace
