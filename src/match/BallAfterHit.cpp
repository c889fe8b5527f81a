/*
 * Follows a struck ball frame by frame until it counts as a four or a six. ResetBall starts each
 * stroke; OnFrame then measures the distance, tests the boundary and looks for a bounce, in that
 * order. A bounce can also come from ground contact, and either way MarkBounce decides whether it
 * counts. On the bowling phone of an online match the local ball decides nothing live: the bounce
 * is taken from the controller and the boundary comes through MP_BoundaryCalled. The flags four
 * and six keep a stroke from scoring twice.
 */
#include "match/BallAfterHit.h"

#include <glm/geometric.hpp>

#include "hud/GUIManager.h"
#include "match/BallDetections.h"
#include "match/Controller.h"
#include "match/MatchController.h"
#include "match/MatchEvents.h"
#include "multiplayer/PF_NetworkController.h"
#include "multiplayer/RTM_MatchSynchronizer.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "play/FielderManager.h"
#include "play/WicketKeeperControl.h"
#include "presentation/ActionReplayManager.h"

namespace {
bool LocalSideBowlsOnline() {
  const MatchController* match = MatchController::Get();
  if (!match) return false;
  const bool online = match->_currentMatchType == MatchController::MatchTypes::MultiplayerRandomMatch ||
                      match->_currentMatchType == MatchController::MatchTypes::ChallangeAFriend;
  return online && match->myInningType == MatchController::InningType::Bowling;
}

float PlanDistance(glm::vec3 a, glm::vec3 b) {
  return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}
}  // namespace

void BallAfterHit::OnEnable() {
  StartY = object().position().y;
  PreviousY = StartY;
}

void BallAfterHit::OnStart() {
  ItsParent = object().parent();
}

void BallAfterHit::ResetBall() {
  timeInAction = 0;
  bounced = false;
  four = false;
  six = false;
  caughtByCollision = false;
  distanceCovered = 0;
  timeAfterHit = 0;
  ballGoingUp = false;
  ballGoingDown = false;
  initialPos = object().position();
  PreviousY = initialPos.y;
  Controller* controller = Controller::Instance();
  if (controller) controller->MP_LockBallBounce = false;
  // Only the bowling phone goes on: it must know the bounce at launch, since MarkBounce refuses to
  // set it there.
  if (!LocalSideBowlsOnline() || !controller) return;
  ActionReplayManager* replay = ActionReplayManager::instance();
  if (ActionReplayManager::Running()) {
    controller->bouncedThisPlay = replay->ball_parameters.ballBounced;
    bounced = controller->bouncedThisPlay;
    return;
  }
  bounced = controller->mp_BallBounce;
  controller->bouncedThisPlay = bounced;
  if (replay) replay->ball_parameters.ballBounced = bounced;
}

void BallAfterHit::MarkBounce() {
  Controller* controller = Controller::Instance();
  const FielderManager* field = FielderManager::Instance();
  if (controller && controller->ballState == Controller::BallState::bs_Caught) return;
  if (LocalSideBowlsOnline()) return;
  if (field && field->isBallInHandOfFielder) return;
  if (ActionReplayManager::Running()) return;
  bounced = true;
  if (controller) controller->bouncedThisPlay = true;
  // Reached only off the bowling phone and outside a replay, so a replayed bounce is not sent
  // again.
  if (const PF_NetworkController* network = PF_NetworkController::Instance(); network && network->IsMultiplayerAndBatting())
    if (const RTM_MatchSynchronizer* sync = RTM_MatchSynchronizer::Instance()) sync->CallBallBounceOnShot(true);
  MatchEvents::Publish(match_events::BallBounced{true});
}

void BallAfterHit::CheckBoundary() {
  Controller* controller = Controller::Instance();
  if (!controller || four || six || controller->ballState != Controller::BallState::bs_InPlay) return;
  // The batting phone decides the boundary: this phone's ball, a little behind it, may differ.
  if (LocalSideBowlsOnline() && !ActionReplayManager::Running()) return;
  BallDetections* detections = BallDetections::GetInstance();
  const bool touched = detections && detections->ballHitBoundry;
  // A boundaryDist of zero or less rules out scoring, even when the boundary collider was touched.
  if (controller->boundaryDist <= 0 || !(dist > controller->boundaryDist || touched)) return;
  ScoreBoundary();
  if (detections) detections->ballHitBoundry = false;
}

