#include "presentation/CameraRig.h"

#include <array>
#include <cmath>
#include <string>

#include "data/EnumNames.h"
#include "match/Stadium.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/render/Camera.h"
#include "presentation/BowlerSideCam.h"
#include "presentation/CameraManager.h"
#include "presentation/CameraMath.h"
#include "presentation/CompleteFollow.h"
#include "presentation/FieldCamManager.h"
#include "presentation/LookAt.h"
#include "presentation/ShotCameraDirector.h"
#include "presentation/ShotFraming.h"
#include "presentation/SmoothFollowBall.h"
#include "presentation/SmoothFollowBall2.h"
#include "presentation/SmoothFollow_Update.h"

namespace {
using platform::SceneObject;
using Style = CameraManager::CameraStyle;

constexpr float kStrikerZ = -9.4f;
// The delivery's view: straight behind the bowler's stumps, back beyond the start of his run-up,
// high enough to see the striker over the umpire's hat, and narrow, so the pitch runs up the
// screen's middle. The next ball's view behind the bowler starts from this one's place and
// heading, and the user's drag of the pitch marker is read through that view: so the place and
// heading stay, and the lens and aim make the picture.
constexpr glm::vec3 kPitchView(0, 3.5f, 24.0f);
constexpr float kPitchViewFOV = 26;

platform::Camera& AddCamera(SceneObject& object, float fieldOfView, float depth) {
  platform::Camera& camera = object.AddComponent<platform::Camera>();
  camera.SetFieldOfView(fieldOfView);
  camera.SetDepth(depth);
  return camera;
}

SceneObject& Placed(SceneObject& parent, std::string name, glm::vec3 at, glm::vec3 lookingAt) {
  SceneObject& object = parent.CreateChild(std::move(name));
  object.SetLocalPosition(at);
  object.SetLocalRotation(camera_math::LookRotation(lookingAt - at));
  return object;
}

// One gameplay camera, off until the switcher shows it.
platform::Camera& Gameplay(SceneObject& rig, const char* name, glm::vec3 at, glm::vec3 lookingAt, float fov) {
  SceneObject& object = Placed(rig, name, at, lookingAt);
  platform::Camera& camera = AddCamera(object, fov, CameraRig::kGameplayDepth);
  camera.SetEnabled(false);
  object.SetActive(false);
  return camera;
}

SmoothFollow_Update& BowlerFollow(platform::Camera& camera, float distance, float height) {
  auto& follow = camera.object().AddComponent<SmoothFollow_Update>();
  follow.distance = distance;
  follow.height = height;
  follow.lateUpdate = true;
  return follow;
}

BowlerSideCam& SideCam(platform::Camera& camera, bool batsman, bool umpire) {
  auto& side = camera.object().AddComponent<BowlerSideCam>();
  side.batsmanCam = batsman;
  side.umpireCam = umpire;
  return side;
}

// The points of one stadium, all hidden until chosen: a high point behind the bowler's end, one
// either side of it for straight shots, and a ground point beyond the boundary in each quadrant
// (leg side and off side in front of the bat, then the two behind it). Heights are set per shot.
StadiumCameras StadiumPoints(SceneObject& parent, Stadium stadium) {
  StadiumCameras points;
  points.stadiumName = std::string(EnumNames<Stadium>::Name(stadium));
  SceneObject& holder = parent.CreateChild(points.stadiumName);
  // The stands sit a little further back at some grounds.
  const float back = 72.0f + 2.0f * static_cast<float>(static_cast<int>(stadium) % 3);
  const auto point = [&holder](const char* name, glm::vec3 at) {
    SceneObject& p = Placed(holder, name, at, glm::vec3(0, 0, kStrikerZ));
    p.AddComponent<LookAt>();
    p.SetActive(false);
    return &p;
  };
  points.straightCam = point("StraightCam", glm::vec3(0, 20, back + 8));
  points.leftCam = point("LeftCam", glm::vec3(-30, 20, back));
  points.rightCam = point("RightCam", glm::vec3(30, 20, back));
  const float diagonal = back / std::sqrt(2.0f);
  const std::array<glm::vec3, 4> ground{glm::vec3(-diagonal, 5, diagonal), glm::vec3(diagonal, 5, diagonal),
                                        glm::vec3(-diagonal, 5, -diagonal), glm::vec3(diagonal, 5, -diagonal)};
  for (std::size_t i = 0; i < ground.size(); ++i)
    points.groundStaticCams.push_back(point(("GroundCam" + std::to_string(i)).c_str(), ground[i]));
  return points;
}

void BuildShotView(platform::Runtime& runtime, platform::Camera& shotCam) {
  ShotCameraDirector& director = shotCam.object().AddComponent<ShotCameraDirector>();
  SceneObject& points = runtime.CreateObject("ShotCameraPoints");
  for (const auto& [stadium, name] : EnumEntries<Stadium>::values)
    director.allStadiumCameras.push_back(StadiumPoints(points, stadium));
  SceneObject& followObject = points.CreateChild("ShotFollowCamera");
  platform::Camera& followCamera = AddCamera(followObject, 45, CameraRig::kFollowCameraDepth);
  auto& follow = followObject.AddComponent<SmoothFollowBall2>();
  follow.m_camera = &followCamera;
  follow.defaultFOV = followCamera.fieldOfView();
  auto& framing = followObject.AddComponent<ShotFraming>();
  framing.camera = &followCamera;
  framing.defaultFOV = followCamera.fieldOfView();
  followObject.SetActive(false);
  director.shotCamera_followScr = &follow;
}

// The wide view holds its place over the ground: the hand-over puts a camera where the last view
// was, and this one trails a fixed mark behind the striker, high up.
void HoldWideView(platform::Runtime& runtime, platform::Camera& matchStart) {
  SceneObject& mark = runtime.CreateObject("MatchStartView");
  auto& follow = matchStart.object().AddComponent<SmoothFollow_Update>();
  follow.target = &mark;
  follow.distance = 75;
  follow.height = 32;
}
}  // namespace

