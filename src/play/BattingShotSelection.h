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

  void BallIncrementActions();
  void OverIncrementActions();
  void PopulateInitialBattingList();
  // True enables all special shots (the computer bats).
  void LoadAllTheShots_Conditional(bool enableAllSpecialShots);
  // Show or hide both runners' models.
  void EnableBothBatsmen();
  void DisableBothBatsmen();
};
