/*
 * Runs the seven-day calendar, with one regular claim a day and a further one paid for by a
 * rewarded video. DailyBonusStart compares the date of the last regular claim with today and
 * either offers a day or, when today's claim is made, goes on to DailyBonusExtra for the video
 * offer. Both claims advance the same stored day count but keep separate dates. ArrangeDailyBonus
 * sets the day on offer in `day`, and Claim later records and pays that day, so arranging must
 * come first.
 */
#include "economy/DailyBonusManager.h"

#include <array>

#include "economy/AdsManagerQW.h"
#include "economy/CurrencyManager.h"
#include "economy/DailyBonus.h"
#include "hud/ScreenParts.h"
#include "match/UtilityMethods.h"
#include "menus/GameMenuManager.h"
#include "menus/MainMenuAudioController.h"
#include "platform/LocalClock.h"
#include "platform/Log.h"
#include "platform/MethodTable.h"
#include "platform/PlainPrefs.h"
#include "platform/SceneObject.h"
#include "platform/SecurePrefs.h"

namespace {

using platform::LocalTime;
using platform::PlainPrefs;

constexpr std::array<int, 7> kRewards{300, 500, 750, 1000, 1250, 1500, 1750};
constexpr int kDays = static_cast<int>(kRewards.size());

void PlayGameWithFriendLink() {
  if (GameMenuManager* menu = GameMenuManager::GetSharedInstance()) menu->PlayGameWithFriendLink();
}

}  // namespace

// Days count from 1: day 1 pays 300 and day 7 pays 1750, while 0 or 8 pays nothing.
int DailyBonusManager::DayReward(int day) { return day >= 1 && day <= kDays ? kRewards[day - 1] : 0; }

void DailyBonusManager::OnCreate() {
  ClaimInstance();
  for (platform::SceneObject* hidden : {PopupView, claimAdBtn, AdText, comebackTxt, dailyRewardBtn})
    ScreenParts::Show(hidden, false);
  // The share button holds the place until DailyBonusStart swaps it for the daily reward button.
  ScreenParts::Show(shareBtn, true);
}

void DailyBonusManager::RegisterMethods(platform::MethodTable& table) const {
  table.Add("CheckDailyBonus", &DailyBonusManager::CheckDailyBonus);
}

void DailyBonusManager::CheckDailyBonus() {
  const GameMenuManager* menu = GameMenuManager::GetSharedInstance();
  // The bonus waits until the first top eleven has a team name, so a player who has not yet named
  // a team is not offered it.
  if (menu && !menu->myTopEleven.empty() && menu->myTopEleven.front() && !menu->myTopEleven.front()->teamName.empty())
    DailyBonusStart();
}

void DailyBonusManager::DailyBonusStart() {
  today = platform::LocalClock::CurrentTime().Date();
  if (platform::SecurePrefs::GetInt(kFirstPlay, 0) <= 0) {
    platform::SecurePrefs::SetInt(kFirstPlay, 1);
    // The very first call just leaves the mark; the calendar is offered from the next call on.
    return;
  }
  ScreenParts::Show(dailyRewardBtn, true);
  ScreenParts::Show(shareBtn, false);
  previous = StoredDate(kClaimDate);
  const std::int64_t days = DaysSince("the last claim");
  // With the last claim on 3 March, 5 March gives 2 days: a day was missed and the week restarts
  // at day 1. On 4 March it is 1 day, and a stored count of 3 offers day 4, while a full count of
  // 7 starts a new week.
  if (days >= 2) {
    ResetDailyBonus();
    ArrangeDailyBonus(1);
  } else if (days == 1) {
    int claimed = PlainPrefs::GetInt(kDailyClaim, 0);
    if (claimed > kDays - 1) {
      ResetDailyBonus();
      claimed = 0;
    }
    ArrangeDailyBonus(claimed + 1);
  } else {
    PlayGameWithFriendLink();
    // Set before DailyBonusExtra, whose call to ArrangeDailyBonus would otherwise open the
    // calendar by itself for the video offer.
    todayIsdone = true;
    ScreenParts::Show(claimBtn, false);
    SetDaysStatus();
    DailyBonusExtra();
  }
}

// Positive when `now` is the later date, so the order of the arguments matters to the callers'
// tests.
std::int64_t DailyBonusManager::CompareDates(const LocalTime& old, const LocalTime& now) {
  platform::Log::Message("daily bonus: from {} to {}", old.DateText(), now.DateText());
  return LocalTime::DaysBetween(old, now);
}

void DailyBonusManager::ResetDailyBonus() {
  // Clears just the day count; the dates of the last claims stay, so this does not open a second
  // claim today.
  PlainPrefs::SetInt(kDailyClaim, 0);
  PlainPrefs::Save();
}

