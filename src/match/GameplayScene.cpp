/*
 * Builds the match scene in code, from the ground and stumps to the players, balls and interface.
 * Register files the builder under the scene's name, and Build runs the steps in an order that
 * matters, since later ones use pointers that earlier ones stored in the controller and the
 * Interface struct. Positions count from the middle of the pitch: the keeper's end is at -z, the
 * bowler's at +z, and left is +x. Layers and pair masks decide which bodies meet, and the
 * line-test masks have to name the same layers. The runtime holds the objects; components link to
 * one another by plain pointers.
 */
#include "match/GameplayScene.h"

#include <array>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <utility>

#include "data/MatchData.h"
#include "data/PF_PlayerBowlingData.h"
#include "data/PlayerCharacteristics.h"
#include "data/PlayerMaker.h"
#include "data/ScoreboardScreens.h"
#include "hud/AutoplayManager.h"
#include "hud/AutoplayScreen.h"
#include "hud/GUIManager.h"
#include "hud/GUIMenuBlockers.h"
#include "hud/GatePanels.h"
#include "hud/InfoCanvasManager.h"
#include "hud/PauseControls.h"
#include "hud/PlayHud.h"
#include "hud/TestMatchPanels.h"
#include "hud/TutorialPanels.h"
#include "hud/ScreenParts.h"
#include "match/Ball.h"
#include "match/BallAfterHit.h"
#include "match/BallDetections.h"
#include "match/Controller.h"
#include "match/MatchSettings.h"
#include "match/MatchStateManager.h"
#include "match/PitchCharacterstics.h"
#include "match/TesterPanel.h"
#include "match/ThrowBall.h"
#include "match/ThrowBallPath.h"
#include "match/UmpireManager.h"
#include "match/WicketsManager.h"
#include "platform/DeveloperBuild.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/CylinderWall.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/BatsmanCharacteristics.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingAnimationKeys.h"
#include "play/BattingInputManager.h"
#include "play/BattingShotSelection.h"
#include "play/BowlerCharacterstics.h"
#include "play/BowlerMovement.h"
#include "play/BowlingAnimationKeys.h"
#include "play/FielderAI.h"
#include "play/FielderAnimationKeys.h"
#include "play/FielderManager.h"
#include "play/WicketKeeperAnimKeys.h"
#include "play/WicketKeeperControl.h"
#include "presentation/ActionReplayManager.h"
#include "presentation/CameraManager.h"
#include "presentation/CameraRig.h"
#include "presentation/CutSceneStage.h"
#include "presentation/ReplayStage.h"
#include "presentation/ZFollow.h"

