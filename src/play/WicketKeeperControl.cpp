#include "play/WicketKeeperControl.h"

#include <glm/geometric.hpp>

#include "match/Ball.h"
#include "match/Controller.h"
#include "match/ThrowBall.h"
#include "platform/SceneObject.h"

void WicketKeeperControl::EnableKeeper() {
  object().SetActive(true);
}

void WicketKeeperControl::DisableKeeper() {
  object().SetActive(false);
}

void WicketKeeperControl::ActivateKeeper() {
  ++activations;
  const Controller* controller = Controller::Instance();
  const Ball* ball = controller ? controller->ball : nullptr;
  if (!ball || ball->ballPath.empty()) return;
  const glm::vec3 at = object().position();
  float nearest = glm::distance(ball->ballPath.front(), at);
  closestBallPos = 0;
  for (std::size_t i = 1; i < ball->ballPath.size(); ++i) {
    const float d = glm::distance(ball->ballPath[i], at);
    if (d < nearest) {
      nearest = d;
      closestBallPos = static_cast<int>(i);
    }
  }
}

void WicketKeeperControl::ResetKeeper() {
  closestBallPos = -1;
}

void WicketKeeperControl::CollectThrowExternal(ThrowBall* tBall) {
  KeeperWillCollectThrownBall = true;
  throwBallReceived = tBall;
}

void WicketKeeperControl::OnPhysicsStep() {
  const ThrowBall* thrown = throwBallReceived.get();
  if (!thrown) return;
  const bool arrived =
      thrown->ballPath.empty() || thrown->ballMovePoints >= static_cast<int>(thrown->ballPath.size());
  if (!arrived) return;
  throwBallReceived.reset();
  if (Controller* controller = Controller::Instance())
    controller->ChangeBallState(Controller::BallState::bs_Collected);
}
