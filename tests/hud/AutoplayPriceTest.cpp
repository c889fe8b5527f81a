// The autoplay screen's prices and score lines, and buying autoplay through the display.
#include <gtest/gtest.h>

#include "economy/CurrencyManager.h"
#include "hud/AutoplayManager.h"
#include "match/StartedMatch.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "presentation/RotateBallAnimKeys.h"

namespace {

using testing_support::StartedMatch;

TEST(AutoplayPrice, FullInningsPriceUsesWholeBlocksLeft) {
  struct Case {
    float perBlock, discount;
    int totalOvers, ballsFaced, perBlockOvers;
    float expected;
  };
  const Case cases[] = {
      {100, 0, 20, 44, 5, 300},     // 7.2 overs: 4 - 1 blocks by the formula
      {100, 0, 20, 0, 5, 400},      {100, 0, 20, 60, 5, 200}, {100, 0.2f, 50, 0, 5, 800},
      {100, 0, 2, 0, 2, 100},       {100, 0, 5, 18, 5, 100},  {100, 0, 20, 119, 5, 100},
      {100, 0, 20, 120, 5, 0},      {80, 0.5f, 10, 31, 5, 40},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(AutoplayManager::FullInningsPriceFor(c.perBlock, c.discount, c.totalOvers, c.ballsFaced,
                                                         c.perBlockOvers),
                    c.expected)
        << c.totalOvers << " overs, " << c.ballsFaced << " balls";
}

TEST(AutoplayPrice, PricesAndScoresPrintAsTheScreenShowsThem) {
  EXPECT_EQ(AutoplayManager::PriceText(100), "100");
  EXPECT_EQ(AutoplayManager::PriceText(87.5f), "87.5");
  EXPECT_EQ(AutoplayManager::ScoreLine(112, 3, 86, 20), "112/3 - 14.2(20)");
  EXPECT_EQ(AutoplayManager::ScoreLine(0, 0, 0, 50), "0/0 - 0.0(50)");
}

class AutoplayPurchase : public StartedMatch {
 protected:
  AutoplayPurchase() : StartedMatch(20) {}
  void SetUp() override {
    StartedMatch::SetUp();
    platform::SceneObject& screenObject = scene_.runtime.CreateObject("Autoplay");
    screen_ = &screenObject.AddComponent<AutoplayManager>();
    platform::SceneObject& loading = screenObject.CreateChild("Loading");
    loading.AddComponent<platform::Animator>(platform::AnimatorController::Load(RotateBallAnimKeys::kClips))
        .unscaledTime = true;
    loading.AddComponent<RotateBallAnimKeys>();
    loading.SetActive(false);
    screen_->AutoplayLoadingScreen = &loading;
    screen_->NumofGoldBallsTextRight = &screenObject.CreateChild("Right").AddComponent<platform::ui::Text>();
    screen_->BattingFirstTeamScore = &screenObject.CreateChild("Top").AddComponent<platform::ui::Text>();
    platform::Random::Seed(3);
  }

  AutoplayManager* screen_ = nullptr;
};

TEST_F(AutoplayPurchase, ABlockIsBoughtPlayedAndThePricesRefreshed) {
  match_->useTestRandomValue = true;
  match_->testRandomValue = 15;  // dots, so no wicket ends the block early
  screen_->AutoplayDialogueShow();
  EXPECT_EQ(screen_->NumofGoldBallsTextRight->text(), "400 Gold Balls");
  GUIManager& display = *GUIManager::Instance();
  Currency& wallet = CurrencyManager::GetInstance()->myWallet;
  const int before = wallet.GetBalls();
  display.AutoplayStart(false);
  // Its loading animation starts it.
  scene_.runtime.RunFor(0.6);
  EXPECT_EQ(before - wallet.GetBalls(), 100) << "the block's price is spent";
  EXPECT_EQ(match_->myTeam->BallsFaced, 30);
  EXPECT_FALSE(match_->Autoplay);
  EXPECT_FALSE(screen_->AutoplayLoadingScreen->activeSelf());
  EXPECT_FLOAT_EQ(screen_->FullInningPrice, 300);
  EXPECT_EQ(screen_->NumofGoldBallsTextRight->text(), "300 Gold Balls");
}

TEST_F(AutoplayPurchase, NothingIsChargedOnceTheOversAreUsedUp) {
  match_->myTeam->BallsFaced = 120;
  platform::LogCapture capture;
  GUIManager& display = *GUIManager::Instance();
  Currency& wallet = CurrencyManager::GetInstance()->myWallet;
  const int before = wallet.GetBalls();
  display.AutoplayStart(true);
  EXPECT_EQ(wallet.GetBalls(), before);
  EXPECT_FALSE(match_->Autoplay);
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "no overs left"));
}

}  // namespace
