// Flag sprites come only from the roster's team names: any other name, however it is spelt,
// gets the blank flag and a warning.
#include <gtest/gtest.h>

#include <string>

#include "RosterFixture.h"
#include "data/TeamFlags.h"
#include "platform/Log.h"

namespace {

using testing_support::RosterFixture;
using testing_support::TeamsTable;

TEST(TeamFlags, RosterTeamsGetTheirFlagsAndOtherNamesTheBlankOneWithAWarning) {
  RosterFixture fixture{TeamsTable({{{"Player Name", "A One"}, {"Team Name", "Red"}},
                                    {{"Player Name", "B One"}, {"Team Name", "Blue Sky"}}})};
  EXPECT_EQ(TeamFlags::Rectangular("Red"), "RectangularFlags/Red");
  EXPECT_EQ(TeamFlags::Square("Blue Sky"), "Flags/Blue Sky");

  const std::string names[] = {"red", "Red ", "../Red", "Red/../../x", "Green", std::string("Red\0", 4)};
  for (const std::string& name : names) {
    platform::LogCapture log;
    EXPECT_EQ(TeamFlags::Rectangular(name), "") << name;
    EXPECT_EQ(TeamFlags::Square(name), "") << name;
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "roster does not have")) << name;
  }

  platform::LogCapture log;
  EXPECT_EQ(TeamFlags::Rectangular(""), "");
  EXPECT_TRUE(log.Lines().empty()) << "no team yet is not a fault";
}

}  // namespace
