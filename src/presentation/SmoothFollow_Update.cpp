/*
 * Runs the same Follow step from either the normal or the late frame, never both, as lateUpdate
 * selects.
 */
#include "presentation/SmoothFollow_Update.h"

#include "platform/Runtime.h"
#include "presentation/CameraMath.h"

using namespace camera_math;

void SmoothFollow_Update::OnFrame() {
  if (!lateUpdate) Follow(runtime().deltaTime());
}

void SmoothFollow_Update::OnLateFrame() {
  if (lateUpdate) Follow(runtime().deltaTime());
}

void SmoothFollow_Update::Follow(float dt) {
  const platform::SceneObject* followed = target.get();
  if (!followed) return;
  const glm::vec3 at = followed->position();
  platform::SceneObject& self = object();
  const float heading = LerpAngle(YawDegrees(self.rotation()), YawDegrees(followed->rotation()), rotationDamping * dt);
  const float currentHeight = Lerp(self.position().y, at.y + height, heightDamping * dt);
  // Only the heading and height are eased; x and z sit at the full distance from the target at
  // once. The eased height then replaces the y computed here.
  glm::vec3 position = at - Heading(heading) * glm::vec3(0, 0, 1) * distance;
  position.y = currentHeight;
  self.SetPosition(position);
  LookAt(self, at);
}