namespace {
using platform::SceneObject;
// Half the 20.12 metre pitch, less the 1.22 metres from the stumps to the crease, gives 8.84. It
// is used with both signs, one for each end.
constexpr float kPoppingCreaseZ = 8.84f;
// The run-up starts about ten metres behind the bowling crease and ends just short of it.
constexpr float kRunUpStartZ = 18.0f;
constexpr float kRunUpEndZ = 11.0f;
// The wicket is 22.86 cm wide, so the outer stumps stand 0.114 to either side of the middle.
constexpr float kStumpX = 0.114f;
// The leftSideWide and rightSideWide markers carry this distance to CheckWide, and the four top
// and centre markers use it to bound the computer's spots.
constexpr float kWideLineX = 0.89f;
// The regulation 28 inches. The colliders, the bails and the height of the keeper's gloves depend
// on it.
constexpr float kStumpHeight = 0.711f;
// The bowler's umpire stands in line with the stumps, a couple of metres behind them, where the
// bowler's delivery stride passes beside him, not into him.
constexpr float kUmpireBehindStumps = 2.5f;
// The fielders, the keeper and the bats meet only the ball; the stumps and bails the ball and the
// ground.
constexpr std::uint32_t kMeetsTheBall = 1u << GameplayScene::kBallLayer;
// The shift binds tighter than the or, so this is the ball's bit joined with the ground's bit.
constexpr std::uint32_t kWicketsMeet = kMeetsTheBall | 1u << GameplayScene::kGroundLayer;

// Makes a named empty object whose position is relative to its parent, so moving the parent moves
// the marker as well.
SceneObject& Marker(SceneObject& parent, std::string name, glm::vec3 at) {
  SceneObject& marker = parent.CreateChild(std::move(name));
  marker.SetLocalPosition(at);
  return marker;
}

// One set of stumps: three tilting parents with a stump each, then two bails, on the stumps layer.
std::vector<SceneObject*> BuildStumps(SceneObject& set) {
  // The list holds the three stumps from left to right and then the two bails; their pivots are
  // left out.
  std::vector<SceneObject*> pieces;
  const std::array<float, 3> xs{kStumpX, 0.0f, -kStumpX};
  const std::array<const char*, 3> names{"StumpLeft", "StumpCenter", "StumpRight"};
  for (std::size_t i = 0; i < xs.size(); ++i) {
    // The pivot sits at the foot of the stump, so turning it tilts the stump about the ground and
    // not about its middle.
    SceneObject& pivot = Marker(set, names[i], glm::vec3(xs[i], 0, 0));
    SceneObject& stump = pivot.CreateChild("Stump");
    stump.SetLayer(GameplayScene::kWicketsLayer);
    // Raising the box by half its height puts its foot at 0 and its top at 0.711.
    stump.AddComponent<platform::BoxCollider>(glm::vec3(0.036f, kStumpHeight, 0.036f),
                                              glm::vec3(0, kStumpHeight / 2, 0))
        .SetPairLayers(kWicketsMeet);
    // A kinematic body ignores gravity and knocks, so the stump stands until something makes it
    // dynamic.
    stump.AddComponent<platform::Rigidbody>(0.3f).SetKinematic(true);
    pieces.push_back(&stump);
  }
  // Each bail is centred over a gap between two stumps. At x 0.057 with a length of 0.11 the left
  // one reaches from 0.002 to 0.112, just short of the centres of its two stumps.
  const std::array<float, 2> bailXs{kStumpX / 2, -kStumpX / 2};
  const std::array<const char*, 2> bailNames{"BailLeft", "BailRight"};
  for (std::size_t i = 0; i < bailXs.size(); ++i) {
    SceneObject& pivot =
        Marker(set, std::string(bailNames[i]) + "Pivot", glm::vec3(bailXs[i], 0, 0));
    // The bail is 0.02 thick, so a centre 0.01 above the stumps rests its underside exactly on
    // their tops.
    SceneObject& bail = Marker(pivot, bailNames[i], glm::vec3(0, kStumpHeight + 0.01f, 0));
    bail.SetLayer(GameplayScene::kWicketsLayer);
    bail.AddComponent<platform::BoxCollider>(glm::vec3(0.11f, 0.02f, 0.02f)).SetPairLayers(kWicketsMeet);
    // The knock's impulse is sized for a body of unit mass.
    bail.AddComponent<platform::Rigidbody>(1.0f).SetKinematic(true);
    pieces.push_back(&bail);
  }
  return pieces;
}

void BuildGround(platform::Runtime& runtime, SceneObject& pitch) {
  SceneObject& ground = runtime.CreateObject("GroundCollider");
  ground.SetTag("GroundCollider");
  ground.SetLayer(GameplayScene::kGroundLayer);
  // The box is 1 high, so sinking its centre by 0.5 puts the playing surface at height 0, which
  // the other heights in the scene take for granted.
  ground.SetLocalPosition(glm::vec3(0, -0.5f, 0));
  // The slab reaches 10 beyond the boundary on all four sides: a radius of 70 gives a side of 160,
  // or 80 from the centre.
  ground.AddComponent<platform::BoxCollider>(
      glm::vec3(2 * GameplayScene::kBoundaryRadius + 20, 1, 2 * GameplayScene::kBoundaryRadius + 20));
  ground.AddComponent<platform::Renderer>();
  SceneObject& boundary = runtime.CreateObject("Boundary");
  boundary.SetTag("BoundaryCollider");
  boundary.SetLayer(GameplayScene::kBoundaryLayer);
  // The wall has the same radius that Build gives the controller as boundaryDist, so the physical
  // and the computed boundary agree.
  boundary.AddComponent<platform::CylinderWall>(GameplayScene::kBoundaryRadius);
  pitch.AddComponent<platform::Renderer>();
  // The crease markers come in pairs, the keeper's at negative z and the bowler's at positive z.
  SceneObject& creases = pitch.CreateChild("Creases");
  Marker(creases, "PoppingCreaseKeeper", glm::vec3(0, 0, -kPoppingCreaseZ));
  Marker(creases, "PoppingCreaseBowler", glm::vec3(0, 0, kPoppingCreaseZ));
  Marker(creases, "BowlingCreaseKeeper", glm::vec3(0, 0, -GameplayScene::kStumpsZ));
  Marker(creases, "BowlingCreaseBowler", glm::vec3(0, 0, GameplayScene::kStumpsZ));
}

// Number 1 is the keeper's end and number 2 the bowler's in the animators and the lists of pieces
// alike; the two must not be crossed.
WicketsManager& BuildWickets(SceneObject& pitch) {
  SceneObject& holder = pitch.CreateChild("Wickets");
  WicketsManager& wickets = holder.AddComponent<WicketsManager>();
  SceneObject& keeperEnd = Marker(holder, "KeeperEndStumps", glm::vec3(0, 0, -GameplayScene::kStumpsZ));
  SceneObject& bowlerEnd = Marker(holder, "BowlerEndStumps", glm::vec3(0, 0, GameplayScene::kStumpsZ));
  // One loaded controller serves the animators of both ends.
  const auto stumps = platform::AnimatorController::Load("Animations/Stumps");
  wickets.newWickets1 = &keeperEnd.AddComponent<platform::Animator>(stumps);
  wickets.newWickets2 = &bowlerEnd.AddComponent<platform::Animator>(stumps);
  // These are second names for the same two animators, so replacing one pointer calls for
  // replacing its twin.
  wickets.keeperEndWickets = wickets.newWickets1;
  wickets.bowlerEndWickets = wickets.newWickets2;
  wickets.wickets1 = BuildStumps(keeperEnd);
  wickets.wickets2 = BuildStumps(bowlerEnd);
  return wickets;
}

// Release positions (x, height, z) per family and variant, right-arm over the wicket; the other
// lists mirror or widen them.
struct Family {
  // GetReleasePoint compares this with the part of the action name before the underscore, so the
  // spelling has to match; the number after the underscore is the index into variants.
  const char* name;
  std::vector<glm::vec3> variants;
};

// The table is built on the first call and shared by the four lists. The families differ in
// length: spin has three variants, the others two, so index 2 of the fast family would fall back
// to index 1.
const std::array<Family, 3>& Families() {
  static const std::array<Family, 3> families{{
      {"fast", {{0.25f, 2.25f, 8.60f}, {0.30f, 2.20f, 8.55f}}},
      {"medium", {{0.25f, 2.15f, 8.70f}, {0.28f, 2.10f, 8.65f}}},
      {"spin", {{0.20f, 2.00f, 8.90f}, {0.22f, 1.95f, 8.85f}, {0.18f, 2.05f, 8.90f}}},
  }};
  return families;
}

// Builds one list from the table by changing x alone; height and depth stay. The first fast point
// at x 0.25 stays there for right-arm over, becomes -0.25 for left-arm over, -0.70 for right-arm
// around and 0.70 for left-arm around.
std::vector<Controller::BallReleasePoint> ReleaseList(SceneObject& parent, const char* name, float xScale,
                                                      float xShift) {
  SceneObject& group = parent.CreateChild(name);
  std::vector<Controller::BallReleasePoint> list;
  for (const Family& family : Families()) {
    Controller::BallReleasePoint entry{family.name, {}};
    for (std::size_t v = 0; v < family.variants.size(); ++v) {
      glm::vec3 at = family.variants[v];
      at.x = at.x * xScale + xShift;
      // The list keeps a pointer to the marker, which lives in the scene under the group, with a
      // name such as fast_0.
      entry.actionList.push_back(
          &Marker(group, std::string(family.name) + "_" + std::to_string(v), at));
    }
    list.push_back(std::move(entry));
  }
  return list;
}

// The delivery code reads some of these markers by local and others by world position and mixes
// the two in one spot, so the pitch has to stay unmoved and unturned.
void BuildPitchMarkers(Controller& controller, SceneObject& pitch) {
  const float keeper = -GameplayScene::kStumpsZ;
  // This is also the last resort of GetReleasePoint when no list offers a point.
  controller.ballStartPoint = &Marker(pitch, "BallStartPoint", glm::vec3(0.25f, 2.2f, 8.6f));
  // The end lies well past the keeper's stumps, so the drawn path runs on beyond the wicket.
  controller.ballEndPosition = &Marker(pitch, "BallEndPosition", glm::vec3(0, 0, -20.0f));
  controller.ballWicketsPosition = &Marker(pitch, "BallWicketsPosition", glm::vec3(0, 0.35f, keeper));
  // The small height lifts the marker off the ground surface; moving the spot keeps this height.
  controller.ballOnPitchPosition = &Marker(pitch, "BallOnPitchPosition", glm::vec3(0, 0.01f, -4.0f));
  controller.ballCurrentPoint = &Marker(pitch, "BallCurrentPoint", glm::vec3(0, 0, kPoppingCreaseZ));
  // Top is the keeper's end and bottom the bowler's. RandomPitchPosition draws between the top and
  // centre markers, which is z from -9.1 to -1.5 and x from -0.89 to 0.89.
  controller.topLeft = &Marker(pitch, "TopLeft", glm::vec3(kWideLineX, 0, -9.1f));
  controller.topRight = &Marker(pitch, "TopRight", glm::vec3(-kWideLineX, 0, -9.1f));
  controller.centerLeft = &Marker(pitch, "CenterLeft", glm::vec3(kWideLineX, 0, -1.5f));
  controller.centerRight = &Marker(pitch, "CenterRight", glm::vec3(-kWideLineX, 0, -1.5f));
  controller.bottomLeft = &Marker(pitch, "BottomLeft", glm::vec3(kWideLineX, 0, 6.0f));
  controller.bottomRight = &Marker(pitch, "BottomRight", glm::vec3(-kWideLineX, 0, 6.0f));
  // The user's area is larger than the computer's. It reaches 1.2 to either side, past the wide
  // lines at 0.89, so a user can pitch the ball outside them.
  controller.userTopLeft = &Marker(pitch, "UserTopLeft", glm::vec3(1.2f, 0, -9.3f));
  controller.userTopRight = &Marker(pitch, "UserTopRight", glm::vec3(-1.2f, 0, -9.3f));
  controller.userCenterLeft = &Marker(pitch, "UserCenterLeft", glm::vec3(1.2f, 0, -1.0f));
  controller.userCenterRight = &Marker(pitch, "UserCenterRight", glm::vec3(-1.2f, 0, -1.0f));
  controller.userBottomLeft = &Marker(pitch, "UserBottomLeft", glm::vec3(1.2f, 0, 6.0f));
  controller.userBottomRight = &Marker(pitch, "UserBottomRight", glm::vec3(-1.2f, 0, 6.0f));
  controller.leftSideWide = &Marker(pitch, "LeftSideWide", glm::vec3(kWideLineX, 0, -kPoppingCreaseZ));
  controller.rightSideWide = &Marker(pitch, "RightSideWide", glm::vec3(-kWideLineX, 0, -kPoppingCreaseZ));
  // CheckWide uses the stump on the striker's leg side as its limit: the right one for a
  // right-hander, the left one for a left-hander.
  controller.leftStump = &Marker(pitch, "LeftStump", glm::vec3(kStumpX, 0, keeper));
  controller.rightStump = &Marker(pitch, "RightStump", glm::vec3(-kStumpX, 0, keeper));
  SceneObject& release = pitch.CreateChild("ReleasePoints");
  // Going around the wicket swaps the side of the arm and moves the release a further 0.45
  // outwards.
  controller.releasePointsList = ReleaseList(release, "RightArmOver", 1.0f, 0.0f);
  controller.releasePointsListLefty = ReleaseList(release, "LeftArmOver", -1.0f, 0.0f);
  controller.releasePointsListATW = ReleaseList(release, "RightArmAround", -1.0f, -0.45f);
  controller.releasePointsListLeftyATW = ReleaseList(release, "LeftArmAround", 1.0f, 0.45f);
}

void BuildBowlers(platform::Runtime& runtime, Controller& controller) {
  // The run-up marks hang under an object of their own, so they stay in place while a model runs.
  SceneObject& base = runtime.CreateObject("BowlerBase");
  SceneObject& starts = runtime.CreateObject("RunUpStarts");
  SceneObject& runUpEnd = Marker(starts, "RunUpEnd", glm::vec3(0.5f, 0, kRunUpEndZ));
  const auto actions = platform::AnimatorController::Load("Animations/BowlerActions");
  const auto body = platform::AnimatorController::Load("Animations/Bowler");
  // The loop index is the bowler type itself, so the order of the models follows the enumerators
  // from 0 to 7.
  for (int type = 0; type < 8; ++type) {
    const auto name = EnumNames<PF_PlayerBowlingData::BowlerType>::Name(
        static_cast<PF_PlayerBowlingData::BowlerType>(type));
    SceneObject& model = base.CreateChild("Bowler_" + std::string(name));
    model.SetLocalPosition(glm::vec3(0.5f, 0, kRunUpStartZ));
    // All the models share one starting spot, so they begin switched off; otherwise eight bowlers
    // would stand inside one another.
    model.SetActive(false);
    // The root controller plays the bowling action and carries the run-up by root motion; the
    // action's events reach the keys on the same object.
    auto& animator = model.AddComponent<platform::Animator>(actions);
    animator.applyRootMotion = true;
    // The body hangs below the root with an animator of its own, so that its pose plays while the
    // root's action carries the whole bowler forward.
    SceneObject& master = model.CreateChild("BowlerGOMaster");
    master.CreateChild("Body").AddComponent<PlayerCharacteristics>();
    master.CreateChild("Kit");
    auto& keys = model.AddComponent<BowlingAnimationKeys>();
    keys.BallRenderer = &master.CreateChild("BallInHand");
    auto& movement = model.AddComponent<BowlerMovement>();
    movement.bowlerAnimator = &master.AddComponent<platform::Animator>(body);
    movement.BowlerAnimKeys = &keys;
    movement.BowlerGOMaster = &master;
    // One end mark serves all the models, so moving it changes the run-up of every type.
    movement.target_RunUpEnd = &runUpEnd;
    keys.bowlerMovement = &movement;
    auto& skills = model.AddComponent<BowlerCharacterstics>();
    // The three run-ups start at z 18, 20 and 22, on x 1 for the right list and -1 for the left.
    // The list index is the variant, so the order of insertion counts.
    for (int v = 0; v < 3; ++v) {
      const float z = kRunUpStartZ + 2.0f * static_cast<float>(v);
      const std::string suffix = std::string(name) + "_" + std::to_string(v);
      movement.target_RunUpStartList.push_back(&Marker(starts, "Right_" + suffix, glm::vec3(1.0f, 0, z)));
      movement.target_RunUpStartListLeft.push_back(&Marker(starts, "Left_" + suffix, glm::vec3(-1.0f, 0, z)));
    }
    // These four lists are parallel: one index must give the model, movement, animator and skills
    // of the same bowler, so they are filled together.
    controller.bowlerGameObjects.push_back(&model);
    controller.bowlerMovement.push_back(&movement);
    controller.bowlerAnimators.push_back(&animator);
    controller.bowlerCharacteristics.push_back(&skills);
  }
  SceneObject& follow = runtime.CreateObject("BowlerFollow");
  controller.bowlerFollowObject = &follow.AddComponent<ZFollow>();
}

// The running points of a runner: the left lane is on +x at both ends, each point facing the
// other end.
void CreasePoints(SceneObject& holder, BatsmanRunnerControl& control) {
  // The points belong to the holder and not to the runner, so they stay put while he runs between
  // them.
  SceneObject& points = holder.CreateChild("CreasePoints");
  // Half a turn about the vertical axis; the points at the batting end need no turn, as they
  // already face the bowler.
  const glm::quat towardsBatting = glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0));
  // The lambda returns the marker's address, which stays good after the lambda is gone because the
  // scene holds the object.
  const auto point = [&points](const char* name, float x, float z, glm::quat facing) {
    SceneObject& p = Marker(points, name, glm::vec3(x, 0, z));
    p.SetLocalRotation(facing);
    return &p;
  };
  // The same x is used with both signs for the lanes and the same z for the ends, which keeps the
  // four points symmetrical.
  const float x = GameplayScene::kRunningLaneX, z = GameplayScene::kRunningCreaseZ;
  control.batsmanLeftCreasePoint = point("BatsmanLeft", x, -z, glm::quat(1, 0, 0, 0));
  control.batsmanRightCreasePoint = point("BatsmanRight", -x, -z, glm::quat(1, 0, 0, 0));
  control.bowlerLeftCreasePoint = point("BowlerLeft", x, z, towardsBatting);
  control.bowlerRightCreasePoint = point("BowlerRight", -x, z, towardsBatting);
}

