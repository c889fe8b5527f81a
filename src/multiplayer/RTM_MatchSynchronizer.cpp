#include "multiplayer/RTM_MatchSynchronizer.h"

#include <algorithm>

#include "match/Controller.h"
#include "platform/Log.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingInputManager.h"
#include "play/BattingShotSelection.h"
#include "play/WicketKeeperControl.h"

void RTM_MatchSynchronizer::CallStopFielder(bool) {}

void RTM_MatchSynchronizer::CallFielderHasFielded() {}

void RTM_MatchSynchronizer::CallTakeRunRPC(float) {}

void RTM_MatchSynchronizer::CallTakeAnotherRunRPC(float) {}

void RTM_MatchSynchronizer::CallCancelRunRPC(float) {}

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

void RTM_MatchSynchronizer::RPC_KeeperCollectedOnRun(bool runOut, int runCount) {
  const int runs = std::clamp(runCount, 0, kMaxRemoteRuns);
  if (runs != runCount) platform::Log::Warning("remote run count {} held to {}", runCount, runs);
  WicketKeeperControl* keeper = WicketKeeperControl::Instance();
  if (!keeper) return;
  const BattingShotSelection* pair = Controller::BattingPair();
  const BatsmanRunnerControl* judged = keeper->RunnerAtKeepersEnd();
  if (!judged && pair) judged = pair->brControl;
  if (judged && judged->runCount != runs)
    platform::Log::Warning("the other phone's run count {} differs from this phone's {}", runs, judged->runCount);
  keeper->MP_CheckRunOut(runOut, runs);
}

void RTM_MatchSynchronizer::CallFielderGoToChase(int fielderIndex, bool catchable) {
  fieldersGoToChaseSent.push_back({fielderIndex, catchable});
}
