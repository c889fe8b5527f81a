#pragma once
// One side in the current match: its score, eleven, batting and bowling orders, top three
// batsmen and bowlers, and in a five-day match the first-innings copies of these and the
// declaration and follow-on flags. The match controller fills and updates it.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "data/PF_Player.h"
#include "match/MatchController.h"

class CurrentMatchTeam {
 public:
  using TopThree = std::array<std::shared_ptr<PF_Player>, 3>;

  std::string TeamName;
  std::string TeamShortName;
  int RunsScored = 0;
  int WicketsLost = 0;
  int BallsFaced = 0;
  int Extras = 0;
  std::shared_ptr<PF_Player> WicketKeeper;
  PlayerList Playing11;
  PlayerList PlayersBattingOrder;
  PlayerList BowlersList;
  PlayerList PlayerBowlingOrder;
  TopThree _TopThreeBatsmen;
  TopThree _TopThreeBowlers;
  int RunsScored_I1 = 0;
  int WicketsLost_I1 = 0;
  int BallsFaced_I1 = 0;
  int Extras_I1 = 0;
  PlayerList PlayersBattingOrder_I1;
  PlayerList BowlersList_I1;
  PlayerList PlayerBowlingOrder_I1;
  TopThree _TopThreeBatsmen_I1;
  TopThree _TopThreeBowlers_I1;
  // The full batting order written just before a match is saved.
  PlayerList SaveBattingOrderofBattingTeam;
  int InningNum = 1;
  bool Inn1Declare = false;
  bool Inn2Declare = false;
  bool FollowOn = false;
  bool isBatting = false;
  bool hasBatted = false;
  int RunsRequiredToWin = 0;
  MatchController::MatchResultType Result = MatchController::MatchResultType::None;

  // The first captain of the eleven, else its first player; nullptr for an empty eleven.
  std::shared_ptr<PF_Player> GetCaptain() const;
  // The first player of the eleven with exactly this name (case counts), or nullptr.
  std::shared_ptr<PF_Player> GetPlayerFromName(std::string_view name) const;
  // SaveBattingOrderofBattingTeam becomes the batting order, then the rest of the eleven (by
  // playerName) in eleven order.
  void WriteSaveBattingOrder();
};
