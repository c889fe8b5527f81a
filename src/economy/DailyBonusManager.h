#pragma once
// The main menu's daily bonus: a seven-day calendar of gold-ball rewards (300 up to 1750).
// Claiming on consecutive days walks along it; a missed day starts it again at day 1. After the
// day's claim the next day's reward is offered once more for a rewarded video (the ad claim), at
// most once a calendar day. The calendar opens by itself when a reward waits, and from the home
// screen's daily-reward button. The streak lives in the plain store: "DailyClaim" and the dates
// of the last claim and of the last ad claim, as the LocalClock counts days. A stored date later
// than today (a clock set back) counts as a claim made today, with a warning, and stays stored.
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/LocalTime.h"
#include "platform/Routine.h"
#include "platform/SingleInstance.h"

class DailyBonus;

class DailyBonusManager : public platform::Component, public platform::SingleInstance<DailyBonusManager> {
 public:
  static DailyBonusManager* dailyBonusManager() { return Get(); }
  static DailyBonusManager* GetInstance() { return Get(); }

  // Encrypted store.
  static constexpr std::string_view kFirstPlay = "FirstPlay";
  // Plain store.
  static constexpr std::string_view kDailyClaim = "DailyClaim";
  static constexpr std::string_view kBonusYear = "BonusYear", kBonusMonth = "BonusMonth", kBonusDay = "BonusDay";
  static constexpr std::string_view kBonusYearExtra = "BonusYearExtra", kBonusMonthExtra = "BonusMonthExtra",
                                    kBonusDayExtra = "BonusDayExtra";
  // What an unset claim date reads as.
  static constexpr int kDefaultYear = 2017, kDefaultMonth = 1, kDefaultDay = 1;
  // How long after the menu starts the calendar is looked at.
  static constexpr double kCheckDelay = 0.35;

  // The gold balls of a day of the calendar; 0 for a day outside 1..7.
  static int DayReward(int day);

  platform::LocalTime previous, today;
  platform::SceneObject* DailyBonusMenu = nullptr;
  platform::SceneObject* PopupView = nullptr;
  platform::SceneObject* claimBtn = nullptr;
  platform::SceneObject* claimAdBtn = nullptr;
  platform::SceneObject* backBtn = nullptr;
  platform::SceneObject* dailyRewardBtn = nullptr;
  platform::SceneObject* shareBtn = nullptr;
  platform::SceneObject* regularTxt = nullptr;
  platform::SceneObject* AdText = nullptr;
  platform::SceneObject* comebackTxt = nullptr;
  // How long the reward pop-up stays.
  float vanishTimer = 3;
  // The seven tiles in day order.
  std::vector<DailyBonus*> _dailyBonuses;
  // The day on offer.
  int day = 0;
  bool todayIsdone = false;

  void CheckDailyBonus();
  void DailyBonusStart();
  // Whole days from `old` to `now` (both logged).
  static std::int64_t CompareDates(const platform::LocalTime& old, const platform::LocalTime& now);
  void ResetDailyBonus();
  void ArrangeDailyBonus(int dailyClaim);
  void SetDaysStatus();
  void DailyBonusExtra();
  // The claim button.
  void ClaimBonus();
  // The ad claim's button: a rewarded video that pays `dailyRewardClaim`.
  void ClaimAdButton();
  // The ad claim, once the video was watched.
  void ClaimBonusFromAd();
  void AwardDailyBonus(const platform::LocalTime& date);
  void AwardDailyBonusExtra(const platform::LocalTime& date);
  platform::Routine ShowPopUp(float seconds, int day);
  platform::Routine ShowPopUpExtra(float seconds, int day);
  void CloseDailyBonus();
  void CloseDailyBonusExtra();
  void OpenDailyRewardPanel();
  void CloseDailyRewardPanel();
  // The last regular claim becomes 4 February 2000, so the next start sees a missed day.
  void ResetPrevious();

 protected:
  void OnCreate() override;
  void OnStart() override { Invoke("CheckDailyBonus", kCheckDelay); }
  void RegisterMethods(platform::MethodTable& table) const override;

 private:
  struct DateKeys {
    std::string_view year, month, day;
  };
  static constexpr DateKeys kClaimDate{kBonusYear, kBonusMonth, kBonusDay};
  static constexpr DateKeys kAdClaimDate{kBonusYearExtra, kBonusMonthExtra, kBonusDayExtra};

  // The stored date (the default for one the calendar does not have, with a warning).
  static platform::LocalTime StoredDate(const DateKeys& keys);
  static void StoreDate(const DateKeys& keys, const platform::LocalTime& date);
  // Days from `previous` to `today`; a `previous` later than today is warned of (and then counts
  // as today in the callers' tests).
  std::int64_t DaysSince(std::string_view what);
  // The claim's steps but the ad offer: the day stored, its pop-up, its tile, the date, the reward.
  void Claim(bool fromAd);
  // The pop-up after `seconds`, then the claim's or the ad claim's closing after vanishTimer.
  platform::Routine PopUpFor(float seconds, int day, bool extra);
  void ShowCalendar();
  void HideTilePopUps();
  void Redraw(int claimedBelow, int readyAt);
};
