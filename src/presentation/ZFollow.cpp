/*
 * Copies the target's world z every frame and stays put without one.
 */
#include "presentation/ZFollow.h"

#include <glm/vec3.hpp>

#include "platform/SceneObject.h"

void ZFollow::OnFrame() {
  if (!target) return;
  const glm::vec3 own = object().position();
  object().SetPosition(glm::vec3(own.x, own.y, target->position().z));
}
