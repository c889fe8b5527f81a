#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "presentation/PacedMatch.h"

namespace {

using testing_support::PacedMatch;

// The player is at the first ball soon after the line-up, and a ball let go is followed by the next
// in about eight seconds when nothing is replayed; the measured figures go to the test's output.
TEST(Pace, TheFirstBallComesSoonAndBallsFollowEachOtherBriskly) {
  PacedMatch match(1);
  ASSERT_TRUE(match.PlayToFirstBall()) << match.error;
  ASSERT_TRUE(match.PlayBalls(12)) << match.error;
  std::vector<double> quiet, ballToBall;
  for (const PacedMatch::Gap& gap : match.gaps)
    if (gap.quiet) {
      quiet.push_back(gap.Seconds());
      ballToBall.push_back(gap.BallToBall());
    }
  ASSERT_GE(quiet.size(), 3u) << "too few balls inside an over to measure";
  std::sort(quiet.begin(), quiet.end());
  std::sort(ballToBall.begin(), ballToBall.end());
  const double median = quiet[quiet.size() / 2], medianBallToBall = ballToBall[ballToBall.size() / 2];
  std::printf("pace: line-up to first release %.2f s; ball's end to next release %.2f s, release to release %.2f s "
              "(medians of %zu balls)\n",
              match.firstBallSeconds, median, medianBallToBall, quiet.size());
  // Most of the way to the first ball is the gates' own fades and the introductions' cards.
  EXPECT_LE(match.firstBallSeconds, 27.0);
  EXPECT_LE(median, 6.5);
  EXPECT_LE(medianBallToBall, 9.0);
}

}  // namespace
