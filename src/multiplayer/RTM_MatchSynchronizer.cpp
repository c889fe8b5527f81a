#include "multiplayer/RTM_MatchSynchronizer.h"

void RTM_MatchSynchronizer::CallStopFielder(bool) {}
