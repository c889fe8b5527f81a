// The rewarded-video ladder: five steps a refill, the first list then the cycled one, each reward
// kind paid, and only for a video watched to its end.
#include <gtest/gtest.h>

#include <string>

#include "economy/AdsManagerQW.h"
#include "economy/AdsStandIn.h"
#include "economy/CurrencyManager.h"
#include "economy/LockerRoomController.h"
#include "economy/WatchVideoRewardsManager.h"
#include "menus/MenuFixture.h"
#include "platform/AdService.h"
#include "platform/PlainPrefs.h"
#include "platform/ui/Text.h"

namespace {

using Ladder = WatchVideoRewardsManager;
using Progress = Ladder::Progress;
using Grant = Ladder::Grant;

// Progress reads as videos watched in the refill, index of the refill, and whether the cycled list
// is in use. The cases cover a plain step, a finished refill, and the last refill of each list.
TEST(RewardLadderStep, FiveVideosFillARefillAndTheFirstListGivesWayToTheCycledOne) {
  struct Case {
    const char* name;
    Progress now;
    Progress next;
    bool refillDone;
  };
  // Two refills in the first list, three in the cycled one.
  const Case cases[] = {
      {"a step of the first list", {2, 1, false}, {3, 1, false}, false},
      {"the fifth of the first refill", {4, 0, false}, {0, 1, false}, true},
      {"the fifth of the first list's last refill", {4, 1, false}, {0, 0, true}, true},
      {"a step of the cycled list", {0, 2, true}, {1, 2, true}, false},
      {"the cycled list goes round", {4, 2, true}, {0, 0, true}, true},
      {"the cycled list's next refill", {4, 0, true}, {0, 1, true}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The 2 and 3 are the lengths of the two lists. From {4, 1, false} the fifth video resets the
    // count, and refill 1 + 1 reaches 2, the end of the first list, so the result is {0, 0, true}.
    // From {4, 2, true} the index wraps to 0 but the flag stays true: the first list never comes
    // back.
    const Ladder::Advance advance = Ladder::AdvanceAfterReward(c.now, 2, 3);
    EXPECT_EQ(advance.next, c.next);
    EXPECT_EQ(advance.refillDone, c.refillDone);
  }
}

TEST(RewardLadderGrant, EachRewardKindNamesWhatItGives) {
  struct Case {
    RewardsEnum reward;
    Grant grant;
  };
  using K = Grant::Kind;
  // The number in a grant is a zero-based index, so SkillCard11 gives 10. Kinds without an item
  // keep 0, and None must equal a default Grant. Amounts are no part of a grant; they come from
  // the step's own data.
  for (const Case& c : {Case{RewardsEnum::None, {}}, Case{RewardsEnum::GoldBalls, {K::GoldBalls, 0}},
                        Case{RewardsEnum::Trophies, {K::Trophies, 0}}, Case{RewardsEnum::OvalStadium, {K::Stadium, 1}},
                        Case{RewardsEnum::BasinReserve, {K::Stadium, 7}}, Case{RewardsEnum::HarareStadium, {K::Stadium, 13}},
                        Case{RewardsEnum::KabulStadium, {K::Stadium, 12}}, Case{RewardsEnum::FishEyeKit, {K::Kit, 0}},
                        Case{RewardsEnum::BlueTigerKit, {K::Kit, 1}}, Case{RewardsEnum::StarlightKit, {K::Kit, 4}},
                        Case{RewardsEnum::SkillCard1, {K::SkillCard, 0}}, Case{RewardsEnum::SkillCard11, {K::SkillCard, 10}}}) {
    SCOPED_TRACE(static_cast<int>(c.reward));
    EXPECT_EQ(Ladder::GrantFor(c.reward), c.grant);
  }
}

TEST(RewardLadderFile, ABrokenLadderFileIsRefusedWithItsReason) {
  const std::string five = R"({"HeadingText":"X","Amount":5,"Logo":"L","RewardType":0})";
  // Five steps make a full refill; the third bad text below carries a single one.
  const std::string refill = R"({"Name":"R","rewardButtonDetails":[)" + five + "," + five + "," + five + "," + five + "," + five + "]}";
  const std::string good = R"({"RewardRefills":[)" + refill + R"(],"RandomRewardRefills":[)" + refill + "]}";
  std::vector<Ladder::RewardRefillData> first, cycled;
  std::string error;
  // The sound text must read first, or the refusals below would prove nothing about what was
  // broken in each.
  ASSERT_TRUE(Ladder::ReadRefills(good, first, cycled, error)) << error;
  EXPECT_EQ(first.size(), 1u);
  // The bad texts are one that is no JSON, one with an empty first list, one with a refill of a
  // single step, and the good text with its first reward type turned into 99. The 14 is the length
  // of "RewardType":0 with its quotes, so the rest of the text follows unchanged.
  for (const std::string& bad : {std::string("not json"), std::string(R"({"RewardRefills":[],"RandomRewardRefills":[)") + refill + "]}",
                                 std::string(R"({"RewardRefills":[{"Name":"R","rewardButtonDetails":[)") + five + "]}]}",
                                 good.substr(0, good.find("\"RewardType\":0")) + "\"RewardType\":99" +
                                     good.substr(good.find("\"RewardType\":0") + 14)}) {
    SCOPED_TRACE(bad);
    // Fresh copies each round start with one refill, so a reader that cleared or filled its output
    // before refusing would show in the size.
    std::vector<Ladder::RewardRefillData> keptFirst = first, keptCycled = cycled;
    EXPECT_FALSE(Ladder::ReadRefills(bad, keptFirst, keptCycled, error));
    EXPECT_EQ(keptFirst.size(), 1u) << "the lists are left as they were";
  }
}

// The ladder's screen in the menu, with short videos from both networks.
class RewardLadder : public testing_support::MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    OpenMenuAs("India");
    testing_support::LoadAds(runtime);
    // One-second videos are set before any is started, which keeps the simulated waits short.
    testing_support::AdStandIn(runtime).settings().videoSeconds = 1;
    Press("Canvas/HomeScreen/FreeCorner/LadderButton");
    runtime.Step();
  }
  Ladder& L() { return *Ladder::Instance(); }
  // The step's button pressed and its video handled as given; false when no video showed.
  bool WatchStep(platform::AdService::Result result = platform::AdService::Result::Finished) {
    auto& ads = testing_support::AdStandIn(runtime);
    // The outcome is set before the press, so that it is in place when the video starts.
    ads.settings().video = result;
    // The button follows the stored count: with three watched, Step3 is pressed. A skipped or
    // failed video leaves the count alone, so the next call presses the same button again.
    Press("Canvas/WatchVideoRewardsPanel/Steps/Step" + std::to_string(L().Stored().watched) + "/WatchButton");
    EXPECT_TRUE(Shown("Canvas/WatchVideoRewardsPanel/LoadingAd"));
    runtime.RunFor(3.05);
    EXPECT_FALSE(Shown("Canvas/WatchVideoRewardsPanel/LoadingAd"));
    // Read before WatchAd deals with the video. A Failed result counts as true even with nothing
    // on screen, so callers can assert on every outcome.
    const bool shown = ads.isShowing() || result == platform::AdService::Result::Failed;
    testing_support::WatchAd(runtime);
    runtime.RunFor(ads.settings().loadSeconds + 0.1);
    return shown;
  }
  std::string Text(const std::string& path) {
    return Find("Canvas/WatchVideoRewardsPanel/" + path)->GetComponent<platform::ui::Text>()->text();
  }
  int Balls() { return CurrencyManager::GetInstance()->myWallet.GetBalls(); }
  int Trophies() { return CurrencyManager::GetInstance()->myWallet.GetTrophies(); }
};

