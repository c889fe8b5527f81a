/*
 * Rides on the live camera by becoming its child; the local pose is reset after reparenting, since
 * it counts from the new parent.
 */
#include "presentation/CompleteFollow.h"

#include <glm/gtc/quaternion.hpp>

void CompleteFollow::ChangeTarget(platform::Camera* cam) {
  if (!cam) return;
  targetCamera = cam;
  if (platform::Camera* own = GetComponent<platform::Camera>()) own->SetFieldOfView(cam->fieldOfView());
  object().SetParent(&cam->object(), false);
  object().SetLocalPosition(glm::vec3(0.0f));
  object().SetLocalRotation(glm::quat(1, 0, 0, 0));
}