void BallAfterHit::MP_BoundaryCalled() {
  Controller* controller = Controller::Instance();
  if (!controller || four || six || !LocalSideBowlsOnline()) return;
  using State = Controller::BallState;
  const State state = controller->ballState;
  // The stroke is on its way here but has not met the ball yet: the calls come in order, so this
  // boundary is this delivery's.
  if (state == State::bs_Bowled && !ActionReplayManager::Running()) {
    // Only the ball record is remembered; OnFrame makes the call again once this ball is in play.
    if (const MatchController* match = MatchController::Get()) boundaryOwedFor_ = match->CurrentBallDataStats;
    return;
  }
  // A boundary already given, or a ball not yet struck, must not score; bs_Bowled gets this far
  // only during a replay.
  if (state == State::bs_Runup || state == State::bs_Bowled || state == State::bs_Boundary ||
      state == State::bs_BallDead)
    return;
  if (WicketKeeperControl* keeper = WicketKeeperControl::Instance()) keeper->MP_BoundaryCalled();
  if (MatchController::Get()) ScoreBoundary();
}

void BallAfterHit::ScoreBoundary() {
  MatchController* match = MatchController::Get();
  if (bounced) {
    four = true;
    if (match) match->ScoredFour();
  } else {
    six = true;
    if (match) match->ScoredSix();
  }
  if (GUIManager* display = GUIManager::Instance(); display && display->GetBackInCreaseBtn)
    display->GetBackInCreaseBtn->SetActive(false);
}

// A bounce is a rise after a descent. With heights 1.0, 0.6, 0.6, 0.3, 0.5 the repeated 0.6 is
// skipped, the fall sets ballGoingDown, and the step up to 0.5 calls MarkBounce. At or past the
// boundary distance nothing is tested, so a landing beyond the rope is not taken for a bounce by
// this route. Without a controller the limit is 0 and the method does nothing.
void BallAfterHit::BounceByHeight() {
  const Controller* controller = Controller::Instance();
  const float limit = controller ? controller->boundaryDist : 0.0f;
  if (bounced || four || six || dist >= limit) return;
  const float height = object().position().y;
  if (height == PreviousY) return;  // no physics step this frame: the ball did not move
  const bool descended = height < PreviousY;
  if (!descended && !ballGoingDown) {
    ballGoingUp = true;
  } else if (!descended) {
    MarkBounce();
  } else {
    ballGoingDown = true;
    ballGoingUp = false;
  }
  PreviousY = height;
}

void BallAfterHit::OnFrame() {
  const float dt = runtime().deltaTime();
  timeInAction += dt;
  const Controller* controller = Controller::Instance();
  if (boundaryOwedFor_ && controller && controller->ballState == Controller::BallState::bs_InPlay) {
    const MatchController* match = MatchController::Get();
    const bool thisDelivery = match && match->CurrentBallDataStats == boundaryOwedFor_;
    // Cleared before the call, and dropped if the ball record has changed, so an old call cannot
    // score on a later delivery.
    boundaryOwedFor_.reset();
    if (thisDelivery) MP_BoundaryCalled();
  }
  // Plan distance from where the shot was hit, for the boundary test just below.
  if (controller) dist = PlanDistance(object().position(), controller->shotHitPoint);
  CheckBoundary();
  // From here dist is the straight-line distance from the launch point, which BounceByHeight
  // compares with the limit.
  if (controller && controller->ballState == Controller::BallState::bs_InPlay)
    dist = glm::distance(object().position(), initialPos);
  BounceByHeight();
  timeAfterHit += dt;
}

void BallAfterHit::OnTriggerEnter(platform::SceneObject& other) {
  const Controller* controller = Controller::Instance();
  if (bounced || four || six) return;
  if (controller && controller->ballState == Controller::BallState::bs_Caught) return;
  if (other.tag() == "GroundCollider") MarkBounce();
}
