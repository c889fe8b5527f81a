/*
 * Drives the leaderboard screen by raising the backend's score events with made-up replies and
 * then reading what the scene shows. Reply builds the JSON, Answer raises the event and steps the
 * runtime, and Rows and Me turn the listed rows and the user's own row into plain RowView values
 * to compare. The fixture opens the menu as India and then the leaderboard, so each of its tests
 * starts with the screen waiting for a reply. The last test needs no scene: it calls the parser,
 * ReadScores, directly.
 */
#include <gtest/gtest.h>

#include <set>

#include "backend/LeaderBoardController.h"
#include "backend/LeaderBoardItemModel.h"
#include "backend/QBWPFBackend.h"
#include "menus/MenuFixture.h"
#include "platform/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using platform::Json;
using testing_support::MenuFixture;
using Board = LeaderBoardController;

namespace {

constexpr const char* kScreen = "Canvas/LeaderBoardScreen";

// A scores reply of `count` users ranked by `statistic`; the user's id is "me", ranked at
// `myPlace` (0-based) when it is below count.
std::string Reply(int count, int myPlace, const std::string& statistic = "s_total_matches_won") {
  // A myPlace of -1 matches no k, so the user is in none of the rows. Scores fall by one a row
  // from 100, and teams alternate, with India on the even rows.
  Json::Value rows = Json::Value::array();
  for (int k = 0; k < count; ++k)
    rows.push_back({{"_id", k == myPlace ? "me" : "user" + std::to_string(k)},
                    {"username", k == myPlace ? "zed" : "player" + std::to_string(k)},
                    {"current_team", k % 2 ? "Australia" : "India"},
                    {statistic, 100 - k}});
  // The user's own entry scores 42, unlike the ranked row: at place 3 that row holds 97, so a test
  // can tell which of the two the screen used.
  return Json::Value{
      {"statusCode", 200},
      {"data", {{"queryStat", rows}, {"userStat", {{"_id", "me"}, {"username", "zed"}, {statistic, 42}}}}}}
      .dump();
}

// What one row shows, copied out as values, so it can still be compared after a later reply has
// replaced the row.
struct RowView {
  std::string position, name, score, country, flag, bar;
  std::vector<bool> trophies;
  bool badge;
};

// Serves list rows and the MyRank row alike, since both have children of the same names. A missing
// child or component is not checked for.
RowView Read(const platform::SceneObject& row) {
  auto text = [&](const char* name) { return row.Find(name)->GetComponent<platform::ui::Text>()->text(); };
  auto sprite = [&](const char* name) {
    return row.Find(name)->GetComponent<platform::ui::Image>()->sprite();
  };
  RowView view{text("Position"),
               text("Name"),
               text("Score"),
               text("Country"),
               sprite("Flag"),
               sprite("Bar"),
               {},
               row.Find("Badge")->activeSelf()};
  // Filled in order, so trophies[0] is Trophy1.
  for (const char* trophy : {"Trophy1", "Trophy2", "Trophy3"})
    view.trophies.push_back(row.Find(trophy)->activeSelf());
  return view;
}

class LeaderBoardTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    OpenMenuAs("India");
    board = Find(kScreen)->GetComponent<Board>();
    ASSERT_TRUE(board);
    // The request goes out here, and the tests then stand in for its answer.
    board->OpenLeaderBoard();
    runtime.Step();
  }
  void Answer(const std::string& text) {
    // Raising the event by hand lets the text be anything, even something that is not JSON.
    QBWPFBackend::onGetScoresComplete.Invoke(text);
    runtime.Step();
  }
  // The rows shown, the hidden template left out.
  std::vector<RowView> Rows() const {
    std::vector<RowView> rows;
    const platform::SceneObject* list = Find(std::string(kScreen) + "/List");
    // Children keep their list order, so index k in the result is place k + 1.
    for (std::size_t i = 0; i < list->childCount(); ++i)
      if (list->GetChild(i)->activeSelf()) rows.push_back(Read(*list->GetChild(i)));
    return rows;
  }
  RowView Me() const { return Read(*Find(std::string(kScreen) + "/MyRank")); }

  Board* board = nullptr;
};

