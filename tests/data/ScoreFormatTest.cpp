/*
 * Pins the exact text the scoreboard figures turn into: overs from balls, rounded and general
 * decimals, and rates with their zero-divisor case. Each test runs inputs against literal strings,
 * so a change of rounding or precision shows up as a changed digit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ScoreFormat.h"

namespace {

TEST(ScoreFormat, OversAreWholeOversThenBalls) {
  // Six balls make an over, so 74 balls are 12 overs and 2 balls, "12.2"; the digit after the
  // point never passes 5.
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "0.0"}, {5, "0.5"}, {6, "1.0"}, {74, "12.2"}, {300, "50.0"}};
  for (const auto& [balls, text] : cases) EXPECT_EQ(ScoreFormat::Overs(balls), text) << balls;
}

TEST(ScoreFormat, RoundedGoesToTwoDecimalsWithMidpointsToEven) {
  // Trailing zeros are dropped, and -0.001f rounds to zero without keeping its minus sign.
  const std::vector<std::pair<float, std::string>> cases = {
      {7.125f, "7.12"},                    // a true midpoint goes down to the even neighbour
      {7.375f, "7.38"},                    // and up when that is the even one
      {0.125f, "0.12"}, {7.135f, "7.14"},  // 7.135f lies just above the midpoint
      {2.675f, "2.67"},                    // and 2.675f just below it
      {7.2f, "7.2"},    {6.0f, "6"},      {100.0f / 45.0f * 6.0f, "13.33"}, {6.6666665f, "6.67"}, {0.0f, "0"},
      {-0.001f, "0"},   {-1.5f, "-1.5"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(ScoreFormat::Rounded(value), text) << value;
}

TEST(ScoreFormat, GeneralHasAtMostSevenSignificantDigits) {
  // Eight digits do not fit into seven, so 12345678 is rounded and takes an exponent.
  const std::vector<std::pair<float, std::string>> cases = {
      {20.0f / 30.0f * 100.0f, "66.66667"},
      {36.0f / 42.0f * 6.0f, "5.142857"},
      {252.0f / 50.0f, "5.04"},
      {150.0f, "150"},
      {7.5f, "7.5"},
      {0.0f, "0"},
      {1234567.0f, "1234567"},
      {12345678.0f, "1.234568e+07"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(ScoreFormat::General(value), text) << value;
}

TEST(ScoreFormat, RatesComputeInSinglePrecisionAndShowADashForAZeroDivisor) {
  // 57 / 48 * 6 is exactly 7.125, a midpoint, so it ends on the even "7.12".
  EXPECT_EQ(ScoreFormat::RoundedRate(57, 48, 6.0f), "7.12");
  EXPECT_EQ(ScoreFormat::RoundedRate(75, 60, 6.0f), "7.5");
  EXPECT_EQ(ScoreFormat::GeneralRate(20, 30, 100.0f), "66.66667");
  EXPECT_EQ(ScoreFormat::GeneralRate(36, 42, 6.0f), "5.142857");
  EXPECT_EQ(ScoreFormat::RoundedRate(10, 0, 6.0f), "-");
  EXPECT_EQ(ScoreFormat::GeneralRate(0, 0, 100.0f), "-");
  EXPECT_EQ(ScoreFormat::Whole(-12), "-12");
}

}  // namespace
