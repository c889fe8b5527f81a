/*
 * Drives a bowler through idle, run-up and walk back. SwitchState is the single place that changes
 * the state, and it sets the triggers, speed and target that go with it. OnFrame moves him by code
 * during the walk back only; the run-up is left to the root animator. On reaching his mark he
 * turns to face the pitch and asks the Controller for the next ball, unless a scene or the match
 * flow takes that over. Two animators are involved: bowlerAnimator for the body and animator for
 * the root, and they are triggered separately.
 */
#include "play/BowlerMovement.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "data/EnumNames.h"
#include "data/PF_Player.h"
#include "data/PlayerCharacteristics.h"
#include "hud/GUIMenuBlockers.h"
#include "match/Controller.h"
#include "data/CurrentMatchTeam.h"
#include "match/MatchController.h"
#include "match/PerBallData.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/animation/Animator.h"
#include "platform/physics/CharacterMover.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingAnimationKeys.h"
#include "play/BattingShotSelection.h"
#include "play/BowlingAnimationKeys.h"
#include "presentation/CutSceneManager.h"

namespace {
using Style = CutSceneManager::CutSceneStyle;

// An action's variant is the number in its name, so "spin_2" runs up by "bs_Runup_2".
constexpr const char* kTriggers[] = {"bs_Idle",    "bs_RunupIdle", "bs_Runup_0", "bs_Runup_1",
                                     "bs_Runup_2", "bs_Walk",      "bs_Run"};

// Scenes during which the walking bowler stands still; the milestone ones do not stop the next ball.
bool HoldsTheWalk(Style style) {
  switch (style) {
    case Style::cs_BatsmanCelebMilestoneT:
    case Style::cs_BatsmanCelebMilestoneF:
    case Style::cs_BatsmanCelebMilestoneH:
      return true;
    default:
      break;
  }
  switch (style) {
    case Style::cs_BowlingCelebrate:
    case Style::cs_Bowled:
    case Style::cs_RunOut:
    case Style::cs_Catchout:
    case Style::cs_PlayerDance:
    case Style::cs_StumpOut:
    case Style::cs_BatsmanGoingOut:
    case Style::cs_BatsmanGoingIn:
    case Style::cs_DrinksBreak:
      return true;
    default:
      return false;
  }
}

// Built on HoldsTheWalk, so a scene added to that list also blocks the next ball unless it is
// excluded here.
bool StopsTheNextBall(Style style) {
  return HoldsTheWalk(style) && style != Style::cs_BatsmanCelebMilestoneT &&
         style != Style::cs_BatsmanCelebMilestoneF && style != Style::cs_BatsmanCelebMilestoneH;
}

// The new batsman is still to be chosen or shown in.
bool ADismissalPanelIsOpen() {
  using Menu = GUIMenuBlockers::BlockerMenus;
  const GUIMenuBlockers* blockers = GUIMenuBlockers::Instance();
  const Menu open = blockers ? blockers->currentBlocker : Menu::bm_None;
  return open == Menu::bm_WicketDown_BatsmanSelect || open == Menu::bm_WicketDown_MatchStats ||
         open == Menu::bm_WicketDown_BatsmanMatchStats;
}

Style CurrentCutScene() {
  const CutSceneManager* scenes = CutSceneManager::Instance();
  return scenes ? scenes->currentCutScene : Style::cs_None;
}

// The walk-back arrival's rules 2 and 3: the over-end flow or the end of the innings takes over.
bool TheMatchStartsTheNextBall() {
  const MatchController* match = MatchController::Instance();
  // With no match to take over, the bowler goes on to start the ball himself.
  if (!match) return false;
  const auto& previous = match->PreviousBallDataStats;
  // A count of 0 is not enough to end an over: the previous ball must have been legit too, so
  // after a wide or a no-ball with the count still at 0 the bowler carries on himself.
  if (match->overBalls == 0 && previous && previous->ball == MatchController::BallType::legit) return true;
  const auto batting = match->BattingTeam();
  // The innings is bowled out at six balls an over, for example 30 balls in a match of 5 overs.
  if (batting && batting->BallsFaced == match->totalOvers * 6) return true;
  if (match->Autoplay) return true;
  if (const GUIMenuBlockers* blockers = GUIMenuBlockers::Instance()) {
    using Menu = GUIMenuBlockers::BlockerMenus;
    if (blockers->currentBlocker == Menu::bm_OverComplete_MatchStats ||
        blockers->currentBlocker == Menu::bm_InningComplete_MatchStats)
      return true;
  }
  // Ten wickets down also end the innings; without a batting team this is false.
  return batting && batting->WicketsLost > 9;
}
}  // namespace

