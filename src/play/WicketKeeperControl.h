#pragma once
// The wicket-keeper: crouches at a spot chosen by the bowler's type, shuffles sideways into the
// delivery's line so that his collect meets it, runs to the stumps once the ball is struck and
// takes the fielders' throws there, timed to the thrown ball's arrival, then walks back. His
// animation events (WicketKeeperAnimKeys) judge stumpings and run-outs.
//
// Choices worth knowing:
// - The shuffle takes at least one physics step and stops on the ball's line; there he starts the
//   collect when the ball is as far off as the collect's contact frame (so a keeper already in
//   line waits for it). A ball sooner than that is met by playing the collect faster (up to 8 times).
// - The end of the ball forgets a throw still announced, so it is never taken on the next ball.
// - Verdicts from the other phone are held to 0 .. kMaxRemoteRuns runs; a remote verdict that
//   disagrees with what the local runners show is logged and the remote one is applied. A run-out
//   verdict that comes after the stumps were broken here brings its runs to the ball with it.
// - The bowling phone waits kVerdictWaitSeconds of real time for a verdict (the calls are reliable:
//   only a lost connection loses one) and then plays the ball on as not out; a verdict that comes
//   after that brings only its runs, and one still owed when the ball ends is dropped rather than
//   taken for the next. In a replay each phone judges from its own record and waits for nothing.
#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

#include "match/Ball.h"
#include "match/ThrowBall.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/SingleInstance.h"

class BatsmanRunnerControl;
namespace platform {
class Animator;
class CharacterMover;
}  // namespace platform

class WicketKeeperControl : public platform::Component, public platform::SingleInstance<WicketKeeperControl> {
 public:
  enum class KeepingStates : std::int32_t {
    wk_SitIdle = 0,
    wk_MoveLeft = 1,
    wk_MoveRight = 2,
    wk_Collect = 3
  };
  enum class KeepingCollectStyle : std::int32_t { Low = 0, Mid = 1, High = 2, Jump = 3 };
  enum class KeeperMoveStates : std::int32_t {
    kms_None = 0,
    kms_LeftRight = 1,
    kms_GoToWicket = 2,
    kms_BackToStart = 3,
    kms_AtWickets = 4
  };
  enum class MP_StumpOutCheck : std::int32_t { inWait = -1, none = 0, isOut = 1, isNotOut = 2 };
  enum class MP_RunOutCheck : std::int32_t { inWait = -1, none = 0, isOut = 1, isNotOut = 2 };

  static constexpr int kStyles = 4;
  static constexpr int kBowlerTypes = 8;
  // Units per second.
  static constexpr float kRunSpeed = 4.0f;
  static constexpr float kWalkSpeed = 1.0f;
  static constexpr float kArrivalDistance = 0.2f;
  static constexpr float kMaxCollectSpeed = 8.0f;
  // The most runs a ball can carry from the other phone.
  static constexpr int kMaxRemoteRuns = 7;
  // Real seconds the bowling phone waits for a verdict before asking again, and again before it
  // gives up on it.
  static constexpr double kVerdictWaitSeconds = 10.0;

  static WicketKeeperControl* Instance() { return Get(); }
  // "Low", "Mid", "High", "Jump".
  static const char* StyleName(KeepingCollectStyle style);
  // "wk_Collect" followed by the style's name.
  static std::string CollectTrigger(KeepingCollectStyle style);

  // Scene values.
  // His spot for each bowler type, by the type's value (RAF 0 ... LALS 7).
  std::vector<platform::SceneObject*> keeperPositions;
  // Where he stands at the stumps to take throws.
  platform::SceneObject* runOutPosition = nullptr;
  // The point every throw is aimed at, by his gloves above the stumps.
  platform::SceneObject* ballReceiver = nullptr;
  platform::Animator* keeperAnimator = nullptr;
  platform::CharacterMover* characterController = nullptr;

  KeepingCollectStyle keepingStyle = KeepingCollectStyle::Low;
  platform::Handle<Ball> ball;
  std::array<float, kStyles> yHeightForStyle{0.25f, 0.7f, 1.75f, 2.1f};
  // Frames (60 a second) each style needs before the ball is in the gloves.
  std::array<float, kStyles> animFramesForStyle{35, 22, 48, 26};
  // Path index at which he takes the delivery, where it ends; -1 before he is activated.
  int closestBallPos = -1;
  // A throw is on its way to him; the delivery controller clears it when the ball is collected.
  bool KeeperWillCollectThrownBall = false;
  KeeperMoveStates keeperMoveState = KeeperMoveStates::kms_None;
  float dist = 0;
  // Sideways step per physics step, with the sign of dist.
  float deltaT = 0;
  glm::vec3 movDirInitial{0.0f};
  glm::vec3 target{0.0f};
  float speed = 3.0f;
  int collectThrowFrame = 25;
  // The throw announced to him, until he takes it.
  platform::Handle<ThrowBall> throwBallReceived;
  // A throw was announced before he reached the stumps.
  bool throwBallReceivedFlag = false;
  // Times ActivateKeeper was called (the speed read-out's companion).
  int activations = 0;