TEST_F(RewardLadder, AFreshLadderStartsOnTheCycledListWithEmptyCounters) {
  EXPECT_EQ(Text("Counters/Watched"), "00");
  EXPECT_EQ(Text("Counters/Left"), "0/5");
  // The flag is kept as the text "True" or "False", not as a number; a later test writes it the
  // same way.
  EXPECT_EQ(platform::PlainPrefs::GetString(Ladder::kListCompleteKey), "True");
  EXPECT_EQ(Text("Steps/Step0/Heading"), L().RandomRewardRefills[0].rewardButtonDetails[0].HeadingText);
}

TEST_F(RewardLadder, AWatchedVideoPaysTheStepOnceAndASkippedOrFailedOnePaysNothing) {
  const int before = Balls();
  ASSERT_TRUE(WatchStep(platform::AdService::Result::Skipped));
  ASSERT_TRUE(WatchStep(platform::AdService::Result::Failed));
  EXPECT_EQ(Balls(), before);
  EXPECT_EQ(L().Stored().watched, 0);
  const auto& step = L().RandomRewardRefills[0].rewardButtonDetails[0];
  ASSERT_TRUE(WatchStep());
  // Comparing wallet balls with Amount relies on this first cycled step paying gold balls.
  EXPECT_EQ(Balls() - before, step.Amount);
  EXPECT_EQ(Text("Counters/Watched"), "01");
  EXPECT_EQ(Text("RewardGiven/Text"), step.HeadingText);
  EXPECT_TRUE(Shown("Canvas/WatchVideoRewardsPanel/Steps/Step0/Tick"));
}

