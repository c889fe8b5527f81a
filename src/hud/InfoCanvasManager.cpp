#include "hud/InfoCanvasManager.h"

void InfoCanvasManager::AssignAndActiveInfoLogo(UmpireManager::UmpireSignal, float) {}