  // The runner judged by the last run-out check; his run count is the run-out ball's runs.
  BatsmanRunnerControl* _brc = nullptr;
  // Bowling phone of a two-phone match: the other phone's verdicts on the current ball.
  MP_StumpOutCheck mp_StumpOutCheck = MP_StumpOutCheck::none;
  MP_RunOutCheck mp_RunOutCheck = MP_RunOutCheck::none;
  int mp_runCount = 0;
  // Remote verdicts that disagreed with the local runners (each one logged).
  int remoteDisagreements = 0;

  // Movement and collecting.
  void ResetKeeper();
  void ActivateKeeper();
  void MoveToWickets();
  void KeeperWalk();
  void CollectThrowExternal(ThrowBall* tBall);
  void CollectThrowInternal(ThrowBall* tBall);
  platform::Routine GoToReceiveThrow(float wait, float animSpeed);
  void ResetKeeperTriggers();
  void SetKeeperPlayerCharacterstics();
  void EnableKeeper();
  void DisableKeeper();
  void MoveToTarget();
  void RotateTowards(glm::vec3 position);
  void KeeperMove();
  void SetTarget(glm::vec3 t) { target = t; }
  // His spot for the current bowler, or nullptr when the bowler's type has none.
  platform::SceneObject* SpotForCurrentBowler() const;

  // Judgements, from his animation events.
  void ThrowReceived();
  void StumpsCheckEvent();
  void WicketsHitEvent();
  bool CheckStumpOut();
  void ForceStumpOut();
  bool CheckRunOut();
  void ForceRunOut();
  // A verdict of the other phone (its runs held to 0 .. kMaxRemoteRuns).
  void MP_CheckStumpOut(bool stumpOut);
  void MP_CheckRunOut(bool runOut, int runCount);
  // End of a ball of a two-phone match: no verdict waited for, received or given.
  void ResetVerdicts();
  // Bowling phone: the batting phone's ball crossed the rope, so it judges no run-out or stumping
  // on this ball; none is waited for, and none is owed by the next ball.
  void MP_BoundaryCalled();
  // The runner a run-out is judged on: the striker, or the non-striker when the striker set off
  // for the bowler's end.
  BatsmanRunnerControl* RunnerAtKeepersEnd() const;
  // The judgements without their effects: the striker may be stumped off this ball; the runner is
  // out of his ground when the stumps are broken.
  bool StrikerStumpable() const;
  bool RunnerShortOfGround(const BatsmanRunnerControl& runner) const;

 protected:
  void OnCreate() override;
  void OnPhysicsStep() override;

 private:
  // Speed 1 and the trigger, unless the animation already plays the state of that name.
  void PlayIfNotIn(const std::string& state);
  void ShowKeeper(bool show);
  // Off to `to` in `state` at `unitsPerSecond`, playing `trigger`.
  void HeadFor(KeeperMoveStates state, glm::vec3 to, const char* trigger, float unitsPerSecond);
  void ArriveAtWickets();
  void ArriveBackAtSpot();
  void StumpOutSteps(BatsmanRunnerControl& striker);
  void RunOutSteps(BatsmanRunnerControl& runner);
  void MarkPairRunOut();
  void GiveRunnersRemoteRuns();
  // Bowling phone: the wait for one kind of verdict on the current ball.
  struct VerdictWait {
    bool runOut = false;
    platform::RoutineId routine = 0;
    // Given up on: the ball went on as not out.
    bool timedOut = false;
    // Given up on in the ball before and never received: the next one to come is that ball's.
    bool owed = false;
  };
  // Applies a verdict at the keeper's own event on the bowling phone, or waits for it.
  template <class Check>
  void AwaitVerdict(Check& state, VerdictWait& wait, void (WicketKeeperControl::*force)());
  template <class Check>
  platform::Routine VerdictTimeOut(Check& state, VerdictWait& wait);
  template <class Check>
  void TakeVerdict(Check& state, VerdictWait& wait, bool out, void (WicketKeeperControl::*force)());
  // A verdict that belongs to the ball before is dropped (and logged).
  static bool DropOwedVerdict(VerdictWait& wait);
  platform::RoutineId receiveRoutine_ = 0;
  VerdictWait stumpWait_{false};
  VerdictWait runWait_{true};
};
