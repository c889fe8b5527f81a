#pragma once
// What a tenth wicket in a five-day match leads to, and the margin when the bowling side wins.
#include <cstdint>
#include <string>

enum class AllOutOutcome : std::int32_t { InningsOver = 0, BowlingSideWins = 1, Tie = 2, Nothing = 3 };
struct AllOutResult {
  AllOutOutcome outcome = AllOutOutcome::InningsOver;
  // " won by an innings and 10 runs", " won by 1 run"; empty unless the bowling side wins.
  std::string margin;
};
