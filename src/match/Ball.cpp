/*
 * Works out the whole flight of a delivery in advance as a list of points, then plays it back one
 * point per physics step. MakeBall must come before ThrowBall: it stores the release, pitch and
 * stumps positions and builds ballPath, noting in wicketFrame where the stumps are met. On each
 * step MoveAlongPath places the ball, advances ballMovePoints and compares it with prepared
 * indices to trigger strokes, the bounce, a bowled dismissal and the keeper's take. In a
 * multiplayer match the wide verdict passes from the batting phone to the bowling phone, whose
 * ball waits for it.
 */
#include "match/Ball.h"


#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "hud/GameplayTutorial.h"
#include "hud/GUIManager.h"
#include "match/Controller.h"
#include "match/GameplayScene.h"
#include "match/MatchController.h"
#include "match/MatchEvents.h"
#include "match/PerBallData.h"
#include "match/WicketsManager.h"
#include "multiplayer/PF_NetworkController.h"
#include "multiplayer/RTM_MatchSynchronizer.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/animation/Animator.h"
#include "platform/physics/PhysicsWorld.h"
#include "play/BatsmanCharacteristics.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingInputManager.h"
#include "play/BattingShotSelection.h"
#include "play/FielderManager.h"
#include "play/WicketKeeperControl.h"
#include "presentation/ActionReplayManager.h"
#include "presentation/ReplayCameraManager.h"

namespace {
constexpr float kMinPitchSteps = 2.5f;  // from the release
constexpr float kStumpsMarginSteps = 0.5f;
// With 3 points the pitch band runs from 2.5 to 3 - 0.5 = 2.5 steps, a single depth; with 2 it
// would be empty.
constexpr int kMinPointsToStumps = 3;
// The wide is judged where the ball passes this line, short of the batsman.
constexpr float kWideMarkerZ = -6.0f;

float CosDeg(float degrees) {
  return std::cos(glm::radians(degrees));
}

}  // namespace

Ball* Ball::MakeBall(glm::vec3 startPosition1, glm::vec3 onPitchPosition1, glm::vec3 maxZ1,
                     glm::vec3 wicketsZ1, bool showLogs1, float swingFactor1, float speedFactor1,
                     float bounceFactor1, bool forPathOnly1, platform::SceneObject*) {
  object().SetActive(true);
  startPosition = startPosition1;
  onPitchPosition = onPitchPosition1;
  endingPosition = maxZ1;
  wicketsPosition = wicketsZ1;
  showLogs = showLogs1;
  swingFactor = swingFactor1;
  maxBounce = bounceFactor1;
  forPathOnly = forPathOnly1;
  // ThrowBall does not reset these two, so the wide is judged once per MakeBall.
  ballPassedWideMarker = false;
  wideCallOwed_ = false;
  // The speed factor is the number of points to the stumps, cut to a whole number: 24.9 gives 24,
  // and a smaller count makes a faster ball.
  maxPointsOnPath = static_cast<int>(speedFactor1);
  CalculateBallPath();
  return this;
}

// Keeps the bounce at least 2.5 steps after the release and half a step before the stumps, so that
// CalculateBallPath finds points on both sides of it. A point inside the band is left as it is.
void Ball::ClampPitchPoint(float step) {
  const float dW = std::abs(startPosition.z - wicketsPosition.z);
  const float lowest = kMinPitchSteps * step;
  const float highest = dW - kStumpsMarginSteps * step;
  const float dP = startPosition.z - onPitchPosition.z;
  if (dP >= lowest && dP <= highest) return;
  const float wanted = dP < lowest ? lowest : highest;
  // Along the line from the release through the pitch point, or towards the stumps when that
  // line does not lead down the pitch.
  const glm::vec3 through = dP > 0 ? onPitchPosition : wicketsPosition;
  const float depth = startPosition.z - through.z;
  // Scales the line so that it ends at the wanted depth. With a release at x 0, z 10, a pitch
  // point at x 0.4, z 9 and a wanted depth of 2.5, t is 2.5 / 1 and the point moves to x 1.0, z
  // 7.5.
  const float t = wanted / depth;
  const glm::vec3 moved(startPosition.x + (through.x - startPosition.x) * t, onPitchPosition.y,
                        startPosition.z - wanted);
  platform::Log::Warning("pitch point ({:.3f}, {:.3f}) is outside its band; moved to ({:.3f}, {:.3f})",
                         onPitchPosition.x, onPitchPosition.z, moved.x, moved.z);
  onPitchPosition = moved;
}

