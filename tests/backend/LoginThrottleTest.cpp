/*
 * Checks how long a key must wait before its next login attempt, with the time passed in so that
 * no test sleeps. Small sets limits low enough to reach in a few calls. An answer of 0 lets the
 * attempt through, and a positive one is the seconds left.
 */
#include "backend-server/LoginThrottle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Clock = LoginThrottle::Clock;

Clock::time_point At(double seconds) {
  return Clock::time_point(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)));
}

LoginThrottle::Settings Small() {
  LoginThrottle::Settings settings;
  settings.freeAttempts = 2;
  settings.firstDelaySeconds = 1;
  settings.maxDelaySeconds = 4;
  settings.forgetSeconds = 100;
  settings.maxKeys = 2;
  return settings;
}

TEST(LoginThrottle, FreeAttemptsThenADelayThatDoublesUpToItsCap) {
  LoginThrottle throttle(Small());
  struct Step {
    double at;
    double wait;
  };
  // Attempts 1 and 2 are free; then 1, 2, 4 and 4 seconds after the attempt before.
  for (const Step& step : std::vector<Step>{{0, 0}, {0, 0}, {0.5, 0.5}, {1, 0}, {2.5, 0.5}, {3, 0}, {6, 1},
                                            {7, 0}, {11, 0}, {14.5, 0.5}}) {
    SCOPED_TRACE(step.at);
    // At 2.5 the attempt let through at 1 still has 0.5 of its 2 seconds to run. The refused try
    // does not move that end, so 3 succeeds.
    EXPECT_NEAR(throttle.Attempt("ann", At(step.at)), step.wait, 1e-9);
  }
}

TEST(LoginThrottle, SuccessClearsOrUndoesAndIdleKeysAreForgotten) {
  LoginThrottle throttle(Small());
  for (int i = 0; i < 3; ++i) throttle.Attempt("ann", At(0));
  EXPECT_GT(throttle.Attempt("ann", At(0.1)), 0);
  throttle.Clear("ann");
  EXPECT_EQ(throttle.Attempt("ann", At(0.1)), 0);

  for (int i = 0; i < 2; ++i) throttle.Attempt("10.0.0.1", At(0));
  // Gives back one of the two free attempts, so one more passes and the next must wait.
  throttle.Undo("10.0.0.1");
  EXPECT_EQ(throttle.Attempt("10.0.0.1", At(0)), 0);
  EXPECT_GT(throttle.Attempt("10.0.0.1", At(0)), 0);
  EXPECT_EQ(throttle.Attempt("10.0.0.1", At(200)), 0);
}

TEST(LoginThrottle, PastItsCapTheLeastRecentlyTriedKeyGoesThoughRefusedTriesCount) {
  LoginThrottle throttle(Small());
  for (int i = 0; i < 2; ++i) throttle.Attempt("busy", At(0));
  for (int i = 0; i < 2; ++i) throttle.Attempt("quiet", At(0));
  // Refused, "busy" is still the more recently tried.
  EXPECT_GT(throttle.Attempt("busy", At(0.5)), 0);
  // A third key exceeds maxKeys and pushes out "quiet", last tried at 0. Had it been kept, it
  // would still wait 0.4 seconds at 0.6.
  throttle.Attempt("new", At(0.5));
  EXPECT_GT(throttle.Attempt("busy", At(0.6)), 0);
  EXPECT_EQ(throttle.Attempt("quiet", At(0.6)), 0);
}

}  // namespace
