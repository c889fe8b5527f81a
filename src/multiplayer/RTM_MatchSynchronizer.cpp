#include "multiplayer/RTM_MatchSynchronizer.h"

void RTM_MatchSynchronizer::CallStopFielder(bool) {}

void RTM_MatchSynchronizer::CallFielderHasFielded() {}