void Ball::BuildGroundTrack(float dP) {
  const glm::vec3 S = startPosition;
  const glm::vec3 P = onPitchPosition;
  const float slope = (S.x - P.x) / (S.z - P.z);
  // Spaces the points so that number halfPointsOnPath falls on the pitch point's depth, which
  // normally makes it the bounce index found below.
  const float dz = dP / static_cast<float>(halfPointsOnPath);
  float nearest = 100.0f;
  yPositionNumber = 0;
  for (int i = 0; i < totalPointsOnPath; ++i) {
    const float z = S.z - static_cast<float>(i) * dz;
    const glm::vec3 point(slope * z + (S.x - slope * S.z), 0.0f, z);
    ballPathXZ.push_back(point);
    const float distance = glm::distance(point, P);
    if (distance < nearest) {
      nearest = distance;
      yPositionNumber = i;
    }
  }
}

void Ball::BuildHeights() {
  const float S_y = startPosition.y;
  const int h = halfPointsOnPath;
  // Spreads a quarter cosine over the points up to the bounce, from the full release height at
  // point 0 down to zero; the guard avoids a division by zero when the bounce index is 0.
  const float quarter = 90.0f / static_cast<float>(yPositionNumber > 0 ? yPositionNumber : 1);
  for (int i = 0; i < h; ++i) ballPathY.push_back(S_y * CosDeg(static_cast<float>(i) * quarter));
  const float yH = S_y * CosDeg(static_cast<float>(h) * quarter);
  const float yPrev = ballPathY.empty() ? S_y : ballPathY.back();
  const glm::vec3 here = ballPathXZ[static_cast<std::size_t>(h)];
  const glm::vec3 next = ballPathXZ[static_cast<std::size_t>(h + 1)];
  const float D = glm::distance(glm::vec3(here.x, yH, here.z), glm::vec3(here.x, yPrev, next.z));
  const glm::vec3 rise(0.0f, yPrev - yH, next.z - here.z);
  // D times ny is just yPrev - yH, the last drop before the bounce, so the ball climbs by as much
  // per point as it last fell.
  const float ny = glm::length(rise) > 0 ? glm::normalize(rise).y : 0.0f;
  const float flatten = 90.0f / static_cast<float>(maxPointsOnPath);
  for (int m = 0; h + m < totalPointsOnPath; ++m) {
    if (m == 0) {
      ballPathY.push_back(yH);
      continue;
    }
    // The first point after the bounce starts again from yH, so the climb begins one point later.
    // With a release height of 2 and the bounce at h = 9 the last drop is 2 * cos 80 = 0.35, and
    // at m = 3 the climb is 0.69; the cosine and maxBounce then scale it.
    const float climb = yH + static_cast<float>(m - 1) * D * ny;
    ballPathY.push_back(maxBounce * climb * CosDeg(static_cast<float>(m) * flatten));
  }
}

// Called for each point after the bounce, before that point joins ballPath, so back() is the point
// before it. The cast starts at the new point and looks ahead by the length of the last step.
void Ball::SweepStumps(int index, glm::vec3 point) {
  if (ballPath.empty()) return;
  const glm::vec3 from = ballPath.back();
  const glm::vec3 direction = point - from;
  const float distance = glm::length(direction);
  if (distance <= 0) return;
  platform::PhysicsWorld& world = platform::PhysicsWorld::Current();
  // Only the first index with a hit counts; wicketFrame stays -1 for a ball that misses.
  if (wicketFrame < 0) {
    auto found = world.SphereCastAll(point, 0.15f, direction, distance, StumpsMask());
    if (!found.empty()) {
      wicketFrame = index;
      hits = std::move(found);
      wwhStart = point;
      wwhDir = direction;
      wwhDist = distance;
      wwhRad = 0.1f;
      wicketsWereHit = true;
    }
  }
  if (batsmanFrame < 0) {
    if (auto hit = world.SphereCast(point, 0.1f, direction, distance, StumpsMask())) {
      batsmanFrame = index;
      batsmanHit = hit;
    }
  }
}

