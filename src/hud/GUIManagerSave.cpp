#include "data/CurrentMatchTeam.h"
#include "data/GameSaveLoadSystem.h"
#include "data/MatchData.h"
#include "hud/GUIManager.h"
#include "match/GameplayScene.h"
#include "match/MatchController.h"
#include "multiplayer/PF_NetworkController.h"
#include "platform/Runtime.h"
#include "presentation/ActionReplayManager.h"

bool GUIManager::KeepsTheSave() const {
  const MatchController* match = MatchController::Get();
  return match && !match->isMatchComplete && ShouldSaveTheMatch && !match->isFakeMultiplayer;
}

void GUIManager::SaveAtFrameEnd() {
  // A save of a complete match must not outlive this call: it would be offered again.
  if (!KeepsTheSave()) {
    CallToSaveTheGame();
    return;
  }
  saveDue_ = true;
}

bool GUIManager::CallToSaveTheGame() {
  saveDue_ = false;
  if (runtime().sceneName() != GameplayScene::kSceneName || PF_NetworkController::MultiplayerMatch()) return false;
  // A replay's state is not the match's: the save on disk stays as it was.
  if (ActionReplayManager::Running()) return false;
  MatchController* match = MatchController::Get();
  // Autoplay passes a gate every over; it saves once, when its block ends.
  if (!match || match->Autoplay) return false;
  // Those yet to bat follow the batting card, which a resumed match rebuilds from this order: it
  // then offers the same next batsman as the card it replaces.
  if (const auto batting = match->BattingTeam())
    batting->WriteSaveBattingOrder(MatchData::BattingCardOrder(batting->Playing11));
  // The new save replaces the old one whole; the old one goes only when there is nothing to keep.
  if (KeepsTheSave()) return GameSaveLoadSystem::SaveGame();
  CallToDeleteTheGame();
  return false;
}
