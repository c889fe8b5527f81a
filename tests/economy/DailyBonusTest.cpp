// The daily bonus calendar on the menu scene, day by day on a set clock: the seven-day ladder, a
// missed day, the ad claim once a day, starts either side of midnight, a clock set back, and how
// each tile is drawn.
#include "economy/DailyBonusManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "economy/AdsManagerQW.h"
#include "economy/AdsStandIn.h"
#include "economy/DailyBonus.h"
#include "menus/MenuFixture.h"
#include "platform/AdService.h"
#include "platform/LocalClock.h"
#include "platform/Log.h"
#include "platform/PlainPrefs.h"
#include "platform/SecurePrefs.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using platform::LocalTime;
using platform::PlainPrefs;
using State = DailyBonus::ClaimState;

constexpr const char* kCalendar = "Canvas/DailyBonusMenu";

// Drives the calendar through the real menu: a test sets the clock, opens the menu, presses
// buttons by their scene path, then reads the manager's day, the tiles and the stored preferences.
// FirstVisit comes before any Visit, because the first start is the one that chooses a team and
// shows no calendar.
class DailyBonusCalendar : public testing_support::MenuFixture {
 protected:
  // The menu opened at a local time, and the calendar's look at it done.
  void Visit(const char* when) {
    // The clock is set before the menu opens, because the date it opens on decides which day is
    // offered and whether the calendar opens by itself.
    platform::LocalClock::Get().Set(LocalTime::Parse(when).value());
    OpenMenu();
    runtime.RunFor(0.5);
  }
  // The first visit: the team chosen; no calendar yet.
  void FirstVisit(const char* when) {
    platform::LocalClock::Get().Set(LocalTime::Parse(when).value());
    OpenMenu();
    Menu().ConfirmDefaultTeam("India");
    runtime.RunFor(0.5);
  }
  // Looked up on every call and not kept, so that after another Visit it is the current manager
  // that answers.
  static DailyBonusManager& Bonus() { return *DailyBonusManager::GetInstance(); }
  static int Balls() { return CurrencyManager::GetInstance()->myWallet.GetBalls(); }
  static std::vector<State> Tiles() {
    std::vector<State> states;
    for (const DailyBonus* tile : Bonus()._dailyBonuses) states.push_back(tile->_claimState);
    return states;
  }
  // Claims the day on offer; the gold balls it paid.
  int Claim() {
    // Measured as a difference, so the expected pay does not depend on what the wallet held. The
    // balance is read as soon as Press returns: a payment made later would count as 0.
    const int before = Balls();
    Press(std::string(kCalendar) + "/ClaimButton");
    return Balls() - before;
  }
  // The ad claim's button and a video watched to its end; the gold balls it paid.
  int ClaimFromAd() {
    testing_support::LoadAds(runtime);
    const int before = Balls();
    Press(std::string(kCalendar) + "/ClaimAdButton");
    // Checked between the press and the video, so the claim must be on record as the ad's purpose
    // before it plays.
    EXPECT_EQ(AdsManagerQW::Instance()->lastIncentive, AdRewardType::dailyRewardClaim);
    EXPECT_TRUE(testing_support::WatchAd(runtime)) << "the claim's video shows";
    return Balls() - before;
  }
  // Builds the expected week. Ladder(3, 4) gives three claimed days, day 4 ready and three not
  // ready. The claimed test comes first, so a ready day no greater than the claimed count would
  // not show as ready.
  static std::vector<State> Ladder(int claimed, int ready) {
    std::vector<State> states;
    for (int day = 1; day <= 7; ++day)
      states.push_back(day <= claimed ? State::claimed : day == ready ? State::readyToclaim : State::notReadyToClaim);
    return states;
  }
};

