#include "play/BattingShotSelection.h"

#include <algorithm>

#include "data/CurrentMatchTeam.h"
#include "data/PF_Player.h"
#include "match/MatchController.h"
#include "platform/MethodTable.h"
#include "platform/SceneObject.h"
#include "play/BatsmanCharacteristics.h"
#include "play/BatsmanRunnerControl.h"

void BattingShotSelection::OnStart() {
  battingShots_Original = battingShots;
  LoadAllDefenseInformation();
  SeperateValidLoftedUnloftedShots();
}

void BattingShotSelection::RegisterMethods(platform::MethodTable& table) const {
  table.Add("GoToIdleAfterShotPlayed", &BattingShotSelection::GoToIdleAfterShotPlayed);
}

void BattingShotSelection::BallIncrementActions() {}

void BattingShotSelection::OverIncrementActions() {}

void BattingShotSelection::PopulateInitialBattingList() {
  const MatchController* match = MatchController::Get();
  const auto batting = match ? match->BattingTeam() : nullptr;
  remainingBatsmen = batting ? batting->Playing11 : std::vector<std::shared_ptr<PF_Player>>{};
  usedBatsmen.clear();
}

void BattingShotSelection::UseBatsman(const std::shared_ptr<PF_Player>& player) {
  usedBatsmen.push_back(player);
  std::erase(remainingBatsmen, player);
}

void BattingShotSelection::UseNextBatsman() {
  if (remainingBatsmen.empty()) return;
  usedBatsmen.push_back(remainingBatsmen.front());
  remainingBatsmen.erase(remainingBatsmen.begin());
}

namespace {
void LoadRunner(const std::vector<BatsmanRunnerControl*>& runners, std::size_t index,
                const std::shared_ptr<PF_Player>& player) {
  BatsmanRunnerControl* runner = index < runners.size() ? runners[index] : nullptr;
  if (runner && runner->batsmanCharacteristics) runner->batsmanCharacteristics->OverLoadBatsmanData(player);
}
}  // namespace

void BattingShotSelection::AssignStriker() {
  if (const MatchController* match = MatchController::Get()) LoadRunner(strinkerNonStriker, 0, match->striker);
}

void BattingShotSelection::AssignNonStriker() {
  if (const MatchController* match = MatchController::Get())
    LoadRunner(strinkerNonStriker, 1, match->nonStriker);
}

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
