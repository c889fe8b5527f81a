#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/RunCricket.h"

namespace {

struct CardsScript {
  const char* file;
  const char* seed;
};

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

// Each script reaches the line-up, the toss, the gates, the selection panels, the scorecards, the
// over summary and the players' cards of one kind of match, and every check it makes on the way
// finds the screen laid out, at both window sizes.
TEST(LayoutCardsScripts, EveryCardAndGateOfEachKindOfMatchIsLaidOut) {
  for (const CardsScript& run : {CardsScript{"layout-cards-t20.script", "--seed 1"},
                                 CardsScript{"layout-cards-odi.script", "--seed 3"},
                                 CardsScript{"layout-cards-test.script", "--seed 1"}}) {
    SCOPED_TRACE(run.file);
    const std::string script = std::string(CRICKET_SOURCE_DIR) + "/tests/scripts/" + run.file;
    int code = -1;
    const std::string out = testing_support::RunCricket(script, code, run.seed);
    EXPECT_EQ(code, 0) << out;
    const int checks = LinesSaying(Read(script), "layout-check");
    EXPECT_GT(checks, 10);
    EXPECT_EQ(LinesSaying(out, "layout-check: ok"), checks) << out;
  }
}