void Ball::AppendWithSwing() {
  swingAmount = 0;
  // Shares the sideways movement out evenly after the bounce: a swingFactor of 0.6 with 30 points
  // and the bounce at 10 gives 0.03 a point, 0.57 at the last one, number 29.
  swingIncrement = swingFactor / static_cast<float>(totalPointsOnPath - yPositionNumber);
  for (int l = 0; l < totalPointsOnPath; ++l) {
    glm::vec3 point = ballPathXZ[static_cast<std::size_t>(l)];
    point.y = ballPathY[static_cast<std::size_t>(l)];
    if (l > yPositionNumber) {
      swingAmount += swingIncrement;
      point.x += swingAmount * swingDirection;
      SweepStumps(l, point);
    }
    ballPath.push_back(point);
  }
}

void Ball::CalculateBallPath() {
  ShowSwipeTut = true;
  SwipeTutorialHintPathPoint = 0;
  wicketsWereHit = false;
  ballPathXZ.clear();
  ballPathY.clear();
  ballPath.clear();
  wicketFrame = -1;
  batsmanFrame = -1;
  hits.clear();
  batsmanHit.reset();

  if (maxPointsOnPath < kMinPointsToStumps) {
    platform::Log::Warning("a delivery of {} points to the stumps is too fast; {} used", maxPointsOnPath,
                           kMinPointsToStumps);
    maxPointsOnPath = kMinPointsToStumps;
  }
  const int N = maxPointsOnPath;
  const float dW = std::abs(startPosition.z - wicketsPosition.z);
  const float dE = std::abs(startPosition.z - endingPosition.z);
  const float step = dW / static_cast<float>(N);
  // Has to run before dP is read, because it may move the pitch point.
  ClampPitchPoint(step);
  const float dP = startPosition.z - onPitchPosition.z;

  totalPointsOnPath = N;
  if (dW < dE) {
    // Adds points for the stretch past the stumps: with 20 to the stumps in steps of 1 and an end
    // 26.5 away, seven are added and the total is 27.
    float reach = dW;
    do {
      reach += step;
      ++totalPointsOnPath;
    } while (reach < dE);
  }

  halfPointsOnPath = 0;
  float sum = 0;
  // Finds the step that reaches the pitch point and goes back two. For a dP of 10.2 and steps of
  // 1, k is 11 and halfPointsOnPath 9, so the track is spaced 10.2 / 9 = 1.13, wider than step,
  // and passes the stumps before point N.
  for (int k = 1; k <= N; ++k) {
    sum += step;
    if (sum >= dP) {
      halfPointsOnPath = k - 2;
      break;
    }
  }
  if (halfPointsOnPath < 1) halfPointsOnPath = 1;  // only by rounding after the clamp

  // The order matters: the heights need the track and bounce index made here, and the swing needs
  // both lists.
  BuildGroundTrack(dP);
  // The percentage counts over twice the way to the bounce: 60 with halfPointsOnPath 9 gives 10.8,
  // cut to 10.
  SwipeTutorialHintPathPoint = static_cast<int>(static_cast<float>(percentageOfShowingSwipeTutOnBallPath) *
                                                0.01f * static_cast<float>(2 * halfPointsOnPath));
  BuildHeights();
  AppendWithSwing();
  if (showLogs)
    platform::Log::Message("ball path: {} points, {} to the stumps, pitch at {}, stumps frame {}",
                           totalPointsOnPath, N, yPositionNumber, wicketFrame);
}

void Ball::ThrowBall(glm::vec3) {
  if (ActionReplayManager::Skipped()) return;
  LoadBall();
  batsmanWasHit = false;
  wicketWasHit = false;
  InreplayBowledDetected = false;
  startBowl = true;
}

void Ball::LoadBall() {
  if (ActionReplayManager::Skipped()) return;
  // Resets ballMovePoints and hides the ball, so it must come before the ball is shown.
  DestroyBall();
  if (!ballObject) return;
  ballObject->SetActive(true);
  if (!ballPath.empty()) ballObject->SetPosition(ballPath.front());
  if (forPathOnly)
    if (platform::SceneObject* trail = ballObject->Find("Trail")) trail->SetActive(true);
  if (ActionReplayManager::Running())
    if (ReplayCameraManager* views = ReplayCameraManager::instance())
      views->BowlerIsReleasingBall(ballObject);
}

void Ball::DestroyBall() {
  ballMovePoints = 0;
  outOfSightForStroke_ = false;
  if (ballObject && ballObject->activeSelf()) ballObject->SetActive(false);
  if (Controller* controller = Controller::Instance()) controller->inPlay = false;
}