void CameraRig::Build(platform::Runtime& runtime, CameraManager& manager) {
  SceneObject& rig = runtime.CreateObject("Cameras");
  const glm::vec3 striker(0, 1, kStrikerZ);
  std::array<platform::Camera*, CameraManager::kStyles> cameras{};
  const auto at = [&cameras](Style style) -> platform::Camera*& { return cameras[static_cast<std::size_t>(style)]; };
  at(Style::c_PitchCam) = &Gameplay(rig, "PitchCam", kPitchView, striker, kPitchViewFOV);
  at(Style::c_BowlerCam) = &Gameplay(rig, "BowlerCam", glm::vec3(0.5f, 5, 28), glm::vec3(0.5f, 0, 18), 60);
  at(Style::c_ShotCam) = &Gameplay(rig, "ShotCam", glm::vec3(0, 12, -40), glm::vec3(0, 0, 0), 45);
  at(Style::c_BowlerWalk) = &Gameplay(rig, "BowlerWalkCam", glm::vec3(0.5f, 3, 10), glm::vec3(0.5f, 0, 18), 60);
  at(Style::c_MatchStart) = &Gameplay(rig, "MatchStartCam", glm::vec3(0, 32, -75), glm::vec3(0, 0, 0), 50);
  at(Style::c_ShotCamClose) = &Gameplay(rig, "ShotCamClose", glm::vec3(0, 2, -16), striker, 50);
  at(Style::c_BowlerSideCam) = &Gameplay(rig, "BowlerSideCam", glm::vec3(-5, 3, 9), glm::vec3(0.5f, 0, 18), 40);
  at(Style::c_BatsmanSideCam) = &Gameplay(rig, "BatsmanSideCam", glm::vec3(-4, 2, -2.4f), striker, 40);
  at(Style::c_UmpireSideCam) = &Gameplay(rig, "UmpireSideCam", glm::vec3(-5, 3, 3), glm::vec3(0, 1, 12), 40);

  BowlerFollow(*at(Style::c_BowlerCam), 10, 5);
  BowlerFollow(*at(Style::c_BowlerWalk), 8, 3);
  BuildShotView(runtime, *at(Style::c_ShotCam));
  HoldWideView(runtime, *at(Style::c_MatchStart));
  SideCam(*at(Style::c_BowlerSideCam), false, false);
  // The striker is framed from in front, towards the bowler, on his leg side.
  BowlerSideCam& batsman = SideCam(*at(Style::c_BatsmanSideCam), true, false);
  batsman.xOffset = -4;
  batsman.yOffset = 2;
  batsman.zOffset = 7;
  SideCam(*at(Style::c_UmpireSideCam), false, true);
  SceneObject& pivot = rig.CreateChild("BallFollowPivot");
  pivot.SetLocalPosition(at(Style::c_ShotCamClose)->object().localPosition());
  at(Style::c_ShotCamClose)->object().AddComponent<SmoothFollowBall>().pivot = &pivot;
  for (platform::Camera* camera : cameras) manager.cameras.emplace_back(camera);

  SceneObject& flight = rig.CreateChild("TransitionCam");
  platform::Camera& transition = AddCamera(flight, 60, kTransitionDepth);
  transition.SetEnabled(false);
  flight.SetActive(false);
  manager.transitionCam = &transition;

  SceneObject& overlay = rig.CreateChild("NonBloomCam");
  AddCamera(overlay, 60, kOverlayDepth).SetCullingMask(1u << kOverlayLayer);
  CompleteFollow& riding = overlay.AddComponent<CompleteFollow>();
  manager.nonBloomCam = &riding;

  SceneObject& fieldCamera = rig.CreateChild("FieldCam");
  platform::Camera& field = AddCamera(fieldCamera, 60, kGameplayDepth);
  field.SetEnabled(false);
  fieldCamera.SetActive(false);
  manager.object().AddComponent<FieldCamManager>().fieldCamera = &field;

  platform::Camera& live = *at(Style::c_PitchCam);
  live.SetEnabled(true);
  live.object().SetActive(true);
  riding.ChangeTarget(&live);
}
