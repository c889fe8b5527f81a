// The cards and tables laid out with the widest texts a match writes into them (long names and
// dismissals, three-figure scores, unrounded strike rates and economies, five-day overs): each
// still reads at both window sizes, every number within its column and every name whole or
// shortened.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "match/GameplayGame.h"
#include "platform/SceneObject.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/Text.h"
#include "platform/ui/Typeface.h"

namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

// One entry for each card under test. The screen name is appended to "Canvas/" for the lookup, so
// it has to match the scene object's name exactly.
struct WidestCard {
  const char* screen;
  // The number of texts also sets the least number of widgets the layout report must count for
  // this card.
  Texts texts;  // paths below the screen and what they hold
};

const std::string kLongName = "F. Brightwater-Kaihau";
const std::string kDismissal = "c W. Hollister-Dunleavy b F. Brightwater";

// Each of the three prefixes points at one row, so all of that row's columns are at their widest
// together and a number that spills over has a full neighbour to run into.
std::vector<WidestCard> Cards() {
  const std::string row = "TeamBlock/ScorecardEntries/Row10/";
  const std::string bowler = "BowlingTeamCard/BowlingEntries/Row0/";
  const std::string crease = "Content/Body/Batsmen/Rows/Striker/";
  // The figures agree with each other: 264 runs off 173 balls is 152.6012 per hundred, and five
  // days of 90 overs make the 450 in the overs box.
  return {
      {"WicketDownBatsmanCard",
       {{"PlayerName", "F. BRIGHTWATER-KAIHAU"},
        {"RunsScored", "264"},
        {"BallsFaced", "(173)"},
        {"WicketDetails", kDismissal},
        {"BoundryDetails", "FOURS  33          SIXES  16"},
        {"StrikeRate", "STRIKE RATE  152.6"}}},
      {"BattingScoreCard",
       {{row + "Name", kLongName},
        {row + "Status", "NOT OUT"},
        {row + "Dismissal", kDismissal},
        {row + "Runs", "264"},
        {row + "Balls", "173"},
        {row + "StrikeRate", "152.6012"},
        {row + "Fours", "33"},
        {row + "Sixes", "16"},
        {"TeamBlock/Header/TeamName", "NETHERLANDS"},
        {"TeamBlock/Header/InningsLabel", "2ND INNINGS"},
        {"TeamBlock/Totals/Extras/Value", "45"},
        {"TeamBlock/Totals/Overs/Value", "139.5(450)"},
        {"TeamBlock/Totals/Overs/ScoreBox/Score", "612/10"}}},
      {"BowlerSelectionPanel",
       {{bowler + "Name", kLongName},
        {bowler + "Type", "RIGHT ARM MEDIUM FAST"},
        {bowler + "Overs", "45.3"},
        {bowler + "Maidens", "12"},
        {bowler + "Runs", "104"},
        {bowler + "Wickets", "10"},
        {bowler + "Economy", "10.28571"},
        {"BowlingTeamCard/Totals/Overs/Value", "139.5"},
        {"BowlingTeamCard/Totals/Overs/ScoreBox/Score", "612/10"}}},
      {"OverCompletePanel",
       {{crease + "Name", kLongName},
        {crease + "Runs", "264"},
        {crease + "Balls", "173"},
        {crease + "Fours", "33"},
        {crease + "Sixes", "16"},
        {crease + "StrikeRate", "152.6012"},
        {"Content/Body/Score/Runs", "612/10"},
        {"Content/Body/Score/Overs", "OVERS: 139.5"},
        {"Content/Body/OversLeft/Value", "450.0"},
        {"Content/Body/RunRate/Value", "10.28"}}},
      {"Gates", {{"AiTossPanel/Decision", "SOUTH AFRICA HAVE WON THE TOSS AND ELECTED TO BOWL FIRST"}}},
      {"LineupScreen",
       {{"TeamsBar/MyName", "South Africa"},
        {"TeamsBar/EnemyName", "Netherlands"},
        {"MyTeamLineup/Row0/Name", kLongName},
        {"MyTeamLineup/Row0/Captain", kLongName + " (C)"},
        {"MyTeamLineup/Row0/Type", "RHB/RAMF"},
        {"StadiumPitch/FirstValue", "QBW"},
        {"OversDifficulty/SecondValue", "MEDIUM"}}},
      {"BatsmanStatsCard", {{"Content/Head/Name", kLongName}, {"Content/Rows/Row7/Value", "264*"}}},
      {"BowlerStatsCard", {{"Content/Head/Name", kLongName}, {"Content/Rows/Row5/Value", "10/104"}}},
  };
}

}  // namespace

TEST(CardLayout, TheWidestTextsAMatchWritesStillFitEveryCard) {
  testing_support::GameplayGame game(1);
  game.LoadMatch(MatchMode::TestMatch, 90, "India", "New Zealand", 1);
  platform::Runtime& runtime = game.runtime;
  const platform::ui::Typeface typeface;
  // Both sizes are 16:9, so the second run changes the scale of the cards and not their shape.
  const std::array<glm::vec2, 2> screens{glm::vec2(1280, 720), glm::vec2(1920, 1080)};
  for (const WidestCard& card : Cards()) {
    SCOPED_TRACE(card.screen);
    platform::SceneObject* screen = runtime.Find(std::string("Canvas/") + card.screen);
    // A missing screen ends the whole test here, because everything below works through this
    // pointer.
    ASSERT_NE(screen, nullptr);
    // Only this card shows, on its own.
    for (std::size_t i = 0; i < screen->parent()->childCount(); ++i) screen->parent()->GetChild(i)->SetActive(false);
    // This has to follow the loop above, which switches off every child of the parent, this screen
    // included.
    screen->SetActive(true);
    for (const auto& [path, text] : card.texts) {
      platform::SceneObject* object = screen->Find(path);
      ASSERT_NE(object, nullptr) << path;
      // Only the object and its direct parent are switched on. An ancestor further up that is off
      // stays off.
      object->SetActive(true);
      if (object->parent()) object->parent()->SetActive(true);
      // Every path in the table must name an object that carries a Text, since the component is
      // used straight away.
      object->GetComponent<platform::ui::Text>()->SetText(text);
    }
    // The check runs once all the texts are in place, so each column is measured beside neighbours
    // that are full too.
    const platform::ui::LayoutCheck::Report report = platform::ui::LayoutCheck::Run(runtime, typeface, screens);
    EXPECT_TRUE(report.faults.empty()) << ::testing::PrintToString(report.faults);
    // A report that measured nothing would have no faults either. BattingScoreCard writes 13
    // texts, so at least 14 widgets must have been counted.
    EXPECT_GT(report.widgets, card.texts.size());
  }
}
