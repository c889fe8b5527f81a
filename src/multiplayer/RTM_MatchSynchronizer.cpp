#include "multiplayer/RTM_MatchSynchronizer.h"

void RTM_MatchSynchronizer::CallStopFielder(bool) {}

void RTM_MatchSynchronizer::CallFielderHasFielded() {}

void RTM_MatchSynchronizer::CallFielderGoToChase(int fielderIndex, bool catchable) {
  fieldersGoToChaseSent.push_back({fielderIndex, catchable});
}
