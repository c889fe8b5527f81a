// The wallet's top bar on the menu's home screen: its numbers follow the wallet, a credit flies
// icons to it 0.3 s later for 1.3 s, and a server balance changes the number silently.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "economy/CurrencyManager.h"
#include "economy/RewardFlyAnimation.h"
#include "menus/MenuFixture.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetLayout.h"

namespace {

using testing_support::MenuFixture;

constexpr const char* kBar = "Canvas/HomeScreen/TopBar";

// Changes the wallet directly and reads the result from the bar's own texts and icons, moving time
// by hand. The timing tests rely on a credit's showing opening 0.3 s after it and closing 1.3 s
// later, at 1.6 s.
class TopBar : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    OpenMenu();
    // A fresh store asks for the country first; the home screen comes after it.
    ChooseCountry("India");
    // One frame is run after the choice before the home screen is expected to show.
    runtime.Step();
    ASSERT_TRUE(Shown("Canvas/HomeScreen"));
    wallet = &CurrencyManager::GetInstance()->myWallet;
  }
  std::string Number(const char* balance) const {
    return Find(std::string(kBar) + "/" + balance + "/Value")->GetComponent<platform::ui::Text>()->text();
  }
  bool Flying(const char* currency) const { return Shown(std::string(kBar) + "/RewardFly/" + currency); }
  // Steps the runtime by `seconds` in frames of 0.05 s.
  void Run(double seconds) {
    // The small tolerance absorbs the rounding that builds up in t, which could otherwise add a
    // frame and push a check past the moment it aims at. Run(0.25) gives five frames.
    for (double t = 0; t < seconds - 1e-9; t += 0.05) runtime.Step(0.05);
  }

  Currency* wallet = nullptr;
};

TEST_F(TopBar, TheMenusWalletStartsOnceAndTheBarShowsItsBalances) {
  EXPECT_EQ(CurrencyManager::GetInstance()->object().name(), "CurrencyManager");
  EXPECT_FALSE(CurrencyManager::GetInstance()->object().keptAcrossLoads());
  // The other tests count from these opening balances: a credit of 100 balls must show 600, and a
  // loss of 3 trophies 17.
  EXPECT_EQ(Number("Balls"), "500");
  EXPECT_EQ(Number("Trophies"), "20");
  EXPECT_FALSE(Shown(std::string(kBar) + "/RewardFly"));
}

TEST_F(TopBar, AServerBalanceChangesTheNumberWithoutAFlight) {
  wallet->SetBallsFromServer(1234);
  wallet->SetTrophiesFromServer(7);
  EXPECT_EQ(Number("Balls"), "1234");
  EXPECT_EQ(Number("Trophies"), "7");
  Run(2);
  EXPECT_FALSE(Flying("Balls"));
  EXPECT_FALSE(Flying("Trophies"));
  EXPECT_FALSE(Shown(std::string(kBar) + "/RewardFly"));
}

TEST_F(TopBar, CreditsTogetherFlyBothFromAThirdOfASecondAndCloseBothAtOnePointSix) {
  wallet->IncreaseBalls(100);
  wallet->IncreaseTrophies(5);
  EXPECT_EQ(Number("Balls"), "600");
  EXPECT_EQ(Number("Trophies"), "25");
  // The checks fall at 0.25, 0.35, 1.55 and 1.65 s, on either side of the opening at 0.3 s and the
  // close at 1.6 s. The numbers change at once and do not wait for the icons.
  Run(0.25);
  EXPECT_FALSE(Flying("Balls"));
  Run(0.1);
  EXPECT_TRUE(Flying("Balls"));
  EXPECT_TRUE(Flying("Trophies"));
  Run(1.2);
  EXPECT_TRUE(Flying("Balls")) << "still shown at 1.55 s";
  Run(0.1);
  EXPECT_FALSE(Flying("Balls"));
  EXPECT_FALSE(Flying("Trophies"));
  EXPECT_FALSE(Shown(std::string(kBar) + "/RewardFly"));
}

TEST_F(TopBar, TheFirstOfCreditsCloseTogetherClosesTheSharedShowing) {
  wallet->IncreaseBalls(10);
  Run(1.0);
  // The second credit comes at 1.0 s and on its own would be shown from 1.3 to 2.6 s. The first
  // one's close at 1.6 s hides it: the icons are seen at 1.55 s and gone at 1.65 s.
  wallet->IncreaseBalls(10);
  Run(0.55);
  EXPECT_TRUE(Flying("Balls"));
  Run(0.1);
  EXPECT_FALSE(Flying("Balls")) << "the first credit's close hides the second's flight";
}

TEST_F(TopBar, ADebitOrALossRedrawsWithoutAFlight) {
  wallet->BuyFromBalls(150);
  wallet->IncreaseTrophies(-3);
  EXPECT_EQ(Number("Balls"), "350");
  EXPECT_EQ(Number("Trophies"), "17");
  // Half a second is past the 0.3 s delay and well before a close, so a flight started by mistake
  // would be visible now.
  Run(0.5);
  EXPECT_FALSE(Flying("Balls"));
  EXPECT_FALSE(Flying("Trophies"));
}