// Returns the shot selection with both batsmen in it, the striker first. Build must store it in
// the controller before BuildBalls, which goes through these batsmen.
BattingShotSelection& BuildBatsmen(platform::Runtime& runtime) {
  SceneObject& batting = runtime.CreateObject("Batting");
  auto& shots = batting.AddComponent<BattingShotSelection>();
  shots.LoadCatalogue();
  batting.AddComponent<BattingInputManager>();
  const float z = GameplayScene::kRunningCreaseZ;
  // The left-hander's stance is the right-hander's mirrored across the middle of the pitch, at the
  // same depth.
  shots.strikerStartPosLefty = &Marker(batting, "StrikerStartPosLefty", glm::vec3(-GameplayScene::kStanceX, 0, -z));
  const auto strokes = platform::AnimatorController::Load("Animations/Batsman");
  // The places and the names run in parallel: index 0 is the striker at his stance, index 1 the
  // non-striker in the -x lane at the bowler's end.
  const std::array<glm::vec3, 2> places{glm::vec3(GameplayScene::kStanceX, 0, -z),
                                        glm::vec3(-GameplayScene::kRunningLaneX, 0, z)};
  const std::array<const char*, 2> names{"Striker", "NonStriker"};
  for (std::size_t i = 0; i < places.size(); ++i) {
    SceneObject& holder = batting.CreateChild(std::string(names[i]) + "Root");
    SceneObject& runner = holder.CreateChild(names[i]);
    runner.SetLocalPosition(places[i]);
    // Only the non-striker is turned, so that the two face each other down the pitch.
    if (i == 1) runner.SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    runner.SetLayer(GameplayScene::kBatsmanLayer);
    auto& control = runner.AddComponent<BatsmanRunnerControl>();
    // Exactly one of the two starts as the striker, and it has to be the one that brControl is set
    // to after the loop.
    control.isStriker = i == 0;
    // A batsman sprints a single in about three seconds.
    control.runSpeed = GameplayScene::kBatsmanRunSpeed;
    // A trigger, so that the struck and thrown balls pass the batsmen as their paths were predicted;
    // it still stops at the stumps, the keeper and the boundary. Only the balls may report touching
    // it, so it pairs with nothing else.
    control.controller = &runner.AddComponent<platform::CharacterMover>();
    control.controller->SetTrigger(true);
    control.controller->SetPairLayers(kMeetsTheBall);
    // The line lies behind the running crease at the keeper's end, further along -z, for both
    // batsmen. A crease at 8 and a margin of 0.5 would give -8.5.
    control.getBackInCreaseZ = -z - GameplayScene::kGetBackBehindCrease;
    CreasePoints(holder, control);
    control.batsmanCharacteristics = &runner.AddComponent<BatsmanCharacteristics>();
    auto& keys = runner.AddComponent<BattingAnimationKeys>();
    // The balls are built later and reach the batsman's keys through this pointer, so it must be
    // set here.
    control.shotAnimator = &keys;
    // The blade in the stance, a trigger so that the struck ball leaves it freely.
    SceneObject& bat = runner.CreateChild("Bat");
    bat.SetLocalPosition(glm::vec3(0.25f, 0.45f, 0.3f));
    keys.batCollider = &bat.AddComponent<platform::BoxCollider>(glm::vec3(0.11f, 0.9f, 0.11f));
    keys.batCollider->SetTrigger(true);
    keys.batCollider->SetPairLayers(kMeetsTheBall);
    // Here the mask picks out the boundary wall alone.
    keys.boundaryMask = 1u << GameplayScene::kBoundaryLayer;
    keys.trajectoryDirector = &runner.CreateChild("TrajectoryDirector");
    control.immediateParent = &runner;
    runner.AddComponent<platform::Animator>(strokes);
    shots.strinkerNonStriker.push_back(&control);
  }
  // The striker was added first, so front is the batsman with isStriker set; reversing the loop
  // would break this.
  shots.brControl = shots.strinkerNonStriker.front();
  return shots;
}

