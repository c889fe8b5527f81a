#include "multiplayer/RTM_MatchSynchronizer.h"

void RTM_MatchSynchronizer::CallStopFielder(bool) {}

void RTM_MatchSynchronizer::CallFielderHasFielded() {}

void RTM_MatchSynchronizer::CallTakeRunRPC(float) {}

void RTM_MatchSynchronizer::CallTakeAnotherRunRPC(float) {}

void RTM_MatchSynchronizer::CallCancelRunRPC(float) {}
