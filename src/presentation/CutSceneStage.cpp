#include "presentation/CutSceneStage.h"

#include <array>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "data/PlayerCharacteristics.h"
#include "hud/ScreenParts.h"
#include "match/Controller.h"
#include "match/GameplayScene.h"
#include "platform/FatalError.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "presentation/CutSceneAnimationKeys.h"
#include "presentation/CutSceneManager.h"
#include "presentation/CutSceneScript.h"
#include "presentation/StartCamAnimationKeys.h"

namespace {
using platform::SceneObject;
using Scene = CutSceneManager::CutSceneStyle;

// Where a style's group stands, where its camera looks from (relative to it), and how many models
// of each side it casts.
struct Staging {
  glm::vec3 at;
  glm::vec3 camera;
  int batting;
  int fielding;
};

constexpr float kStumpsZ = GameplayScene::kStumpsZ;
// The players come out of the pavilion, just inside the boundary behind the keeper.
constexpr float kPavilionZ = 3 - GameplayScene::kBoundaryRadius;

// In style order, 0 to 24.
const std::array<Staging, static_cast<std::size_t>(Scene::COUNT)> kStagings{{
    {{0, 14, 82}, {0, 1.5f, -3}, 0, 0},                // cs_Commentary: the commentary box
    {{0, 0, 0}, {0, 1.6f, 4}, 1, 1},                   // cs_Toss: the two captains on the pitch
    {{0, 0, kPavilionZ}, {0, 2.5f, 12}, 2, 11},        // cs_TeamsEntry
    {{0, 0, 2}, {0, 2, 7}, 0, 11},                     // cs_BowlingCelebrate
    {{0, 0, 0}, {0, 3, 12}, 2, 11},                    // cs_MatchWonBowling
    {{0, 0, 0}, {0, 3, 12}, 2, 11},                    // cs_MatchWonBatting
    {{0, 0, -kStumpsZ}, {0.8f, 0.6f, 2}, 0, 0},        // cs_Bowled: the broken stumps
    {{0, 0, -kStumpsZ}, {2, 1.5f, 3}, 0, 1},           // cs_RunOut: the keeper's appeal
    {{0, 0, 0}, {0, 1.7f, 3}, 0, 1},                   // cs_Catchout: placed at the catcher
    {{0, 0, 0}, {0, 1.8f, 4}, 0, 1},                   // cs_PlayerDance: placed at the bowler
    {{0, 0, -9}, {1, 1.7f, -4}, 1, 0},                 // cs_BatsmanGoingOut
    {{0, 0, kPavilionZ + 4}, {1, 1.7f, 4}, 1, 0},      // cs_BatsmanGoingIn
    {{0, 0, -9}, {0, 1.6f, 3.5f}, 1, 0},               // cs_BatsmanCelebMilestoneT
    {{0, 0, -9}, {0, 1.6f, 3.5f}, 1, 0},               // cs_BatsmanCelebMilestoneF
    {{0, 0, -9}, {0, 1.6f, 3.5f}, 1, 0},               // cs_BatsmanCelebMilestoneH
    {{0, 0, kPavilionZ}, {0, 8, 30}, 0, 0},            // cs_TeamEnteringScene1: the long shot
    {{0, 0, kPavilionZ + 6}, {3, 2, 9}, 0, 11},        // cs_TeamEnteringScene2
    {{0, 0, kPavilionZ + 12}, {1.5f, 1.7f, 5}, 2, 0},  // cs_TeamEnteringScene3
    {{0, 0, kPavilionZ + 8}, {0, 3, 14}, 0, 0},        // cs_LunchBreak
    {{0, 0, kPavilionZ + 8}, {0, 3, 14}, 0, 0},        // cs_TeaBreak
    {{0, 0, -30}, {0, 4, 16}, 2, 11},                  // cs_DayEnd
    {{0, 0, -kStumpsZ}, {2, 1.5f, 3}, 0, 1},           // cs_StumpOut: the keeper's appeal
    {{0, 45, 95}, {0, 0, 0}, 0, 0},                    // cs_StartCamAnimation: the flight's start
    {{22, 0, kPavilionZ + 6}, {0, 1.8f, 5}, 1, 0},     // cs_ManOfTheMatch: the presentation stand
    {{0, 0, -4}, {2, 1.8f, 5}, 2, 1},                  // cs_DrinksBreak
}};

// The flight climbs over the ground and comes down behind the bowler's arm.
constexpr glm::vec3 kFlightLookAt{0, 0, 0};

void LookAt(SceneObject& camera, glm::vec3 target) {
  const glm::vec3 direction = target - camera.position();
  if (glm::length(direction) < 1e-4f) return;
  camera.SetRotation(glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0, 1, 0)));
}

