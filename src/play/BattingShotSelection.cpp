#include "play/BattingShotSelection.h"

#include "platform/SceneObject.h"
#include "play/BatsmanRunnerControl.h"

void BattingShotSelection::BallIncrementActions() {}

void BattingShotSelection::OverIncrementActions() {}

void BattingShotSelection::PopulateInitialBattingList() {}

void BattingShotSelection::LoadAllTheShots_Conditional(bool) {}

void BattingShotSelection::EnableBothBatsmen() {
  for (BatsmanRunnerControl* runner : strinkerNonStriker)
    if (runner) runner->object().SetActive(true);
}

void BattingShotSelection::DisableBothBatsmen() {
  for (BatsmanRunnerControl* runner : strinkerNonStriker)
    if (runner) runner->object().SetActive(false);
}
