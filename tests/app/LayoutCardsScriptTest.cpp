#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/RunCricket.h"

namespace {

int LinesSaying(const std::string& text, const std::string& line) {
  int count = 0;
  for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
    if ((at == 0 || text[at - 1] == '\n') && (at + line.size() == text.size() || text[at + line.size()] == '\n' ||
                                              text[at + line.size()] == ' '))
      ++count;
  return count;
}

std::string Read(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// The cards' scripts run with seed 1 as every layout script does, where the user wins the toss;
// the one-day script goes the other way with seed 3, and the computer's decision is checked too.
TEST(LayoutCardsScripts, TheOneDayCardsAreLaidOutWhenTheComputerWinsTheToss) {
  const std::string script = std::string(CRICKET_SOURCE_DIR) + "/tests/scripts/layout-cards-odi.script";
  int code = -1;
  const std::string out = testing_support::RunCricket(script, code, "--seed 3");
  EXPECT_EQ(code, 0) << out;
  EXPECT_NE(out.find("HAVE WON THE TOSS AND ELECTED TO"), std::string::npos) << out;
  const int checks = LinesSaying(Read(script), "layout-check");
  EXPECT_GT(checks, 10);
  EXPECT_EQ(LinesSaying(out, "layout-check: ok"), checks) << out;
}
