// A short match played live by the playtest's person at the controls: it reaches its result, its
// scorecards add up, and the person's strokes after a human reaction mostly meet the ball.
#include <gtest/gtest.h>

#include <sstream>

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
