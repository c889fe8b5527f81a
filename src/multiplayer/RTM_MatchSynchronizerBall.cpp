// The ball's calls: what the deciding phone sends while a ball is played, and how the other phone
// checks each call and hands it to the component that replays it.
#include <bit>
#include <cmath>
#include <utility>

#include "hud/GUIManager.h"
#include "hud/GUIMenuBlockers.h"
#include "match/BallAfterHit.h"
#include "match/Controller.h"
#include "multiplayer/RTM_MatchSynchronizer.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingAnimationKeys.h"
#include "play/BattingInputManager.h"
#include "play/BattingShotSelection.h"
#include "play/FielderAI.h"
#include "play/FielderManager.h"
#include "play/WicketKeeperControl.h"
#include "presentation/ActionReplayManager.h"

using platform::net::RpcTable;
using platform::net::RpcTarget;

namespace {

// Beyond the ground's largest distance from the pitch's centre: no point of a ball is further.
constexpr float kMaxPosition = 200.0f;
// The delivery buttons: left, straight, right, and 2 for the slow ball.
constexpr int kLowestDirection = -1;
// Both ends are included, so -1, 0, 1 and 2 pass and 3 is dropped.
constexpr int kHighestDirection = 2;
// The bowler's meter fills to 1; a little above stands for rounding on the other phone.
constexpr float kMaxSpeedFill = 1.01f;

// One NaN or infinite component fails the whole vector.
bool Finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The bound is tested on each axis, so the allowed space is a cube: (150, 0, 150) passes although
// it lies about 212 from the centre, and (201, 0, 0) does not.
bool OnTheGround(glm::vec3 v) {
  return Finite(v) && std::abs(v.x) <= kMaxPosition && std::abs(v.y) <= kMaxPosition && std::abs(v.z) <= kMaxPosition;
}

// Returns true when the call must be dropped, so handlers can chain several checks with || and
// stop at the first failure, which leaves one warning per dropped call. `why` is a format string
// filled from the remaining arguments.
template <class... A>
bool Dropped(const char* call, bool valid, fmt::format_string<A...> why, A&&... args) {
  // The message is formatted only for a bad value, so a good call costs no string work.
  if (valid) return false;
  platform::Log::Warning("network: \"{}\" dropped: {}", call, fmt::format(why, std::forward<A>(args)...));
  return true;
}

// Zero without a FielderManager makes every range test against this count fail, so an index that
// passed also proves that the manager exists. With 5 presets, 0 to 4 pass and 5 is dropped.
int FieldCount() {
  const FielderManager* field = FielderManager::Instance();
  return field ? static_cast<int>(field->availablFields.size()) : 0;
}

// Does nothing when the blocker panels do not exist, so handlers can call it unconditionally.
void HideWait() {
  if (GUIMenuBlockers* gates = GUIMenuBlockers::Instance()) gates->SwitchMultiplayerWait(false);
}

// Shared path of the three run calls: they differ only in the type, and an input is ignored when
// there is no BattingInputManager.
void RunInput(BattingInputManager::MPRunType type, float dist) {
  if (BattingInputManager* input = BattingInputManager::Instance()) input->MP_RunInput(type, dist);
}

}  // namespace

// Every sender below goes through here, so the replay check holds for all of them. The arguments
// must match the handler registered under the same name in number, order and type.
template <class... A>
void RTM_MatchSynchronizer::SendBall(const std::string& method, A&&... args) const {
  // A replay re-runs the ball on each phone from its own record.
  if (ActionReplayManager::Running()) return;
  // The sender is not among the targets, so the local phone has to apply its own decision itself.
  CallRpc(method, RpcTarget::OthersBuffered, std::forward<A>(args)...);
}

