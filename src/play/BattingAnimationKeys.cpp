/*
 * Methods that a batting clip's events call by name, plus the movement and timing that go with
 * them. InitiateAdvanceMovement starts a glide that OnPhysicsStep carries out, and AdvanceComplete
 * then plays the stroke kept in shotKeyToPLay. AiFirstRun lets the computer batsman set off or
 * return to his crease, and BallsDestroy puts both balls out of play.
 */
#include "play/BattingAnimationKeys.h"

#include <cmath>
#include <glm/vec3.hpp>

#include "hud/GUIManager.h"
#include "match/BallAfterHit.h"
#include "match/Controller.h"
#include "platform/MethodTable.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "play/BattingInputManager.h"
#include "presentation/ActionReplayManager.h"

namespace {
// The computer batsman sets off when the nearest chasing fielder is farther than this from the ball.
constexpr float kAiFirstRunDistance = 5.0f;
}  // namespace

// These strings are the names callers use, so renaming a method here must keep its string.
void BattingAnimationKeys::RegisterMethods(platform::MethodTable& table) const {
  table.Add("EventStart", &BattingAnimationKeys::EventStart);
  table.Add("FrameStart", &BattingAnimationKeys::FrameStart);
  table.Add("ShotStart", &BattingAnimationKeys::ShotStart);
  table.Add("ShotEnd", &BattingAnimationKeys::ShotEnd);
  table.Add("InitiateAdvanceMovement", &BattingAnimationKeys::InitiateAdvanceMovement);
  table.Add("AdvanceComplete", &BattingAnimationKeys::AdvanceComplete);
  table.Add("ResetAnimatorSpeed", &BattingAnimationKeys::ResetAnimatorSpeed);
  table.Add("ShotCommentry", &BattingAnimationKeys::ShotCommentry);
  table.Add("AiFirstRun", &BattingAnimationKeys::AiFirstRun);
}

void BattingAnimationKeys::AiFirstRun() {
  const Controller* c = Controller::Instance();
  BattingInputManager* input = BattingInputManager::Instance();
  if (!c || !input) return;
  const bool replay = ActionReplayManager::Running();
  const bool struckBallLive = c->ballAfterHit && c->ballAfterHit->object().activeInHierarchy();
  // A fielder 6 units away lets him run and one 4 units away does not; then, if he had advanced,
  // he goes back to his crease. A replay triggers neither.
  if (struckBallLive && BattingInputManager::ClosestChaserDistance() > kAiFirstRunDistance) {
    if (!replay) input->TakeOrCancelRun();
    return;
  }
  if (input->aiAdvance && !replay)
    if (GUIManager* display = GUIManager::Instance()) display->GetBackinCrease();
}

void BattingAnimationKeys::EventStart() {
  timePassed = runtime().time();
  currentFrame = -1;
  ++clipStarts;
  CreateShot();
}

void BattingAnimationKeys::OnFrame() {
  // Counts seconds while a shot is on and drops to 0 on the first frame after it ends.
  if (shotStarted)
    testTime += runtime().deltaTime();
  else if (testTime > 0)
    testTime = 0;
}

void BattingAnimationKeys::InitiateAdvanceMovement() {
  if (!batsman || !advancePosition) return;
  moveToAdvance = true;
  dist = std::abs(batsman->position().z - advancePosition->position().z);
  // A step per physics tick, not per second, so the pace follows the tick rate.
  deltaT = dist / 22;
}

void BattingAnimationKeys::OnPhysicsStep() {
  if (!moveToAdvance || !batsman || !advancePosition) return;
  glm::vec3 at = batsman->position();
  const float end = advancePosition->position().z;
  if (std::abs(at.z - end) > 0.1f) {
    // For a distance of 2.2 the step is 0.12: after 18 ticks 0.04 is left, inside the 0.1
    // tolerance, and the next tick snaps him to the end. The step is added, so advancePosition has
    // to lie at a higher z.
    at.z += deltaT * 1.2f;
  } else {
    moveToAdvance = false;
    at.z = end;
  }
  batsman->SetPosition(at);
}

void BattingAnimationKeys::AdvanceComplete() {
  auto* animator = object().GetComponent<platform::Animator>();
  // A skipped replay plays no stroke, but normal speed is restored so that the next clip does not
  // inherit this one's.
  if (ActionReplayManager::Skipped()) {
    if (animator) animator->speed = 1;
    animSpeed = 1;
    return;
  }
  BattingShotSelection* shots = Controller::BattingPair();
  if (shots && shotKeyToPLay) shots->PlayShot(*shotKeyToPLay, animSpeed);
}

void BattingAnimationKeys::ResetAnimatorSpeed() {
  if (auto* animator = object().GetComponent<platform::Animator>()) animator->speed = 1;
}

namespace {
void Stop(platform::SceneObject& ball) {
  if (auto* body = ball.GetComponent<platform::Rigidbody>()) {
    body->SetVelocity(glm::vec3(0.0f));
    body->SetAngularVelocity(glm::vec3(0.0f));
  }
}
}  // namespace

// The balls are stopped and switched off, not deleted, so they can be used again without their old
// motion. A struck ball with a parent is hidden through that parent, which must be switched on
// again to show it; until then AiFirstRun sees no live ball.
void BattingAnimationKeys::BallsDestroy() {
  if (ballPrefGhost) {
    Stop(*ballPrefGhost);
    ballPrefGhost->SetActive(false);
  }
  const Controller* controller = Controller::Instance();
  BallAfterHit* struck = controller ? controller->ballAfterHit : nullptr;
  if (!struck) return;
  platform::SceneObject& ball = struck->object();
  Stop(ball);
  (ball.parent() ? *ball.parent() : ball).SetActive(false);
}
