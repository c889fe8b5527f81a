#include "multiplayer/RTM_MatchSynchronizer.h"

#include "play/BattingInputManager.h"
#include "play/WicketKeeperControl.h"

void RTM_MatchSynchronizer::CallStopFielder(bool) {}

void RTM_MatchSynchronizer::CallFielderHasFielded() {}

void RTM_MatchSynchronizer::CallTakeRunRPC(float) {}

void RTM_MatchSynchronizer::CallTakeAnotherRunRPC(float) {}

void RTM_MatchSynchronizer::CallCancelRunRPC(float) {}

void RTM_MatchSynchronizer::CallKeeperCollectedOnStump(bool stumpOut) {
  keeperMessagesSent.push_back({KeeperMessage::Kind::StumpVerdict, stumpOut, 0});
}

void RTM_MatchSynchronizer::CallKeeperCollectedOnRun(bool runOut, int runCount) {
  keeperMessagesSent.push_back({KeeperMessage::Kind::RunVerdict, runOut, runCount});
}

void RTM_MatchSynchronizer::CallKeeperVerdictRequest(bool runOut) {
  keeperMessagesSent.push_back(
      {runOut ? KeeperMessage::Kind::RunVerdictRequest : KeeperMessage::Kind::StumpVerdictRequest, false, 0});
}

namespace {
using RunType = BattingInputManager::MPRunType;

void RunInput(RunType type, float sinceLaunch) {
  if (BattingInputManager* input = BattingInputManager::Instance()) input->MP_RunInput(type, sinceLaunch);
}
}  // namespace

void RTM_MatchSynchronizer::RPC_TakeRun(float sinceLaunch) {
  RunInput(RunType::takeFirst, sinceLaunch);
}

void RTM_MatchSynchronizer::RPC_TakeAnotherRun(float sinceLaunch) {
  RunInput(RunType::takeAnother, sinceLaunch);
}

void RTM_MatchSynchronizer::RPC_CancelRun(float sinceLaunch) {
  RunInput(RunType::cancel, sinceLaunch);
}

void RTM_MatchSynchronizer::RPC_KeeperCollectedOnStump(bool stumpOut) {
  if (WicketKeeperControl* keeper = WicketKeeperControl::Instance()) keeper->MP_CheckStumpOut(stumpOut);
}

void RTM_MatchSynchronizer::RPC_KeeperCollectedOnRun(bool runOut, int runCount) {
  if (WicketKeeperControl* keeper = WicketKeeperControl::Instance()) keeper->MP_CheckRunOut(runOut, runCount);
}

void RTM_MatchSynchronizer::RPC_KeeperVerdictRequest(bool runOut) {
  if (WicketKeeperControl* keeper = WicketKeeperControl::Instance()) keeper->MP_ResendVerdict(runOut);
}

void RTM_MatchSynchronizer::CallFielderGoToChase(int fielderIndex, bool catchable) {
  fieldersGoToChaseSent.push_back({fielderIndex, catchable});
}
