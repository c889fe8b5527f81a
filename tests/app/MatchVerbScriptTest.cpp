#include <gtest/gtest.h>

#include <string>

#include "app/RunCricket.h"

// A bad `match` line ends the script with its reason before anything is set up.
TEST(MatchVerbScript, OversOutsideTheMenusChoicesAndATeamAgainstItselfAreRefused) {
  const std::string overs = "match: overs must be one of 2, 5, 10, 15, 20, 30, 50, 60, 90; got ";
  struct Case {
    std::string line, reason;
  };
  const Case cases[] = {
      {"match T20 India vs Pakistan 0", overs + "\"0\""},
      {"match ODI India vs Pakistan 7", overs + "\"7\""},
      {"match ODI India vs Pakistan 91", overs + "\"91\""},
      {"match ODI India vs Pakistan 2147483647", overs + "\"2147483647\""},
      {"match T20 India vs New Zealand -20", overs + "\"-20\""},
      {"match T20 India vs New Zealand 20.5", overs + "\"20.5\""},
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

TEST(MatchVerbScript, TheLongestChoiceSetsUpAMatch) {
  int code = -1;
  const std::string out = testing_support::RunCricketOn(
      "match ODI India vs Pakistan 90\nuntil Canvas/LineupScreen active 12\nquit\n", code);
  EXPECT_EQ(code, 0) << out;
}
