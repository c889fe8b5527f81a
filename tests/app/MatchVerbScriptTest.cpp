/*
 * Feeds short scripts to the game and judges them by exit code. Refused match lines must give 1
 * and their reason, while the largest overs choice of each mode must reach the line-up screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/RunCricket.h"

// A bad `match` line ends the script with its reason before anything is set up.
TEST(MatchVerbScript, OversOutsideTheModesChoicesAndATeamAgainstItselfAreRefused) {
  // The prefixes stop just before the quoted value, and each case adds the overs as typed: 20.5
  // must come back as "20.5", not rounded or cut to a number.
  const std::string odi = "match: ODI overs must be one of 2, 5, 10, 15, 20, 30, 50; got ";
  const std::string t20 = "match: T20 overs must be one of 2, 5, 10, 15, 20; got ";
  const std::string test = "match: Test overs must be one of 30, 60, 90; got ";
  struct Case {
    std::string line, reason;
  };
  // Some values are refused only for their mode: 50 is an ODI choice but not a T20 one, and 90
  // belongs to Test alone.
  const Case cases[] = {
      {"match T20 India vs Pakistan 0", t20 + "\"0\""},
      {"match T20 India vs Pakistan 90", t20 + "\"90\""},
      {"match T20 India vs Pakistan 50", t20 + "\"50\""},
      {"match ODI India vs Pakistan 7", odi + "\"7\""},
      {"match ODI India vs Pakistan 90", odi + "\"90\""},
      {"match ODI India vs Pakistan 2147483647", odi + "\"2147483647\""},
      {"match Test India vs Pakistan 20", test + "\"20\""},
      {"match T20 India vs New Zealand -20", t20 + "\"-20\""},
      {"match T20 India vs New Zealand 20.5", t20 + "\"20.5\""},
      {"match T20 India vs New Zealand nan", t20 + "\"nan\""},
      {"match T20 India vs New Zealand inf", t20 + "\"inf\""},
      {"match T20 India vs India", "match: a team cannot play itself (\"India\" on both sides)"},
      {"match T20 India vs India 20", "match: a team cannot play itself"},
      {"match T20 India vs Pakistn 20", "match: no team \"Pakistn\""},
  };
  for (const Case& c : cases) {
    int code = -1;
    const std::string out = testing_support::RunCricketOn(c.line + "\nquit\n", code);
    EXPECT_EQ(code, 1) << c.line << "\n" << out;
    EXPECT_NE(out.find("script line 1: " + c.reason), std::string::npos) << c.line << "\n" << out;
  }
}

TEST(MatchVerbScript, TheLongestChoiceOfEachModeSetsUpAMatch) {
  for (const char* line : {"match ODI India vs Pakistan 50", "match T20 India vs Pakistan 20",
                           "match Test India vs Pakistan 90"}) {
    int code = -1;
    // The exit code is the only check here, so the until line is what ties success to the line-up
    // screen.
    const std::string out = testing_support::RunCricketOn(
        std::string(line) + "\nuntil Canvas/LineupScreen active 12\nquit\n", code);
    EXPECT_EQ(code, 0) << line << "\n" << out;
  }
}
