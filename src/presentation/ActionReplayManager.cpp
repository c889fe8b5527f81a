#include "presentation/ActionReplayManager.h"

void ActionReplayManager::Save_RunParameters_Replay() {}

void ActionReplayManager::ReplayMovingBGStart(float) {}
