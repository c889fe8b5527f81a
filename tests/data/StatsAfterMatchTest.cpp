// A seeded match played through the match scene, then the menu scene's statistics screen over
// what the match stored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/BatsmanData.h"
#include "data/BowlerData.h"
#include "data/PF_BackendData.h"
#include "data/PF_Team.h"
#include "data/Player_Stats.h"
#include "data/StatsScreenReading.h"
#include "match/AutoplayGame.h"
#include "menus/GameMenuManager.h"
#include "menus/MenuModesController.h"
#include "menus/MenuScene.h"

namespace {

using namespace testing_support;

TEST(StatsAfterMatch, TheScreenShowsTheMatchsTeamAndPlayersUnderItsModeTab) {
  AutoplayGame game;
  // The menu scene is registered on the runtime the match itself runs in, because that same
  // runtime later loads it by name, and the stored figures are read back there.
  MenuScene::Register(game.runtime);
  MatchController& match = game.NewMatch(MatchMode::T20, 20, "Pakistan", "India", 7);
  game.StartFirstInnings();
  game.Autoplay(true);
  game.CloseOverSummary();
  game.StartSecondInnings();
  game.Autoplay(true);
  game.CloseOverSummary();
  ASSERT_NE(match.WinnerIs, "null");
  // "bowl" gives won 1 and lost 0, "bat" gives the reverse, and any other result leaves both at 0,
  // which the row below expects as a 1 in its fifth cell.
  const std::string won = match.WinnerIs == "bowl" ? "1" : "0";
  const std::string lost = match.WinnerIs == "bat" ? "1" : "0";
  const int runs = Player_Stats::RunsScored();
  ASSERT_GT(runs, 0);
  // A bowler of the user's side whose wicket the ball-by-ball update wrote into his best figures.
  std::string bowler, figures;
  // The loop has no break, so when several players took wickets the last of them in the eleven is
  // kept, together with his figures.
  for (const auto& player : match.myTeam->Playing11)
    if (BowlerData::GetBowlerBestFigureWickets(player->playerName) > 0) {
      bowler = player->playerName;
      figures = BowlerData::GetBestBowlingFigures(BowlerData::key_bestFigures, bowler);
    }

  // Back in the menu, with the team chosen there.
  GameMenuManager::SaveTeamChoice(*PF_BackendData::GetSharedInstance()->GetTeamData("Pakistan"));
  game.runtime.LoadScene(MenuScene::kSceneName);
  game.runtime.Step();
  game.runtime.Step();
  GameMenuManager& menu = *GameMenuManager::instance();
  menu.allPlayerInTeamList = PF_BackendData::GetSharedInstance()->GetTeamData("Pakistan")->allPlayersList;
  AutoplayGame::Press("Canvas/HomeScreen/PlayerStatsButton");
  // A T20 match is already stored, yet the row holds zeros until the T20 tab is pressed, so the
  // figures checked after the press must come from that tab.
  EXPECT_EQ(RowTexts(kSinglePlayerRows), (std::vector<std::vector<std::string>>{{"Pakistan", "0", "0", "0", "0", "0%"}}));

  AutoplayGame::Press(kStatsScreen + "/ModeTabs/T20");
  EXPECT_EQ(MenuModesController::matchMode, MatchMode::T20);
  const std::vector<std::vector<std::string>> rows = RowTexts(kSinglePlayerRows);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"Pakistan", "1", won, lost, won == "0" && lost == "0" ? "1" : "0",
                                               won == "1" ? "100%" : "0%"}));
  EXPECT_EQ(CellValue(kCareerTables + "/Batting", "Runs Scored"), std::to_string(runs));
  EXPECT_EQ(CellValue(kCareerTables + "/Batting", "Matches Played"), "1");
  // The whole squad is listed; those who played come first.
  const std::vector<std::vector<std::string>> squad = RowTexts(kSquadRows);
  ASSERT_EQ(squad.size(), menu.allPlayerInTeamList.size());
  for (std::size_t i = 0; i < match.myTeam->Playing11.size(); ++i) {
    const std::string& name = squad[i][1];
    EXPECT_EQ(BatsmanData::GetKeyValue<int>(BatsmanData::key_matchesPlayed, name), 1) << name;
  }
  ASSERT_FALSE(bowler.empty()) << "the seeded match took no wicket";
  // RowTexts skips child 0, so squad[i] is child i + 1 of the list, while the object to press is
  // named with i itself.
  for (std::size_t i = 0; i < squad.size(); ++i)
    if (squad[i][1] == bowler) AutoplayGame::Press(kSquadRows + "/Row" + std::to_string(i));
  EXPECT_EQ(CellValue(kPlayerCareer, "Best Figures"), figures);
  // Without this check the comparison above would also pass if both sides held figures of no
  // wickets.
  EXPECT_NE(figures, "0/0");

  // The mode chosen last stays once the screen has closed.
  menu.CurrentMenuState = GameMenuManager::MenuState::OnMainMenuScreen;
  // The state was only assigned, so one frame has to run before the menu has acted on it and
  // closed the screen.
  game.runtime.Step();
  EXPECT_FALSE(Shown(kStatsScreen));
  EXPECT_EQ(MenuModesController::matchMode, MatchMode::T20);
}

}  // namespace