// Ties each wire name to its handler. Both phones must agree on these strings, and each must equal
// the one its sender passes to SendBall. A new ball call needs a sender, a row here and a handler
// with the same parameters.
void RTM_MatchSynchronizer::RegisterBallRpcs(RpcTable& table) const {
  using S = RTM_MatchSynchronizer;
  table.Add("RPC_BallParametersSync", &S::RPC_BallParametersSync);
  table.Add("RPC_BallThrown", &S::RPC_BallThrown);
  table.Add("RPC_BatAnimParametersSync1", &S::RPC_BatAnimParametersSync1);
  table.Add("RPC_ShotParametersSync", &S::RPC_ShotParametersSync);
  table.Add("RPC_TakeRun", &S::RPC_TakeRun);
  table.Add("RPC_CancelRun", &S::RPC_CancelRun);
  table.Add("RPC_TakeAnotherRun", &S::RPC_TakeAnotherRun);
  table.Add("RPC_KeeperCollectedOnRun", &S::RPC_KeeperCollectedOnRun);
  table.Add("RPC_KeeperCollectedOnStump", &S::RPC_KeeperCollectedOnStump);
  table.Add("RPC_FielderGoToChase", &S::RPC_FielderGoToChase);
  table.Add("RPC_BallBounceOnShot", &S::RPC_BallBounceOnShot);
  table.Add("RPC_FielderHasFielded", &S::RPC_FielderHasFielded);
  table.Add("RPC_StopFielder", &S::RPC_StopFielder);
  table.Add("RPC_EnableFieldSetter", &S::RPC_EnableFieldSetter);
  table.Add("RPC_FieldChange", &S::RPC_FieldChange);
  table.Add("RPC_FieldApplyClick", &S::RPC_FieldApplyClick);
  table.Add("RPC_WideBallCall", &S::RPC_WideBallCall);
  table.Add("RPC_CallBowlerSideSwitch", &S::RPC_CallBowlerSideSwitch);
  table.Add("RPC_CallBackToTheCrease", &S::RPC_CallBackToTheCrease);
}

// The result depends on the order of the values as well as on their bits, so both phones must list
// them alike. An empty list gives the starting constant.
std::uint64_t RTM_MatchSynchronizer::CarriedSeed(std::initializer_list<float> values) {
  // FNV-1a over the values' bits: equal on both phones, spread by any change of one.
  std::uint64_t hash = 14695981039346656037ull;
  for (const float value : values) {
    // The bit pattern is hashed, not the number: 0.0 and -0.0 compare equal but give different
    // seeds, so a value recomputed with a tiny rounding difference would not do.
    const auto bits = std::bit_cast<std::uint32_t>(value);
    // Bytes are taken by shifting, lowest first, so the result does not depend on how memory is
    // laid out. 1.0f is 0x3F800000 and feeds in 00, 00, 80, 3F.
    for (int i = 0; i < 4; ++i) {
      hash ^= (bits >> (8 * i)) & 0xffu;
      // Unsigned overflow wraps modulo 2^64, which the hash relies on.
      hash *= 1099511628211ull;
    }
  }
  return hash;
}

void RTM_MatchSynchronizer::SeedDrawsFrom(std::initializer_list<float> values) {
  // Seeding here would disturb draws that do not belong to the live ball, so the call leaves the
  // generator as it is during a replay or while draws are detached.
  if (ActionReplayManager::Running() || platform::Random::Detached()) return;
  platform::Random::Seed(CarriedSeed(values));
}

// ---- Sending ----

void RTM_MatchSynchronizer::CallBallParametersSyncRPC(int mp_SI, float mp_speedFill, glm::vec3 pitchPosition,
                                                      int mp_FieldIndex) const {
  SendBall("RPC_BallParametersSync", mp_SI, mp_speedFill, pitchPosition, mp_FieldIndex);
}

void RTM_MatchSynchronizer::CallBallThrownRPC() const {
  SendBall("RPC_BallThrown");
}