// Builds five balls: the delivered one, a preview that only draws a path, the struck one, its
// look-ahead twin and the thrown one. The batsmen must exist already, because their keys receive
// the look-ahead ball.
void BuildBalls(platform::Runtime& runtime, Controller& controller, FielderManager& field) {
  SceneObject& delivered = runtime.CreateObject("Ball");
  controller.ball = &delivered.AddComponent<Ball>();
  // The picture is a child, so hiding it leaves the Ball component on the parent active.
  SceneObject& visual = delivered.CreateChild("BallObject");
  visual.AddComponent<platform::Renderer>();
  visual.SetActive(false);
  controller.ball->ballObject = &visual;
  controller.ball->ballPathParent = &runtime.CreateObject("BallPathMarkers");

  SceneObject& preview = runtime.CreateObject("BallPath");
  // The preview is a second Ball, so DrawBallPath can work out a path without disturbing the ball
  // in play.
  controller.ballPath = &preview.AddComponent<Ball>();
  SceneObject& previewVisual = preview.CreateChild("BallObject");
  previewVisual.SetActive(false);
  controller.ballPath->ballObject = &previewVisual;
  controller.ballPath->forPathOnly = true;

  SceneObject& struckRoot = runtime.CreateObject("BallAfterHitRoot");
  SceneObject& struck = struckRoot.CreateChild("BallAfterHit");
  // The fielders, bats, batsmen and wickets pair with this layer, so a ball on another layer would
  // pass through them unnoticed.
  struck.SetLayer(GameplayScene::kBallLayer);
  struck.AddComponent<platform::SphereCollider>(0.036f);
  struck.AddComponent<platform::Rigidbody>(1.0f);
  controller.ballAfterHit = &struck.AddComponent<BallAfterHit>();
  struck.AddComponent<BallDetections>();

  // The look-ahead ball runs the struck ball's line ahead of it; the striker's keys fire it.
  SceneObject& ghost = runtime.CreateObject("BallAfterHitGhost");
  // The look-ahead ball has the same layer, radius and mass as the struck ball. Changing one
  // without the other would make its line differ from the real flight.
  ghost.SetLayer(GameplayScene::kBallLayer);
  ghost.AddComponent<platform::SphereCollider>(0.036f);
  ghost.AddComponent<platform::Rigidbody>(1.0f);
  ghost.SetActive(false);
  // Both batsmen get the same single ghost, so either can use it after they have changed ends.
  for (BatsmanRunnerControl* runner : controller.battingShotSelection->strinkerNonStriker)
    runner->shotAnimator->ballPrefGhost = &ghost;

  SceneObject& thrown = runtime.CreateObject("ThrownBall");
  controller.throwballSphere = &thrown.AddComponent<ThrowBall>();
  // The thrown ball starts hidden; ThrowBallPath receives the same object below as its ball.
  thrown.SetActive(false);
  SceneObject& throws = runtime.CreateObject("ThrowBallPath");
  ThrowBallPath& path = throws.AddComponent<ThrowBallPath>();
  path.thrownBallPrefab = &thrown;
  field.throwBallPath = &path;
}

