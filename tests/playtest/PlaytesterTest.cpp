// A short match played live by the playtest's person at the controls: it reaches its result, its
// scorecards add up, and the person's strokes after a human reaction mostly meet the ball.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/TempFolder.h"
#include "playtest/Playtester.h"

namespace {

TEST(Playtester, ATwoOverMatchPlayedLikeAPersonEndsWithCardsThatAddUp) {
  for (const std::uint64_t seed : {1u, 2u}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    Playtester::Options options;
    options.seed = seed;
    options.overs = 2;
    Playtester tester(options);
    const Playtester::Result result = tester.Play();
    EXPECT_TRUE(result.finished) << result.error;
    EXPECT_TRUE(result.cardProblems.empty()) << result.cardProblems.front();
    const PlaytestTable::Row& pace = result.table[PlaytestTable::Side::PersonVsPace];
    const PlaytestTable::Row& spin = result.table[PlaytestTable::Side::PersonVsSpin];
    const int strokes = pace.strokes + spin.strokes, contacts = pace.contacts + spin.contacts;
    EXPECT_GE(strokes, 6) << "the person bats";
    EXPECT_GE(2 * contacts, strokes) << "a human reaction meets the ball";
    int computerBalls = 0;
    for (const auto side : {PlaytestTable::Side::ComputerVsPace, PlaytestTable::Side::ComputerVsSpin})
      computerBalls += result.table[side].legalBalls;
    EXPECT_GT(computerBalls, 0) << "the person bowls";
    std::ostringstream printed;
    result.table.Print(printed, "short");
    EXPECT_NE(printed.str().find("person v pace"), std::string::npos) << printed.str();
  }
}

// A tap on the walk-back skip once the striker stands idle used to leave his idle trigger latched:
// the next stroke was cut short before it launched the ball and the delivery never ended.
TEST(Playtester, SkippingEveryWalkBackLeavesEveryBallToEnd) {
  Playtester::Options options;
  options.seed = 3;
  options.overs = 2;
  options.stallSeconds = 60;
  options.person.skipShare = 1;
  options.person.minSkipPause = 0;
  Playtester tester(options);
  const Playtester::Result result = tester.Play();
  EXPECT_TRUE(result.finished) << result.error;
  EXPECT_TRUE(result.cardProblems.empty()) << result.cardProblems.front();
}

}  // namespace

// The pictures of a match's moments: each one met is a PNG of the asked screen's size, and those
// every match meets (the panels, and the pause and scorecard the pictures open) are all there.
TEST(Playtester, PicturesEveryMomentAMatchMeetsAtTheScreensSize) {
  // A folder of its own: both builds' suites run this at once.
  testing_support::TempFolder temp;
  const std::filesystem::path folder = temp.Path() / "shots";
  Playtester::Options options;
  options.seed = 1;
  options.overs = 2;
  options.screen = {1280, 720};
  options.shots = folder;
  Playtester tester(options);
  const Playtester::Result result = tester.Play();
  ASSERT_TRUE(result.finished) << result.error;
  if (result.shotsError.find("no OpenGL context") != std::string::npos) GTEST_SKIP() << result.shotsError;
  EXPECT_EQ(result.shotsError, "");
  for (const char* always : {"lineup", "toss", "bowling", "over", "scorecard", "pause", "innings", "result"})
    EXPECT_EQ(std::count(result.shotsMissing.begin(), result.shotsMissing.end(), always), 0) << always;
  int pictures = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream png(entry.path(), std::ios::binary);
    char header[24] = {};
    png.read(header, sizeof header);
    ASSERT_EQ(std::string(header + 1, 3), "PNG") << entry.path();
    const auto big = [&header](int at) {
      return (static_cast<unsigned char>(header[at]) << 24) | (static_cast<unsigned char>(header[at + 1]) << 16) |
             (static_cast<unsigned char>(header[at + 2]) << 8) | static_cast<unsigned char>(header[at + 3]);
    };
    EXPECT_EQ(big(16), 1280u) << entry.path();
    EXPECT_EQ(big(20), 720u) << entry.path();
    ++pictures;
  }
  EXPECT_EQ(pictures + static_cast<int>(result.shotsMissing.size()), 12);
  std::filesystem::remove_all(folder);
}
