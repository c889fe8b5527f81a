// The struck ball's predicted path: the boundary along the launch ray, a closed-form flight in the
// shot's vertical plane, then a run along the shot line at the flight's horizontal speed.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "match/BallAfterHit.h"
#include "match/Controller.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "play/BattingAnimationKeys.h"
#include "play/FielderManager.h"

namespace {
constexpr float kBoundaryRay = 999;
// A ball still this high where it reaches the boundary distance is not chased.
constexpr float kOverTheFielders = 2.25f;

float FlatDistance(glm::vec3 a, glm::vec3 b) {
  return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}
}  // namespace

glm::vec3 BattingAnimationKeys::RotatePointAroundPivot(glm::vec3 point, glm::vec3 pivot, glm::vec3 eulers) {
  return pivot + glm::quat(glm::radians(eulers)) * (point - pivot);
}

void BattingAnimationKeys::TrajectoryCalculations(platform::Rigidbody& body, glm::vec3 force, glm::vec3 dir,
                                                  glm::vec3 hP2, float angle, glm::vec3 xzRotation) {
  Controller* c = Controller::Instance();
  if (c) {
    c->boundaryDist = 0;
    c->shotHitPoint = glm::vec3(0.0f);
  }
  float flatDist = 0;
  if (const auto hit = platform::PhysicsWorld::Current().Raycast(hP2, dir, kBoundaryRay, boundaryMask)) {
    flatDist = FlatDistance(hP2, hit->point);
    tp1 = hP2;
    tp2 = hit->point;
    if (c) {
      c->boundaryDist = flatDist;
      c->shotHitPoint = hP2;
    }
  }
  // The impulse changes the velocity by impulse / mass, so the prediction divides by it too.
  const glm::vec3 velocity = body.mass() > 0 ? force / body.mass() : force;
  const float g = glm::length(platform::PhysicsWorld::Current().gravity());
  const float theta = glm::radians(angle);
  const float range = g > 0 ? std::abs(glm::dot(velocity, velocity) * std::sin(2 * theta) / g) : 0.0f;
  dropPoint = glm::vec3(hP2.x + xzRotation.x * range, 0, hP2.z + xzRotation.z * range);
  ShotDistance = flatDist * 1.2f;
  setTrajectoryPoints(hP2, velocity, angle, xzRotation, flatDist);
}

void BattingAnimationKeys::setTrajectoryPoints(glm::vec3 pStartPosition, glm::vec3 pVelocity, float mangle,
                                               glm::vec3 dir, float flatDist) {
  const glm::vec3 S = pStartPosition;
  const float v = glm::length(pVelocity);
  const float theta = glm::radians(mangle);
  const float g = glm::length(platform::PhysicsWorld::Current().gravity());
  const float dt = runtime().fixedDeltaTime();
  const glm::vec3 yaw(0, shotAngle, 0);
  trajectoryPositions.clear();
  float t = 0, d = 0;
  glm::vec3 last = S;
  const auto append = [&](glm::vec3 local) {
    const glm::vec3 p = RotatePointAroundPivot(local, S, yaw);
    t += dt;
    trajectoryPositions.push_back(p);
    last = p;
    d = FlatDistance(S, p);
  };
  if (S.y > 0 && flatDist > 0) {
    do {
      append({S.x, S.y + v * t * std::sin(theta) - 0.5f * g * t * t, S.z + v * t * std::cos(theta)});
    } while (last.y > 0 && d < flatDist && trajectoryPositions.size() < kMaxTrajectoryPoints);
  }
  FielderManager* field = FielderManager::Instance();
  const int flight = static_cast<int>(trajectoryPositions.size());
  if (last.y >= kOverTheFielders) {
    if (field) field->SetBallMarkerPosition(trajectoryPositions, 0);
    return;
  }
  const float dropTime = std::max(0.0f, t - dt);
  // The drop a few steps before the touch-down, where a fielder can still take it; the launch
  // point itself when there was no flight.
  const int dropIndex = std::max(0, flight >= 5 ? flight - 4 : flight - 1);
  const float dHeight = flight > 0 ? trajectoryPositions[static_cast<std::size_t>(dropIndex)].y : 0.0f;
  dropPoint = glm::vec3(last.x, 0, last.z);
  // The run ends at the boundary distance, or after as many points as a path may have when the
  // ball has no horizontal speed to get there.
  const float ground = v * std::cos(theta);
  if (d < flatDist && ground > 0) {
    while (d < flatDist && trajectoryPositions.size() < kMaxTrajectoryPoints)
      append({S.x, S.y, S.z + ground * t});
  }
  if (field) {
    if (trajectoryPositions.empty() || ground <= 0) {
      // A path that goes nowhere sends no fielder.
      field->SetBallMarkerPosition(trajectoryPositions, 0);
      return;
    }
    const Controller* c = Controller::Instance();
    FielderManager::HitBall hit;
    hit.path = &trajectoryPositions;
    hit.dropIndex = dropIndex;
    hit.boundaryIndex = static_cast<int>(trajectoryPositions.size()) - 1;
    hit.dropTime = dropTime;
    hit.boundaryTime = t - dt;
    hit.ballAfterHit = c && c->ballAfterHit ? &c->ballAfterHit->object() : nullptr;
    hit.shotOrigin = S;
    hit.shotDirection = glm::length(dir) > 0 ? glm::normalize(dir) : dir;
    hit.ballAfterHitGhost = ballPrefGhost;
    hit.dHeight = dHeight;
    hit.ghostTimeDiff = static_cast<float>(ghostTimeDiff);
    field->FindAndActivateFieldersNew(hit);
    field->SetBallMarkerPosition(trajectoryPositions, dropIndex);
  }
}