// Nine fielders under the field, each a root with his behaviour, a model that carries the
// animation, its events and the player's appearance, and the ball he shows in his hand. The field
// presets place them; until then they stand on a ring inside the fielding circle.
// The fielder's animated model: the animation, its events and the ball shown in his hand.
void AnimateFielder(FielderAI& fielder, SceneObject& model,
                    const std::shared_ptr<const platform::AnimatorController>& animation) {
  // The animator and the keys sit on one object, the model, while the behaviour that steers the
  // fielder may be on another.
  fielder.animator = &model.AddComponent<platform::Animator>(animation);
  FielderAnimationKeys& keys = model.AddComponent<FielderAnimationKeys>();
  SceneObject& hand = Marker(model, "BallInHand", glm::vec3(0.3f, 1.1f, 0.3f));
  hand.AddComponent<platform::Renderer>();
  hand.SetActive(false);
  // The behaviour and the animation keys share one hand ball, so either can show or hide it and
  // the other sees the change.
  fielder.ballRenderer = keys.ballRenderer = &hand;
}

void BuildFielders(SceneObject& field) {
  const auto animation = platform::AnimatorController::Load("Animations/Fielder");
  for (int i = 0; i < GameplayScene::kFielders; ++i) {
    SceneObject& root = field.CreateChild("Fielder_" + std::to_string(i));
    // Nine fielders 40 degrees apart close the full circle, from 20 degrees for the first to 340
    // for the last. The first one stands near x 23.5 and z 8.6.
    const float angle = glm::radians(20.0f + 40.0f * static_cast<float>(i));
    root.SetLocalPosition(glm::vec3(25.0f * std::cos(angle), 0, 25.0f * std::sin(angle)));
    FielderAI& fielder = root.AddComponent<FielderAI>();
    // The index runs from 0 to kFielders - 1; the value kFielders itself is left for the bowlers'
    // own fielders.
    fielder.MyFieldIndex = i;
    SceneObject& model = root.CreateChild("Model");
    model.AddComponent<PlayerCharacteristics>();
    AnimateFielder(fielder, model, animation);
  }
}