void RTM_MatchSynchronizer::CallBatAnimParametersSyncRPC(int shotFrame, bool hitSuccess, const std::string& bsi,
                                                         float timeDiff, float animSpeed, bool advance,
                                                         glm::vec3 batsmanPosition, const std::string& bs,
                                                         float timing) const {
  // Nine values travel in the order of the handler's parameters. Several neighbours share a type,
  // so a swap would still compile.
  SendBall("RPC_BatAnimParametersSync1", shotFrame, hitSuccess, bsi, timeDiff, animSpeed, advance, batsmanPosition,
           bs, timing);
}

void RTM_MatchSynchronizer::CallShotParametersSyncRPC(float angle, float height, float speed) const {
  SendBall("RPC_ShotParametersSync", angle, height, speed);
}

void RTM_MatchSynchronizer::CallTakeRunRPC(float dist) const { SendBall("RPC_TakeRun", dist); }

void RTM_MatchSynchronizer::CallCancelRunRPC(float dist) const { SendBall("RPC_CancelRun", dist); }

void RTM_MatchSynchronizer::CallTakeAnotherRunRPC(float dist) const { SendBall("RPC_TakeAnotherRun", dist); }

void RTM_MatchSynchronizer::CallKeeperCollectedOnRun(bool runOut, int runCount) const {
  SendBall("RPC_KeeperCollectedOnRun", runOut, runCount);
}

void RTM_MatchSynchronizer::CallKeeperCollectedOnStump(bool stumpOut) const {
  SendBall("RPC_KeeperCollectedOnStump", stumpOut);
}

void RTM_MatchSynchronizer::CallFielderGoToChase(int fieldIndex, bool catchable) const {
  SendBall("RPC_FielderGoToChase", fieldIndex, catchable);
}

void RTM_MatchSynchronizer::CallBallBounceOnShot(bool ballBounce) const {
  SendBall("RPC_BallBounceOnShot", ballBounce);
}

void RTM_MatchSynchronizer::CallFielderHasFielded() const { SendBall("RPC_FielderHasFielded"); }

// The receiver acts only on true; false changes nothing there.
void RTM_MatchSynchronizer::CallStopFielder(bool StopFielder) const { SendBall("RPC_StopFielder", StopFielder); }

void RTM_MatchSynchronizer::CallEnableFieldSetterRPC(bool isEnable) const {
  SendBall("RPC_EnableFieldSetter", isEnable);
}

// Carries a direction and no index, so the result depends on the preset the other phone is
// showing. CallFieldApplyRPC sends the index itself.
void RTM_MatchSynchronizer::CallFieldChangeRPC(bool isNext) const { SendBall("RPC_FieldChange", isNext); }

void RTM_MatchSynchronizer::CallFieldApplyRPC(int mp_FieldIndex) const {
  SendBall("RPC_FieldApplyClick", mp_FieldIndex);
}

void RTM_MatchSynchronizer::CallWideBallRPC(bool isWide) const { SendBall("RPC_WideBallCall", isWide); }

void RTM_MatchSynchronizer::CallBowlerSideSwitchRPC() const { SendBall("RPC_CallBowlerSideSwitch"); }

void RTM_MatchSynchronizer::CallBackToTheCreaseRPC() const { SendBall("RPC_CallBackToTheCrease"); }

// ---- Receiving ----

void RTM_MatchSynchronizer::RPC_BallParametersSync(int mp_SI, float mp_speedFill, glm::vec3 pitchPosition,
                                                   int mp_FieldIndex) {
  const char* call = "RPC_BallParametersSync";
  // The checks run left to right and all must pass before anything reaches the Controller, so a
  // delivery is never half applied. A fill of 1.005 is accepted, 1.02 is dropped, and NaN fails
  // the finite test.
  if (Dropped(call, mp_SI >= kLowestDirection && mp_SI <= kHighestDirection, "direction {}", mp_SI) ||
      Dropped(call, std::isfinite(mp_speedFill) && mp_speedFill >= 0 && mp_speedFill <= kMaxSpeedFill,
              "speed fill {}", mp_speedFill) ||
      Dropped(call, OnTheGround(pitchPosition), "pitch point off the ground") ||
      Dropped(call, mp_FieldIndex >= 0 && mp_FieldIndex < FieldCount(), "field preset {}", mp_FieldIndex))
    return;
  if (Controller* delivery = Controller::Instance())
    delivery->MP_ParametersReceived(mp_SI, mp_speedFill, pitchPosition, mp_FieldIndex);
}

