/*
 * Feeds short scripts to the game and judges them by exit code and output. The first test covers
 * the tutorial verb's argument check, the second plays from the toss to one bowled ball with the
 * tutorial on.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/RunCricket.h"

TEST(TutorialVerbScript, OnlyOnOrOffIsAccepted) {
  // No argument, an unknown word, one word too many and the wrong case: the match is exact and
  // case-sensitive.
  for (const std::string line : {"tutorial", "tutorial maybe", "tutorial on off", "tutorial OFF"}) {
    int code = -1;
    const std::string out = testing_support::RunCricketOn(line + "\nquit\n", code);
    EXPECT_EQ(code, 1) << line << "\n" << out;
    EXPECT_NE(out.find("script line 1: tutorial needs: on|off"), std::string::npos) << line << "\n" << out;
  }
}

// With the tutorial on, the first ball bowled goes through its overlays as the bowl verb taps the
// delivery and the power, and the bowling tutorial ends switched off.
TEST(TutorialVerbScript, TheBowlVerbWalksTheFirstBallThroughTheBowlingTutorial) {
  int code = -1;
  // The script can only go on to bowl if calling heads brings up the bat-or-bowl panel, so the
  // seed is fixed to keep the run repeatable.
  const std::string out = testing_support::RunCricketOn(
      "tutorial on\n"
      "match T20 India vs New Zealand\n"
      "until Canvas/LineupScreen active 12\n"
      "click Canvas/LineupScreen/ContinueButton\n"
      "until Canvas/Gates/TossPanel active 10\n"
      "click Canvas/Gates/TossPanel/Selection/HeadsButton\n"
      "until Canvas/Gates/BatBowlPanel active 5\n"
      "click Canvas/Gates/BatBowlPanel/Selection/BowlButton\n"
      "click Canvas/BowlerSelectionPanel/BowlingTeamCard/BowlingEntries/Row0\n"
      "click Canvas/BowlerSelectionPanel/SelectionControls/ConfirmButton\n"
      "until Canvas/BatsmanSelectionPanel/ConfirmButton active 10\n"
      "click Canvas/BatsmanSelectionPanel/ConfirmButton\n"
      "until Canvas/HUD active 30\n"
      "until Canvas/Tutorial/tm_Bowling_PlaceBall active 60\n"
      "bowl straight 0.5 5\n"
      "until Canvas/Tutorial/tm_Bowling_SelectSpeed inactive 1\n"
      "until Canvas/HUD/TutorialSwitches/BowlingSwitch/OffText active 1\n"
      "quit\n",
      code, "--seed 1");
  EXPECT_EQ(code, 0) << out;
}
