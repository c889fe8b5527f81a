#include "play/BattingInputManager.h"

#include "platform/Runtime.h"

void BattingInputManager::OnFrame() {
  if (ShotPlayed) ShotPlayedTimer += runtime().deltaTime();
}

void BattingInputManager::ClearBattingToggles() {}

void BattingInputManager::AIShotPlay(bool) {
  ++aiShotsAsked;
}

void BattingInputManager::ResetBallTimers() {
  ShotPlayed = false;
  ShotPlayedTimer = 0;
  runTakenTimer.clear();
  runCancelTimer.clear();
  getBackToCreaseTimer_BIPM.clear();
}
