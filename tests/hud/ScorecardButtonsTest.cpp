// The full batting scorecard and bowling card opened from the screens a player sees them on: the
// pause screen and the over summary during a match, each innings of the limited-overs result
// screen after it; each card closes back to the screen it covered.
#include <gtest/gtest.h>

#include <string>

#include "data/CurrentMatchTeam.h"
#include "data/MatchData.h"
#include "data/ScoreFormat.h"
#include "match/AutoplayGame.h"
#include "platform/SceneObject.h"
#include "platform/ui/Click.h"
#include "platform/ui/Text.h"

namespace {

using testing_support::AutoplayGame;
using Gate = GUIMenuBlockers::BlockerMenus;

constexpr const char* kBattingCard = "Canvas/BattingScoreCard";
constexpr const char* kBowlingCard = "Canvas/BowlerSelectionPanel";

MatchData& Board() { return *MatchData::Instance(); }

class ScorecardButtons : public ::testing::Test {
 protected:
  MatchController& NewMatch() { return game_.NewMatch(MatchMode::T20, 2, "Pakistan", "India", 4); }
  bool Shown(const std::string& path) const {
    const platform::SceneObject* object = game_.runtime.Find(path);
    return object && object->activeInHierarchy();
  }
  static std::string TextAt(platform::SceneObject* root, const std::string& path) {
    const platform::SceneObject* object = root ? root->Find(path) : nullptr;
    const auto* text = object ? object->GetComponent<platform::ui::Text>() : nullptr;
    return text ? text->text() : "<no text at " + path + ">";
  }
  // The batting card opened by `button` over `screen`, then closed back to it.
  void BattingCardOver(const std::string& screen, const std::string& button, const std::string& team) {
    ASSERT_TRUE(platform::ui::Click(screen + "/" + button));
    EXPECT_TRUE(Shown(kBattingCard));
    EXPECT_FALSE(Shown(screen)) << "the card takes the screen's place";
    EXPECT_EQ(TextAt(Board().BattingTeamScoreCardGO, "TeamBlock/Header/TeamName"), ScoreFormat::Upper(team));
    ASSERT_TRUE(platform::ui::Click(std::string(kBattingCard) + "/CloseButton"));
    EXPECT_FALSE(Shown(kBattingCard));
    EXPECT_TRUE(Shown(screen));
  }
  // The same for the bowling card of `team`; its rows choose no bowler while it is a card.
  void BowlingCardOver(const std::string& screen, const std::string& button, const std::string& team) {
    ASSERT_TRUE(platform::ui::Click(screen + "/" + button));
    EXPECT_TRUE(Shown(kBowlingCard));
    EXPECT_FALSE(Shown(screen));
    EXPECT_FALSE(Shown(std::string(kBowlingCard) + "/SelectionControls"));
    EXPECT_EQ(TextAt(Board().BowlingTeamCard, "Header/TeamName"), team);
    const MatchData::PlayerRef chosen = Board().NextBowlerSelected;
    platform::SceneObject* const row = Board().Bowler;
    ASSERT_TRUE(platform::ui::Click(std::string(kBowlingCard) + "/BowlingTeamCard/BowlingEntries/Row3"));
    EXPECT_EQ(Board().NextBowlerSelected, chosen) << "a card is read, not chosen from";
    EXPECT_EQ(Board().Bowler, row);
    ASSERT_TRUE(platform::ui::Click(std::string(kBowlingCard) + "/CloseCardButton"));
    EXPECT_FALSE(Shown(kBowlingCard));
    EXPECT_TRUE(Shown(screen));
  }

  AutoplayGame game_;
};

TEST_F(ScorecardButtons, ThePausedMatchOpensBothCardsOfTheInningsInProgress) {
  MatchController& m = NewMatch();
  game_.StartFirstInnings();
  // A ball left alone by the user's batsman fills the cards' team blocks; a wicket's gate is
  // answered with the batsman it offers.
  ASSERT_TRUE(game_.runtime.RunUntil(
      [&] {
        platform::ui::TryClick("Canvas/BatsmanSelectionPanel/ConfirmButton");
        return m.myTeam->BallsFaced >= 1 && Shown("Canvas/HUD/PauseButton");
      },
      60));
  ASSERT_TRUE(platform::ui::Click("Canvas/HUD/PauseButton"));
  ASSERT_TRUE(Shown("Canvas/PauseScreen"));
  BattingCardOver("Canvas/PauseScreen", "BattingCardButton", m.myTeam->TeamName);
  BowlingCardOver("Canvas/PauseScreen", "BowlingCardButton", m.enemyTeam->TeamName);
  ASSERT_TRUE(platform::ui::Click("Canvas/PauseScreen/ResumeButton"));
  EXPECT_FALSE(Shown("Canvas/PauseScreen"));
}

TEST_F(ScorecardButtons, TheOverSummaryOpensTheBowlingCardToo) {
  MatchController& m = NewMatch();
  game_.StartFirstInnings();
  game_.Autoplay(true);
  ASSERT_EQ(GUIMenuBlockers::Instance()->currentBlocker, Gate::bm_OverComplete_MatchStats);
  BattingCardOver("Canvas/OverCompletePanel", "ScorecardButton", m.myTeam->TeamName);
  BowlingCardOver("Canvas/OverCompletePanel", "BowlingCardButton", m.enemyTeam->TeamName);
}

TEST_F(ScorecardButtons, EachInningsOfTheResultOpensItsBattingAndBowlingCards) {
  MatchController& m = NewMatch();
  game_.StartFirstInnings();
  game_.Autoplay(true);
  game_.CloseOverSummary();
  game_.StartSecondInnings();
  game_.Autoplay(true);
  game_.CloseOverSummary();
  ASSERT_TRUE(game_.runtime.RunUntil(
      [] { return GUIMenuBlockers::Instance()->currentBlocker == Gate::bm_MatchComplete_MatchStats; }, 10));
  const std::string panel = "Canvas/MatchCompletePanel";
  const std::string body = "MatchCompleteScreen/Content/Body/";
  ASSERT_TRUE(Shown(panel + "/" + body + "MyInnings/Cards"));
  BattingCardOver(panel, body + "MyInnings/Cards/BattingCardButton", m.myTeam->TeamName);
  EXPECT_EQ(TextAt(Board().BattingTeamScoreCardGO, "TeamBlock/Totals/Overs/ScoreBox/Score"),
            std::to_string(m.myTeam->RunsScored) + "/" + std::to_string(m.myTeam->WicketsLost));
  BattingCardOver(panel, body + "TheirInnings/Cards/BattingCardButton", m.enemyTeam->TeamName);
  BowlingCardOver(panel, body + "MyInnings/Cards/BowlingCardButton", m.enemyTeam->TeamName);
  BowlingCardOver(panel, body + "TheirInnings/Cards/BowlingCardButton", m.myTeam->TeamName);
}

}  // namespace
