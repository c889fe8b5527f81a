#include <gtest/gtest.h>

#include <string>

#include "app/OverSummary.h"
#include "app/RunCricket.h"

// An over the user bowls through the executable to the computer's batsmen, played live: six
// deliveries make an over summary of the opponent's innings whose balls add up to its score.
TEST(BowlOverScript, SixBowledBallsMakeTheComputersFirstOverWhoseBallsAddUpToItsScore) {
  int code = -1;
  const std::string out = testing_support::RunCricket(
      std::string(CRICKET_SOURCE_DIR) + "/tests/scripts/bowl-over.script", code, "--seed 2");
  ASSERT_EQ(code, 0) << out;
  const testing_support::OverSummary summary = testing_support::ReadOverSummary(out);
  testing_support::ExpectFirstOverAddsUp(summary);
  EXPECT_NE(summary.text.find("BattingSide\n        Name  text=\"NEW ZEALAND\""), std::string::npos)
      << "the computer's side bats: " << summary.text;
}

// The verb's own refusals end the script with a reason.
TEST(BowlOverScript, TheBowlVerbRefusesAnUnknownDeliveryABadPowerAndABallThatNeverComes) {
  struct Case {
    const char* line;
    const char* reason;
  };
  for (const Case c : {Case{"bowl yorker 0.5", "bowl needs: left|straight|right|slow FILL [LIMIT]"},
                       Case{"bowl straight 1.5", "bowl: the power must be a number from 0 to 0.9"},
                       Case{"bowl straight 0.95", "bowl: the power must be a number from 0 to 0.9"},
                       Case{"bowl straight 0.5 -1", "bowl: the limit must be a number of seconds"},
                       Case{"bowl straight 0.5 1", "bowl: the bowling inputs did not open within 1 s"}}) {
    SCOPED_TRACE(c.line);
    int code = -1;
    const std::string out = testing_support::RunCricketOn(std::string(c.line) + "\n", code);
    EXPECT_EQ(code, 1) << out;
    EXPECT_NE(out.find(c.reason), std::string::npos) << out;
  }
}
