/*
 * Replays a copied path one point per physics step; ballMovePoints is the index of the next point,
 * and ThrowBallNow places point 0 itself, so stepping goes on from 1.
 */
#include "match/ThrowBall.h"

#include "platform/SceneObject.h"

void ThrowBall::ThrowBallNow(const std::vector<glm::vec3>& path) {
  ballPath = path;
  ballMovePoints = 0;
  object().SetActive(true);
  if (ballPath.empty()) return;
  object().SetPosition(ballPath.front());
  ballMovePoints = 1;
}

void ThrowBall::OnPhysicsStep() {
  if (ballMovePoints < static_cast<int>(ballPath.size())) {
    object().SetPosition(ballPath[static_cast<std::size_t>(ballMovePoints)]);
    ++ballMovePoints;
    return;
  }
  if (ballPath.empty()) return;
  object().SetActive(false);
  ballPath.clear();
  ballMovePoints = 0;
}