// The keeper: his root moves (with a capsule), a holder shown and hidden with him, and the model
// that carries the animation, its events and the player's appearance.
WicketKeeperControl& BuildKeeper(platform::Runtime& runtime) {
  SceneObject& keeper = runtime.CreateObject("WicketKeeper");
  // A first position only; the spots by bowler type are added later by PlaceKeeper.
  keeper.SetLocalPosition(glm::vec3(0.3f, 0, -15.0f));
  // Half the height of 1.6 as the centre stands the capsule with its foot on the ground.
  keeper.AddComponent<platform::CharacterMover>(0.3f, 1.6f, glm::vec3(0, 0.8f, 0)).SetPairLayers(kMeetsTheBall);
  WicketKeeperControl& keeping = keeper.AddComponent<WicketKeeperControl>();
  // The holder lies between root and model, so switching it off hides the keeper but leaves his
  // behaviour on the root active.
  SceneObject& model = keeper.CreateChild("KeeperGOMaster").CreateChild("Model");
  const auto animation = platform::AnimatorController::Load("Animations/Keeper");
  keeping.keeperAnimator = &model.AddComponent<platform::Animator>(animation);
  model.AddComponent<PlayerCharacteristics>();
  model.AddComponent<WicketKeeperAnimKeys>();
  return keeping;
}

// His spots by bowler type (RAF, LAF, RAMF, LAMF, RAOS, LAOS, RALS, LALS): well back to the fast
// bowlers, further up to the medium pacers, up at the stumps to the spinners; a little to the off
// side, more so to the right-arm bowlers. Throws are aimed by his gloves just above the stumps,
// which he takes standing just behind them.
void PlaceKeeper(WicketKeeperControl& keeper, SceneObject& pitch) {
  // Fills one spot for each of the eight types in the order of the names, so the index of a spot
  // is the number of the bowler type.
  SceneObject& spots = pitch.CreateChild("KeeperPositions");
  constexpr std::array<const char*, 8> kTypes{"RAF", "LAF", "RAMF", "LAMF", "RAOS", "LAOS", "RALS", "LALS"};
  constexpr std::array<float, 4> kDepth{-16.5f, -14.5f, -11.1f, -11.1f};
  // Right-arm and left-arm types alternate, so an even index gives x 0.35 and an odd one 0.15, and
  // half the index picks the depth. RAMF at index 2 gets x 0.35 and z -14.5; LALS at index 7 gets
  // x 0.15 and z -11.1.
  for (std::size_t i = 0; i < kTypes.size(); ++i) {
    const float x = i % 2 == 0 ? 0.35f : 0.15f;
    keeper.keeperPositions.push_back(&Marker(spots, kTypes[i], glm::vec3(x, 0, kDepth[i / 2])));
  }
  // Behind the stumps means further along -z at this end. He stands 0.7 back, and the throw is
  // aimed 0.4 back at a height of 0.9, about 0.19 above the stumps.
  keeper.runOutPosition = &Marker(pitch, "RunOutPosition", glm::vec3(0, 0, -GameplayScene::kStumpsZ - 0.7f));
  keeper.ballReceiver = &Marker(pitch, "BallReceiver", glm::vec3(0, 0.9f, -GameplayScene::kStumpsZ - 0.4f));
}

