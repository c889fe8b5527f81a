/*
 * Creates the replay's objects once per match scene and hands plain pointers to them to the replay
 * coordinator and the camera switcher. The canvas, banner, skip button, camera and trail all start
 * inactive and are switched on by the replay code when needed. The switcher is made first because
 * the camera and point builders fill in its fields. Missing banner clips or view data are logged,
 * and the rest of the stage is still built.
 */
#include "presentation/ReplayStage.h"

#include <string>

#include "hud/ScreenParts.h"
#include "match/Ball.h"
#include "match/Controller.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "presentation/ActionReplayManager.h"
#include "presentation/LookAt.h"
#include "presentation/ReplayAnimationKeys.h"
#include "presentation/ReplayCamAnimation1.h"
#include "presentation/ReplayCamera.h"
#include "presentation/ReplayCameraData.h"
#include "presentation/ReplayCameraManager.h"

namespace {
using platform::SceneObject;

void BuildPanel(platform::Runtime& runtime, ActionReplayManager& replay) {
  SceneObject& canvas = runtime.CreateObject("ReplayCanvas");
  canvas.AddComponent<platform::ui::Canvas>();
  SceneObject& banner = ScreenParts::Node(canvas, "MovingBG");
  ScreenParts::Label(banner, "Title", "ACTION REPLAY");
  // The outro plays itself out over the gate that a replayed ball's end opens at time scale 0.
  if (const auto clips = platform::AnimatorController::Load(ReplayStage::kBannerClips))
    banner.AddComponent<platform::Animator>(clips).unscaledTime = true;
  else
    platform::Log::Error("no replay banner clips at {}: a replay would never end by itself",
                         ReplayStage::kBannerClips);
  // Has to sit on the banner itself, because `TurnOffBGGO` deactivates the object that carries it.
  banner.AddComponent<ReplayAnimationKeys>();
  banner.SetActive(false);
  platform::ui::Button& skip = ScreenParts::Press(canvas, "SkipButton", "SKIP");
  // Anchors and pivot share one corner, so the button keeps its 16-unit margin from that corner
  // whatever the canvas size.
  skip.SetAnchorMin(glm::vec2(1, 1));
  skip.SetAnchorMax(glm::vec2(1, 1));
  skip.SetPivot(glm::vec2(1, 1));
  skip.SetSize(glm::vec2(146, 60));
  skip.SetAnchoredPosition(glm::vec2(-16, -16));
  // The handler holds a reference to the coordinator, which therefore has to outlive the button.
  ScreenParts::OnClick(&skip.object(), [&replay] { replay.SkipReplay(); });
  // Hidden on its own as well as through the canvas, so that showing the canvas does not reveal it
  // before `turnSkipButtonOn` does.
  skip.object().SetActive(false);
  canvas.SetActive(false);
  replay.ReplayCanvas = &canvas;
  replay.MovingBGGO = &banner;
  replay.SkipBtn = &skip.object();
}

SceneObject& Point(SceneObject& parent, std::string name, glm::vec3 at, bool afterHit) {
  SceneObject& point = parent.CreateChild(std::move(name));
  point.SetLocalPosition(at);
  point.AddComponent<LookAt>();
  ReplayCamAnimation1& rise = point.AddComponent<ReplayCamAnimation1>();
  // Both ends begin at the authored place. `ResetAndInitialize` later replaces only their heights,
  // so x and z stay as authored.
  rise.initialPosition = rise.finalPosition = at;
  rise.isAfterHitCam = afterHit;
  return point;
}

void BuildPoints(platform::Runtime& runtime, ReplayCameraManager& views) {
  const auto text = platform::Resources::LoadText(ReplayStage::kCameraData);
  // The reason logged when the text cannot be loaded at all; a failed read replaces it with its
  // own.
  std::string error = "missing";
  const auto data = text ? ReplayCameraData::Read(*text, error) : std::nullopt;
  if (!data) {
    platform::Log::Error("replay views {}: {}; replays show no view", ReplayStage::kCameraData, error);
    return;
  }
  SceneObject& root = runtime.CreateObject("ReplayCameraPoints");
  StadiumReplayCameraPoints& points = views.allStadiumsCameraPoints;
  // The three loops run over the switcher's arrays and index the loaded lists unchecked. They rest
  // on `Read` having refused anything but 4, 4 and 2 points, so a change to the arrays' sizes
  // needs the same change there. Only the ground points are marked as after-hit, which gives them
  // the faster rate.
  for (std::size_t i = 0; i < points.bowlerCams.size(); ++i)
    points.bowlerCams[i] = &Point(root, "BowlerCam" + std::to_string(i), data->bowlerCams[i], false);
  for (std::size_t i = 0; i < points.groundStaticCams.size(); ++i)
    points.groundStaticCams[i] =
        &Point(root, "GroundCam" + std::to_string(i), data->groundStaticCams[i], true);
  for (std::size_t i = 0; i < points.runOutCams.size(); ++i)
    points.runOutCams[i] = &Point(root, "RunOutCam" + std::to_string(i), data->runOutCams[i], false);
  views.bowlerCamProperties = data->bowlerCamProperties;
  views.dollyBowlerCamProperties = data->dollyBowlerCamProperties;
  views.ballAfterHitCam = data->ballAfterHitCam;
  views.runout_fov = data->runout_fov;
  views.zoom_speed = data->zoom_speed;
}

void BuildCamera(platform::Runtime& runtime, ReplayCameraManager& views) {
  SceneObject& object = runtime.CreateObject("ReplayCamera");
  platform::Camera& camera = object.AddComponent<platform::Camera>();
  camera.SetDepth(ReplayStage::kCameraDepth);
  camera.SetFieldOfView(50);
  ReplayCamera& easing = object.AddComponent<ReplayCamera>();
  easing.mCameraComponent = &camera;
  // Its depth puts it over every other view, so an active camera would cover the match;
  // `ShowActionReplayCamera` switches it on.
  object.SetActive(false);
  views.replayCamera = &object;
  views.replayCameraScript = &easing;
  // A separate object, since the switcher moves it from the bowler to the ball while the camera
  // hangs under a replay point.
  views.camLookTarget = &runtime.CreateObject("ReplayLookTarget");
}

// The preview ball's trail, shown when the preview ball is loaded.
void BuildTrail(const Controller& delivery) {
  // The trail hangs under the preview ball, so without that ball there is nothing to build.
  if (!delivery.ballPath || !delivery.ballPath->ballObject) return;
  SceneObject& trail = delivery.ballPath->ballObject->CreateChild("Trail");
  trail.AddComponent<platform::Renderer>();
  trail.SetActive(false);
}
}  // namespace

void ReplayStage::Build(platform::Runtime& runtime, Controller& delivery) {
  // Found by type: the scene's single instances are claimed only once the build is done.
  ActionReplayManager* replay = runtime.FindObjectOfType<ActionReplayManager>(true);
  // The parts are wired into the coordinator, so without one none of them is made.
  if (!replay) return;
  ReplayCameraManager& views =
      runtime.CreateObject("ReplayCameraManager").AddComponent<ReplayCameraManager>();
  // The source of the shot's angle and the striker's handedness, read when a replay's opening view
  // is set.
  views.battingShotSel = delivery.battingShotSelection;
  replay->replay_camera_manager = &views;
  BuildCamera(runtime, views);
  BuildPoints(runtime, views);
  BuildPanel(runtime, *replay);
  BuildTrail(delivery);
}
