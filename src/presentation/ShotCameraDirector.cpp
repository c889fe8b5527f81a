/*
 * Sets up the shot view for a struck ball or a throw. DefaultSettings stores the ball, hands it to
 * the follow camera and reads the striker's angle; SetShotCamera then checks the stadium's points,
 * has ChoosePoint draw one for a shot, and parents, aims and shows the follow camera.
 * selectedCameraTransform carries the point from a shot to a later throw, which shows nothing new
 * without one.
 */
#include "presentation/ShotCameraDirector.h"

#include <glm/gtc/quaternion.hpp>
#include <iterator>
#include <glm/vec3.hpp>

#include "match/Controller.h"
#include "match/MatchController.h"
#include "platform/Log.h"
#include "platform/CosmeticRandom.h"
#include "play/BattingShotSelection.h"
#include "presentation/ActionReplayManager.h"
#include "presentation/CameraMath.h"
#include "presentation/LookAt.h"
#include "presentation/SmoothFollowBall2.h"

namespace {
constexpr float kHighViewChance = 0.4f;

void Show(platform::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// One of the options, each as likely; a view's choice, so it leaves the match's draws alone.
template <class T, class... More>
T PickOne(T first, More... more) {
  const T options[] = {first, static_cast<T>(more)...};
  // The index must stay below the option count, so this relies on the integer Range leaving out
  // its upper bound.
  return options[platform::CosmeticRandom::Range(0, static_cast<int>(std::size(options)))];
}
}  // namespace

// Reflects the angle left to right and keeps it within 0 to 360: 30 gives 150, 180 gives 0, and
// 200 gives 340, where 180 - 200 would be negative.
float ShotCameraDirector::MirrorForLeftHander(float angle) { return angle <= 180.0f ? 180.0f - angle : 540.0f - angle; }

// Each upper bound belongs to its own range, so exactly 30 gives 3 and 30.5 gives 4; an angle
// outside 0 to 360 gives 0.
int ShotCameraDirector::SelectCamera(float shot_angle) {
  if (shot_angle >= 0 && shot_angle <= 30) return 3;
  if (shot_angle > 30 && shot_angle <= 90) return 4;
  if (shot_angle > 90 && shot_angle <= 150) return 1;
  if (shot_angle > 150 && shot_angle <= 180) return 2;
  if (shot_angle > 180 && shot_angle <= 360) return PickOne(2, 3);
  return 0;
}

platform::SceneObject* ShotCameraDirector::FollowCameraObject() const {
  return shotCamera_followScr ? &shotCamera_followScr->object() : nullptr;
}

void ShotCameraDirector::OnDisable() { Show(FollowCameraObject(), false); }

void ShotCameraDirector::DefaultSettings(platform::SceneObject* ballTarget, bool ballThrowCam) {
  Show(FollowCameraObject(), false);
  target_ball = ballTarget;
  const BattingShotSelection* shots = battingShotSel ? battingShotSel : Controller::BattingPair();
  float angle = shots ? shots->currentShotAngle : 0.0f;
  if (shots && shots->StrikerIsLefty()) angle = MirrorForLeftHander(angle);
  // The target must be set before SetShotCamera, which has the follow camera measure its distance
  // to the ball.
  if (shotCamera_followScr) shotCamera_followScr->SetFollowTarget(ballTarget);
  const MatchController* match = MatchController::Get();
  SetShotCamera(match ? match->matchStadium : Stadium::QBW, ballThrowCam, angle);
}

platform::SceneObject* ShotCameraDirector::ChoosePoint(const StadiumCameras& points, float angle) {
  platform::SceneObject* point = nullptr;
  float height = 0;
  if (platform::CosmeticRandom::Value() < kHighViewChance) {
    point = points.straightCam;
    // Shots within 10 degrees of 90 are seen from either side instead.
    if (angle >= 80 && angle <= 100) point = platform::CosmeticRandom::Value() < 0.5f ? points.leftCam : points.rightCam;
    height = PickOne(15.0f, 30.0f);
    if (shotCamera_followScr) shotCamera_followScr->SetFollowSettings(5, 15, 2);
  } else {
    const auto& ground = points.groundStaticCams;
    if (angle >= 0 && angle <= 90)
      point = ground[0];
    else if (angle > 90 && angle <= 180)
      point = ground[1];
    else if (angle > 180 && angle <= 360)
      point = ground[PickOne(2, 3)];
    else
      point = selectedCameraTransform;
    height = PickOne(4.0f, 5.0f, 6.0f);
    const float normal = 2 + platform::CosmeticRandom::Value();
    const float lerp = 1.25f + platform::CosmeticRandom::Value();
    if (shotCamera_followScr) shotCamera_followScr->SetFollowSettings(normal, 10, lerp);
  }
  if (!point) return nullptr;
  const glm::vec3 local = point->localPosition();
  point->SetLocalPosition(glm::vec3(local.x, height, local.z));
  cameraHeight = height;
  return point;
}

void ShotCameraDirector::SetShotCamera(Stadium currentStadium, bool isBallThrowCamera, float shotAngle) {
  const auto index = static_cast<std::size_t>(currentStadium);
  // ChoosePoint may index ground point 3, hence at least four; a negative stadium number turns
  // huge as size_t and fails the first test.
  if (index >= allStadiumCameras.size() || allStadiumCameras[index].groundStaticCams.size() < 4) {
    platform::Log::Error("no shot camera points for stadium {}", static_cast<int>(currentStadium));
    return;
  }
  const StadiumCameras& points = allStadiumCameras[index];
  // A throw may be reusing one of these three, so the point in use is switched on again at the
  // end.
  Show(points.straightCam, false);
  Show(points.leftCam, false);
  Show(points.rightCam, false);
  if (!isBallThrowCamera) selectedCameraTransform = ChoosePoint(points, shotAngle);
  platform::SceneObject* point = selectedCameraTransform;
  platform::SceneObject* follow = FollowCameraObject();
  if (!point) return;
  if (follow) follow->SetParent(point, true);
  // A shot starts with the camera on the point and facing along it. SetCamInitialZpos comes last
  // because it reads the new parent and may move the camera forward on local z, which the reset
  // would undo.
  if (!isBallThrowCamera && follow) {
    follow->SetLocalPosition(glm::vec3(0.0f));
    follow->SetLocalRotation(glm::quat(1, 0, 0, 0));
    shotCamera_followScr->SetCamInitialZpos();
  }
  if (const platform::SceneObject* ball = target_ball.get()) camera_math::LookAt(*point, ball->position());
  if (LookAt* aim = point->GetComponent<LookAt>()) aim->lookTarget = target_ball;
  // A throw while another view is up only re-aims the point.
  const bool shotViewUp = !isBallThrowCamera || object().activeInHierarchy();
  // During a replay the point is still placed and aimed, but the follow camera stays hidden.
  Show(follow, shotViewUp && !ActionReplayManager::Running());
  point->SetActive(true);
}
