/*
 * Moves a character by sweeping its capsule to the first hit, turning the remaining motion along
 * the surface and sweeping again, then probing for ground. BeginMove comes before the first sweep,
 * with a reach that covers both the slides and the probe. The object is placed once, after the
 * last slide.
 */
#include "platform/physics/CharacterMover.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/Runtime.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {
namespace {
constexpr int kMaxSlides = 4;
constexpr float kMinMove = 1e-6f;
constexpr float kGroundFacing = 0.7071f;  // cos 45 degrees
}  // namespace

void CharacterMover::Move(glm::vec3 displacement) {
  SceneObject& o = object();
  if (!IsActiveAndEnabled()) {
    o.SetPosition(o.position() + displacement);
    return;
  }
  PhysicsWorld& world = runtime().GetSystem<PhysicsWorld>();
  // The slides keep the centre within the displacement's length of where it starts.
  world.BeginMove(*this, glm::length(displacement) + groundProbe_);
  const glm::vec3 start = worldCenter();
  glm::vec3 center = start;
  glm::vec3 left = displacement;
  for (int i = 0; i < kMaxSlides && glm::length(left) > kMinMove; ++i) {
    const auto hit = world.SweepMover(center, left);
    if (!hit) {
      center += left;
      break;
    }
    const float length = glm::length(left);
    const glm::vec3 dir = left / length;
    // A hit at 0.5 with a skin of 0.01 travels 0.49. The lower bound stops a hit nearer than the
    // skin from pushing the capsule backwards.
    const float travel = std::max(0.0f, hit->distance - skinWidth_);
    center += dir * travel;
    left = dir * (length - travel);
    // Takes out the part along the normal: (1, -1, 0) left over on a floor with normal (0, 1, 0)
    // becomes (1, 0, 0).
    left -= hit->normal * glm::dot(left, hit->normal);
  }
  // Adds the shift of the centre, since the capsule's centre may lie away from the object's
  // position.
  o.SetPosition(o.position() + (center - start));

  const glm::vec3 up(0.0f, 1.0f, 0.0f);
  // Runs from groundProbe above the capsule's place to groundProbe below it, hence the doubled
  // length.
  const auto ground = world.SweepMover(center + up * groundProbe_, -up * (2.0f * groundProbe_));
  grounded_ = ground && ground->normal.y >= kGroundFacing;
}

}  // namespace platform
