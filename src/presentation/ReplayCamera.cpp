/*
 * Eases the camera towards targets that `ReplayCameraManager` rewrites at each change of view; x
 * and y head for 0, so only depth offsets it from its point.
 */
#include "presentation/ReplayCamera.h"

#include <algorithm>
#include <glm/vec3.hpp>

#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/render/Camera.h"

void ReplayCamera::OnFrame() {
  if (!canUpdateTransform) return;
  const float dt = runtime().deltaTime();
  if (mCameraComponent) {
    const float fov = mCameraComponent->fieldOfView();
    // Capping the step at 1 makes a long frame land on the target, not beyond it.
    mCameraComponent->SetFieldOfView(fov + (currentFOV - fov) * std::clamp(dt * zoomSpeed_FOV, 0.0f, 1.0f));
  }
  const glm::vec3 here = object().localPosition();
  const glm::vec3 target(0, 0, current_zPosition);
  object().SetLocalPosition(here + (target - here) * std::clamp(dt * zoomSpeed_zPos, 0.0f, 1.0f));
}
