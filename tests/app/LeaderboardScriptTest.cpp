// The backend leaderboard against the local backend server, as a signed-in player sees it: the
// top ten of a statistic with the player among them, the player's own row under the list, and the
// game services the screen's button signs in to.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "AccountOnLocalServer.h"
#include "ScriptPipe.h"
#include "backend/RawHttp.h"
#include "platform/DeploymentSettings.h"

namespace {

using testing_support::RawHttp;
using testing_support::TempFolder;

const std::string kScreen = "Canvas/LeaderBoardScreen";

// Sixes are twice the wins, so the two statistics give different scores for one player: 9 wins go
// with 18 sixes. The statistics travel as JSON text inside the userStat field, hence the dump, not
// as a nested object.
void SetWins(int port, const std::string& token, int wins) {
  const nlohmann::json stats = {{"singlePlayer", {{"total_matches_won", wins}}},
                                {"batsman", {{"total_six", wins * 2}}}};
  RawHttp(port).Post("/api/v1/player_stat", token, {{"userStat", stats.dump()}});
}

// One more account with `wins` single-player wins, playing for `team`.
void AddPlayer(int port, const std::string& name, int wins, const std::string& team) {
  // Registration comes first because its token is what the two later requests are made with.
  RawHttp http(port);
  const std::string token = http.Post("/api/v1/auth/register", "",
                                      {{"username", name},
                                       {"password", "pass-" + name},
                                       {"device_id", name},
                                       {"device_type", "Desktop"}})
                                .Json()["data"]["token"];
  SetWins(port, token, wins);
  // The team is named only in this request's path; %7B%7D is an empty JSON object, {}, encoded for
  // the URL.
  http.Get("/api/v1/team_match/get_by_team/" + team + "?filter=%7B%7D", token);
}

// Lets the game run until its output holds `text`, dumping `path` every 50 ms.
bool RunUntil(testing_support::ScriptPipe& game, const std::string& path, const std::string& text) {
  // The search covers the whole output since the game started, so the text must be one that no
  // earlier dump has printed, or the wait ends at once. A send that fails ends it early with
  // false, as does passing ten seconds.
  const auto start = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
    if (!game.Send("wait 0.05") || !game.Send("dump " + path)) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (game.output().find(text) != std::string::npos) return true;
  }
  return false;
}

TEST(LeaderboardScriptTest, TheTopTenHoldsThePlayerAndTheOwnRowFollows) {
  TempFolder temp;
  const auto data = temp.Path() / "game";
  // The account and the game share this data folder, which is how the game comes to be signed in.
  // Locals are destroyed in reverse order, so the game goes before the account and the temporary
  // folder goes last.
  testing_support::AccountOnLocalServer account(temp.Path(), data);
  ASSERT_TRUE(account.running());
  // Twelve others: the player, with 9 wins, is fourth (behind 12, 11 and 10).
  for (int i = 0; i < 12; ++i)
    AddPlayer(account.port(), "p" + std::to_string(i), 12 - i - (i >= 3), i % 2 ? "Australia" : "England");
  // The loop hands out 12, 11 and 10 wins for i from 0 to 2, then 8 down to 0 for i from 3 to 11.
  // Nobody else has 9, so fourth place is never a tie.
  SetWins(account.port(), account.token, 9);
  RawHttp(account.port()).Get("/api/v1/team_match/get_by_team/India?filter=%7B%7D", account.token);

  testing_support::ScriptPipe game(data);
  ASSERT_TRUE(game.running());
  std::ifstream script(std::string(CRICKET_SOURCE_DIR) + "/tests/scripts/leaderboard.script");
  for (std::string line; std::getline(script, line);) ASSERT_TRUE(game.Send(line));
  // The board comes from the server, so the own row is awaited before the layout check and the
  // dumps.
  ASSERT_TRUE(RunUntil(game, kScreen + "/MyRank/Name", "text=\"ann\"")) << game.output();
  ASSERT_TRUE(game.Send("layout-check"));
  // List is dumped before MyRank because the checks at the end cut the rows out between those two
  // names.
  ASSERT_TRUE(game.Send("dump " + kScreen + "/List"));
  ASSERT_TRUE(game.Send("dump " + kScreen + "/MyRank"));
  ASSERT_TRUE(game.Send("click " + kScreen + "/Tabs/Tab2"));
  ASSERT_TRUE(RunUntil(game, kScreen + "/MyRank/Score", "text=\"18\"")) << "sixes: 9 wins, 18 sixes\n"
                                                                        << game.output();

  // The game-services button signs the device in, and five seconds later its nine scores arrive.
  ASSERT_TRUE(game.Send("click " + kScreen + "/GameServicesButton"));
  const auto& ids = platform::DeploymentSettings::Get().leaderboardIds;
  // Counts the boards holding at least one score by asking the server directly, so it proves the
  // scores arrived and not merely that the game sent them.
  auto boardsWithScores = [&] {
    std::size_t filled = 0;
    for (const std::string& id : ids)
      filled += !RawHttp(account.port())
                     .Get("/games/v1/leaderboard?id=" + id + "&limit=10")
                     .Json()["data"]["scores"]
                     .empty();
    return filled;
  };
  const auto start = std::chrono::steady_clock::now();
  while (boardsWithScores() < ids.size() &&
         std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
    // The game has to be moved on for its delay to pass: ten of these waits make up the five
    // seconds.
    ASSERT_TRUE(game.Send("wait 0.5"));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  EXPECT_EQ(boardsWithScores(), ids.size());
  ASSERT_TRUE(game.Send("quit"));
  EXPECT_EQ(game.Finish(), 0) << game.output();

  // Taken after the game has finished, so the answers to the commands sent without waiting are in
  // it.
  const std::string output = game.output();
  EXPECT_NE(output.find("layout-check: ok"), std::string::npos) << "readable at 1280x720 and 1920x1080\n"
                                                                << output;
  const auto list = output.find("List");
  ASSERT_NE(list, std::string::npos) << output;
  const std::string rows = output.substr(list, output.find("MyRank", list) - list);
  std::istringstream lines(rows);
  int shown = 0, trophies = 0;
  for (std::string line; std::getline(lines, line);) {
    // A row counts when its Position line has a text; the template's is empty.
    shown +=
        line.find("Position  text=\"") != std::string::npos && line.find("text=\"\"") == std::string::npos;
    trophies += line.find("Trophy") != std::string::npos && line.find("(inactive)") == std::string::npos;
  }
  EXPECT_EQ(shown, 10) << "the top ten, the hidden template not counted\n" << rows;
  EXPECT_EQ(trophies, 3) << rows;
  // Country and Name must be neighbouring lines, which ties India to ann's own row; the other
  // players are from Australia or England.
  EXPECT_NE(rows.find("Country  text=\"India\"\n    Name  text=\"ann\""), std::string::npos) << rows;
  EXPECT_NE(rows.find("sprite=\"Leaderboard/RowYellow\""), std::string::npos) << rows;
  const std::string me = output.substr(output.find("MyRank", list));
  EXPECT_NE(me.find("Position  text=\"4\""), std::string::npos) << me;
  EXPECT_NE(me.find("Country  text=\"India\""), std::string::npos) << me;
  EXPECT_NE(me.find("Score  text=\"9\""), std::string::npos) << me;
}

}  // namespace
