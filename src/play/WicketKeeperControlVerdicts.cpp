// The keeper's stumping and run-out judgements, and the verdicts of the other phone.
#include <algorithm>

#include "data/CM_BattingStats.h"
#include "data/CurrentMatchTeam.h"
#include "data/PF_Player.h"
#include "hud/GUIMenuBlockers.h"
#include "match/Controller.h"
#include "match/MatchController.h"
#include "match/MatchEvents.h"
#include "match/PerBallData.h"
#include "multiplayer/PF_NetworkController.h"
#include "multiplayer/RTM_MatchSynchronizer.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/animation/Animator.h"
#include "play/BatsmanCharacteristics.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingInputManager.h"
#include "play/BattingShotSelection.h"
#include "play/WicketKeeperControl.h"
#include "presentation/ActionReplayManager.h"
#include "presentation/ReplayCameraManager.h"

namespace {

using Wicket = MatchController::WicketType;
using State = BatsmanRunnerControl::RunnerState;

// The two stumping limits and the run-out limit are compared with BeyondCrease in position units.
// StrikerStumpable tests with <=, so a striker exactly 0.4 beyond is still in. At 0.9 beyond he
// can be stumped when standing, but not while the BackToCrease animation plays, where the limit is
// 1.423.
constexpr float kStumpedBeyondCrease = 0.4f;
constexpr float kStumpedBeyondCreaseSteppingBack = 1.423f;
constexpr float kRunOutBeyondCrease = 1.2f;

PerBallData* CurrentBall() {
  MatchController* match = MatchController::Get();
  return match ? match->CurrentBallDataStats.get() : nullptr;
}

// Index 0 is the striker and 1 his partner. A missing pair, a short list or an empty slot gives
// nullptr, so callers test the result before using it.
BatsmanRunnerControl* Runner(std::size_t index) {
  const BattingShotSelection* pair = Controller::BattingPair();
  return pair && index < pair->strinkerNonStriker.size() ? pair->strinkerNonStriker[index] : nullptr;
}

std::shared_ptr<PF_Player> PlayerOf(const BatsmanRunnerControl& runner) {
  return runner.batsmanCharacteristics ? runner.batsmanCharacteristics->batsmanPlayerData : nullptr;
}

// How far he stands beyond his crease, towards the bowler; 0 without crease points.
float BeyondCrease(const BatsmanRunnerControl& runner) {
  // A distance of 0 exceeds none of the limits, so a runner without this crease point can't be
  // given out on distance.
  if (!runner.batsmanRightCreasePoint) return 0;
  return runner.object().position().z - runner.batsmanRightCreasePoint->position().z;
}

bool SteppingBack(const BatsmanRunnerControl& runner) {
  const platform::Animator* animator = runner.animator;
  return animator && animator->IsInState("BackToCrease");
}

// The comparison is exact, without tolerance: a target a hair off the crease point doesn't count
// as that point.
bool SameSpot(const platform::SceneObject* point, glm::vec3 at) {
  return point && point->position() == at;
}

bool Replaying() {
  return ActionReplayManager::Running();
}

// Single player, the batting phone of a two-phone match, and every phone during a replay.
bool JudgingPhone() {
  return !PF_NetworkController::MultiplayerBowling() || Replaying();
}

bool MultiplayerBatting() {
  const PF_NetworkController* network = PF_NetworkController::Instance();
  return network && network->IsMultiplayerAndBatting();
}

bool ReplayCameraShowing() {
  const ReplayCameraManager* views = ReplayCameraManager::instance();
  return views && views->replayCamera && views->replayCamera->activeSelf();
}

void ShowWait(bool show) {
  if (GUIMenuBlockers* gates = GUIMenuBlockers::Instance()) gates->SwitchMultiplayerWait(show);
}

void RunsStand(int runs) {
  const MatchController* match = MatchController::Get();
  // firstRuns rests on the striker's runScored being 0 at this moment, whatever the runs argument
  // is. Without a striker or his stats it is false.
  const bool firstRuns = match && match->striker && match->striker->_currentMatchBattingStats &&
                         match->striker->_currentMatchBattingStats->runScored == 0;
  MatchEvents::Publish(match_events::RunsStood{runs, firstRuns});
}

void SaveRunningForReplay() {
  ActionReplayManager* replay = ActionReplayManager::instance();
  // Save_RunParameters_Replay appends to its lists, so a save during the replayed pass would add
  // the same presses a second time.
  if (replay && replay->isReplaysEnabled && !Replaying()) replay->Save_RunParameters_Replay();
}

}  // namespace

