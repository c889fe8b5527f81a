#include "play/BattingInputManager.h"

void BattingInputManager::ClearBattingToggles() {}

void BattingInputManager::AIShotPlay(bool) {
  ++aiShotsAsked;
}