TEST_F(LeaderBoardTest, TheTopTenWithTheUserFourthShowsTrophiesAndTheYellowRow) {
  EXPECT_TRUE(Shown(std::string(kScreen) + "/Loading"));
  Answer(Reply(10, 3));
  EXPECT_FALSE(Shown(std::string(kScreen) + "/Loading"));
  const auto rows = Rows();
  ASSERT_EQ(rows.size(), 10u);
  // Row 3, for example, must read position 4, score 97, Australia's flag, a yellow bar and a
  // badge. Rows 0 to 2 carry one trophy each, the one matching their place, and later rows none.
  for (std::size_t k = 0; k < rows.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(rows[k].position, std::to_string(k + 1));
    EXPECT_EQ(rows[k].score, std::to_string(100 - k));
    EXPECT_EQ(rows[k].flag, std::string("Flags/") + (k % 2 ? "Australia" : "India"));
    for (std::size_t t = 0; t < 3; ++t) EXPECT_EQ(rows[k].trophies[t], t == k) << "trophy " << t + 1;
    EXPECT_EQ(rows[k].bar, k == 3 ? "Leaderboard/RowYellow" : "Leaderboard/RowGrey");
    EXPECT_EQ(rows[k].badge, k == 3);
  }
  const RowView me = Me();
  // The position comes from the user's place among the rows, 3 + 1, while the score is the 42 of
  // userStat and not the row's 97.
  EXPECT_EQ(me.position, "4");
  EXPECT_EQ(me.name, "zed");
  EXPECT_EQ(me.score, "42");
  EXPECT_EQ(me.country, "India") << "the menu's team";
  EXPECT_EQ(me.bar, "Leaderboard/RowYellow");
  EXPECT_EQ(me.trophies, (std::vector<bool>{false, false, false}));
}

TEST_F(LeaderBoardTest, AUserOutsideTheRowsGetsAFreshPositionFrom251To500) {
  std::set<int> positions;
  // One draw could match the one before it by chance, so the test takes twenty and asks just for
  // more than one distinct value among the 250 possible.
  for (int reply = 0; reply < 20; ++reply) {
    Answer(Reply(10, -1));
    ASSERT_EQ(Rows().size(), 10u) << "each reply replaces the list";
    EXPECT_EQ(Rows()[3].bar, "Leaderboard/RowGrey");
    const RowView me = Me();
    const int position = std::stoi(me.position);
    EXPECT_GE(position, 251);
    EXPECT_LE(position, 500);
    EXPECT_EQ(me.trophies, (std::vector<bool>{false, false, false}));
    positions.insert(position);
  }
  EXPECT_GT(positions.size(), 1u) << "drawn anew at each reply";
}

