/*
 * Turns two points into a list of positions, hands it to the thrown ball and then tells the keeper
 * and the shot camera. CreatePath drives it all: it empties ballPath, lets AddPathPoints append
 * one or two segments, and ends in ThrowBall, which has the ball copy the list. DrawPath only
 * reads ballPath, so it shows the last path built.
 */
#include "match/ThrowBallPath.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "match/ThrowBall.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "play/WicketKeeperControl.h"
#include "presentation/CameraManager.h"
#include "presentation/ShotCameraDirector.h"

namespace {
constexpr float kArcThrowMetres = 25.0f;
}

void ThrowBallPath::CreatePath(glm::vec3 startP, glm::vec3 endP) {
  ballPath.clear();
  glm::vec3 from = startP;
  if (glm::distance(startP, endP) > kArcThrowMetres) {
    // For a throw of 40 m along z from 0, the arc covers z 0 to 30 and the straight run the last
    // 10 m.
    const glm::vec3 mid(startP.x + 0.75f * (endP.x - startP.x), 0.0f, startP.z + 0.75f * (endP.z - startP.z));
    AddPathPoints(startP, mid, true);
    from = mid;
  }
  AddPathPoints(from, endP, false);
  ThrowBall();
}

void ThrowBallPath::AddPathPoints(glm::vec3 startPosition, glm::vec3 endPosition, bool applyCos) {
  const float d = glm::distance(startPosition, endPosition);
  const int n = static_cast<int>(d);
  // A segment under 1 m adds nothing, which also keeps count from being zero in the divisions
  // below.
  if (n < 1) return;
  const float count = static_cast<float>(2 * n);
  const float dz = (endPosition.z - startPosition.z) / count;
  const float dx = (endPosition.x - startPosition.x) / count;
  const float dy = (endPosition.y - startPosition.y) / count;
  const bool alongZ = endPosition.z != startPosition.z;
  const float slope = alongZ ? (startPosition.x - endPosition.x) / (startPosition.z - endPosition.z) : 0.0f;
  const float y0 = startPosition.y;
  const float arcA = y0 - (d / 10.0f) * dy;
  const float arcB = (d / 15.0f + d / 9.9999f) * dy - y0;
  for (int i = 0; i < 2 * n; ++i) {
    const float step = static_cast<float>(i + 1);
    const float z = startPosition.z + step * dz;
    const float x = alongZ ? startPosition.x + slope * (z - dz - startPosition.z)
                           : startPosition.x + static_cast<float>(i) * dx;
    float y = y0 + step * dy;
    if (applyCos) {
      const float sine = std::sin(glm::radians(step * 180.0f / count));
      // Rising half, then falling half. From height 2 over a 30 m arc down to height 0, the peak
      // is near 4.2 and the last point near 0.23.
      y = i <= n ? arcA + y0 * sine
                 : y0 * sine - (arcB + y0 * static_cast<float>(i - n) / static_cast<float>(n));
    }
    ballPath.emplace_back(x, y, z);
  }
}

void ThrowBallPath::ThrowBall() {
  if (!thrownBallPrefab) return;
  thrownBallPrefab->SetActive(true);
  // The leading :: picks the class, as ThrowBall alone names this method here.
  auto* thrown = thrownBallPrefab->GetComponent<::ThrowBall>();
  if (!thrown) return;
  thrown->ThrowBallNow(ballPath);
  if (WicketKeeperControl* keeper = WicketKeeperControl::Instance()) {
    keeper->KeeperWillCollectThrownBall = true;
    keeper->CollectThrowExternal(thrown);
  }
  if (CameraManager* cameras = CameraManager::Instance())
    if (ShotCameraDirector* director = cameras->ShotDirector()) director->DefaultSettings(thrownBallPrefab, true);
}

void ThrowBallPath::DrawPath() {
  if (!drawab) return;
  for (const glm::vec3& point : ballPath) {
    platform::SceneObject* marker = runtime().Instantiate(*drawab, nullptr);
    if (!marker) continue;
    marker->SetPosition(point);
    runtime().Destroy(*marker, 3.0);
  }
}