// Finds which batsman a broken wicket at the keeper's end concerns. When the striker has tried a
// run and his target is one of the bowler's-end crease points, the partner is the one coming this
// way. In other cases it is the striker, including when he has turned back.
BatsmanRunnerControl* WicketKeeperControl::RunnerAtKeepersEnd() const {
  BatsmanRunnerControl* striker = Runner(0);
  if (!striker) return nullptr;
  const bool toBowlersEnd = SameSpot(striker->bowlerLeftCreasePoint, striker->targetPos) ||
                            SameSpot(striker->bowlerRightCreasePoint, striker->targetPos);
  if (toBowlersEnd && striker->triedToTakeRun) return Runner(1);
  return striker;
}

// Changes nothing, so the bowling phone can also call it just to compare its own view with the
// received verdict. A missing striker, ball record, match or bowler means not stumpable.
bool WicketKeeperControl::StrikerStumpable() const {
  const BatsmanRunnerControl* striker = Runner(0);
  const PerBallData* current = CurrentBall();
  const MatchController* match = MatchController::Get();
  if (!striker || !current || !match || !match->bowler) return false;
  const float limit = SteppingBack(*striker) ? kStumpedBeyondCreaseSteppingBack : kStumpedBeyondCrease;
  if (BeyondCrease(*striker) <= limit) return false;
  // Once a run has been tried the matter belongs to the run-out check. A ball that already has a
  // wicket, a free hit and a no-ball give no stumping either.
  if (striker->triedToTakeRun || current->wicket != Wicket::None || current->isFreeHit ||
      current->ball == MatchController::BallType::noBall)
    return false;
  using Type = PF_PlayerBowlingData::BowlerType;
  const Type type = match->bowler->playerBowlingData.bowlerType;
  // No stumping is given off these four bowler types, however far out the striker stands.
  return type != Type::RAF && type != Type::LAF && type != Type::RAMF && type != Type::LAMF;
}

bool WicketKeeperControl::RunnerShortOfGround(const BatsmanRunnerControl& runner) const {
  // After a tried run the runner's state decides and distance is ignored: running or cancelled
  // counts as short. Without a tried run, a batsman who has wandered more than 1.2 beyond his
  // crease is short.
  if (runner.triedToTakeRun)
    return runner.runnerState == State::rs_Running || runner.runnerState == State::rs_Cancelled;
  return BeyondCrease(runner) > kRunOutBeyondCrease;
}

// Applies a stumping without judging it; the callers have decided. The dismissal goes to the match
// first, then the ball record names who is out, and the keeper of the bowling side is entered by
// name in the batsman's stats.
void WicketKeeperControl::StumpOutSteps(BatsmanRunnerControl& striker) {
  MatchController* match = MatchController::Get();
  const std::shared_ptr<PF_Player> player = PlayerOf(striker);
  if (!match) return;
  match->Out(Wicket::StumpOut, player, nullptr);
  if (PerBallData* current = CurrentBall()) current->WicketOf = player;
  const CurrentMatchTeam* fielding = match->BowlingTeam().get();
  if (player && player->_currentMatchBattingStats && fielding && fielding->WicketKeeper)
    player->_currentMatchBattingStats->FielderInvolved = fielding->WicketKeeper->playerName;
}

bool WicketKeeperControl::CheckStumpOut() {
  BatsmanRunnerControl* striker = Runner(0);
  if (!striker || !StrikerStumpable()) return false;
  StumpOutSteps(*striker);
  return true;
}

// Applies the other phone's stumping whatever the positions here say. The record is set here
// because StumpsCheckEvent writes it just for verdicts it reaches itself.
void WicketKeeperControl::ForceStumpOut() {
  ActionReplayManager* replay = ActionReplayManager::instance();
  if (replay && !Replaying()) replay->ball_parameters.isStumpOut = true;
  if (BatsmanRunnerControl* striker = Runner(0)) StumpOutSteps(*striker);
}

