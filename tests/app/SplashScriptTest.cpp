/*
 * Runs the splash script with seed 3 and expects exit code 0, with both the splash and a whole
 * MenuScene line in the output.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/RunCricket.h"

TEST(SplashScript, TheStartUpSceneGivesWayToTheMenusTeamChoice) {
  int code = -1;
  const std::string out = testing_support::RunCricket(std::string(CRICKET_SOURCE_DIR) + "/tests/scripts/splash.script",
                                                      code, "--seed 3");
  EXPECT_EQ(code, 0) << out;
  EXPECT_NE(out.find("Splash\n"), std::string::npos) << out;
  EXPECT_NE(out.find("\nMenuScene\n"), std::string::npos) << out;
}
