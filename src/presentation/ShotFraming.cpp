/*
 * Eases the camera's field of view each late frame towards what the fielder nearest the ball
 * needs. OnLateFrame takes the ball from the SmoothFollowBall2 on the same object, NearestFielder
 * picks the fielder, and FieldOfViewFor turns his place into an angle. Without a camera or a
 * followed ball the view stays as it is.
 */
#include "presentation/ShotFraming.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <limits>

#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "play/FielderAI.h"
#include "play/FielderManager.h"
#include "presentation/SmoothFollowBall2.h"

namespace {
// A fielder is framed by his middle.
constexpr float kFielderMiddle = 0.9f;
// Nearer than this in front of the camera, a point cannot be framed by widening.
constexpr float kNearest = 0.5f;

// Compares distances on the ground plane, so the height of a lofted ball does not count. Inactive
// fielders are skipped, the first of two equally near ones wins, and nullptr means nobody is on
// the field.
const platform::SceneObject* NearestFielder(glm::vec3 ball) {
  const FielderManager* field = FielderManager::Instance();
  if (!field) return nullptr;
  const platform::SceneObject* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (const FielderAI* fielder : field->fielders) {
    if (!fielder || !fielder->object().activeInHierarchy()) continue;
    const glm::vec3 at = fielder->object().position();
    const float d = glm::distance(glm::vec2(at.x, at.z), glm::vec2(ball.x, ball.z));
    if (d < best) {
      best = d;
      nearest = &fielder->object();
    }
  }
  return nearest;
}
}  // namespace

float ShotFraming::FieldOfViewFor(glm::vec3 eye, glm::quat rotation, glm::vec3 point, float aspect, float least,
                                  float most) {
  const glm::vec3 local = glm::inverse(rotation) * (point - eye);
  if (local.z < kNearest || aspect <= 0) return least;
  // Width is divided by the aspect to compare it with height. A point 12 right and 10 ahead at
  // aspect 2 gives 6 / 10 / 0.8 = 0.75, an angle of about 73.7 degrees before the clamp.
  const float tanHalf = std::max(std::abs(local.y), std::abs(local.x) / aspect) / local.z / kMargin;
  return std::clamp(glm::degrees(2.0f * std::atan(tanHalf)), least, most);
}

// Drops any widening left from the last time the view was up.
void ShotFraming::OnEnable() {
  if (camera) camera->SetFieldOfView(defaultFOV);
}

void ShotFraming::OnLateFrame() {
  const auto* follow = GetComponent<SmoothFollowBall2>();
  const platform::SceneObject* ball = follow ? follow->target.get() : nullptr;
  if (!camera || !ball) return;
  const platform::Input& input = runtime().GetSystem<platform::Input>();
  const float aspect = input.screenHeight() > 0
                           ? static_cast<float>(input.screenWidth()) / static_cast<float>(input.screenHeight())
                           : 16.0f / 9.0f;
  float wanted = defaultFOV;
  if (const platform::SceneObject* fielder = NearestFielder(ball->position()))
    wanted = FieldOfViewFor(object().position(), object().rotation(), fielder->position() + glm::vec3(0, kFielderMiddle, 0),
                            aspect, defaultFOV, kWidest);
  // The clamp keeps a long frame from overshooting: 0.1 s moves 0.3 of the way, 0.5 s exactly all
  // of it.
  const float step = std::clamp(kEasing * runtime().deltaTime(), 0.0f, 1.0f);
  camera->SetFieldOfView(camera->fieldOfView() + (wanted - camera->fieldOfView()) * step);
}
