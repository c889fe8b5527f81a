/*
 * Builds the marker's rotation from the direction to the camera; a zero distance is skipped, since
 * normalizing it would give no valid direction.
 */
#include "match/BallRedMarker.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/SceneObject.h"

void BallRedMarker::OnEnable() {
  if (setSize) object().SetLocalScale(glm::vec3(0.0f));
}

void BallRedMarker::OnLateFrame() {
  if (!targetCam) return;
  const glm::vec3 towards = targetCam->position() - object().position();
  if (glm::length(towards) <= 0) return;
  object().SetRotation(glm::quatLookAtLH(glm::normalize(towards), glm::vec3(0, 1, 0)));
}