TEST_F(DailyBonusCalendar, TheFirstVisitShowsNoCalendarAndTheNextDaysOffersDayOne) {
  FirstVisit("2027-01-04 10:00");
  EXPECT_EQ(platform::SecurePrefs::GetInt(DailyBonusManager::kFirstPlay), 1);
  EXPECT_FALSE(Shown(kCalendar));
  EXPECT_FALSE(Shown("Canvas/HomeScreen/BonusCorner/DailyRewardButton"));
  EXPECT_TRUE(Shown("Canvas/HomeScreen/BonusCorner/ShareButton"));

  Visit("2027-01-05 10:00");
  EXPECT_TRUE(Shown(kCalendar));
  EXPECT_EQ(Bonus().day, 1);
  EXPECT_EQ(Tiles(), Ladder(0, 1));
  EXPECT_TRUE(Find("Canvas/HomeScreen/BonusCorner/DailyRewardButton")->activeSelf());
  EXPECT_FALSE(Find("Canvas/HomeScreen/BonusCorner/ShareButton")->activeSelf());
}

TEST_F(DailyBonusCalendar, ConsecutiveDaysPayTheLadderAndTheEighthDayStartsItAgain) {
  FirstVisit("2027-01-04 10:00");
  const int pays[] = {300, 500, 750, 1000, 1250, 1500, 1750, 300};
  for (int visit = 0; visit < 8; ++visit) {
    SCOPED_TRACE(visit);
    // Visits run from 2027-01-05 to 2027-01-12. Days below 10 need the leading zero: visit 4 gives
    // "09", visit 5 gives "10".
    const std::string when = "2027-01-" + std::string(visit + 5 < 10 ? "0" : "") + std::to_string(visit + 5) + " 18:30";
    Visit(when.c_str());
    // Visit 6 offers 6 % 7 + 1 = 7 and visit 7 offers 7 % 7 + 1 = 1.
    const int offered = visit % 7 + 1;
    ASSERT_TRUE(Shown(kCalendar));
    EXPECT_EQ(Bonus().day, offered);
    EXPECT_EQ(Tiles(), Ladder(offered - 1, offered));
    EXPECT_EQ(Claim(), pays[visit]);
    // The seventh claim ends the week: the ad claim then offers day 1 again.
    EXPECT_EQ(PlainPrefs::GetInt(DailyBonusManager::kDailyClaim), offered < 7 ? offered : 0);
    EXPECT_EQ(Bonus().day, offered % 7 + 1);
  }
  EXPECT_EQ(PlainPrefs::GetInt(DailyBonusManager::kBonusDay), 12);
  EXPECT_EQ(PlainPrefs::GetInt(DailyBonusManager::kBonusMonth), 1);
  EXPECT_EQ(PlainPrefs::GetInt(DailyBonusManager::kBonusYear), 2027);
}

TEST_F(DailyBonusCalendar, AMissedDayStartsTheLadderAgainAtDayOne) {
  FirstVisit("2027-01-04 10:00");
  for (const char* day : {"2027-01-05 10:00", "2027-01-06 10:00", "2027-01-07 10:00"}) {
    Visit(day);
    Claim();
  }
  // The 8th is skipped, so the last claim is two dates back. The stored count of 3 is 0 again
  // before anything is claimed, which shows that opening the menu does the reset.
  Visit("2027-01-09 10:00");
  EXPECT_EQ(Bonus().day, 1);
  EXPECT_EQ(PlainPrefs::GetInt(DailyBonusManager::kDailyClaim), 0);
  EXPECT_EQ(Tiles(), Ladder(0, 1));
  EXPECT_EQ(Claim(), 300);
}

TEST_F(DailyBonusCalendar, StartsEitherSideOfMidnightAreTwoCalendarDays) {
  FirstVisit("2027-01-04 10:00");
  Visit("2027-01-05 23:59");
  EXPECT_EQ(Claim(), 300);
  Visit("2027-01-06 00:01");
  ASSERT_TRUE(Shown(kCalendar)) << "two minutes later is the next day";
  EXPECT_EQ(Bonus().day, 2);
  EXPECT_EQ(Claim(), 500);
  // Nearly 24 hours after the claim at 00:01, yet the date is unchanged, so the calendar stays
  // closed. Together with the start two minutes after the first claim's visit, this shows that
  // dates are compared and not elapsed hours.
  Visit("2027-01-06 23:59");
  EXPECT_FALSE(Shown(kCalendar)) << "the same day, however late";
  Visit("2027-01-08 00:01");
  EXPECT_EQ(Bonus().day, 1) << "a whole day went by unclaimed";
}

