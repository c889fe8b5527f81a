// The daily bonus played by a script on set days, and the clock verb's refusals.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "app/RunCricket.h"

namespace {

// The object's block of a dump: its line and the more deeply indented lines under it.
std::string Block(const std::string& out, const std::string& head) {
  // The head goes into the pattern unescaped, so it must hold no regex characters. The blank or
  // line end required after it keeps a head of Day1 from matching Day10.
  const std::regex start("(^|\n)( *)" + head + "[ \n]");
  std::smatch found;
  if (!std::regex_search(out, found, start)) return {};
  const std::size_t indent = found[2].length();
  std::string block;
  // The match may begin with the newline before the head. Adding that group's length moves past it
  // to the line's own indentation; at the very start of the text the group is empty and nothing is
  // added.
  std::size_t at = static_cast<std::size_t>(found.position(0)) + found[1].length();
  while (at < out.size()) {
    const std::size_t end = out.find('\n', at);
    const std::string line = out.substr(at, end == std::string::npos ? std::string::npos : end - at);
    // With the head indented by 2, a line indented by 4 stays in the block and the next one
    // indented by 2 ends it. The head itself is let in because the block is still empty. A blank
    // line gives npos, which exceeds any indent, so it does not end the block.
    if (!block.empty() && line.find_first_not_of(' ') <= indent) break;
    block += line + "\n";
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return block;
}

TEST(DailyBonusScript, TwoSetDaysClaimDayOneThenDayTwo) {
  int code = -1;
  const std::string out = testing_support::RunCricket(
      std::string(CRICKET_SOURCE_DIR) + "/tests/scripts/daily-bonus.script", code, "--seed 1");
  ASSERT_EQ(code, 0) << out;
  const std::string first = Block(out, "Day1  animator");
  EXPECT_NE(first.find("Pack  sprite=\"DailyBonus/GoldPack\""), std::string::npos) << first;
  EXPECT_NE(first.find("Amount  text=\"300\""), std::string::npos) << first;
  EXPECT_NE(out.find("PopupView\n  Ball"), std::string::npos) << "the reward pop-up shows: " << out;
  EXPECT_NE(out.find("ClaimAdButton  button"), std::string::npos) << "the ad claim is offered next: " << out;
  const std::string second = Block(out, "Day2  animator");
  EXPECT_NE(second.find("Pack  sprite=\"DailyBonus/GoldPack\""), std::string::npos) << "the next day offers day 2: " << second;
  // The last calendar in the output is the one to check, as earlier dumps may show the tiles
  // before they were claimed.
  const auto days = out.rfind("Days\n");
  ASSERT_NE(days, std::string::npos) << out;
  const std::string after = out.substr(days);
  for (const char* claimed : {"Day1", "Day2"}) {
    const std::string tile = Block(after, std::string(claimed) + "  animator");
    EXPECT_NE(tile.find("    Tick  sprite"), std::string::npos) << claimed << " is ticked: " << tile;
  }
  EXPECT_EQ(out.find("[warning]"), std::string::npos) << out;
}

TEST(DailyBonusScript, AMalformedClockLineEndsTheScriptWithItsReason) {
  // The first line has the right shape but names a day that does not exist; the others lack the
  // date, the time or both. All must end with the same message.
  for (const char* line : {"clock 2027-02-30 10:00", "clock tomorrow", "clock 2027-01-05", "clock"}) {
    SCOPED_TRACE(line);
    int code = -1;
    const std::string out = testing_support::RunCricketOn(std::string(line) + "\n", code);
    EXPECT_NE(code, 0);
    EXPECT_NE(out.find("clock: expected a local date and time YYYY-MM-DD HH:MM"), std::string::npos) << out;
  }
}

}  // namespace