// The names double as body triggers in SwitchState, except bs_Runup, which is replaced there by a
// numbered trigger. The last return covers a value outside the enum.
const char* BowlerMovement::StateName(BowlerState state) {
  switch (state) {
    case BowlerState::bs_Idle:
      return "bs_Idle";
    case BowlerState::bs_RunupIdle:
      return "bs_RunupIdle";
    case BowlerState::bs_Runup:
      return "bs_Runup";
    case BowlerState::bs_Walk:
      return "bs_Walk";
    case BowlerState::bs_Run:
      return "bs_Run";
  }
  return "bs_Idle";
}

void BowlerMovement::OnCreate() {
  animator = object().GetComponent<platform::Animator>();
  playerCharacteristics = object().GetComponentInChildren<PlayerCharacteristics>(true);
}

void BowlerMovement::OnStart() {
  // A BowlerAnimKeys that is already assigned is kept; the lookup on the master object is a
  // fallback.
  if (!BowlerAnimKeys && BowlerGOMaster) BowlerAnimKeys = BowlerGOMaster->GetComponent<BowlingAnimationKeys>();
}

bool BowlerMovement::IsLeftArm() const {
  return playerCharacteristics && playerCharacteristics->player &&
         playerCharacteristics->player->playerBowlingData.IsLeftHanded();
}

int BowlerMovement::ActionVariant() const {
  if (!playerCharacteristics || !playerCharacteristics->player) return 0;
  // A negative variant becomes 0, since the number is used both as a list index and as the suffix
  // of a trigger name.
  return std::max(0, playerCharacteristics->player->playerBowlingData.actionVariant);
}

platform::SceneObject* BowlerMovement::StartPoint() const {
  const auto& starts = IsLeftArm() ? target_RunUpStartListLeft : target_RunUpStartList;
  // Needed before the index is computed: size() - 1 on an empty list would wrap to a huge number.
  if (starts.empty()) return nullptr;
  // A variant past the end takes the last point: with three points, variant 1 uses the second and
  // variant 5 the third.
  return starts[std::min(static_cast<std::size_t>(ActionVariant()), starts.size() - 1)];
}

std::string BowlerMovement::ActionTrigger() const {
  if (!playerCharacteristics || !playerCharacteristics->player) return {};
  std::string action(EnumNames<PF_PlayerBowlingData::BowlerAction>::Name(
      playerCharacteristics->player->playerBowlingData.bowlerAction));
  return IsLeftArm() ? action + "_Left" : action;
}

void BowlerMovement::ResetBowlerTriggers() {
  if (!bowlerAnimator || !bowlerAnimator->controller()) return;
  // A run-up trigger is cleared here only if kTriggers names it, and the table covers variants 0
  // to 2. A further variant needs its own entry.
  for (const char* trigger : kTriggers) bowlerAnimator->ResetTrigger(trigger);
}

void BowlerMovement::SwitchState(BowlerState state) {
  bowlerState = state;
  const std::string trigger = state == BowlerState::bs_Runup ? "bs_Runup_" + std::to_string(ActionVariant())
                                                             : std::string(StateName(state));
  // Clearing comes before setting: a trigger left latched from an earlier state could otherwise
  // fire after the new one, and in the reverse order the new trigger would be wiped as well.
  ResetBowlerTriggers();
  if (bowlerAnimator && bowlerAnimator->controller()) bowlerAnimator->SetTrigger(trigger);
  if (state == BowlerState::bs_Walk) {
    speed = walkSpeed;
    // Without a start point the previous target stays in force.
    if (platform::SceneObject* start = StartPoint()) target = start->position();
    // The root animator is off during the walk so that its root motion does not compete with the
    // positions MoveToTarget sets. Within this class only a run-up turns it on again.
    if (animator) animator->SetEnabled(false);
    return;
  }
  // The idle states and bs_Run end here, leaving speed, target and root animator as they were.
  if (state != BowlerState::bs_Runup) return;
  if (animator) animator->SetEnabled(true);
  // The root motion carries the run-up, so the scripted speed is dropped.
  speed = 0;
  if (target_RunUpEnd) target = target_RunUpEnd->position();
  // The scale is written on each run-up, for right-arm bowlers too, so that a model mirrored for a
  // left-arm player is turned back when a right-arm one takes it over.
  object().SetLocalScale(IsLeftArm() ? glm::vec3(-1, 1, 1) : glm::vec3(1));
  const std::string action = ActionTrigger();
  if (animator && animator->controller() && !action.empty()) animator->SetTrigger(action);
}

void BowlerMovement::OnFrame() {
  if (bowlerState == BowlerState::bs_Walk) WalkBackStep();
}

BowlerMovement::WalkStep BowlerMovement::NextWalkStep(float distanceToMark, bool held) {
  // A held walk waits whole: arriving then would start the next ball under the scene or the
  // dismissal's panels, or, under a wicket's scene, drop it.
  if (held) return WalkStep::Hold;
  return distanceToMark <= 0.1f ? WalkStep::Arrive : WalkStep::Walk;
}