void WicketKeeperControl::RunOutSteps(BatsmanRunnerControl& runner) {
  SaveRunningForReplay();
  const std::shared_ptr<PF_Player> player = PlayerOf(runner);
  if (MatchController* match = MatchController::Get()) match->Out(Wicket::RunOut, player, nullptr);
  if (PerBallData* current = CurrentBall()) current->WicketOf = player;
}

// Both batsmen get the flag although one is dismissed; the dismissed one is named by RunOutSteps.
void WicketKeeperControl::MarkPairRunOut() {
  for (std::size_t i = 0; i < 2; ++i)
    if (BatsmanRunnerControl* runner = Runner(i)) runner->PlayerRunOut = true;
}

// Judges the run-out and applies it if given. The runner is kept in _brc because WicketsHitEvent
// sends his run count to the other phone afterwards.
bool WicketKeeperControl::CheckRunOut() {
  BatsmanRunnerControl* runner = RunnerAtKeepersEnd();
  _brc = runner;
  if (!runner) return false;
  PerBallData* current = CurrentBall();
  // Runs are added before the verdict, so they count even when the runner is then given out: with
  // a runCount of 2 the ball gains 2 and the wicket follows. A replay must not add them, as the
  // live pass already did.
  if (current && !Replaying()) current->runsScored += runner->runCount;
  const ActionReplayManager* replay = ActionReplayManager::instance();
  // A recorded run-out is repeated in the replay even if the runner gets home this time, so both
  // passes end alike.
  const bool recordedOut = Replaying() && replay && replay->runScore_Parameters.isRunOut;
  if (!RunnerShortOfGround(*runner) && !recordedOut) {
    RunsStand(runner->runCount);
    return false;
  }
  MarkPairRunOut();
  RunOutSteps(*runner);
  return true;
}

void WicketKeeperControl::ForceRunOut() {
  BatsmanRunnerControl* runner = RunnerAtKeepersEnd();
  if (!runner) return;
  RunOutSteps(*runner);
  MarkPairRunOut();
}

// Handles the ball reaching the keeper at the stumps. The judging phone reaches a verdict, the
// batting phone of a two-phone match sends it, and the bowling phone waits for it or applies one
// that came early.
void WicketKeeperControl::StumpsCheckEvent() {
  if (ActionReplayManager::Skipped()) return;
  ActionReplayManager* replay = ActionReplayManager::instance();
  bool verdict = false;
  if (JudgingPhone()) {
    const BattingInputManager* input = BattingInputManager::Instance();
    if (input && input->ShotPlayed) return;
    if (Replaying()) {
      BatsmanRunnerControl* striker = Runner(0);
      // The replay doesn't measure the striker again: it repeats the recorded stumping, provided
      // replayIterationOut is still set.
      verdict = replay && replay->replayIterationOut && replay->ball_parameters.isStumpOut && striker;
      if (verdict) StumpOutSteps(*striker);
    } else if (!(replay && replay->replayIterationOut)) {
      verdict = CheckStumpOut();
      if (replay) replay->ball_parameters.isStumpOut = verdict;
    }
  }
  if (MultiplayerBatting()) {
    // A false verdict is sent too, since the other phone may be standing frozen until it gets an
    // answer.
    if (RTM_MatchSynchronizer* sync = RTM_MatchSynchronizer::Instance()) sync->CallKeeperCollectedOnStump(verdict);
    return;
  }
  const BattingShotSelection* pair = Controller::BattingPair();
  if (!PF_NetworkController::MultiplayerBowling() || Replaying() || (pair && pair->mp_hitSuccess) ||
      ReplayCameraShowing())
    return;
  AwaitVerdict(mp_StumpOutCheck, stumpWait_, &WicketKeeperControl::ForceStumpOut);
}