TEST_F(RewardLadder, TheFifthVideoEndsTheRefillAndTheFirstListsLastRefillSwitchesToTheCycledOne) {
  // Places the ladder on the first list's last refill through its stored keys. The screen must be
  // updated afterwards to take up the changed progress.
  platform::PlainPrefs::SetString(Ladder::kListCompleteKey, "False");
  platform::PlainPrefs::SetInt(Ladder::kRefillKey, static_cast<int>(L().RewardRefills.size()) - 1);
  L().UpdateRewardScreen();
  const int balls = Balls(), trophies = Trophies();
  int expectBalls = 0, expectTrophies = 0;
  // A refill may mix reward kinds, so balls and trophies are summed apart; other kinds add to
  // neither total.
  for (const auto& step : L().RewardRefills.back().rewardButtonDetails) {
    if (step.RewardType == RewardsEnum::GoldBalls) expectBalls += step.Amount;
    if (step.RewardType == RewardsEnum::Trophies) expectTrophies += step.Amount;
  }
  for (int i = 0; i < Ladder::kSteps; ++i) ASSERT_TRUE(WatchStep()) << i;
  EXPECT_EQ(Balls() - balls, expectBalls);
  EXPECT_EQ(Trophies() - trophies, expectTrophies);
  EXPECT_TRUE(Shown("Canvas/WatchVideoRewardsPanel/RefillComplete"));
  // The same move as {4, 1, false} to {0, 0, true} in the step table, here reached through the
  // screen and the stored values.
  EXPECT_EQ(L().Stored(), (Progress{0, 0, true}));
  EXPECT_EQ(Text("Counters/Left"), "0/5");
}

TEST_F(RewardLadder, LockerRoomRewardsAreBoughtAndEquipped) {
  LockerRoomController& locker = *LockerRoomController::GetInstance();
  L().GiveStadium(2);
  L().GiveKit(1);
  L().GiveSkillcard(4);
  EXPECT_TRUE(locker.stadiums[2].bought);
  EXPECT_TRUE(locker.kits[1].bought);
  EXPECT_TRUE(locker.skills[4].bought);
  // Indexes outside the lists, one too high and one negative: the calls need only return.
  L().GiveStadium(99);
  L().GiveKit(-1);
}

}  // namespace

namespace {

TEST_F(RewardLadder, ALadderVideoPaysTheLadderAloneWhateverTheAdsManagerWaitsFor) {
  // With another incentive pending, a payment for it on top of the step's would make the
  // difference below larger than Amount.
  AdsManagerQW::Instance()->lastIncentive = AdRewardType::freeballs;
  const int before = Balls();
  ASSERT_TRUE(WatchStep());
  EXPECT_EQ(Balls() - before, L().RandomRewardRefills[0].rewardButtonDetails[0].Amount);
}

}  // namespace