TEST_F(DailyBonusCalendar, TheAdClaimOffersTomorrowsRewardOnceADay) {
  FirstVisit("2027-01-04 10:00");
  for (const char* day : {"2027-01-05 10:00", "2027-01-06 10:00", "2027-01-07 10:00"}) {
    Visit(day);
    Claim();
  }
  // Once the day's own claim is used, the ad button takes the claim button's place and the offer
  // is already the next day's.
  EXPECT_FALSE(Shown(std::string(kCalendar) + "/ClaimButton"));
  EXPECT_TRUE(Shown(std::string(kCalendar) + "/ClaimAdButton"));
  EXPECT_TRUE(Shown(std::string(kCalendar) + "/AdText"));
  EXPECT_EQ(Bonus().day, 4);
  EXPECT_EQ(Tiles(), Ladder(3, 4));
  // Kept as a reference so that it follows the service's growing list; asked marks where the
  // claim's requests begin, and the search starts there to leave out earlier videos.
  const auto& requests = runtime.GetSystem<platform::AdService>().requests();
  const std::size_t asked = requests.size();
  EXPECT_EQ(ClaimFromAd(), 1000);
  ASSERT_GT(requests.size(), asked);
  const auto video = std::find_if(requests.begin() + static_cast<std::ptrdiff_t>(asked), requests.end(),
                                  [](const auto& r) { return r.kind == platform::AdService::Kind::Show; });
  ASSERT_NE(video, requests.end());
  EXPECT_EQ(video->format, platform::AdService::Format::RewardedVideo);
  EXPECT_EQ(PlainPrefs::GetInt(DailyBonusManager::kDailyClaim), 4);
  // The ad claim keeps its own date, separate from the ordinary claim's, which is how it can be
  // used once on a day already claimed.
  EXPECT_EQ(PlainPrefs::GetInt(DailyBonusManager::kBonusDayExtra), 7);

  runtime.RunFor(3.5);
  EXPECT_FALSE(Shown(kCalendar)) << "the ad claim's pop-up closes the calendar";
  EXPECT_TRUE(Shown("Canvas/HomeScreen"));
  // Called directly, since the calendar is closed; the once-a-day rule must hold in the manager
  // itself and not just in what the screen offers. A second grant would have stored 5.
  Bonus().ClaimBonusFromAd();
  EXPECT_EQ(PlainPrefs::GetInt(DailyBonusManager::kDailyClaim), 4) << "a second grant the same day pays nothing";
  Press("Canvas/HomeScreen/BonusCorner/DailyRewardButton");
  EXPECT_TRUE(Shown(std::string(kCalendar) + "/ComebackText"));
  EXPECT_FALSE(Shown(std::string(kCalendar) + "/ClaimAdButton"));

  Visit("2027-01-08 10:00");
  EXPECT_EQ(Bonus().day, 5);
  EXPECT_EQ(Claim(), 1250);
}

TEST_F(DailyBonusCalendar, ASecondStartTheSameDayShowsTheClaimedDaysWithoutOpening) {
  FirstVisit("2027-01-04 10:00");
  Visit("2027-01-05 10:00");
  Claim();
  Visit("2027-01-05 16:00");
  EXPECT_FALSE(Shown(kCalendar));
  EXPECT_TRUE(Bonus().todayIsdone);
  EXPECT_TRUE(Shown("Canvas/HomeScreen/BonusCorner/DailyRewardButton"));
  Press("Canvas/HomeScreen/BonusCorner/DailyRewardButton");
  EXPECT_TRUE(Shown(kCalendar));
  EXPECT_FALSE(Shown(std::string(kCalendar) + "/ClaimButton"));
  EXPECT_TRUE(Shown(std::string(kCalendar) + "/ClaimAdButton")) << "the ad claim is still to use today";
  EXPECT_EQ(Bonus().day, 2);
}

