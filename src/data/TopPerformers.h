#pragma once
// Picks a side's three best batsmen or bowlers of an innings into its three slots. Three passes
// fill slots 0, 1 and 2; each starts from a candidate position and walks the whole list, taking
// a player who batted (faced a ball) or bowled (delivered one), who holds no earlier slot and is
// better than the candidate. Ties keep the candidate, so earlier positions win. A pass whose
// start lies beyond the list's end leaves its slot as it was.
//   Batsmen: more runs; equal runs: not out beats out; both out: fewer balls; both not out:
//   fewer balls for slot 0, the candidate stays for slots 1 and 2.
//   Bowlers: more wickets; then fewer runs given; then fewer balls delivered.
#include <array>
#include <memory>

#include "data/PF_Player.h"

class TopPerformers {
 public:
  using Slots = std::array<std::shared_ptr<PF_Player>, 3>;

  // `firstInnings` ranks by the players' first-innings figures.
  static void RankBatsmen(const PlayerList& order, Slots& slots, bool firstInnings);
  static void RankBowlers(const PlayerList& order, Slots& slots, bool firstInnings);
};
