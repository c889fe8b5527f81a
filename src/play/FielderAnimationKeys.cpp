/*
 * Carries a fielding action forward from one animation event to the next. When the ball reaches
 * his hands the hand ball appears and the parent FielderAI is told; the end of the collect or
 * catch makes that FielderAI choose between a throw and a celebration; the throw's release hides
 * the hand ball and starts a path to the keeper. The animator and the FielderAI are looked up
 * once, in OnCreate, and the events do without either if it was not found.
 */
#include "play/FielderAnimationKeys.h"

#include "match/Controller.h"
#include "match/ThrowBallPath.h"
#include "platform/SceneObject.h"
#include "platform/animation/Animator.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingAnimationKeys.h"
#include "play/BattingShotSelection.h"
#include "play/FielderAI.h"
#include "play/FielderManager.h"
#include "play/WicketKeeperControl.h"
#include "presentation/ActionReplayManager.h"

void FielderAnimationKeys::OnCreate() {
  animator_ = GetComponent<platform::Animator>();
  fielder_ = object().GetComponentInParent<FielderAI>();
}

void FielderAnimationKeys::RegisterMethods(platform::MethodTable& table) const {
  table.Add("BallCollected", &FielderAnimationKeys::BallCollected);
  table.Add("CollectComplete", &FielderAnimationKeys::CollectComplete);
  table.Add("ThrowBall", &FielderAnimationKeys::ThrowBall);
  table.Add("ThrowComplete", &FielderAnimationKeys::ThrowComplete);
}

// Collects and catches may run at 0.1 to 8 times normal speed to meet the ball, so each event puts
// the pace back before the next animation inherits it.
void FielderAnimationKeys::ResetSpeed() const {
  if (animator_) animator_->speed = 1;
}

void FielderAnimationKeys::BallCollected() {
  const BattingShotSelection* pair = Controller::BattingPair();
  if (pair && pair->brControl && pair->brControl->shotAnimator) pair->brControl->shotAnimator->BallsDestroy();
  ResetSpeed();
  if (ballRenderer) ballRenderer->SetActive(true);
  if (fielder_) fielder_->BallReachedHandsOfFielder();
}

void FielderAnimationKeys::CollectComplete() {
  ResetSpeed();
  if (fielder_) fielder_->ThrowOrCelebrate();
}

void FielderAnimationKeys::ThrowBall() {
  ResetSpeed();
  if (ballRenderer) ballRenderer->SetActive(false);
  const FielderManager* field = FielderManager::Instance();
  const WicketKeeperControl* keeper = WicketKeeperControl::Instance();
  // The hand ball is already hidden here, so without a path or a receiving point it still
  // disappears, but no throw is made.
  if (!field || !field->throwBallPath || !keeper || !keeper->ballReceiver) return;
  const glm::vec3 from = ballRenderer ? ballRenderer->position() : object().position();
  field->throwBallPath->CreatePath(from, keeper->ballReceiver->position());
  if (const ActionReplayManager* replay = ActionReplayManager::instance()) replay->ReplayedRunOutThrow();
}
