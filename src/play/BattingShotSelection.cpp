#include "play/BattingShotSelection.h"

#include "data/PF_Player.h"
#include "platform/SceneObject.h"
#include "play/BatsmanCharacteristics.h"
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

namespace {
bool Lefty(const BatsmanRunnerControl* runner) {
  const BatsmanCharacteristics* skills = runner ? runner->batsmanCharacteristics : nullptr;
  return skills && skills->batsmanPlayerData &&
         skills->batsmanPlayerData->playerBattingData.batsmanType == PF_PlayerBattingData::BatsmanType::LHB;
}
}  // namespace

bool BattingShotSelection::StrikerIsLefty() const {
  return Lefty(brControl);
}

bool BattingShotSelection::NonStrikerIsLefty() const {
  return strinkerNonStriker.size() > 1 && Lefty(strinkerNonStriker[1]);
}
