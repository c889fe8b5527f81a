// The autoplay dialog of the "Gameplay" scene: opened from the play HUD's button with its prices
// and scores, and its buttons reaching the display and the dialog's component.
#include <gtest/gtest.h>

#include <string>

#include "data/MatchData.h"
#include "economy/CurrencyManager.h"
#include "hud/AutoplayManager.h"
#include "hud/GUIManager.h"
#include "hud/GUIMenuBlockers.h"
#include "match/DeliveryScene.h"
#include "platform/Random.h"
#include "platform/ui/Click.h"
#include "platform/ui/Text.h"

namespace {

using testing_support::DeliveryScene;
namespace ui = platform::ui;

class AutoplayDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    match_ = &scene_.NewMatch();
    match_->totalOvers = 20;
    const auto striker = match_->striker, nonStriker = match_->nonStriker, bowler = match_->bowler;
    match_->StartNewInnings(true);
    match_->striker = striker;
    match_->nonStriker = nonStriker;
    match_->bowler = bowler;
    autoplay_ = AutoplayManager::Instance();
    ASSERT_NE(autoplay_, nullptr);
    GUIMenuBlockers::Instance()->EnableGameplayPanel(true);
    // The scoreboard's start shows the button when the match exists before the scene loads.
    MatchData::Instance()->AutoplayBtnGO->SetActive(true);
  }

  std::string Text(const std::string& path) const {
    const platform::SceneObject* object = scene_.runtime.Find("Canvas/AutoplayScreen/" + path);
    const auto* text = object ? object->GetComponent<ui::Text>() : nullptr;
    return text ? text->text() : "<no text at " + path + ">";
  }
  bool Shown(const std::string& path) const { return scene_.runtime.Find(path)->activeInHierarchy(); }

  DeliveryScene scene_;
  MatchController* match_ = nullptr;
  AutoplayManager* autoplay_ = nullptr;
};

TEST_F(AutoplayDialog, TheHudButtonOpensTheDialogWithPricesAndScores) {
  EXPECT_FALSE(Shown("Canvas/AutoplayScreen"));
  EXPECT_TRUE(Shown("AutoplayManager")) << "the component stays active while the dialog is hidden";
  match_->myTeam->RunsScored = 31;
  match_->myTeam->WicketsLost = 2;
  match_->myTeam->BallsFaced = 44;
  ASSERT_TRUE(ui::Click("Canvas/HUD/MatchButtons/AutoplayButton"));
  EXPECT_TRUE(Shown("Canvas/AutoplayScreen"));
  EXPECT_EQ(Text("OversButton/Price"), "100 Gold Balls");
  EXPECT_EQ(Text("InningsButton/Price"), "300 Gold Balls");
  EXPECT_EQ(Text("BattingFirst/Name"), match_->myTeam->TeamShortName);
  EXPECT_EQ(Text("BattingFirst/Score"), "31/2 - 7.2(20)");
  EXPECT_EQ(Text("BattingSecond/Name"), match_->enemyTeam->TeamShortName);
  EXPECT_EQ(Text("BattingSecond/Score"), "0/0 - 0.0(20)");
  for (const char* hidden : {"Loading", "NotEnoughCoins", "ConsentPanel"})
    EXPECT_FALSE(Shown(std::string("Canvas/AutoplayScreen/") + hidden)) << hidden;

  ASSERT_TRUE(ui::Click("Canvas/AutoplayScreen/CloseButton"));
  EXPECT_FALSE(Shown("Canvas/AutoplayScreen"));
}

TEST_F(AutoplayDialog, TheOversAndInningsButtonsBuyABlockAndTheRest) {
  match_->useTestRandomValue = true;
  match_->testRandomValue = 15;  // dots, so no wicket ends a block early
  platform::Random::Seed(3);
  GUIManager& display = *GUIManager::Instance();
  struct Purchase {
    const char* button;
    bool fullInnings;
    int charge, ballsAfter;
  };
  for (const Purchase& p :
       {Purchase{"OversButton", false, 100, 30}, Purchase{"InningsButton", true, 300, 120}}) {
    ui::Click("Canvas/HUD/MatchButtons/AutoplayButton");
    Currency& wallet = CurrencyManager::GetInstance()->myWallet;
    const int before = wallet.GetBalls();
    const int ballsBefore = match_->myTeam->BallsFaced;
    ASSERT_TRUE(ui::Click(std::string("Canvas/AutoplayScreen/") + p.button));
    EXPECT_EQ(display.fullInningsAutoplay, p.fullInnings) << p.button;
    EXPECT_TRUE(Shown("Canvas/AutoplayScreen/Loading")) << p.button;
    // A second tap while the ball turns buys nothing more, and closing the dialog stops nothing.
    ASSERT_TRUE(ui::Click(std::string("Canvas/AutoplayScreen/") + p.button));
    ASSERT_TRUE(ui::Click("Canvas/AutoplayScreen/CloseButton"));
    EXPECT_EQ(match_->myTeam->BallsFaced, ballsBefore) << "the loading animation starts the overs";
    // The game stands still under the dialog; the animation turns in real time.
    scene_.runtime.SetTimeScale(0);
    scene_.runtime.RunFor(0.6);
    EXPECT_EQ(before - wallet.GetBalls(), p.charge) << p.button;
    EXPECT_EQ(match_->myTeam->BallsFaced, p.ballsAfter) << p.button;
    EXPECT_FALSE(Shown("Canvas/AutoplayScreen/Loading")) << p.button;
  }
}

TEST_F(AutoplayDialog, TheNotEnoughCoinsNoticeClosesWithItsCancelButton) {
  autoplay_->AutoplayDialogueShow();
  autoplay_->NotEnoughCoins();
  EXPECT_TRUE(Shown("Canvas/AutoplayScreen/NotEnoughCoins"));
  ASSERT_TRUE(ui::Click("Canvas/AutoplayScreen/NotEnoughCoins/CancelButton"));
  EXPECT_FALSE(Shown("Canvas/AutoplayScreen/NotEnoughCoins"));
  EXPECT_TRUE(Shown("Canvas/AutoplayScreen"));
}

}  // namespace