// The wait panel is lifted even when no Controller exists.
void RTM_MatchSynchronizer::RPC_BallThrown() {
  if (Controller* delivery = Controller::Instance()) delivery->MP_OtherIsReady();
  HideWait();
}

void RTM_MatchSynchronizer::RPC_BatAnimParametersSync1(int shotFrame, bool hitSuccess, const std::string& bsi,
                                                       float timeDiff, float animSpeed, bool advance,
                                                       glm::vec3 batsmanPosition, const std::string& bs,
                                                       float timing) {
  // Checked before the time scale and the wait panel are touched, so a dropped call leaves this
  // phone's state as it was.
  if (Dropped("RPC_BatAnimParametersSync1", OnTheGround(batsmanPosition), "batsman off the ground")) return;
  // The shot is replayed at the speed it was played, whatever slowed this phone's ball.
  runtime().SetTimeScale(1);
  HideWait();
  if (BattingShotSelection* shots = Controller::BattingPair())
    shots->MP_SelectShotOnRPC(shotFrame, hitSuccess, bsi, timeDiff, animSpeed, advance, batsmanPosition.x,
                              batsmanPosition.y, batsmanPosition.z, bs, timing);
}

void RTM_MatchSynchronizer::RPC_ShotParametersSync(float angle, float height, float speed) {
  if (Dropped("RPC_ShotParametersSync", std::isfinite(angle) && std::isfinite(height) && std::isfinite(speed),
              "{} {} {}", angle, height, speed))
    return;
  // The striker is reached through the batting pair and its runner control. If any link is
  // missing, the pointer ends up null and the shot is skipped without a log line.
  const BattingShotSelection* shots = Controller::BattingPair();
  BattingAnimationKeys* striker = shots && shots->brControl ? shots->brControl->shotAnimator : nullptr;
  if (striker) striker->MP_SetShotParams(angle, height, speed);
}

void RTM_MatchSynchronizer::RPC_TakeRun(float dist) { RunInput(BattingInputManager::MPRunType::takeFirst, dist); }

void RTM_MatchSynchronizer::RPC_CancelRun(float dist) { RunInput(BattingInputManager::MPRunType::cancel, dist); }

void RTM_MatchSynchronizer::RPC_TakeAnotherRun(float dist) {
  RunInput(BattingInputManager::MPRunType::takeAnother, dist);
}

void RTM_MatchSynchronizer::RPC_KeeperCollectedOnRun(bool runOut, int runCount) {
  // Zero runs is valid, and so is the keeper's own maximum.
  if (Dropped("RPC_KeeperCollectedOnRun", runCount >= 0 && runCount <= WicketKeeperControl::kMaxRemoteRuns,
              "{} runs", runCount))
    return;
  if (WicketKeeperControl* keeper = WicketKeeperControl::Instance()) keeper->MP_CheckRunOut(runOut, runCount);
}

void RTM_MatchSynchronizer::RPC_KeeperCollectedOnStump(bool stumpOut) {
  if (WicketKeeperControl* keeper = WicketKeeperControl::Instance()) keeper->MP_CheckStumpOut(stumpOut);
}

