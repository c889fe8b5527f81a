#include "play/BattingInputManager.h"

void BattingInputManager::ClearBattingToggles() {}