// What the field's choice needs of the scene: every fielder, and every bowler model with a fielder
// of his own that is off while he bowls, on the fielders' layer with a trigger the line test finds
// (a trigger, so that the struck ball flies on); the line test's mask; the landing marker.
void BuildFieldingAids(platform::Runtime& runtime, FielderManager& field, const Controller& controller) {
  // Fielders and bowlers get the same body from one place, so the line test treats them alike. The
  // centre at 0.9 stands the 1.8 high capsule on the ground.
  const auto onFieldersLayer = [](SceneObject& body) {
    body.SetLayer(GameplayScene::kFielderLayer);
    auto& capsule = body.AddComponent<platform::CapsuleCollider>(0.4f, 1.8f, 1, glm::vec3(0, 0.9f, 0));
    capsule.SetTrigger(true);
    capsule.SetPairLayers(kMeetsTheBall);
  };
  // The argument includes inactive fielders in the search. The fielders must already hang under
  // the field's object, which BuildServices sees to.
  for (FielderAI* fielder : field.object().GetComponentsInChildren<FielderAI>(true))
    onFieldersLayer(fielder->object());
  const auto animation = platform::AnimatorController::Load("Animations/Fielder");
  // The bowler models lie outside the field's object, so the search above does not reach them and
  // they are set up here; BuildBowlers has to come first.
  for (SceneObject* model : controller.bowlerGameObjects) {
    FielderAI& fielder = model->AddComponent<FielderAI>();
    fielder.isBowler = true;
    // All the bowlers share this index, one past the last fielder.
    fielder.MyFieldIndex = GameplayScene::kFielders;
    AnimateFielder(fielder, model->CreateChild("FielderPose"), animation);
    fielder.SetEnabled(false);
    onFieldersLayer(*model);
  }
  // The mask must name the layer that the lambda above sets, or the line test would find nobody.
  field.fielderMask = 1u << GameplayScene::kFielderLayer;
  SceneObject& marker = runtime.CreateObject("BallDropMarker");
  marker.AddComponent<platform::Renderer>();
  marker.SetActive(false);
  field.ballDropMarker = &marker;
}

// The interface components the canvas's builders wire their widgets into.
struct Interface {
  // The members are references, so they have to be bound when the struct is made, and a builder
  // given a const Interface can still change the components behind them.
  GUIManager& display;
  GUIMenuBlockers& gates;
  AutoplayManager& autoplay;
  InfoCanvasManager& banners;
  FielderManager& field;
  WicketKeeperControl& keeper;
};

// Creates what does not depend on the controller, so it can run before the controller exists.
Interface BuildServices(platform::Runtime& runtime) {
  GUIManager& display = runtime.CreateObject("GUIManager").AddComponent<GUIManager>();
  GUIMenuBlockers& gates = runtime.CreateObject("GUIMenuBlockers").AddComponent<GUIMenuBlockers>();
  AutoplayManager& autoplay = runtime.CreateObject("AutoplayManager").AddComponent<AutoplayManager>();
  runtime.CreateObject("MatchState").AddComponent<MatchStateManager>();
  // Players the other phone names are made from the roster.
  runtime.CreateObject("PlayerMaker").AddComponent<PlayerMaker>();
  InfoCanvasManager& banners = runtime.CreateObject("InfoCanvasManager").AddComponent<InfoCanvasManager>();
  CameraManager& cameras = runtime.CreateObject("CameraManager").AddComponent<CameraManager>();
  runtime.CreateObject("ActionReplayManager").AddComponent<ActionReplayManager>();
  FielderManager& field = runtime.CreateObject("FielderManager").AddComponent<FielderManager>();
  // The fielders become children of the field manager's object, where BuildFieldingAids later
  // looks for them.
  BuildFielders(field.object());
  SceneObject& umpire = runtime.CreateObject("Umpire");
  // The bowler's end is at +z, so adding the distance puts the umpire behind those stumps, on the
  // line of the middle one.
  umpire.SetLocalPosition(glm::vec3(0, 0, GameplayScene::kStumpsZ + kUmpireBehindStumps));
  umpire.AddComponent<UmpireManager>();
  WicketKeeperControl& keeping = BuildKeeper(runtime);
  MatchSettings& settings = runtime.CreateObject("MatchSettings").AddComponent<MatchSettings>();
  settings.UmpireConfettiGO = &umpire.CreateChild("UmpireConfetti");
  settings.UmpireConfettiGO->AddComponent<platform::ParticleEffect>();
  // The effect is added first and its object then switched off, so the confetti waits until the
  // object is activated.
  settings.UmpireConfettiGO->SetActive(false);
  CameraRig::Build(runtime, cameras);
  // The values are bound by position, so their order has to follow the members of Interface.
  return {display, gates, autoplay, banners, field, keeping};
}

