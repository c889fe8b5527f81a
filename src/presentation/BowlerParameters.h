#pragma once
// The replay record of a ball's bowler and the side he bowled from.
#include <memory>

class PF_Player;

struct BowlerParameters {
  std::shared_ptr<PF_Player> currentBowler;
  bool isOverTheWicket = true;
};
