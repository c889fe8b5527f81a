/*
 * Ranks a batting or bowling order by match figures, with one generic Rank run under two sets of
 * rules. RankBatsmen and RankBowlers each supply a test for having taken part and a comparison,
 * both reading the figures through Batting or Bowling, which put a default record in place of
 * missing ones.
 */
#include "data/TopPerformers.h"

#include <optional>

namespace {

const CM_BattingStats& Batting(const PF_Player& player, bool firstInnings) {
  // Static, so the reference returned for a player without figures stays valid after the call.
  static const CM_BattingStats none;
  const auto& stats = firstInnings ? player._currentMatchBattingStats_I1 : player._currentMatchBattingStats;
  return stats ? *stats : none;
}

const CM_BowlingStats& Bowling(const PF_Player& player, bool firstInnings) {
  static const CM_BowlingStats none;
  const auto& stats = firstInnings ? player._currentMatchBowlingStats_I1 : player._currentMatchBowlingStats;
  return stats ? *stats : none;
}

bool BatsmanBeats(const CM_BattingStats& c, const CM_BattingStats& h, std::size_t slot) {
  if (c.runScored != h.runScored) return c.runScored > h.runScored;
  // The two differ at this point, so `c` wins exactly when he is the one not out.
  if (c.hasDismissed != h.hasDismissed) return !c.hasDismissed;
  if (c.hasDismissed) return c.BallsFaced < h.BallsFaced;
  return slot == 0 && c.BallsFaced < h.BallsFaced;
}

bool BowlerBeats(const CM_BowlingStats& c, const CM_BowlingStats& h) {
  if (c.wicketsScored != h.wicketsScored) return c.wicketsScored > h.wicketsScored;
  if (c.runsGiven != h.runsGiven) return c.runsGiven < h.runsGiven;
  return c.Ballsdelivered < h.Ballsdelivered;
}

// `took(i)`: the player at i took part; `beats(c, h, slot)`: the player at c ranks above h.
template <class Took, class Beats>
void Rank(const PlayerList& order, TopPerformers::Slots& slots, Took took, Beats beats) {
  std::array<std::optional<std::size_t>, 3> taken;
  auto isTaken = [&](std::size_t position, std::size_t slot) {
    for (std::size_t s = 0; s < slot; ++s)
      if (taken[s] == position) return true;
    return false;
  };
  for (std::size_t slot = 0; slot < 3; ++slot) {
    // The start is the first position no earlier slot holds. At most two are taken by slot 2, so
    // it never goes past 2.
    std::size_t start = 0;
    while (start < 3 && isTaken(start, slot)) ++start;
    if (start >= order.size() || !order[start]) continue;
    // The start holds the slot until someone beats him, and each winner becomes the one to beat.
    // For batsmen with 20, 50 (out) and 50 (not out), slot 0 moves through positions 0, 1 and 2,
    // slot 1 ends at 1 and slot 2 stays at 0.
    std::size_t best = start;
    for (std::size_t i = 0; i < order.size(); ++i)
      if (order[i] && !isTaken(i, slot) && took(*order[i]) && beats(*order[i], *order[best], slot)) best = i;
    taken[slot] = best;
    slots[slot] = order[best];
  }
}

}  // namespace

void TopPerformers::RankBatsmen(const PlayerList& order, Slots& slots, bool firstInnings) {
  Rank(
      order, slots, [&](const PF_Player& p) { return Batting(p, firstInnings).BallsFaced >= 1; },
      [&](const PF_Player& c, const PF_Player& h, std::size_t slot) {
        return BatsmanBeats(Batting(c, firstInnings), Batting(h, firstInnings), slot);
      });
}

void TopPerformers::RankBowlers(const PlayerList& order, Slots& slots, bool firstInnings) {
  Rank(
      order, slots, [&](const PF_Player& p) { return Bowling(p, firstInnings).Ballsdelivered >= 1; },
      [&](const PF_Player& c, const PF_Player& h, std::size_t) {
        return BowlerBeats(Bowling(c, firstInnings), Bowling(h, firstInnings));
      });
}
