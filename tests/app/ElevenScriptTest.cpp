#include <gtest/gtest.h>

#include <string>

#include "app/RunCricket.h"

// The editor driven by presses: the strip stepped to a country, the best eleven changed until the
// rules refuse it with the bowlers' message, then fixed and confirmed, the home screen showing it.
TEST(ElevenScript, APlayerBreaksARuleSeesItsMessageAndConfirmsTheFixedEleven) {
  int code = -1;
  const std::string out =
      testing_support::RunCricket(std::string(CRICKET_SOURCE_DIR) + "/tests/scripts/eleven.script", code, "--seed 1");
  ASSERT_EQ(code, 0) << out;
  EXPECT_NE(out.find("BoldName  text=\"India\""), std::string::npos) << out;
  EXPECT_NE(out.find("Counter  text=\"Playing 9/11\""), std::string::npos) << out;
  const auto refused = out.find("Message  text=\"You need atleast 5 bowlers to complete the team.\"");
  ASSERT_NE(refused, std::string::npos) << out;
  EXPECT_NE(out.find("Roles  text=\"BAT 8   BOWL 5   WK 1   C 1\"", refused), std::string::npos) << out;
  const auto home = out.find("Country\n  Flag  sprite=\"RectangularFlags/India\"\n  Name  text=\"India\"", refused);
  EXPECT_NE(home, std::string::npos) << out;
}