bool Ball::AwaitsStroke() const {
  return ballObject && (ballObject->activeSelf() || outOfSightForStroke_);
}

void Ball::StopBallAtPoint(int pointIndex) {
  maxPointsOnPath = pointIndex;
  totalPointsOnPath = pointIndex;
  ballMovePoints = pointIndex - 1;
}

int Ball::GetAIShotFrame() const {
  const Controller* controller = Controller::Instance();
  return controller ? controller->aiShotFrame : aiShotFrame;
}

int Ball::AiShotPoint(const std::vector<glm::vec3>& path, float contactZ, float leadSeconds) {
  // The ball travels towards smaller z, so the first point at or below contactZ is where it can be
  // met. If that is point 40 and a lead of 0.3 s at 0.02 s a step makes 15 points, the stroke
  // starts at 25.
  const auto reach = std::find_if(path.begin(), path.end(), [contactZ](const glm::vec3& p) { return p.z <= contactZ; });
  if (reach == path.end()) return 1;
  const int lead = static_cast<int>(std::lround(leadSeconds / platform::Runtime::kFixedDeltaTime));
  return std::max(1, static_cast<int>(reach - path.begin()) - lead);
}

std::uint32_t Ball::StumpsMask() const {
  const Controller* controller = Controller::Instance();
  if (controller && controller->wicketsMask != 0) return controller->wicketsMask;
  return 1u << GameplayScene::kWicketsLayer;
}

void Ball::OnPhysicsStep() {
  // A ball out of sight for its stroke keeps moving, so its path can still run out.
  if (startBowl && ballObject && (ballObject->activeSelf() || outOfSightForStroke_)) MoveAlongPath();
  HalfPathCalls();
}

void Ball::MoveAlongPath() {
  if (ballMovePoints >= static_cast<int>(ballPath.size())) {
    // Nobody took the ball before its path ran out: it is collected where it stopped.
    KeeperCollects();
    return;
  }
  // Comes before the ball moves, so a waiting ball holds its place and its index; the check above
  // guarantees that the index it reads exists.
  if (AwaitsWideCall()) return;
  ballObject->SetPosition(ballPath[static_cast<std::size_t>(ballMovePoints)]);
  BattingInputManager* batting = BattingInputManager::Instance();
  if (batting && batting->aiEnabled && ballMovePoints == GetAIShotFrame() && !batting->aiAdvance && !ActionReplayManager::Running())
    batting->AIShotPlay(false);
  BattingShotSelection* pair = Controller::BattingPair();
  if (pair && pair->mp_shotFrame != -1 && pair->mp_shotFrame == ballMovePoints && !ActionReplayManager::Running())
    pair->MP_SelectShotAfterRPC();
  // From here on ballMovePoints is one ahead of the point the ball stands on, and the checks below
  // compare that advanced number.
  ++ballMovePoints;
  // The stumps come before the wide, since CheckWide is told whether the wicket was hit.
  CheckBowled();
  CheckWideOnce();
  SendWideCallOnceDecided();
  const BattingShotSelection* shots = Controller::BattingPair();
  // Hides a ball whose stroke was already judged a hit but has not met it yet; the path runs on,
  // and KeeperCollects takes the hit back if they never meet.
  if (ballObject->position().z < -7.0f && shots && shots->hitSuccess && !outOfSightForStroke_) {
    outOfSightForStroke_ = true;
    ballObject->SetActive(false);
    return;
  }
  if (ballMovePoints == yPositionNumber) MatchEvents::Publish(match_events::BallBounced{false});
  if (ShowSwipeTut && ballMovePoints > SwipeTutorialHintPathPoint) {
    ShowSwipeTut = false;
    if (GameplayTutorial* tutorial = GameplayTutorial::Instance())
      tutorial->StartBattingTutorial(GameplayTutorial::TutorialMenus::tm_Batting_DoSwipe, 0);
  }
  const WicketKeeperControl* keeper = WicketKeeperControl::Instance();
  // Kept last, because KeeperCollects sets ballMovePoints back to 0.
  if (keeper && keeper->closestBallPos >= 0 && ballMovePoints == keeper->closestBallPos) KeeperCollects();
}