TEST_F(DailyBonusCalendar, WithNoDayClaimedAndNoAdClaimTodayTheAdClaimOffersDayTwo) {
  FirstVisit("2027-01-04 10:00");
  // Stores a claim dated today with a count of 0 claimed days. The calendar then treats day 1 as
  // taken and offers day 2 for the ad, worth 500.
  PlainPrefs::SetInt(DailyBonusManager::kBonusYear, 2027);
  PlainPrefs::SetInt(DailyBonusManager::kBonusMonth, 1);
  PlainPrefs::SetInt(DailyBonusManager::kBonusDay, 5);
  PlainPrefs::SetInt(DailyBonusManager::kDailyClaim, 0);
  Visit("2027-01-05 10:00");
  EXPECT_EQ(Bonus().day, 2);
  EXPECT_EQ(Tiles(), Ladder(1, 2));
  Press("Canvas/HomeScreen/BonusCorner/DailyRewardButton");
  EXPECT_EQ(ClaimFromAd(), 500);
}

TEST_F(DailyBonusCalendar, AfterTheSeventhDayTheAdClaimOffersDayOneNotAnEmptyEighth) {
  FirstVisit("2027-01-04 10:00");
  for (int date = 5; date <= 11; ++date) {
    Visit(("2027-01-" + std::string(date < 10 ? "0" : "") + std::to_string(date) + " 10:00").c_str());
    Claim();
  }
  EXPECT_EQ(Bonus().day, 1);
  EXPECT_EQ(Tiles(), Ladder(0, 1));
  EXPECT_EQ(ClaimFromAd(), 300);
}

TEST_F(DailyBonusCalendar, AClockSetBackCountsTheLaterClaimAsTodaysAndKeepsIt) {
  FirstVisit("2027-01-04 10:00");
  Visit("2027-01-10 10:00");
  Claim();
  const int balls = Balls();
  // Opened before the visit, because the warning is written while the menu starts.
  platform::LogCapture capture;
  Visit("2027-01-08 10:00");
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "the last claim is dated 2027-01-10, after today 2027-01-08"));
  EXPECT_FALSE(Shown(kCalendar));
  EXPECT_TRUE(Bonus().todayIsdone);
  Bonus().ClaimBonus();
  EXPECT_EQ(Balls(), balls);
  EXPECT_EQ(PlainPrefs::GetInt(DailyBonusManager::kBonusDay), 10) << "the stored date stays";
  EXPECT_EQ(PlainPrefs::GetInt(DailyBonusManager::kDailyClaim), 1);
  // The 11th is one day after the stored 10th, so day 2 follows. Had the set-back visit stored the
  // 8th, the gap would be three days and the ladder would be back at day 1.
  Visit("2027-01-11 10:00");
  EXPECT_EQ(Bonus().day, 2) << "the streak goes on once the clock is right again";
}

TEST_F(DailyBonusCalendar, AStoredDateTheCalendarDoesNotHaveReadsAsNoClaimAndStaysStored) {
  FirstVisit("2027-01-04 10:00");
  // Month 13 makes the whole stored date unreadable. The count of 3 beside it must then not be
  // used: it would offer day 4, and the expected day is 1.
  PlainPrefs::SetInt(DailyBonusManager::kBonusMonth, 13);
  PlainPrefs::SetInt(DailyBonusManager::kDailyClaim, 3);
  platform::LogCapture capture;
  Visit("2027-01-05 10:00");
  EXPECT_TRUE(capture.Contains(platform::LogLevel::Warning, "is not a date of the calendar"));
  EXPECT_EQ(Bonus().day, 1);
  EXPECT_EQ(PlainPrefs::GetInt(DailyBonusManager::kBonusMonth), 13);
}

TEST_F(DailyBonusCalendar, AClaimForADayOffTheCalendarStoresTheDayAndPaysNothing) {
  FirstVisit("2027-01-04 10:00");
  Visit("2027-01-05 10:00");
  const std::vector<State> before = Tiles();
  const int balls = Balls();
  // Set straight on the manager to reach a day that no tile stands for, as the ladder ends at 7.
  Bonus().day = 9;
  Bonus().ClaimBonusFromAd();
  EXPECT_EQ(Balls(), balls);
  EXPECT_EQ(PlainPrefs::GetInt(DailyBonusManager::kDailyClaim), 9);
  EXPECT_EQ(Tiles(), before);
  Visit("2027-01-06 10:00");
  EXPECT_EQ(Bonus().day, 1) << "past the week, the next day starts it again";
}

