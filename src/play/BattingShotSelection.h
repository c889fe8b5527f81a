#pragma once
// The batting pair and the shot choice. So far only the pair itself and the actions the match
// flow triggers at the end of a ball, an over and at the start of an innings; those actions
// belong to the batting code and do nothing yet.
#include <vector>

#include "platform/Component.h"

class BatsmanRunnerControl;

class BattingShotSelection : public platform::Component {
 public:
  // The striker's runner.
  BatsmanRunnerControl* brControl = nullptr;
  // The two runners; entry 1 is the non-striker.
  std::vector<BatsmanRunnerControl*> strinkerNonStriker;

  // The bat met the ball on this delivery (on the other phone's report in a multiplayer match).
  bool hitSuccess = false;
  bool mp_hitSuccess = false;
  bool StrikerIsLefty() const;
  bool NonStrikerIsLefty() const;
  // Puts both batsmen back at their creases; the batting positions come with the batting code.
  void ResetBattingPositions() {}
  void BallIncrementActions();
  void OverIncrementActions();
  void PopulateInitialBattingList();
  // True enables all special shots (the computer bats).
  void LoadAllTheShots_Conditional(bool enableAllSpecialShots);
  // Show or hide both runners' models.
  void EnableBothBatsmen();
  void DisableBothBatsmen();
};
