#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "app/RunCricket.h"

// A swipe during the first live delivery of a match plays a stroke of the swipe's direction, and a
// hit launches the struck ball.
TEST(BattingSwipeScript, TheExecutableSwipesDuringADeliveryAndShowsTheChosenStroke) {
  int code = -1;
  const std::string out = testing_support::RunCricket(
      std::string(CRICKET_SOURCE_DIR) + "/tests/scripts/batting-swipe.script", code, "--seed 1");
  ASSERT_EQ(code, 0) << out;
  std::smatch chosen;
  ASSERT_TRUE(std::regex_search(out, chosen, std::regex("Batting  shot ([A-Za-z]+_[0-9]+) (hit|miss)"))) << out;
  // A swipe straight down the screen is a shot of the bucket from 90 to 135 degrees.
  const std::string stroke = chosen[1].str();
  const std::regex straightOrLeg("(StraightDrive|OnDrive|FullTossDrive|SlogUnloft)_[0-9]+");
  EXPECT_TRUE(std::regex_match(stroke, straightOrLeg)) << stroke;
  EXPECT_TRUE(std::regex_search(out, std::regex("Striker  rs_BatsmanIdle runs 0, on strike  animator Base: " + stroke)))
      << "the striker plays it, at his crease\n"
      << out;
  if (chosen[2] != "hit") return;
  EXPECT_NE(out.find("BallAfterHitRoot\n  BallAfterHit\n"), std::string::npos) << "the struck ball is out\n" << out;
  EXPECT_NE(out.find("  BallObject (inactive)"), std::string::npos) << "the delivered ball is gone\n" << out;
}