void Ball::CheckBowled() {
  // The three indices after the stumps frame give a replay a second chance to show the dismissal:
  // for frame 40 these are 41 to 43.
  if (wicketFrame >= 0 && ballMovePoints > wicketFrame && ballMovePoints <= wicketFrame + 3) {
    ReplayBowledLate();
    return;
  }
  if (ballMovePoints != wicketFrame) return;
  MatchController* match = MatchController::Get();
  Controller* controller = Controller::Instance();
  WicketsManager* stumps = controller ? controller->wicketManager : nullptr;
  const bool replay = ActionReplayManager::Running();
  const BattingShotSelection* shots = Controller::BattingPair();
  // The live pass decides from the sweep's hits and an unstruck ball; a replay repeats the
  // recorded wicket.
  if (!replay && !hits.empty() && !(shots && shots->hitSuccess)) {
    wicketWasHit = true;
    if (stumps) stumps->HitWicketKeeper(WicketsManager::WicketsOrder::wo_Center);
  }
  const bool replayBowled = replay && !ActionReplayManager::Skipped() && match && match->CurrentBallDataStats &&
                            match->CurrentBallDataStats->wicket == MatchController::WicketType::Bowled;
  if (!wicketWasHit && !replayBowled) return;
  // A wide may already have been recorded at its marker before the stumps were reached; hitting
  // them makes the ball legal again.
  if (wicketWasHit && match && match->CurrentBallDataStats &&
      match->CurrentBallDataStats->ball == MatchController::BallType::WideBall)
    match->CurrentBallDataStats->ball = MatchController::BallType::legit;
  if (wicketWasHit && !replay) RecordBowledForReplay();
  if (replayBowled) {
    if (ActionReplayManager* replays = ActionReplayManager::instance())
      replays->replaySpeed = ReplaySpeed::Normal;
    runtime().SetTimeScale(1);
    // Stops ReplayBowledLate from giving the same dismissal again on the next indices.
    InreplayBowledDetected = true;
  }
  if (stumps) stumps->HitWicketKeeperComplete();
  MatchEvents::Publish(match_events::WicketBroken{});
  if (match) match->Out(MatchController::WicketType::Bowled, Striker(), nullptr);
}

// The stumps were missed at their frame in the replay (the path point stepped past them): the
// bowled dismissal of the live pass is given while the stumps have not yet fallen.
bool Ball::ReplayBowledDue() const {
  if (InreplayBowledDetected || !ActionReplayManager::Running() || ActionReplayManager::Skipped())
    return false;
  const MatchController* match = MatchController::Get();
  if (!match || !match->CurrentBallDataStats ||
      match->CurrentBallDataStats->wicket != MatchController::WicketType::Bowled)
    return false;
  const Controller* controller = Controller::Instance();
  const WicketsManager* stumps = controller ? controller->wicketManager : nullptr;
  // The "Bold" state shows that the stumps have already fallen, which ends the late attempts;
  // without stumps the dismissal stays due.
  return !(stumps && stumps->newWickets1 && stumps->newWickets1->IsInState("Bold"));
}

void Ball::ReplayBowledLate() {
  if (!ReplayBowledDue()) return;
  if (ActionReplayManager* replays = ActionReplayManager::instance())
    replays->replaySpeed = ReplaySpeed::Normal;
  runtime().SetTimeScale(1);
  Controller* controller = Controller::Instance();
  if (WicketsManager* stumps = controller ? controller->wicketManager : nullptr)
    stumps->HitWicketKeeperComplete();
  MatchEvents::Publish(match_events::WicketBroken{});
  if (MatchController* match = MatchController::Get())
    match->Out(MatchController::WicketType::Bowled, Striker(), nullptr);
}

// What a replay needs of a bowled ball: where the striker stood, whether he gave shot input, no hit.
void Ball::RecordBowledForReplay() const {
  ActionReplayManager* replays = ActionReplayManager::instance();
  if (!replays) return;
  const BattingShotSelection* shots = Controller::BattingPair();
  if (shots && shots->brControl)
    replays->bat_anim_parameters.batsmanPos = shots->brControl->object().position();
  if (const BattingInputManager* input = BattingInputManager::Instance())
    replays->bat_anim_parameters.shotInputGiven = input->shotInputGiven;
  replays->bat_anim_parameters.hitSuccess = false;
}

