// The scoreboard's screens built in code: every object the scoreboard reaches exists, and a match
// set up between two roster teams shows its line-up screen to a headless script's dump, on the
// screens alone and inside the "Gameplay" scene.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "RosterFixture.h"
#include "data/MatchData.h"
#include "data/PF_Team.h"
#include "data/ScoreboardScreens.h"
#include "match/GameplayScene.h"
#include "match/MatchController.h"
#include "menus/MenuModesController.h"
#include "platform/PlainPrefs.h"
#include "platform/Script.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using testing_support::Cells;
using testing_support::RosterFixture;
using testing_support::TeamsTable;

std::vector<Cells> Roster() {
  std::vector<Cells> rows;
  // Declaring the loop variable as std::string turns the literals into strings, which the
  // concatenations below need.
  for (const std::string team : {"Red", "Blue"})
    for (int i = 0; i < 11; ++i) {
      // Players 0 to 5 only bat, 6 bats and bowls, and 7 to 10 only bowl. That gives the line-up
      // one all-rounder, and the keeper at 3 sits in the middle of the batsmen, so the sorting
      // test can see him move.
      const bool bowls = i >= 7;
      // The bowler type alternates with the number: 7 is odd and gets RAF, 6 is even and gets
      // LAOS. The display name has no space before its number, "R. Player0", unlike the full name
      // "Red Player 0", so a search for one cannot match the other.
      rows.push_back({{"Player Name", team + " Player " + std::to_string(i)},
                      {"Player Display Name", team.substr(0, 1) + ". Player" + std::to_string(i)},
                      {"Team Name", team},
                      {"Short TName", team.substr(0, 3)},
                      {"Batsman", bowls ? "0" : "1"},
                      {"Bowler", bowls || i == 6 ? "1" : "0"},
                      {"Wicket Keeper", i == 3 ? "1" : "0"},
                      {"Captain", i == 0 ? "1" : "0"},
                      {"Batting Order", std::to_string(i + 1)},
                      {"Bowler Type", i % 2 ? "RAF" : "LAOS"}});
    }
  return rows;
}

class LineupScreen : public ::testing::Test {
 protected:
  // The order matters: the controller must exist before the sides can be selected, and the sides,
  // overs and conditions are in place before the screens are built and stepped, so the first
  // update already sees a complete match.
  void SetUp() override {
    MenuModesController::matchMode = MatchMode::T20;
    platform::Runtime& rt = fixture.runtime;
    rt.Build([&] {
      match = &rt.CreateObject("MatchManager").AddComponent<MatchController>();
      canvas = &rt.CreateObject("Canvas");
      canvas->AddComponent<platform::ui::Canvas>();
    });
    for (const std::string name : {"Red", "Blue"}) {
      const auto team = fixture.Roster().GetTeamData(name);
      // A failed ASSERT in SetUp also keeps the test body from running, so a roster that did not
      // load is reported here by team name and not as a null dereference later.
      ASSERT_TRUE(team) << name;
      if (name == "Red")
        match->SelectMyTeam(name, team->GetPlayersList(11));
      else
        match->SelectEnemyTeam(name, team->GetPlayersList(11));
    }
    match->totalOvers = 20;
    match->matchDifficulty = MatchController::MatchDifficulty::Hard;
    match->matchPitchCondition = MatchController::PitchCondition::Dusty;
    match->matchDayTime = MatchController::DayTime::Night;
    match->matchStadium = Stadium::EdenGardens;
    board = &ScoreboardScreens::Build(*canvas);
    // One step lets the new components start; the tests below read texts and the bowling plan that
    // are expected after it.
    rt.Step(0.02);
  }

  RosterFixture fixture{TeamsTable(Roster())};
  MatchController* match = nullptr;
  platform::SceneObject* canvas = nullptr;
  MatchData* board = nullptr;
};

