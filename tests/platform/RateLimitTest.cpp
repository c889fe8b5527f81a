#include <gtest/gtest.h>

#include "platform/RateLimit.h"

using platform::RateLimit;

TEST(RateLimit, ABurstThenTheRefillRateWithNoSavingUpBeyondTheBurst) {
  RateLimit limit(2, 3);
  struct Step {
    double at;
    bool taken;
  };
  const Step steps[] = {
      {0, true}, {0, true}, {0, true}, {0, false},  // the burst
      {0.4, false}, {0.5, true}, {0.5, false},      // two a second
      {100, true}, {100, true}, {100, true}, {100, false},  // a long pause gives one burst, no more
      {99, false},  // a clock read out of order adds nothing
  };
  for (const Step& s : steps) EXPECT_EQ(limit.Take(s.at), s.taken) << "at " << s.at;
}