void Models(SceneObject& parent, const char* name, int count, float z,
            std::vector<PlayerCharacteristics*>& slots) {
  for (int i = 0; i < count; ++i) {
    SceneObject& model = parent.CreateChild(name + std::to_string(i));
    model.SetLocalPosition(
        glm::vec3(0.9f * static_cast<float>(i) - 0.45f * static_cast<float>(count - 1), 0, z));
    slots.push_back(&model.AddComponent<PlayerCharacteristics>());
  }
}

// A coin, hidden until the toss's events show it.
SceneObject& Coin(SceneObject& parent, const char* name, glm::vec3 at) {
  SceneObject& coin = parent.CreateChild(name);
  coin.SetLocalPosition(at);
  coin.SetActive(false);
  return coin;
}

CutSceneScript& BuildScene(SceneObject& root, Scene style, const Staging& staging,
                           const std::shared_ptr<const platform::AnimatorController>& clips) {
  SceneObject& holder = root.CreateChild(std::string(CutSceneManager::StyleName(style)));
  SceneObject& object = holder.CreateChild(holder.name());
  object.SetLocalPosition(staging.at);
  CutSceneScript& scene = object.AddComponent<CutSceneScript>();
  SceneObject& animated = object.CreateChild("Animation");
  animated.AddComponent<platform::Animator>(clips);
  CutSceneAnimationKeys& keys = animated.AddComponent<CutSceneAnimationKeys>();
  Models(animated, "Batsman", staging.batting, 0.6f, scene.battingTeamPlayers);
  Models(animated, "Fielder", staging.fielding, -0.6f, scene.bowlingTeamPlayers);
  if (style == Scene::cs_Toss) {
    keys.tempCoin = &Coin(animated, "TempCoin", glm::vec3(0.3f, 1.1f, 0));
    keys.coin = &Coin(animated, "Coin", glm::vec3(0.3f, 1.1f, 0));
  }
  SceneObject& view = animated.CreateChild("Camera");
  view.SetLocalPosition(staging.camera);
  platform::Camera& camera = view.AddComponent<platform::Camera>();
  camera.SetDepth(CutSceneStage::kCameraDepth);
  camera.SetEnabled(false);
  LookAt(view, style == Scene::cs_StartCamAnimation ? kFlightLookAt : object.position() + glm::vec3(0, 1, 0));
  return scene;
}

void BuildOverlay(platform::Runtime& runtime, CutSceneManager& manager) {
  SceneObject& overlay = runtime.CreateObject("CutSceneCanvas");
  overlay.AddComponent<platform::ui::Canvas>();
  // A small button in the top-right corner, so that the scene stays in view and a tap elsewhere
  // does not skip it.
  platform::ui::Button& skip = ScreenParts::Press(overlay, "SkipButton", "SKIP");
  skip.SetAnchorMin(glm::vec2(1, 1));
  skip.SetAnchorMax(glm::vec2(1, 1));
  skip.SetPivot(glm::vec2(1, 1));
  skip.SetSize(glm::vec2(146, 60));
  skip.SetAnchoredPosition(glm::vec2(-16, -16));
  ScreenParts::OnClick(overlay.Find("SkipButton"), [&manager] { manager.SkipCutScene(); });
  overlay.SetActive(false);
  manager.cutsceneCanvas = &overlay;

  SceneObject& fade = runtime.CreateObject("FadeInOut");
  fade.AddComponent<platform::ui::Canvas>();
  ScreenParts::Picture(fade, "Black").SetColor(platform::Color::Black());
  fade.SetActive(false);
  manager.FadeInOut = &fade;
}
}  // namespace

CutSceneManager& CutSceneStage::Build(platform::Runtime& runtime, Controller& delivery) {
  SceneObject& root = runtime.CreateObject("CutSceneManager");
  CutSceneManager& manager = root.AddComponent<CutSceneManager>();
  const auto clips = platform::AnimatorController::Load(kController);
  // Without them no cut-scene ends and the match cannot go on.
  if (!clips) platform::FatalError::Raise("no cut-scene clips at {}: the match cannot go on", kController);
  for (int i = 0; i < static_cast<int>(Scene::COUNT); ++i) {
    const auto style = static_cast<Scene>(i);
    CutSceneScript& scene = BuildScene(root, style, kStagings[static_cast<std::size_t>(i)], clips);
    scene.object().SetActive(false);
    manager.cutScenes.push_back(&scene);
  }
  SceneObject& flight = manager.KeysOf(Scene::cs_StartCamAnimation)->object();
  flight.AddComponent<StartCamAnimationKeys>();
  manager.StartCamAnim = flight.GetComponent<platform::Animator>();
  manager.StartCamAnim->applyRootMotion = true;
  BuildOverlay(runtime, manager);
  // The gates run a new match from the line-up to the walk-out, which bowls the first ball.
  delivery.startAnim = false;
  return manager;
}