void WicketKeeperControl::WicketsHitEvent() {
  ActionReplayManager* replay = ActionReplayManager::instance();
  if (ActionReplayManager::Skipped()) {
    // Skipped can be true only when a coordinator exists, so the pointer needs no test here. The
    // throw lock is released and no verdict is given for a skipped ball.
    replay->isNotAllowToRecieveThrow = false;
    return;
  }
  bool verdict = false;
  if (JudgingPhone()) {
    verdict = CheckRunOut();
    if (!Replaying() && replay && replay->replayIterationOut) replay->runScore_Parameters.isRunOut = verdict;
  } else if (PerBallData* current = CurrentBall()) {
    // If the verdict came first, mp_runCount already holds its runs and they are added here. If
    // not, it is 0 after ResetVerdicts, and MP_CheckRunOut adds the runs on arrival. A verdict of
    // 2 runs thus gives the ball 2 in either order.
    current->runsScored += mp_runCount;
  }
  if (MultiplayerBatting()) {
    if (RTM_MatchSynchronizer* sync = RTM_MatchSynchronizer::Instance())
      sync->CallKeeperCollectedOnRun(verdict, _brc ? _brc->runCount : 0);
    return;
  }
  if (!PF_NetworkController::MultiplayerBowling() || Replaying() || ReplayCameraShowing()) return;
  // The runners must carry the received count before AwaitVerdict, which may apply an early
  // run-out at once.
  GiveRunnersRemoteRuns();
  AwaitVerdict(mp_RunOutCheck, runWait_, &WicketKeeperControl::ForceRunOut);
}

// Clears the verdict state for another ball. A wait that timed out turns into a debt: its answer
// may still arrive and would otherwise be taken for the new ball's. Owed is therefore copied
// before timedOut is cleared.
void WicketKeeperControl::ResetVerdicts() {
  mp_StumpOutCheck = MP_StumpOutCheck::none;
  mp_RunOutCheck = MP_RunOutCheck::none;
  mp_runCount = 0;
  for (VerdictWait* wait : {&stumpWait_, &runWait_}) {
    StopRoutine(wait->routine);
    wait->owed = wait->timedOut;
    wait->timedOut = false;
  }
}

void WicketKeeperControl::MP_BoundaryCalled() {
  // Read before the states are cleared below; afterwards nothing would tell whether the game is
  // frozen. Without a wait, the time scale and the panel are left alone.
  const bool waiting = mp_StumpOutCheck == MP_StumpOutCheck::inWait || mp_RunOutCheck == MP_RunOutCheck::inWait;
  mp_StumpOutCheck = MP_StumpOutCheck::none;
  mp_RunOutCheck = MP_RunOutCheck::none;
  for (VerdictWait* wait : {&stumpWait_, &runWait_}) {
    StopRoutine(wait->routine);
    wait->timedOut = false;
    // The batting phone sends no verdict for this ball, so a debt left standing would swallow the
    // next ball's genuine one.
    wait->owed = false;
  }
  if (!waiting) return;
  runtime().SetTimeScale(1);
  ShowWait(false);
}

bool WicketKeeperControl::DropOwedVerdict(VerdictWait& wait) {
  // Drops one verdict per debt. Say ball 1 timed out and was reset: its late answer during ball 2
  // is dropped here, and the following one is applied as ball 2's.
  if (!wait.owed) return false;
  wait.owed = false;
  platform::Log::Warning("keeper: a {} verdict of the ball before came after it ended; dropped",
                         wait.runOut ? "run-out" : "stumping");
  return true;
}

// Called when the stumps are reached on the bowling phone. With no verdict yet it freezes the game
// and starts the timer; with one already stored it applies it and returns to none; during a wait
// it does nothing. Check stands for either verdict enum, which must both have these four states.
template <class Check>
void WicketKeeperControl::AwaitVerdict(Check& state, VerdictWait& wait, void (WicketKeeperControl::*force)()) {
  // A ball the batting phone ended at the rope gets no verdict from it.
  if (const Controller* delivery = Controller::Instance(); delivery && delivery->boundary) return;
  switch (state) {
    case Check::none:
      runtime().SetTimeScale(0);
      ShowWait(true);
      state = Check::inWait;
      // An older timer left running could end this new wait too early.
      StopRoutine(wait.routine);
      wait.routine = StartRoutine(VerdictTimeOut(state, wait));
      return;
    case Check::isOut:
      (this->*force)();
      state = Check::none;
      ShowWait(false);
      return;
    case Check::isNotOut:
      state = Check::none;
      ShowWait(false);
      return;
    case Check::inWait:
      return;
  }
}

