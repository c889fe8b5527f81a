#pragma once
// One side in the current match: its score, eleven, batting and bowling orders, top three
// batsmen and bowlers, and in a five-day match the first-innings copies of these and the
// declaration and follow-on flags. The match controller fills and updates it.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "data/MatchTypes.h"
#include "data/PF_Player.h"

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
  MatchResultType Result = MatchResultType::None;

  // Saved-match fields, in declaration order.
  template <class Self, class F>
  static void Fields(Self& self, F& f) {
    f("TeamName", self.TeamName);
    f("TeamShortName", self.TeamShortName);
    f("RunsScored", self.RunsScored);
    f("WicketsLost", self.WicketsLost);
    f("BallsFaced", self.BallsFaced);
    f("Extras", self.Extras);
    f("WicketKeeper", self.WicketKeeper);
    f("Playing11", self.Playing11);
    f("PlayersBattingOrder", self.PlayersBattingOrder);
    f("BowlersList", self.BowlersList);
    f("PlayerBowlingOrder", self.PlayerBowlingOrder);
    f("_TopThreeBatsmen", self._TopThreeBatsmen);
    f("_TopThreeBowlers", self._TopThreeBowlers);
    f("RunsScored_I1", self.RunsScored_I1);
    f("WicketsLost_I1", self.WicketsLost_I1);
    f("BallsFaced_I1", self.BallsFaced_I1);
    f("Extras_I1", self.Extras_I1);
    f("PlayersBattingOrder_I1", self.PlayersBattingOrder_I1);
    f("BowlersList_I1", self.BowlersList_I1);
    f("PlayerBowlingOrder_I1", self.PlayerBowlingOrder_I1);
    f("_TopThreeBatsmen_I1", self._TopThreeBatsmen_I1);
    f("_TopThreeBowlers_I1", self._TopThreeBowlers_I1);
    f("SaveBattingOrderofBattingTeam", self.SaveBattingOrderofBattingTeam);
    f("InningNum", self.InningNum);
    f("Inn1Declare", self.Inn1Declare);
    f("Inn2Declare", self.Inn2Declare);
    f("FollowOn", self.FollowOn);
    f("isBatting", self.isBatting);
    f("hasBatted", self.hasBatted);
    f("RunsRequiredToWin", self.RunsRequiredToWin);
    f("Result", self.Result);
  }
  // The first captain of the eleven, else its first player; nullptr for an empty eleven.
  std::shared_ptr<PF_Player> GetCaptain() const;
  // The first player of the eleven with exactly this name (case counts), or nullptr.
  std::shared_ptr<PF_Player> GetPlayerFromName(std::string_view name) const;
  // SaveBattingOrderofBattingTeam becomes the batting order, then the rest of the eleven (by
  // playerName) in eleven order.
  void WriteSaveBattingOrder();
  // The same with the rest in the order of `listing` (the eleven in another order).
  void WriteSaveBattingOrder(const PlayerList& listing);
};
