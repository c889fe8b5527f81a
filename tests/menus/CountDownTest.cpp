/*
 * Checks the text that two countdown labels make of a time left, passing fixed durations so that
 * no menu has to be opened.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "menus/CountDownShower.h"
#include "menus/TimeSpanner.h"

namespace {

using namespace std::chrono_literals;

TEST(CountDownLabels, TheEightDayLabelShowsOnlyTheTimeOfDayLeft) {
  // Whole days drop out, so kSpan itself reads as zero, and 5.6 seconds are cut to 05.
  const std::vector<std::pair<std::chrono::system_clock::duration, std::string>> cases = {
      {TimeSpanner::kSpan - 1s, "23:59:59 Left"},
      {TimeSpanner::kSpan, "00:00:00 Left"},
      {3h + 4min + 5s + 600ms, "03:04:05 Left"},
      {0s, "00:00:00 Left"},
      {-(1h + 2min + 3s), "-01:-02:-03 Left"},
  };
  for (const auto& [left, label] : cases) EXPECT_EQ(TimeSpanner::Label(left), label);
}

TEST(CountDownLabels, TheFixedCountdownShowsDaysAndGoesNegativeOnceItHasPassed) {
  // The sign belongs to each field: a day and a second past gives -01 and -01 with plain zeros
  // between.
  EXPECT_EQ(CountDownShower::Label(2 * 24h + 3h + 4min + 5s), "02:03:04:05");
  EXPECT_EQ(CountDownShower::Label(123 * 24h), "123:00:00:00");
  EXPECT_EQ(CountDownShower::Label(-(24h + 1s)), "-01:00:00:-01");
  EXPECT_LT(CountDownShower::Target(), std::chrono::system_clock::now());
}

}  // namespace