// Frozen behind the wait panel: a verdict lost with the connection must not hold the ball for ever.
template <class Check>
platform::Routine WicketKeeperControl::VerdictTimeOut(Check& state, VerdictWait& wait) {
  // The wait counts real seconds because the time scale is 0; a wait in game time would never
  // finish. The state and wait references are used after the pause, so they must name members of
  // the keeper, not a caller's locals.
  co_await platform::Wait::RealSeconds(kVerdictWaitSeconds);
  if (state != Check::inWait) co_return;
  platform::Log::Warning("keeper: no {} verdict from the other phone after {} s; the ball goes on as not out",
                         wait.runOut ? "run-out" : "stumping", kVerdictWaitSeconds);
  // Not out needs no dismissal call, so unfreezing is enough. The timedOut mark makes TakeVerdict
  // refuse a late dismissal.
  state = Check::isNotOut;
  wait.timedOut = true;
  runtime().SetTimeScale(1);
  ShowWait(false);
}

template <class Check>
void WicketKeeperControl::TakeVerdict(Check& state, VerdictWait& wait, bool out,
                                      void (WicketKeeperControl::*force)()) {
  // Must be read before the next line overwrites the state. If nobody is waiting, the verdict just
  // stays stored until AwaitVerdict picks it up when the stumps are reached here.
  const bool waiting = state == Check::inWait;
  state = out ? Check::isOut : Check::isNotOut;
  if (wait.timedOut) {
    wait.timedOut = false;
    if (out)
      platform::Log::Warning("keeper: the other phone's {} came after the ball went on as not out; not applied",
                             wait.runOut ? "run-out" : "stumping");
    return;
  }
  if (!waiting) return;
  StopRoutine(wait.routine);
  // The dismissal is applied while the game is still frozen, and time runs on afterwards.
  if (out) (this->*force)();
  runtime().SetTimeScale(1);
  ShowWait(false);
}

void WicketKeeperControl::MP_CheckStumpOut(bool stumpOut) {
  // Comes first, so a stale verdict is neither compared with this ball nor counted as a
  // disagreement.
  if (DropOwedVerdict(stumpWait_)) return;
  if (stumpOut != StrikerStumpable()) {
    // A disagreement is counted and logged but changes nothing: the other phone's verdict is the
    // one applied.
    ++remoteDisagreements;
    platform::Log::Warning("keeper: the other phone gives the striker {} stumped; here he is {}",
                           stumpOut ? "" : "not", StrikerStumpable() ? "out of his ground" : "safe");
  }
  TakeVerdict(mp_StumpOutCheck, stumpWait_, stumpOut, &WicketKeeperControl::ForceStumpOut);
}

void WicketKeeperControl::MP_CheckRunOut(bool runOut, int runCount) {
  if (DropOwedVerdict(runWait_)) return;
  const BatsmanRunnerControl* runner = RunnerAtKeepersEnd();
  const int local = runner ? std::clamp(runner->runCount, 0, kMaxRemoteRuns) : 0;
  if (runCount < 0 || runCount > kMaxRemoteRuns) {
    platform::Log::Warning("keeper: {} runs from the other phone are out of range; the local {} are kept",
                           runCount, local);
    // A count outside 0 to kMaxRemoteRuns is replaced, not clamped: with a local 2, a received -1
    // becomes 2. The local count was itself limited to that range.
    runCount = local;
  }
  const bool localOut = runner && RunnerShortOfGround(*runner);
  if (runOut != localOut || runCount != local) {
    ++remoteDisagreements;
    platform::Log::Warning("keeper: the other phone gives {} with {} runs; here the runner is {} with {}",
                           runOut ? "a run-out" : "not out", runCount, localOut ? "short" : "home", local);
  }
  mp_runCount = runCount;
  // The stumps were broken here before the verdict came, with no runs known yet: the ball gets
  // them now.
  if (mp_RunOutCheck == MP_RunOutCheck::inWait || runWait_.timedOut) {
    if (PerBallData* current = CurrentBall()) current->runsScored += runCount;
    GiveRunnersRemoteRuns();
  }
  // Must follow the run bookkeeping above, because this call ends inWait and clears timedOut, the
  // two signs that the stumps were already broken here.
  TakeVerdict(mp_RunOutCheck, runWait_, runOut, &WicketKeeperControl::ForceRunOut);
}

// Overwrites both runners' local counts, so whichever is later looked up at the keeper's end
// carries the received number.
void WicketKeeperControl::GiveRunnersRemoteRuns() {
  for (std::size_t i = 0; i < 2; ++i)
    if (BatsmanRunnerControl* runner = Runner(i)) runner->runCount = mp_runCount;
}