TEST_F(TopBar, ABarEnabledAfterAChangeShowsTheStoredBalancesOnItsNextFrame) {
  platform::SceneObject& bar = *Find(kBar);
  // The text can still be read while the bar is inactive, and it keeps the old 500. Once enabled,
  // the bar needs a single frame to catch up with both balances, 500 + 77 and 3, and the credit
  // made meanwhile starts no flight.
  bar.SetActive(false);
  wallet->IncreaseBalls(77);
  wallet->SetTrophies(3);
  EXPECT_EQ(Number("Balls"), "500") << "a hidden bar does not follow the wallet";
  Run(0.5);
  EXPECT_FALSE(Flying("Balls"));
  bar.SetActive(true);
  runtime.Step(0.02);
  EXPECT_EQ(Number("Balls"), "577");
  EXPECT_EQ(Number("Trophies"), "3");
}

// Where an icon of a flight is on the screen now, if shown.
std::optional<glm::vec2> Centre(const platform::Runtime& runtime, const std::string& path) {
  const glm::vec2 screen(static_cast<float>(platform::Input::ScreenWidth()),
                         static_cast<float>(platform::Input::ScreenHeight()));
  const auto rect = platform::ui::WidgetLayout::RectOf(runtime, path, screen);
  // An object without a rectangle on the screen gives no value, so callers check the result before
  // using it.
  if (!rect) return std::nullopt;
  return (rect->min + rect->max) * 0.5f;
}

TEST_F(TopBar, TheIconsFlyFromTheScreensCentreToTheirBalanceAndLand) {
  const std::string icon = std::string(kBar) + "/RewardFly/Balls/Icon0";
  const auto target = Centre(runtime, std::string(kBar) + "/Balls/Icon");
  ASSERT_TRUE(target);
  const glm::vec2 middle(static_cast<float>(platform::Input::ScreenWidth()) / 2,
                         static_cast<float>(platform::Input::ScreenHeight()) / 2);
  wallet->IncreaseBalls(50);
  // Just after the opening at 0.3 s, so the icon is still near the middle. The next sample, at
  // 0.85 s, must be closer to the balance.
  Run(0.35);
  const auto start = Centre(runtime, icon);
  ASSERT_TRUE(start);
  Run(0.5);
  const auto midway = Centre(runtime, icon);
  ASSERT_TRUE(midway);
  EXPECT_LT(glm::distance(*midway, *target), glm::distance(*start, *target));
  EXPECT_LT(glm::distance(*start, middle), glm::distance(*start, *target));
  // Now at 1.45 s, the group stays open until 1.6 s, but the first icon has already landed and is
  // hidden by itself.
  Run(0.6);
  EXPECT_TRUE(Flying("Balls"));
  EXPECT_FALSE(Shown(icon)) << "landed by 1.15 s";
}

TEST(RewardFlight, EachIconLeavesInTurnAndLandsOnTheTarget) {
  const glm::vec2 start(640, 360), end(500, 680);
  struct Case {
    int index;
    float seconds;
    float travelled;  // the share of the way covered
    bool flying;
  };
  // Icon 4 repeats the course of icon 0 with a delay of 0.4 s, or 0.1 s per icon. Half of the 0.8
  // s flight covers only a quarter of the way, so an icon speeds up as it goes. A waiting icon
  // already counts as flying.
  const Case cases[] = {
      {0, 0.0f, 0.0f, true},  {0, 0.4f, 0.25f, true}, {0, 0.8f, 1.0f, false},
      {4, 0.4f, 0.0f, true},  {4, 0.8f, 0.25f, true}, {4, 1.2f, 1.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "icon " << c.index << " at " << c.seconds << " s");
    const RewardFlyAnimation::Point from = RewardFlyAnimation::Flight(c.index, 5, 0, start, end);
    const RewardFlyAnimation::Point now = RewardFlyAnimation::Flight(c.index, 5, c.seconds, start, end);
    // Icons start on a circle of radius kSpread around the start point, so the distance covered is
    // measured from each icon's own first position.
    EXPECT_NEAR(glm::distance(from.at, start), RewardFlyAnimation::kSpread, 0.01f);
    EXPECT_NEAR(glm::distance(now.at, from.at), c.travelled * glm::distance(end, from.at), 0.01f);
    EXPECT_EQ(now.flying, c.flying);
  }
  // Index 4 is the last of five icons; it leaves at 0.4 s, lands at 1.2 s and so finishes before
  // the group closes.
  EXPECT_LT(4 * RewardFlyAnimation::kStagger + RewardFlyAnimation::kFlight, 1.3f) << "all land within the showing";
}

}  // namespace
