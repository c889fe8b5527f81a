#pragma once
// The batting pair and the shot choice. So far only the pair itself, the innings' batting order
// and the actions the match flow triggers at the end of a ball and an over; those actions belong
// to the batting code and do nothing yet.
#include <memory>
#include <vector>

#include "platform/Component.h"

class BatsmanRunnerControl;
class PF_Player;

class BattingShotSelection : public platform::Component {
 public:
  // The striker's runner.
  BatsmanRunnerControl* brControl = nullptr;
  // The two runners; entry 1 is the non-striker.
  std::vector<BatsmanRunnerControl*> strinkerNonStriker;

  // The bat met the ball on this delivery (on the other phone's report in a multiplayer match).
  bool hitSuccess = false;
  bool mp_hitSuccess = false;
  // Clears the multiplayer shot data (the other phone's hit report).
  void MP_ResetShotParameters() { mp_hitSuccess = false; }
  bool StrikerIsLefty() const;
  bool NonStrikerIsLefty() const;
  // Puts both batsmen back at their creases; the batting positions come with the batting code.
  void ResetBattingPositions() {}
  void BallIncrementActions();
  void OverIncrementActions();
  // The batting side's eleven in order, none used yet.
  std::vector<std::shared_ptr<PF_Player>> remainingBatsmen;
  std::vector<std::shared_ptr<PF_Player>> usedBatsmen;
  void PopulateInitialBattingList();
  // Marks the player used even when he is not among the remaining ones.
  void UseBatsman(const std::shared_ptr<PF_Player>& player);
  void UseNextBatsman();
  // Puts the match's striker (non-striker) on runner 0 (1).
  void AssignStriker();
  void AssignNonStriker();
  // True enables all special shots (the computer bats).
  void LoadAllTheShots_Conditional(bool enableAllSpecialShots);
  // Show or hide both runners' models.
  void EnableBothBatsmen();
  void DisableBothBatsmen();
};