void RTM_MatchSynchronizer::RPC_FielderGoToChase(int fieldIndex, bool catchable) {
  // The nine of the field and the bowler after them.
  constexpr int kLastFielder = static_cast<int>(FielderManager::kFieldPositions);
  FielderManager* field = FielderManager::Instance();
  // The missing manager is part of the check, so the pointer can be used freely below. The upper
  // end is included because the bowler's index follows the last field position.
  if (Dropped("RPC_FielderGoToChase", field && fieldIndex >= 0 && fieldIndex <= kLastFielder, "fielder {}",
              fieldIndex))
    return;
  // Both values are stored first because the chase call takes no arguments.
  field->mp_FielderIndex = fieldIndex;
  field->mp_Catchable = catchable;
  field->mp_FindActiveFielderGoToChase();
}

void RTM_MatchSynchronizer::RPC_BallBounceOnShot(bool ballBounce) {
  if (Controller* delivery = Controller::Instance()) delivery->MP_BallBounce(ballBounce);
}

// The batting phone's fielder threw or celebrated; any bounce it saw was called before. A fielder
// here who has the ball and waits for this word throws or celebrates now.
void RTM_MatchSynchronizer::RPC_FielderHasFielded() {
  FielderManager* field = FielderManager::Instance();
  if (!field) return;
  // Set even when no fielder is waiting yet, so the word is recorded if it arrives early.
  field->mp_FielderCallReceived = true;
  for (FielderAI* fielder : field->mp_ActivateFielder)
    if (fielder) fielder->runSpeed = kFieldedRunSpeed;
  // The slot is emptied before the fielder acts, so a second call finds null and cannot make the
  // same fielder throw twice.
  if (FielderAI* waiting = std::exchange(field->currentActiveFielder_mp, nullptr)) waiting->ThrowOrCelebrate();
}

// The batting phone scored a four or a six: it is this phone's boundary too.
void RTM_MatchSynchronizer::RPC_StopFielder(bool StopFielder) {
  // False carries no boundary and must not stop the fielders.
  if (!StopFielder) return;
  // The boundary is passed to the ball before the fielders are told to walk. The two steps are
  // independent, so either can run when the other's object is missing.
  if (const Controller* delivery = Controller::Instance(); delivery && delivery->ballAfterHit)
    delivery->ballAfterHit->MP_BoundaryCalled();
  if (FielderManager* field = FielderManager::Instance()) field->WalkToStopFielder();
}

void RTM_MatchSynchronizer::RPC_EnableFieldSetter(bool isEnable) {
  if (GUIManager* display = GUIManager::Instance()) display->mp_FieldSetter(isEnable);
}

void RTM_MatchSynchronizer::RPC_FieldChange(bool isNext) {
  GUIManager* display = GUIManager::Instance();
  if (!display) return;
  if (isNext)
    display->NextField();
  else
    display->PreviousField();
}

void RTM_MatchSynchronizer::RPC_FieldApplyClick(int mp_FieldIndex) {
  if (Dropped("RPC_FieldApplyClick", mp_FieldIndex >= 0 && mp_FieldIndex < FieldCount(), "field preset {}",
              mp_FieldIndex))
    return;
  // No null check is needed: without a manager FieldCount is 0 and the index was dropped above.
  FielderManager::Instance()->SetField(mp_FieldIndex, true);
}

void RTM_MatchSynchronizer::RPC_WideBallCall(bool isWide) {
  if (Controller* delivery = Controller::Instance()) {
    // The verdict and its arrival are kept apart: a call with false leaves mp_iswide false but
    // still sets mp_wideCalled, which tells "not wide" from "no word yet".
    delivery->mp_iswide = isWide;
    delivery->mp_wideCalled = true;
  }
}

void RTM_MatchSynchronizer::RPC_CallBowlerSideSwitch() {
  if (Controller* delivery = Controller::Instance()) delivery->BowlerSwitchSide();
}

void RTM_MatchSynchronizer::RPC_CallBackToTheCrease() {
  if (GUIManager* display = GUIManager::Instance()) display->mp_GetBackinCrease();
}
