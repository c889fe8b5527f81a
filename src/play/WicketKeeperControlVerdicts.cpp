// Placeholder until the runners' interface is in.
#include "play/WicketKeeperControl.h"
void WicketKeeperControl::StumpsCheckEvent() {}
void WicketKeeperControl::WicketsHitEvent() {}
bool WicketKeeperControl::CheckStumpOut() { return false; }
void WicketKeeperControl::ForceStumpOut() {}
bool WicketKeeperControl::CheckRunOut() { return false; }
void WicketKeeperControl::ForceRunOut() {}
void WicketKeeperControl::MP_CheckStumpOut(bool) {}
void WicketKeeperControl::MP_CheckRunOut(bool, int) {}
BatsmanRunnerControl* WicketKeeperControl::RunnerAtKeepersEnd() const { return nullptr; }
