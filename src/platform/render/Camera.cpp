/*
 * Takes a camera's pose from its object, turns screen points into world rays, and lists the live
 * cameras in drawing order. The listing walks the hierarchy from the roots, then sorts by depth.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/Runtime.h"
#include "platform/input/Input.h"

namespace platform {

void Camera::SetFieldOfView(float degrees) { fieldOfView_ = std::clamp(degrees, 1.0f, 179.0f); }

glm::vec3 Camera::position() const { return object().position(); }

glm::quat Camera::rotation() const { return object().rotation(); }

glm::vec3 Camera::forward() const { return object().forward(); }

// At 800 x 600 and a 90 degree field of view, tanHalf is 1, so point (800, 300) gives local (1.33,
// 0, 1). As z is 1, scaling by the near distance puts the origin on the near plane.
Camera::Ray Camera::ScreenPointToRay(glm::vec2 screenPoint) const {
  const Input& input = runtime().GetSystem<Input>();
  const float width = static_cast<float>(input.screenWidth());
  const float height = static_cast<float>(input.screenHeight());
  const float tanHalf = std::tan(glm::radians(fieldOfView_) * 0.5f);
  // Camera space: x right, y up, z forward, the near plane at z = 1 scaled below.
  const glm::vec3 local((2.0f * screenPoint.x / width - 1.0f) * tanHalf * width / height,
                        (2.0f * screenPoint.y / height - 1.0f) * tanHalf, 1.0f);
  const glm::quat turn = rotation();
  return {position() + turn * (local * nearClipPlane_), glm::normalize(turn * local)};
}

namespace {
// Skips inactive children with all beneath them; the caller must check the first object itself.
void CollectLive(const SceneObject& object, std::vector<Camera*>& out) {
  for (Camera* camera : object.GetComponents<Camera>())
    if (camera->IsActiveAndEnabled()) out.push_back(camera);
  for (std::size_t i = 0; i < object.childCount(); ++i)
    if (object.GetChild(i)->activeSelf()) CollectLive(*object.GetChild(i), out);
}
}  // namespace

std::vector<Camera*> Camera::AllCameras(const Runtime& runtime) {
  std::vector<Camera*> cameras;
  for (const auto& root : runtime.roots())
    if (root->activeSelf()) CollectLive(*root, cameras);
  // The sort must be stable to keep hierarchy order between equal depths.
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
  return cameras;
}

std::vector<Camera*> Camera::AllCameras() { return AllCameras(Runtime::Current()); }

}  // namespace platform