// The banner canvas, hidden: the centre picture and the right-side picture, each with its shadow,
// the banner's words and dismissal, and the umpire's signal.
void BuildBanners(SceneObject& canvas, InfoCanvasManager& banners) {
  SceneObject& info = ScreenParts::Node(canvas, "InfoCanvas", false);
  banners.InfoCanvas = &info;
  banners.ShadowImage = &ScreenParts::Picture(info, "ShadowImage");
  banners.MainImage = &ScreenParts::Picture(info, "MainImage");
  banners.RightMainImage = &ScreenParts::Picture(info, "RightMainImage");
  // The shadow is a child of its picture, so hiding the picture on the next line hides both.
  banners.RightShadowImage = &ScreenParts::Picture(banners.RightMainImage->object(), "RightShadowImage");
  banners.RightMainImage->object().SetActive(false);
  banners.BannerText = &ScreenParts::Label(info, "BannerText");
  banners.HowOutText = &ScreenParts::Label(info, "HowOutText");
  banners.HowOutText->object().SetActive(false);
  // The signal is switched off on its own inside the hidden canvas, so showing the canvas for a
  // banner does not bring it up.
  SceneObject& signal = ScreenParts::Node(info, "UmpireSignal", false);
  banners.UmpireSignal = &signal;
  banners.UmpireSignalImage = &ScreenParts::Picture(signal, "SignalImage");
  banners.UmpireSignalText = &ScreenParts::Label(signal, "SignalText");
  // Stores a picture path in the field that the pointer of each pair names; SixRuns, for instance,
  // becomes Banners/SixRuns. Some picture names differ from their fields, such as LegBye for
  // LegByeScore. The first pair is written out in full to give the list its element type, to which
  // the bare braces after it are converted.
  for (auto [picture, name] : {std::pair{&banners.SixRuns, "SixRuns"}, {&banners.FourRuns, "FourRuns"},
                               {&banners.BatsmanOut, "BatsmanOut"}, {&banners.Catchout, "Catchout"},
                               {&banners.Runout, "Runout"}, {&banners.bowledOut, "BowledOut"},
                               {&banners.stumpOut, "StumpOut"}, {&banners.NotOut, "NotOut"},
                               {&banners.LegByeScore, "LegBye"}, {&banners.ByeScore, "Bye"},
                               {&banners.NoBall, "NoBall"}, {&banners.WideBall, "WideBall"},
                               {&banners.FreeHit, "FreeHit"}, {&banners.Thirty, "Thirty"},
                               {&banners.Fifty, "Fifty"}, {&banners.Hundred, "Hundred"}})
    *picture = std::string("Banners/") + name;
}

// Adds the panels to one canvas; the builders wire their widgets into the components in parts, so
// BuildServices has to come first.
void BuildCanvas(platform::Runtime& runtime, const Interface& parts) {
  SceneObject& canvas = runtime.CreateObject("Canvas");
  canvas.AddComponent<platform::ui::Canvas>().SetLayoutFolder(GameplayScene::kSceneName);
  // The scoreboard comes first because three of the later builders take the board it returns.
  MatchData& board = ScoreboardScreens::Build(canvas);
  TestMatchPanels::Build(canvas, parts.gates, board);
  GatePanels::Build(canvas, parts.gates, board);
  PlayHud::Build(canvas, parts.gates, parts.display);
  TutorialPanels::Build(canvas, parts.display);
  // This function is no template, so the call still has to compile in a release build, although it
  // does not run there.
  if constexpr (platform::kDeveloperBuild) TesterPanel::Build(canvas, parts.display);
  AutoplayScreen::Build(canvas, parts.autoplay);
  PauseControls::Build(canvas, parts.display, board);
  BuildBanners(canvas, parts.banners);
  GatePanels::BuildWaitPanel(canvas, parts.gates);
}
}  // namespace

void GameplayScene::Register(platform::Runtime& runtime) {
  // Registering builds nothing yet; the lambda creates the scene in the runtime it is handed when
  // it is called.
  runtime.registry().AddScene(kSceneName, [](platform::Runtime& rt) { Build(rt); });
}

void GameplayScene::Build(platform::Runtime& runtime) {
  // The callback refers to runtime and does not copy it, so it must not be kept beyond the
  // runtime's life.
  runtime.Build([&runtime] {
    SceneObject& pitch = runtime.CreateObject("Pitch");
    BuildGround(runtime, pitch);
    // The field and keeper in parts are needed by BuildBalls, BuildFieldingAids and PlaceKeeper
    // below.
    const Interface parts = BuildServices(runtime);
    SceneObject& controllerObject = runtime.CreateObject("Controller");
    Controller& controller = controllerObject.AddComponent<Controller>();
    controller.pitchCharacteristics = &controllerObject.AddComponent<PitchCharacterstics>();
    controller.wicketManager = &BuildWickets(pitch);
    // The masks come from the same layer numbers that the stumps and the batsmen were given, so a
    // changed constant keeps both sides in step.
    controller.wicketsMask = 1u << kWicketsLayer;
    controller.batsmanMask = 1u << kBatsmanLayer;
    controller.boundaryDist = kBoundaryRadius;
    // This has to be set before BuildBalls, which reads it from the controller and does not test
    // it for null.
    controller.battingShotSelection = &BuildBatsmen(runtime);
    BuildPitchMarkers(controller, pitch);
    BuildBowlers(runtime, controller);
    BuildBalls(runtime, controller, parts.field);
    // The bowler models must be in the controller by now, since each of them receives a fielder's
    // body here.
    BuildFieldingAids(runtime, parts.field, controller);
    PlaceKeeper(parts.keeper, pitch);
    BuildCanvas(runtime, parts);
    // The two stages take the controller, so they come after the steps that fill in its players,
    // balls and markers.
    CutSceneStage::Build(runtime, controller);
    ReplayStage::Build(runtime, controller);
  });
}