void BowlerMovement::EndWalk() {
  // In another state this does nothing, so a late call cannot break off a run-up that has begun.
  if (bowlerState == BowlerState::bs_Walk) SwitchState(BowlerState::bs_RunupIdle);
}

void BowlerMovement::WalkBackStep() {
  // The distance includes height, so a mark set above or below him counts as further away.
  switch (NextWalkStep(glm::distance(object().position(), target),
                       HoldsTheWalk(CurrentCutScene()) || ADismissalPanelIsOpen())) {
    case WalkStep::Hold:
      return;
    case WalkStep::Arrive:
      Arrived();
      return;
    case WalkStep::Walk:
      MoveToTarget();
      RotateTowards(target);
      return;
  }
}

void BowlerMovement::Arrived() {
  ResetBowlerTriggers();
  // Leaving bs_Walk before the checks below makes an arrival happen once per walk. Otherwise the
  // next frame would find him at the mark again and could ask for another ball.
  SwitchState(BowlerState::bs_RunupIdle);
  object().SetRotation(glm::quat(glm::radians(glm::vec3(0, 180, 0))));
  if (StopsTheNextBall(CurrentCutScene()) || TheMatchStartsTheNextBall()) return;
  if (Controller* controller = Controller::Instance())
    controller->NextBall(CameraStyle::c_BowlerCam, false);
}

// At a speed of 5.5 and a frame of 0.1 s the step would be 0.55; with 0.3 left to go it is cut to
// 0.3 and he lands on the mark. The zero length check protects the division.
void BowlerMovement::MoveToTarget() {
  const glm::vec3 to = target - object().position();
  const float length = glm::length(to);
  if (length <= 0) return;
  // Never past the mark in one long frame.
  const glm::vec3 step = to / length * std::min(speed * runtime().deltaTime(), length);
  if (characterController)
    characterController->Move(step);
  else
    object().SetPosition(object().position() + step);
}

void BowlerMovement::RotateTowards(glm::vec3 position) {
  glm::vec3 flat = position - object().position();
  flat.y = 0;
  // So close to the point its direction is unreliable, and he would spin on the spot.
  if (glm::length(flat) < 0.1f) return;
  const glm::vec3 up(0, 1, 0);
  const glm::quat look = glm::angleAxis(std::atan2(flat.x, flat.z), up);
  // A frame of 0.02 s closes a fifth of the remaining turn; from 0.1 s on the factor is held at 1,
  // so a long frame cannot swing him past the direction.
  const float factor = std::clamp(runtime().deltaTime() * 10.0f, 0.0f, 1.0f);
  const glm::vec3 forward = glm::slerp(object().rotation(), look, factor) * glm::vec3(0, 0, 1);
  // Rebuilding the rotation from the blended forward vector keeps the heading alone and drops a
  // tilt the old rotation may have had.
  object().SetRotation(glm::angleAxis(std::atan2(forward.x, forward.z), up));
}

// The state is left unchanged. If he was walking back to this same point, the next walk step that
// is not held counts as an arrival and may start the next ball.
void BowlerMovement::SkipToStart() {
  if (animator) animator->SetEnabled(false);
  if (platform::SceneObject* start = StartPoint()) object().SetPosition(start->position());
  if (BowlerAnimKeys) BowlerAnimKeys->BallRendererOn();
  const Controller* controller = Controller::Instance();
  BatsmanRunnerControl* striker =
      controller && controller->battingShotSelection ? controller->battingShotSelection->brControl : nullptr;
  // The bowler's own part is finished by now; what follows puts the striker back to idle and is
  // skipped when there is none.
  if (!striker) return;
  striker->ResetRunningTrigger();
  if (auto* body = striker->object().GetComponent<platform::Animator>(); body && body->controller())
    body->ResetTrigger("IdleAfterShotPlay");
  if (striker->shotAnimator)
    if (auto* shot = striker->shotAnimator->GetComponent<platform::Animator>();
        shot && shot->controller() && !shot->IsInState("Idle")) {
      // A trigger latched in the state of its own name would cut the next stroke short.
      shot->speed = 1;
      shot->SetTrigger("Idle");
    }
}

void BowlerMovement::CelebrateIfNotCelebrating() {
  // Triggering again from within the celebration could start it over, so the current state is
  // checked first.
  if (!bowlerAnimator || !bowlerAnimator->controller() || bowlerAnimator->CurrentStateName(0) == "Celebrate") return;
  ResetBowlerTriggers();
  bowlerAnimator->speed = 1;
  bowlerAnimator->SetTrigger("Celebrate");
}