void DailyBonusManager::ArrangeDailyBonus(int dailyClaim) {
  // Claim pays whatever day stands here, so this must be set even when the calendar is not opened.
  day = dailyClaim;
  Redraw(dailyClaim - 1, dailyClaim);
  const GameMenuManager* menu = GameMenuManager::GetSharedInstance();
  // The calendar does not open by itself over the team selection screen; the tiles are drawn all
  // the same for when it is opened later.
  const bool choosingTeam = menu && menu->defalutTeamSelectionScreen && menu->defalutTeamSelectionScreen->activeInHierarchy();
  if (!choosingTeam && !todayIsdone) ShowCalendar();
}

// The calendar stands in place of the menu's panels while it is open, as the settings do.
void DailyBonusManager::ShowCalendar() {
  GameMenuManager* menu = GameMenuManager::GetSharedInstance();
  if (menu && DailyBonusMenu) menu->OpenSettingScreen(*DailyBonusMenu);
  else ScreenParts::Show(DailyBonusMenu, true);
}

// Passing 0 as the ready day puts no tile on offer.
void DailyBonusManager::SetDaysStatus() { Redraw(PlainPrefs::GetInt(kDailyClaim, 0), 0); }

void DailyBonusManager::Redraw(int claimedUpTo, int readyAt) {
  for (DailyBonus* tile : _dailyBonuses) {
    if (!tile) continue;
    // The claimed test comes first. Redraw(3, 4) marks days 1 to 3 claimed, day 4 ready and the
    // later ones not ready.
    tile->_claimState = tile->day <= claimedUpTo ? DailyBonus::ClaimState::claimed
                        : tile->day == readyAt   ? DailyBonus::ClaimState::readyToclaim
                                                 : DailyBonus::ClaimState::notReadyToClaim;
    tile->StateUpdate();
  }
}

void DailyBonusManager::DailyBonusExtra() {
  ScreenParts::Show(claimBtn, false);
  ScreenParts::Show(regularTxt, false);
  ScreenParts::Show(claimAdBtn, true);
  ScreenParts::Show(AdText, true);
  today = platform::LocalClock::CurrentTime().Date();
  previous = StoredDate(kAdClaimDate);
  const std::int64_t days = DaysSince("the last ad claim");
  // The video claim for today is made as well, so nothing is left to offer and the text to come
  // back replaces the button. A negative count, from a clock set back, ends here too.
  if (days <= 0) {
    PlayGameWithFriendLink();
    ScreenParts::Show(claimAdBtn, false);
    ScreenParts::Show(AdText, false);
    ScreenParts::Show(comebackTxt, true);
    SetDaysStatus();
    return;
  }
  int claimed = PlainPrefs::GetInt(kDailyClaim, 0);
  // A finished week offers day 1 again, however long ago the last ad claim was: there is no day 8.
  if (claimed > kDays - 1) {
    ResetDailyBonus();
    ArrangeDailyBonus(1);
  } else if (days == 1) {
    ArrangeDailyBonus(claimed + 1);
  } else {
    ArrangeDailyBonus(claimed == 0 ? 2 : claimed + 1);
  }
}

void DailyBonusManager::ClaimBonus() {
  // Guards against a second press on the same day; a stored date later than today is refused as
  // well.
  if (LocalTime::DaysBetween(StoredDate(kClaimDate), today) <= 0) {
    platform::Log::Warning("daily bonus: today's claim is made already");
    return;
  }
  Claim(false);
  // Must follow Claim, because it reads the day count that Claim has just stored. After claiming
  // day 3 for 750 balls, the video offer becomes day 4 for 1000, if today's video claim is still
  // open.
  DailyBonusExtra();
}

// Asks for the video and pays nothing itself; the reward is given by ClaimBonusFromAd.
void DailyBonusManager::ClaimAdButton() {
  if (AdsManagerQW* ads = AdsManagerQW::Instance()) ads->ShowRewardedAd(AdRewardType::dailyRewardClaim);
}

void DailyBonusManager::ClaimBonusFromAd() {
  // Tests the video claim's own date, so the regular claim of the same day does not block it.
  if (LocalTime::DaysBetween(StoredDate(kAdClaimDate), today) <= 0) {
    platform::Log::Warning("daily bonus: today's ad claim is made already");
    return;
  }
  Claim(true);
}

void DailyBonusManager::Claim(bool fromAd) {
  PlainPrefs::SetInt(kDailyClaim, day);
  // The day is passed by value and kept in the routine, so the pop-up still shows the claimed tile
  // after DailyBonusExtra has moved `day` on.
  StartRoutine(fromAd ? ShowPopUpExtra(0.2f, day) : ShowPopUp(0.2f, day));
  // Keeps a tile whose day was left at 0 from being marked when no day has been arranged.
  if (day >= 1 && day <= kDays)
    for (DailyBonus* tile : _dailyBonuses)
      if (tile && tile->day == day) {
        tile->_claimState = DailyBonus::ClaimState::claimed;
        tile->StateUpdate();
      }
  // Storing the date also saves the preferences, which takes in the day count set above. Both come
  // before the balls are added.
  if (fromAd) AwardDailyBonusExtra(today);
  else AwardDailyBonus(today);
  if (const int reward = DayReward(day); reward > 0)
    if (CurrencyManager* wallet = CurrencyManager::GetInstance()) wallet->myWallet.IncreaseBalls(reward);
  if (MainMenuAudioController* audio = MainMenuAudioController::instance()) audio->SuccessSound();
}

