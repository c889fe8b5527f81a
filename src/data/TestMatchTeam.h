#pragma once
// A side's innings figures and lists in the shape of a five-day innings. A record only: nothing in
// the game creates one.
#include <array>
#include <memory>
#include <string>

#include "data/PF_Player.h"

class TestMatchTeam {
 public:
  std::string TeamName;
  std::string TeamShortName;
  int RunsScored;
  int WicketsLost;
  int BallsFaced;
  int Extras;
  PlayerList Playing11;
  PlayerList PlayersBattingOrder;
  PlayerList BowlersList;
  PlayerList PlayerBowlingOrder;
  std::array<std::shared_ptr<PF_Player>, 3> _TopThreeBatsmen;
  std::array<std::shared_ptr<PF_Player>, 3> _TopThreeBowlers;
};
