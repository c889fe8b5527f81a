/*
 * Follows a star rating from the click to its outcome: a low one leads to a feedback mail, a high
 * one to the store page with a reward of balls. The fixture opens the menu and the panel, and
 * Rate() then does the whole round of opening, choosing and confirming. Outcomes are read from the
 * opened addresses, the wallet, the analytics events and the schedule number in the plain
 * preferences. The same component serves the menus and a match, and isMenu tells it which.
 */
#include "menus/RatePanelManager.h"

#include <gtest/gtest.h>

#include <string>

#include "economy/CurrencyManager.h"
#include "menus/MenuFixture.h"
#include "platform/AnalyticsService.h"
#include "platform/DeploymentSettings.h"
#include "platform/PlainPrefs.h"
#include "platform/UrlOpener.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using platform::PlainPrefs;

TEST(FeedbackMail, TheBodyNamesTheVersionBuildModelAndSystemBelowTheLine) {
  EXPECT_EQ(RatePanelManager::FeedbackBody("1.2.3", 45, "Acme Box", "Debian 12"),
            "\n\n\n\n________\n\nPlease Do Not Modify This\n\nApp Version:1.2.3\n\nApp Build Code:45\n\nModel: Acme Box"
            "\n\nOS: Debian 12\n\n________");
}

class RatePanel : public testing_support::MenuFixture {
 protected:
  static constexpr const char* kPanel = "Canvas/RatePanel";
  void SetUp() override {
    MenuFixture::SetUp();
    OpenMenu();
    rate = Find(kPanel)->GetComponent<RatePanelManager>();
    rate->OpenRatePanel();
    runtime.Step();
  }
  // Opens the panel again each time, because an earlier rating in the same test may have closed
  // it.
  void Rate(int stars) {
    rate->OpenRatePanel();
    rate->OnStarClick(stars);
    Press(std::string(kPanel) + "/RateNowButton");
  }
  const std::vector<platform::UrlOpener::Command>& Opened() {
    return runtime.GetSystem<platform::UrlOpener>().opened();
  }
  void Wait(double seconds) {
    const double start = runtime.time();
    while (runtime.time() - start < seconds) runtime.Step();
  }
  RatePanelManager* rate = nullptr;
};

TEST_F(RatePanel, TheStarsUpToTheChosenOneTurnGoldAndOnlyItsTagLineIsBright) {
  // The order matters: going from 3 to 0 shows that gold stars turn grey again. For 3, positions 0
  // to 2 are gold and only the tag line at position 2 is bright; for 0, stars - 1 is -1, which
  // matches no position, so none is bright.
  for (int stars : {3, 0, 5}) {
    SCOPED_TRACE(stars);
    rate->OnStarClick(stars);
    for (int position = 0; position < 5; ++position) {
      const RateButton& button = rate->allRateButtons[position];
      EXPECT_EQ(button.starImage->sprite(), position < stars ? rate->goldStar : rate->greyStar) << position;
      EXPECT_EQ(button.tagLineText->color(), position == stars - 1 ? rate->textNormalColor : rate->textFadedColor) << position;
    }
  }
}

TEST_F(RatePanel, RateNowWithoutAStarOnlyAsksForOne) {
  Press(std::string(kPanel) + "/RateNowButton");
  EXPECT_TRUE(Shown(std::string(kPanel) + "/RateFirstPrompt"));
  EXPECT_TRUE(Shown(kPanel));
  EXPECT_TRUE(Opened().empty());
  // Asking for a star must leave the schedule untouched, as no rating was given.
  EXPECT_FALSE(PlainPrefs::HasKey(RatePanelManager::kScheduleKey));
}

TEST_F(RatePanel, ALowRatingOpensTheFeedbackMailAndTheMatchCopyRemembersIt) {
  for (const bool inMatch : {false, true}) {
    SCOPED_TRACE(inMatch);
    rate->isMenu = !inMatch;
    Rate(2);
    ASSERT_FALSE(Opened().empty());
    const std::string address = Opened().back().back();
    // Searching backwards from position 0 can only match at the very start, so this is a test for
    // the prefix. The slash in the subject has to be escaped as %2F.
    EXPECT_EQ(address.rfind("mailto:" + platform::DeploymentSettings::Get().supportMail + "?subject=FEEDBACK%2FSUGGESTION&body=", 0), 0u)
        << address;
    EXPECT_NE(address.find("App%20Build%20Code%3A45"), std::string::npos) << address;
    EXPECT_FALSE(Shown(kPanel));
    // The 7 is a fallback that shows up only while the key is absent. The menu copy stores
    // nothing, so 7 comes back. It has to run first, because the match copy then stores its own
    // value under the same key.
    EXPECT_EQ(PlainPrefs::GetInt(RatePanelManager::kScheduleKey, 7), inMatch ? RatePanelManager::kLowRatingInMatch : 7);
  }
}

TEST_F(RatePanel, AHighRatingOpensTheStorePageAndPaysItsRewardOnceEver) {
  CurrencyManager& wallet = *CurrencyManager::GetInstance();
  const int before = wallet.myWallet.GetBalls();
  Rate(5);
  EXPECT_EQ(Opened().back().back(), platform::DeploymentSettings::Get().storePage);
  EXPECT_TRUE(Shown(std::string(kPanel) + "/RewardPanel"));
  // The wallet is read only after a frame has run since the rating.
  runtime.Step();
  EXPECT_EQ(wallet.myWallet.GetBalls(), before + 300);
  EXPECT_EQ(PlainPrefs::GetInt(RatePanelManager::kScheduleKey), RatePanelManager::kRatedInStore);
  // A tenth of a second past the reward's showing time, so that the panel has closed itself.
  Wait(RatePanelManager::kRewardSeconds + 0.1);
  EXPECT_FALSE(Shown(kPanel));

  // A second high rating opens the store page again, which makes two commands, but shows no reward
  // panel and leaves the balls at before + 300.
  Rate(4);
  runtime.Step();
  EXPECT_EQ(Opened().size(), 2u);
  EXPECT_FALSE(Shown(kPanel));
  EXPECT_FALSE(Find(std::string(kPanel) + "/RewardPanel")->activeSelf());
  EXPECT_EQ(wallet.myWallet.GetBalls(), before + 300);
}

TEST_F(RatePanel, EveryRateNowSendsTheRatingEventWithItsPlace) {
  Rate(4);
  const auto& events = runtime.GetSystem<platform::AnalyticsService>().events();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().name, "RateUS");
  ASSERT_EQ(events.back().parameters.size(), 2u);
  // The place and the star count are both sent as parameter names, hence first is checked and not
  // second.
  EXPECT_EQ(events.back().parameters[0].first, "Setting");
  EXPECT_EQ(events.back().parameters[1].first, "4");
}

TEST_F(RatePanel, LaterClosesItAndInAMatchPutsTheScheduleAndTheClockBack) {
  rate->isMenu = false;
  // Stands for a paused match; Later has to set the clock going again at 1.
  runtime.SetTimeScale(0);
  Press(std::string(kPanel) + "/LaterButton");
  EXPECT_FALSE(Shown(kPanel));
  // With 7 as the fallback, a 0 here proves that the number was really stored.
  EXPECT_EQ(PlainPrefs::GetInt(RatePanelManager::kScheduleKey, 7), 0);
  EXPECT_EQ(runtime.timeScale(), 1.0f);
}

}  // namespace
