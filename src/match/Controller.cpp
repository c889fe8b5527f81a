#include "match/Controller.h"

#include "data/CurrentMatchTeam.h"
#include "match/MatchController.h"
#include "platform/SceneObject.h"

void Controller::ChangeBallState(BallState state) {
  ballState = state;
}

void Controller::BolwerSwitchToDefaultSide() {
  isOverTheWicket = true;
}

void Controller::AutoCreateBowlingLineUp() {
  bowlingLineUp.clear();
  const MatchController* match = MatchController::Get();
  const auto side = match ? match->BowlingTeam() : nullptr;
  if (!side || side->Playing11.empty()) return;
  const PlayerList& eleven = side->Playing11;
  const auto pick = [&eleven](std::size_t index) {
    return index < eleven.size() ? eleven[index] : eleven[0];
  };
  for (int i = 0; i < match->totalOvers / 2; ++i) {
    bowlingLineUp.push_back(pick(static_cast<std::size_t>(i) + 2));
    bowlingLineUp.push_back(pick(static_cast<std::size_t>(i) + 1));
  }
}

void Controller::MP_ClearInningData() {
  mp_OtherReady = false;
  mp_PitchPos = glm::vec3(0.0f);
  mp_SI = 0;
  mp_speedFill = 0;
}

void Controller::DisableAllBowlers() {
  for (platform::SceneObject* model : bowlerGameObjects)
    if (model) model->SetActive(false);
}