void Ball::CheckWideOnce() {
  if (ballPassedWideMarker || ballObject->position().z >= kWideMarkerZ) return;
  // Set before the null checks, so the wide is not judged again even when the controller or match
  // is absent.
  ballPassedWideMarker = true;
  const Controller* controller = Controller::Instance();
  MatchController* match = MatchController::Get();
  if (!controller || !match) return;
  bool wide = controller->CheckWide(ballObject->position(), wicketWasHit, batsmanWasHit);
  // The batting phone judges the wide; the bowling phone takes its verdict.
  if (const PF_NetworkController* network = PF_NetworkController::Instance(); network && network->isMultiplayerMatch) {
    if (network->IsMultiplayerAndBowling()) {
      wide = controller->mp_iswide;
    } else {
      owedWide_ = wide;
      wideCallOwed_ = !ActionReplayManager::Running();
    }
  }
  match->SetWideBall(wide);
}

// The batting phone's wide verdict also tells the bowling phone that every stroke of this ball is
// already on its way: it goes once a stroke met the ball, the stumps are behind it, or it is taken.
void Ball::SendWideCallOnceDecided(bool taken) {
  if (!wideCallOwed_) return;
  const BattingShotSelection* shots = Controller::BattingPair();
  const bool struck = shots && shots->hitSuccess;
  // Waits for the stumps frame unless the ball is struck or taken: with frame 40 an untouched ball
  // at 36 holds the call back, while a wicketFrame of -1 lets it go at once.
  if (!taken && !struck && wicketFrame >= 0 && ballMovePoints < wicketFrame) return;
  wideCallOwed_ = false;
  if (const RTM_MatchSynchronizer* sync = RTM_MatchSynchronizer::Instance()) sync->CallWideBallRPC(owedWide_);
}

// The bowling phone's ball waits short of the wide marker, unstruck, until the batting phone's
// verdict has come: the stumps are then judged knowing whether a stroke met the ball.
bool Ball::AwaitsWideCall() const {
  if (forPathOnly || ballPassedWideMarker || ActionReplayManager::Running()) return false;
  // Looks at the point the ball would take next, so it stops on the last one not past the marker.
  if (ballPath[static_cast<std::size_t>(ballMovePoints)].z >= kWideMarkerZ) return false;
  const Controller* controller = Controller::Instance();
  const BattingShotSelection* shots = Controller::BattingPair();
  return controller && !controller->mp_wideCalled && !(shots && shots->hitSuccess) &&
         PF_NetworkController::MultiplayerBowling();
}

void Ball::KeeperCollects() {
  SendWideCallOnceDecided(true);
  // A stroke judged a hit that never met the ball missed it after all: the keeper's take ends it.
  if (outOfSightForStroke_)
    if (BattingShotSelection* pair = Controller::BattingPair()) pair->hitSuccess = false;
  if (forPathOnly) {
    LoadBall();
  } else {
    startBowl = false;
  }
  // Clears outOfSightForStroke_, so it has to follow the test above.
  DestroyBall();
  if (ActionReplayManager::Skipped()) return;
  Controller* controller = Controller::Instance();
  if (!controller) return;
  controller->ChangeBallState(Controller::BallState::bs_Collected);
  if (FielderManager* field = FielderManager::Instance()) field->SetStraightIdleAnimationStateOfAllFielders();
  if (controller->ballOnPitchPosition) controller->ballOnPitchPosition->SetActive(false);
}

void Ball::HalfPathCalls() {
  // Half of the count to the stumps, rounded down: 25 gives 12. A ball made only to show its path
  // wakes no keeper and shows no speed.
  if (forPathOnly || ballMovePoints != maxPointsOnPath / 2) return;
  if (WicketKeeperControl* keeper = WicketKeeperControl::Instance()) keeper->ActivateKeeper();
  if (GUIManager* display = GUIManager::Instance()) display->ShowBallSpeed(maxPointsOnPath);
}

std::shared_ptr<PF_Player> Ball::Striker() const {
  const BattingShotSelection* shots = Controller::BattingPair();
  const BatsmanRunnerControl* runner = shots ? shots->brControl : nullptr;
  // The batting pair's own player data is preferred; the match's striker serves when a link of
  // that chain is missing.
  if (runner && runner->batsmanCharacteristics && runner->batsmanCharacteristics->batsmanPlayerData)
    return runner->batsmanCharacteristics->batsmanPlayerData;
  const MatchController* match = MatchController::Get();
  return match ? match->striker : nullptr;
}