TEST_F(LineupScreen, EveryScreenObjectIsWired) {
  // Plain void pointers let objects and texts of different types share one loop. The failure
  // message gives only the position, counted from zero: "field 3" is WeatherBoxGO. A new field on
  // the board is not checked until it is added to this list.
  const std::vector<const void*> wired = {board->myTeamStartLineup,
                                          board->OpponentTeamStartLineup,
                                          board->TeamsBarGO,
                                          board->WeatherBoxGO,
                                          board->StadiumsnPitchGO,
                                          board->OversnDifficultyGO,
                                          board->HeadingText,
                                          board->BattingTeamCard,
                                          board->BattingteamEntriesGO,
                                          board->BowlingTeamCard,
                                          board->BowlingteamEntriesGO,
                                          board->BattingTeamScoreCardGO,
                                          board->BattingScorecardEntriesGO,
                                          board->BatsmanStatsGO,
                                          board->BowlerStatsGO,
                                          board->WicketDownBatsmanStatsGO,
                                          board->WDBS_playerName,
                                          board->WDBS_flagLogo,
                                          board->WDBS_strikeRate,
                                          board->OverCompleteGO,
                                          board->OverDetailsGO,
                                          board->AutoplayBtnGO,
                                          board->DeclareBtnGO,
                                          board->MatchCompleteGO,
                                          board->PauseScreenGO,
                                          board->PauseScreen_TeamScoreBatFirst,
                                          board->PauseScreen_TeamScoreBatSecond,
                                          board->PauseScreen_DifficultyState,
                                          board->PauseScreen_FlagBattingTeam};
  for (std::size_t i = 0; i < wired.size(); ++i) EXPECT_NE(wired[i], nullptr) << "field " << i;
  // The sheets need a row for every player of an eleven, so the rows must exist as soon as the
  // screens are built and not when an innings fills them.
  EXPECT_EQ(board->BattingteamEntriesGO->childCount(), 11u);
  EXPECT_EQ(board->BowlingteamEntriesGO->childCount(), 11u);
  EXPECT_EQ(board->BattingScorecardEntriesGO->childCount(), 11u);
  EXPECT_EQ(MatchData::Instance(), board);
}

TEST_F(LineupScreen, ScriptDumpShowsBothSides) {
  // Commands are read from one stream and their output goes to another, so the dump can be
  // searched as text; errors are kept apart and shown only when the run returns something other
  // than 0.
  std::ostringstream out, err;
  platform::Script script(fixture.runtime, out);
  std::istringstream commands("dump Canvas/LineupScreen\nquit\n");
  ASSERT_EQ(script.Run(commands, err), 0) << err.str();
  const std::string dump = out.str();
  // The escaped quotes make a match cover a whole text: "\"20\"" cannot be satisfied by the 20 in
  // "T20 MATCH", nor "\"Red\"" by the flag's path. "RHB/LAOS" belongs to player 6, the one who
  // both bats and bowls.
  for (const char* expected : {"T20 MATCH", "\"Red\"", "\"Blue\"", "RectangularFlags/Red", "R. Player0 (C)",
                               "B. Player5", "\"RAF\"", "\"RHB/LAOS\"", "Icons/LogoWicketKeeper", "\"20\"",
                               "\"HARD\"", "\"EDENGARDENS\"", "\"DUSTY\"", "Weather/Night"})
    EXPECT_NE(dump.find(expected), std::string::npos) << expected << "\n" << dump;
  // Pure batsmen first, then the keeper, the all-rounder and the bowlers.
  const std::vector<std::string> order = {"R. Player0", "R. Player1", "R. Player2", "R. Player4",
                                          "R. Player5", "R. Player3", "R. Player6", "R. Player7"};
  // The first child of a row holds the name, and it is compared whole, so the captain's "(C)" must
  // not appear in it. The first eight rows are enough to see each change of group; the order of
  // the remaining bowlers is left open.
  for (std::size_t i = 0; i < order.size(); ++i) {
    const auto* name = board->myTeamStartLineup->GetChild(i)->GetChild(0)->GetComponent<platform::ui::Text>();
    EXPECT_EQ(name->text(), order[i]) << "row " << i;
  }
  // Four overs is a fifth of the 20 set in SetUp; a change to the overs there changes this number
  // too.
  EXPECT_EQ(board->OversPerBowler, 4) << "the start computes the bowling plan";
  EXPECT_TRUE(board->AutoplayBtnGO->activeSelf());
  EXPECT_FALSE(board->DeclareBtnGO->activeSelf());
}