TEST_F(DailyBonusCalendar, TheRewardPopUpShowsForItsTimeAndTheBackButtonClosesWithAnInterstitial) {
  FirstVisit("2027-01-04 10:00");
  Visit("2027-01-05 10:00");
  Claim();
  // The pop-up comes up after a short delay: not yet at the claim, there 0.3 seconds later, and
  // gone after 3 more. The calendar itself stays open, unlike after an ad claim.
  EXPECT_FALSE(Shown(std::string(kCalendar) + "/PopupView"));
  runtime.RunFor(0.3);
  EXPECT_TRUE(Shown(std::string(kCalendar) + "/PopupView"));
  EXPECT_TRUE(Shown(std::string(kCalendar) + "/Days/Day1/PopUp"));
  runtime.RunFor(3);
  EXPECT_FALSE(Shown(std::string(kCalendar) + "/PopupView"));
  EXPECT_FALSE(Shown(std::string(kCalendar) + "/Days/Day1/PopUp"));
  EXPECT_TRUE(Shown(kCalendar));
  testing_support::LoadAds(runtime);
  auto& ads = runtime.GetSystem<platform::AdService>();
  const std::size_t interstitials = ads.Count(platform::AdService::Kind::Show, platform::AdService::Format::Interstitial);
  Press(std::string(kCalendar) + "/CloseButton");
  runtime.Step();
  EXPECT_FALSE(Shown(kCalendar));
  EXPECT_TRUE(Shown("Canvas/HomeScreen"));
  EXPECT_EQ(ads.Count(platform::AdService::Kind::Show, platform::AdService::Format::Interstitial), interstitials + 1);
}

TEST_F(DailyBonusCalendar, ResettingThePreviousClaimMakesTheNextStartAMissedDay) {
  FirstVisit("2027-01-04 10:00");
  Visit("2027-01-05 10:00");
  Claim();
  Bonus().ResetPrevious();
  // The reset overwrites the stored year, so the last claim lies decades before the next start and
  // day 1 is offered.
  EXPECT_EQ(PlainPrefs::GetInt(DailyBonusManager::kBonusYear), 2000);
  Visit("2027-01-06 10:00");
  EXPECT_EQ(Bonus().day, 1);
}

TEST_F(DailyBonusCalendar, EachClaimStateDrawsItsTile) {
  FirstVisit("2027-01-04 10:00");
  Visit("2027-01-05 10:00");
  DailyBonus& tile = *Bonus()._dailyBonuses[3];
  struct Case {
    State state;
    bool glow, tick, animating;
    std::uint8_t alpha;
    const char *pack, *container;
    bool whiteTitle;
  };
  // All cases run on one tile in this order, so StateUpdate must also undo the state before: the
  // glow and animation that the ready case turns on have to be off again in the next.
  const Case cases[] = {
      {State::claimed, false, true, false, 179, "DailyBonus/GreyPack", "DailyBonus/GreyContainer", false},
      {State::readyToclaim, true, false, true, 255, "DailyBonus/GoldPack", "DailyBonus/GreenContainer", false},
      {State::notReadyToClaim, false, false, false, 179, "DailyBonus/GreyPack", "DailyBonus/WhiteContainer", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    tile._claimState = c.state;
    tile.StateUpdate();
    EXPECT_EQ(tile.glow->activeSelf(), c.glow);
    EXPECT_EQ(tile.tick->activeSelf(), c.tick);
    EXPECT_EQ(tile.animator->enabled(), c.animating);
    EXPECT_EQ(tile.packImage->sprite(), c.pack);
    EXPECT_EQ(tile.goldBallTextContainerImage->sprite(), c.container);
    // The expected title colour takes red, green and blue from the tile's own font colours and
    // replaces just the opacity; 179 of 255 is about 70 percent.
    platform::Color title = c.whiteTitle ? tile.whiteFontColor : tile.blackFontColor;
    title.a = c.alpha;
    EXPECT_EQ(tile.dayTitleText->color(), title);
    EXPECT_EQ(tile.packImage->color().a, c.alpha) << "the content's opacity reaches its pictures";
  }
}

}  // namespace