void DailyBonusManager::AwardDailyBonus(const LocalTime& date) {
  StoreDate(kClaimDate, date);
  previous = StoredDate(kClaimDate);
}

void DailyBonusManager::AwardDailyBonusExtra(const LocalTime& date) {
  StoreDate(kAdClaimDate, date);
  previous = StoredDate(kAdClaimDate);
}

platform::Routine DailyBonusManager::ShowPopUp(float seconds, int shownDay) { return PopUpFor(seconds, shownDay, false); }

platform::Routine DailyBonusManager::ShowPopUpExtra(float seconds, int shownDay) { return PopUpFor(seconds, shownDay, true); }

// Waits, shows the panel and the claimed day's own pop-up, then closes them after vanishTimer. The
// two endings differ: after a regular claim the calendar stays open for the video offer, after a
// video claim it closes.
platform::Routine DailyBonusManager::PopUpFor(float seconds, int shownDay, bool extra) {
  co_await platform::Wait::Seconds(seconds);
  ScreenParts::Show(PopupView, true);
  for (DailyBonus* tile : _dailyBonuses)
    if (tile && tile->day == shownDay) tile->ShowPopUpView(true);
  co_await platform::Wait::Seconds(vanishTimer);
  if (extra) CloseDailyBonusExtra();
  else CloseDailyBonus();
}

void DailyBonusManager::CloseDailyBonus() {
  ScreenParts::Show(PopupView, false);
  ScreenParts::Show(claimAdBtn, true);
  ScreenParts::Show(AdText, true);
  HideTilePopUps();
  PlayGameWithFriendLink();
}

void DailyBonusManager::CloseDailyBonusExtra() {
  ScreenParts::Show(DailyBonusMenu, false);
  ScreenParts::Show(PopupView, false);
  ScreenParts::Show(claimAdBtn, false);
  ScreenParts::Show(AdText, false);
  // Both claims of the day are now used, so the text to come back takes the place of the video
  // offer.
  ScreenParts::Show(comebackTxt, true);
  HideTilePopUps();
  PlayGameWithFriendLink();
}

void DailyBonusManager::OpenDailyRewardPanel() { ShowCalendar(); }

void DailyBonusManager::CloseDailyRewardPanel() {
  ScreenParts::Show(DailyBonusMenu, false);
  HideTilePopUps();
  PlayGameWithFriendLink();
  UtilityMethods::ShowAdnovaInterstitial_NoVideo(100);
}

void DailyBonusManager::ResetPrevious() {
  // A real date, so the dereference holds, and one long past: the next DailyBonusStart counts far
  // more than 2 days and restarts the week at day 1. The video claim's date is left alone.
  StoreDate(kClaimDate, *LocalTime::From(2000, 2, 4));
  previous = StoredDate(kClaimDate);
}

void DailyBonusManager::HideTilePopUps() {
  for (DailyBonus* tile : _dailyBonuses)
    if (tile) tile->ShowPopUpView(false);
}

LocalTime DailyBonusManager::StoredDate(const DateKeys& keys) {
  const int year = PlainPrefs::GetInt(keys.year, kDefaultYear), month = PlainPrefs::GetInt(keys.month, kDefaultMonth),
            dayOfMonth = PlainPrefs::GetInt(keys.day, kDefaultDay);
  // The three parts are stored separately and can form an impossible date, such as 30 February,
  // which From refuses.
  if (const auto date = LocalTime::From(year, month, dayOfMonth)) return *date;
  platform::Log::Warning("daily bonus: the date {}-{}-{} stored under {}, {} and {} is not a date of the calendar; it "
                         "reads as {}-{:02}-{:02}",
                         year, month, dayOfMonth, keys.year, keys.month, keys.day, kDefaultYear, kDefaultMonth, kDefaultDay);
  // Dereferenced without a test, so the default constants must themselves form a real date.
  return *LocalTime::From(kDefaultYear, kDefaultMonth, kDefaultDay);
}

void DailyBonusManager::StoreDate(const DateKeys& keys, const LocalTime& date) {
  PlainPrefs::SetInt(keys.day, date.day());
  PlainPrefs::SetInt(keys.month, date.month());
  PlainPrefs::SetInt(keys.year, date.year());
  // One save after the three parts, so they are not saved one by one.
  PlainPrefs::Save();
}

std::int64_t DailyBonusManager::DaysSince(std::string_view what) {
  const std::int64_t days = CompareDates(previous, today);
  // The negative count is returned unchanged, and callers treat anything up to 0 as today. A claim
  // dated 10 March seen on 8 March gives -2, so setting the clock back does not open a new claim.
  if (days < 0)
    platform::Log::Warning("daily bonus: {} is dated {}, after today {} (was the clock set back?); it counts as made today",
                           what, previous.DateText(), today.DateText());
  return days;
}