// The innings break and the result written into the panels' own widgets.
TEST_F(LineupScreen, TheSummaryPanelsShowTheScoreboardsTexts) {
  match->myInningType = MatchController::InningType::Batting;
  // A total of 179 sets a target of 180, and 180 over 20 overs is the required rate of 9. No balls
  // are played: the tests write the counters and call the board's updates directly.
  match->myTeam->RunsScored = 179;
  board->InningsCompleteUpdates();
  // Ten wickets less the three lost make the margin of 7. The winner is set by hand as well, and
  // all three values must be in place before the summary is written, since its text is made from
  // them.
  match->myTeam->WicketsLost = 3;
  match->WinnerIs = "bat";
  match->WinningTeam = match->myTeam;
  board->MatchCompleteSummaryUpdates();
  // Pairs a path below the canvas with what is expected there. The second table reuses it with a
  // sprite name in place of the text.
  struct Shown {
    const char* path;
    std::string text;
  };
  const Shown texts[] = {
      {"InningsCompletePanel/Teams/Names/MyName/Text", "RED"},
      {"InningsCompletePanel/Teams/Names/EnemyName/Text", "BLUE"},
      {"InningsCompletePanel/Target/Need/Text", "BLUE NEED 180 RUNS TO WIN THE MATCH."},
      {"InningsCompletePanel/Target/RequiredRate/Text", "REQUIRED RUN RATE 9 RUNS PER OVER."},
      {"MatchCompletePanel/Result", "VICTORY!"},
      {"MatchCompletePanel/Teams/Left/Name", "RED"},
      {"MatchCompletePanel/Teams/Right/Name", "BLUE"},
      {"MatchCompletePanel/Summary", "RED WON BY 7 WICKETS"},
      {"MatchCompletePanel/Rewards/GoldBalls/Value", "100"},
      {"MatchCompletePanel/Rewards/Trophies/Value", "3"},
  };
  for (const Shown& shown : texts) {
    const platform::SceneObject* object = canvas->Find(shown.path);
    // Stops at a path that does not exist, so a renamed widget is reported by its path before its
    // text is read.
    ASSERT_NE(object, nullptr) << shown.path;
    EXPECT_EQ(object->GetComponent<platform::ui::Text>()->text(), shown.text) << shown.path;
  }
  const Shown flags[] = {
      {"InningsCompletePanel/Teams/Flags/MyFlag", "RectangularFlags/Red"},
      {"InningsCompletePanel/Teams/Flags/EnemyFlag", "RectangularFlags/Blue"},
      {"MatchCompletePanel/Teams/Left/Flag", "RectangularFlags/Red"},
      {"MatchCompletePanel/Teams/Right/Flag", "RectangularFlags/Blue"},
  };
  for (const Shown& flag : flags)
    EXPECT_EQ(canvas->Find(flag.path)->GetComponent<platform::ui::Image>()->sprite(), flag.text) << flag.path;
  // Pins the button as the fifth child; a widget inserted ahead of it in this panel would fail
  // here.
  EXPECT_EQ(board->InningsCompleteGO->GetChild(4)->name(), "ContinueButton");

  platform::SceneObject* prompt = canvas->Find("MatchCompletePanel/RateUsPanel");
  EXPECT_FALSE(prompt->activeSelf());
  // Writing the preference directly puts the game in the state after an earlier win, so one call
  // is enough to bring up the prompt. The check before it shows that the prompt was not already
  // open.
  platform::PlainPrefs::SetInt("CanShowRatePanel", 1);
  board->ShowRatePanelOnMatchComplete();
  EXPECT_TRUE(prompt->activeSelf()) << "the second won match asks for a rating";
}

// Leaves out the LineupScreen fixture because the loaded scene has to provide the canvas and
// screens itself. The sides are swapped and the mode is ODI, so texts left from the other set-up
// would not pass.
TEST(GameplayLineup, TheMatchSceneShowsTheLineupToAScript) {
  RosterFixture fixture{TeamsTable(Roster())};
  MenuModesController::matchMode = MatchMode::ODI;
  platform::Runtime& rt = fixture.runtime;
  MatchController* match = nullptr;
  rt.Build([&] { match = &rt.CreateObject("MatchManager").AddComponent<MatchController>(); });
  match->SelectMyTeam("Blue", fixture.Roster().GetTeamData("Blue")->GetPlayersList(11));
  match->SelectEnemyTeam("Red", fixture.Roster().GetTeamData("Red")->GetPlayersList(11));
  match->totalOvers = 50;
  // The scene has to be registered with the runtime before it can be loaded by name. The match is
  // prepared earlier still, so the scene finds both sides chosen.
  GameplayScene::Register(rt);
  rt.LoadScene(GameplayScene::kSceneName);
  rt.Step(0.02);
  rt.Step(0.02);

  std::ostringstream out, err;
  platform::Script script(rt, out);
  // The "scene" command supplies the "Gameplay" that the search expects. Without a "quit" the
  // script runs to the end of its input, which must also count as success.
  std::istringstream commands("scene\ndump Canvas/LineupScreen\n");
  ASSERT_EQ(script.Run(commands, err), 0) << err.str();
  const std::string dump = out.str();
  for (const char* expected :
       {"Gameplay", "ODI MATCH", "\"Blue\"", "\"Red\"", "B. Player0 (C)", "R. Player7", "\"50\""})
    EXPECT_NE(dump.find(expected), std::string::npos) << expected << "\n" << dump;
}

}  // namespace