TEST_F(LeaderBoardTest, EmptyAndDamagedRepliesStillShowTheOwnRow) {
  struct Case {
    const char* what;
    std::string reply;
    std::size_t rows;
    std::string myName;
  };
  Json::Value broken = Json::Value::parse(Reply(10, -1));
  // Reading stops at the first row it cannot use and keeps those before it: without a name at
  // index 4, rows 0 to 3 remain, and with a bad score at index 1, just row 0.
  broken["data"]["queryStat"][4].erase("username");
  Json::Value wrongScore = Json::Value::parse(Reply(3, -1));
  wrongScore["data"]["queryStat"][1]["s_total_matches_won"] = Json::Value::array();
  const std::vector<Case> cases = {
      {"no rows", Reply(0, -1), 0, "zed"},
      {"a row without a name", broken.dump(), 4, "zed"},
      {"a row whose score is a list", wrongScore.dump(), 1, "zed"},
      {"not JSON", "<html>", 0, ""},
      {"no data", R"({"statusCode":200})", 0, ""},
      {"far too many rows", Reply(Board::kMaxRows + 50, -1), Board::kMaxRows, "zed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A good reply goes first, with ten rows and the user third. Anything left over from it would
    // show as extra rows, as the name zed where none is expected, or as position 3, outside 251 to
    // 500.
    Answer(Reply(10, 2));
    Answer(c.reply);
    EXPECT_EQ(Rows().size(), c.rows);
    const RowView me = Me();
    EXPECT_EQ(me.name, c.myName);
    const int position = std::stoi(me.position);
    EXPECT_TRUE(position >= 251 && position <= 500) << position;
  }
}

TEST_F(LeaderBoardTest, TabsAskForTheirStatisticAndTheReplyIsReadUnderTheCurrentOne) {
  const auto* tabs = Find(std::string(kScreen) + "/Tabs");
  ASSERT_EQ(tabs->childCount(), Board::kParameterNames.size());
  EXPECT_FALSE(tabs->GetChild(0)->GetComponent<platform::ui::Button>()->interactable())
      << "opens on the first";
  // Tab 0 comes last because the screen opens on it with its button disabled. After each press the
  // chosen tab is the one that cannot be pressed.
  for (std::size_t i : {1, 2, 3, 4, 5, 6, 7, 8, 0}) {
    Press(std::string(kScreen) + "/Tabs/Tab" + std::to_string(i));
    EXPECT_EQ(board->currentLeaderBoardParamemters, static_cast<Board::leaderBoardParamemters>(i));
    for (std::size_t t = 0; t < tabs->childCount(); ++t)
      EXPECT_EQ(tabs->GetChild(t)->GetComponent<platform::ui::Button>()->interactable(), t != i);
  }
  // A reply for sixes arriving after the switch to wickets is read as wickets.
  Press(std::string(kScreen) + "/Tabs/Tab2");
  const std::string sixes = Reply(2, 0, "ba_total_six");
  Press(std::string(kScreen) + "/Tabs/Tab8");
  Answer(sixes);
  EXPECT_TRUE(Rows().empty()) << "the rows carry no wickets";
  // The same kind of reply under the current tab's key fills the list, so the empty list above
  // came from the key and not from the screen.
  Answer(Reply(2, 0, "bo_total_wicket_taken"));
  ASSERT_EQ(Rows().size(), 2u);
  EXPECT_EQ(Me().score, "42");
}

TEST_F(LeaderBoardTest, AFailedFetchSaysSorry) {
  QBWPFBackend::onGetScoresFailed.Invoke("HTTP 500");
  runtime.Step();
  EXPECT_FALSE(Shown(std::string(kScreen) + "/Loading"));
  EXPECT_TRUE(Shown("Canvas/PopUps/Parent/ErrorPanel"));
  EXPECT_EQ(Find("Canvas/PopUps/Parent/ErrorPanel/Message")->GetComponent<platform::ui::Text>()->text(),
            "Some error occured, Please try later.");
}

// No reply arrives before the screen closes, so any row found at the end would come from the late
// one.
TEST_F(LeaderBoardTest, AClosedScreenIgnoresReplies) {
  Press(std::string(kScreen) + "/CloseButton");
  runtime.Step();
  EXPECT_FALSE(Shown(kScreen));
  EXPECT_TRUE(Shown("Canvas/HomeScreen"));
  Answer(Reply(10, 3));
  EXPECT_TRUE(Rows().empty());
}

TEST(LeaderBoardReadingTest, IdsAndScoresAsNumbersOrTexts) {
  const std::string text = R"({"data":{"queryStat":[
      {"_id":7,"username":"a","current_team":"India","ba_total_six":"12"},
      {"_id":"8","username":"b","ba_total_six":3.5},
      {"_id":"9","username":"c","ba_total_six":1}],
    "userStat":{"_id":8,"username":"b","ba_total_six":3}}})";
  // The user's id is the number 8 and the second row's is the text "8"; they must match, which
  // gives place 1, counted from 0. A score comes out as text whichever way it was sent, and a
  // missing team becomes an empty country, unlike a missing username, which ends the reading.
  const auto reading = Board::ReadScores(text, "ba_total_six");
  EXPECT_TRUE(reading.problem.empty()) << reading.problem;
  ASSERT_EQ(reading.rows.size(), 3u);
  EXPECT_EQ(reading.rows[0], Board::LeaderboardModel("India", "a", 0, "12", false));
  EXPECT_EQ(reading.rows[1], Board::LeaderboardModel("", "b", 1, "3.5", true));
  EXPECT_EQ(reading.place, 1);
}

}  // namespace
