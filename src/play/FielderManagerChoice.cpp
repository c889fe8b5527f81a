// Choosing the fielders for a struck ball, and the orders and queries on them while it is in play.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

#include "match/BallAfterHit.h"
#include "match/Controller.h"
#include "match/MatchSettings.h"
#include "multiplayer/PF_NetworkController.h"
#include "multiplayer/RTM_MatchSynchronizer.h"
#include "platform/Handle.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingAnimationKeys.h"
#include "play/BattingInputManager.h"
#include "play/BattingShotSelection.h"
#include "play/FielderAI.h"
#include "play/FielderManager.h"
#include "presentation/ActionReplayManager.h"

namespace {
// A sentinel for "nobody chases": a computed distance is returned as it is, even one above this.
constexpr float kNoChaser = 999;
// The reach test looks at every second point of the path.
constexpr int kReachStride = 2;
// Where the drop marker is parked when it stays switched on but has no drop point to show.
const glm::vec3 kOutOfSight(500, 0, 500);

float FlatDistance(glm::vec3 a, glm::vec3 b) {
  return FielderAI::VectorDistanceXZ(a, b);
}

glm::vec3 At(const FielderAI& fielder) {
  return fielder.object().position();
}

// Guards the casts to size_t below: a negative index would otherwise become a huge one.
bool OnPath(const std::vector<glm::vec3>& path, int index) {
  return index >= 0 && index < static_cast<int>(path.size());
}

// The path point at `index`, the nearest end of the path for an index beyond it.
glm::vec3 PathPoint(const std::vector<glm::vec3>& path, int index) {
  // The path must not be empty, since the clamp would then get an upper bound of -1;
  // FindAndActivateFieldersNew returns early on an empty path for this reason.
  return path[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(path.size()) - 1))];
}

// A hidden fielder (the field is shown with the first ball) never steps, so he would never
// reach the ball.
bool OnTheField(const FielderAI* fielder) {
  return fielder && fielder->enabled() && fielder->object().activeInHierarchy();
}

bool BowlingPhone() {
  return PF_NetworkController::MultiplayerBowling();
}

// A phone of a multiplayer match whose side neither bats nor bowls sends nobody.
bool OnlookerPhone() {
  const PF_NetworkController* network = PF_NetworkController::Instance();
  // Without a network object, or outside a multiplayer match, this is false, so a single-player
  // game sends its fielders as usual.
  return network && network->isMultiplayerMatch && !network->IsMultiplayerAndBatting() &&
         !network->IsMultiplayerAndBowling();
}
}  // namespace

// runSpeed is the distance covered in one physics step, so it is divided by the step length first.
// With a runSpeed of 0.1 and a step of 0.02 s he covers 5 units a second and needs 4 s for 20
// units.
float FielderManager::TimeToCover(const FielderAI& fielder, float distance) {
  const float perSecond = fielder.runSpeed / fielder.runtime().fixedDeltaTime();
  // A fielder with no speed gets infinity, which loses every "sooner than" comparison instead of
  // dividing by zero.
  return perSecond > 0 ? distance / perSecond : std::numeric_limits<float>::infinity();
}

// Tries the choices in order and stops at the first that succeeds: a fielder already in the ball's
// line, a catcher at the drop point, then chasers along the rest of the path. Only the last choice
// rebuilds activeFielders.
void FielderManager::FindAndActivateFieldersNew(const HitBall& hit) {
  // Recorded before the path is checked, so a hand-off without a path is counted too. The copy
  // holds a pointer to the path, not the points themselves.
  lastHitBall = hit;
  ++hitBallsHandedOver;
  if (!hit.path || hit.path->empty()) return;
  AddCurrentBowlerAsCandidate();
  if (SendFielderInTheLine(hit) || SendCatcher(hit)) return;

  std::vector<Reach> reachable, unreachable;
  FielderAI* boundaryFielder = nullptr;
  std::optional<float> boundaryTime;
  const glm::vec3 boundaryPoint = PathPoint(*hit.path, hit.boundaryIndex);
  for (FielderAI* candidate : fielders) {
    if (!OnTheField(candidate)) continue;
    // Besides sorting the candidates into two groups, the test leaves each one's intercept on the
    // fielder, and SendChaser and the boundary chase read it later. It therefore has to run for
    // every candidate before anyone is sent.
    const Reach reach = ReachTest(*candidate, hit);
    (reach.reachable ? reachable : unreachable).push_back(reach);
    const float toBoundary = TimeToCover(*candidate, FlatDistance(At(*candidate), boundaryPoint));
    // The first candidate is taken whatever his time, even infinity; after that only a strictly
    // shorter time replaces him, so the earlier fielder wins a tie.
    if (!boundaryTime || toBoundary < *boundaryTime) {
      boundaryTime = toBoundary;
      boundaryFielder = candidate;
    }
  }

  activeFielders = {};
  fieldersChasingBall = 0;
  // The value is the distance to the bat for reachable fielders and to their best path point for
  // the others. The two cannot be compared with each other, hence the separate lists.
  const auto byValue = [](const Reach& a, const Reach& b) { return a.value < b.value; };
  std::stable_sort(reachable.begin(), reachable.end(), byValue);
  // One reachable fielder is enough: the one nearest the bat. On the bowling phone SendChaser
  // returns false for him, which also skips the boundary fielder.
  if (!reachable.empty() && !SendChaser(*reachable.front().fielder, hit, true)) return;
  // Still empty only when nobody was reachable, because SendChaser adds its fielder before
  // anything else. Up to two fielders then go, those closest to their best points.
  if (activeFielders.empty()) {
    std::stable_sort(unreachable.begin(), unreachable.end(), byValue);
    for (std::size_t i = 0; i < std::min<std::size_t>(2, unreachable.size()); ++i)
      SendChaser(*unreachable[i].fielder, hit, false);
  }
  if (!boundaryFielder ||
      std::find(activeFielders.begin(), activeFielders.end(), boundaryFielder) != activeFielders.end())
    return;
  activeFielders.push_back(boundaryFielder);
  // He was chosen by his time to the boundary point but runs to the intercept his own reach test
  // left him.
  Chase(*boundaryFielder, boundaryFielder->interceptPoint, hit, false);
}

void FielderManager::AddCurrentBowlerAsCandidate() {
  Controller* controller = Controller::Instance();
  if (!controller) return;
  // Every bowler's fielder is taken out before the current one is appended, so repeated calls
  // neither duplicate him nor keep an earlier bowler. Being last gives him index 9 behind nine
  // fielders.
  for (FielderAI* bowler : controller->GetAllBowlerFieldComponents())
    fielders.erase(std::remove(fielders.begin(), fielders.end(), bowler), fielders.end());
  FielderAI* bowler = controller->GetCurrentBowlerFieldComponent();
  if (!bowler) return;
  fielders.push_back(bowler);
  // Carries out the order that mp_FindActiveFielderGoToChase put off, then clears it so that it
  // counts for one ball.
  if (mp_BowlerSentToChase) mp_ActivateFielder.push_back(bowler);
  mp_BowlerSentToChase = false;
}

bool FielderManager::SendFielderInTheLine(const HitBall& hit) {
  // The fielders' bodies are triggers.
  const auto touched = platform::PhysicsWorld::Current().SphereCast(
      hit.shotOrigin, kStayRadius, hit.shotDirection, kStayLength, fielderMask,
      platform::QueryTriggers::Collide);
  if (!touched || !touched->object) return false;
  FielderAI* fielder = touched->object->GetComponentInParent<FielderAI>();
  return OnTheField(fielder) && StaysForTheBall(*fielder, hit);
}

// He waits only if the ball first lands farther from the stroke than he stands and passes him
// below kStayHeight. With him at 20 units and the drop at 30, a ball passing at 1.8 is his; one
// passing at 3, or dropping at 15, is left to the other choices.
bool FielderManager::StaysForTheBall(FielderAI& fielder, const HitBall& hit) {
  ghostTime = hit.ghostTimeDiff;
  const std::vector<glm::vec3>& path = *hit.path;
  if (!OnPath(path, hit.dropIndex)) return false;
  const glm::vec3 origin = path.front();
  const float toFielder = FlatDistance(origin, At(fielder));
  if (FlatDistance(origin, path[static_cast<std::size_t>(hit.dropIndex)]) <= toFielder) return false;
  // Only points before the drop are compared. If none is nearer to him than the start of the path,
  // the height at the start decides.
  std::size_t nearest = 0;
  float nearestDistance = toFielder;
  for (std::size_t i = 1; i < static_cast<std::size_t>(hit.dropIndex); ++i) {
    const float d = FlatDistance(path[i], At(fielder));
    if (d < nearestDistance) {
      nearestDistance = d;
      nearest = i;
    }
  }
  if (path[nearest].y >= kStayHeight) return false;
  fielder.GoToWaitForBall(hit.ballAfterHit, hit.ballAfterHitGhost);
  return true;
}

bool FielderManager::SendCatcher(const HitBall& hit) {
  if (!OnPath(*hit.path, hit.dropIndex)) return false;
  const glm::vec3 drop = (*hit.path)[static_cast<std::size_t>(hit.dropIndex)];
  // Takes the first fielder in list order who beats the ball to the drop point, not the fastest.
  // At 5 units a second and 12 units away he needs 2.4 s, enough for a drop time of 2.5.
  const auto catcher = std::find_if(fielders.begin(), fielders.end(), [&](const FielderAI* f) {
    return OnTheField(f) && TimeToCover(*f, FlatDistance(At(*f), drop)) < hit.dropTime;
  });
  if (catcher == fielders.end()) return false;
  if (!hit.ballAfterHitGhost) platform::Log::Error("GhostIsNull3");
  if (BowlingPhone()) {
    // The batting phone's choice comes first; the catcher found here is used only when no order
    // has arrived.
    FielderAI& sent = mp_ActivateFielder.empty() ? **catcher : *mp_ActivateFielder.front();
    Chase(sent, drop, hit, true);
    return true;
  }
  // True although nobody is sent: the catch is settled, and the search for chasers must not start.
  if (OnlookerPhone()) return true;
  Chase(**catcher, drop, hit, true);
  SendToOtherPhone(**catcher, true);
  return true;
}

// Walks the path from the drop towards the boundary and stops at the first point the fielder can
// reach, and collect at, before the ball's clock. If there is none, his quickest point to reach
// becomes the intercept.
FielderManager::Reach FielderManager::ReachTest(FielderAI& fielder, const HitBall& hit) const {
  const std::vector<glm::vec3>& path = *hit.path;
  const float step = fielder.runtime().fixedDeltaTime();
  // Frames at 60 a second turned into seconds: 30 frames add 0.5 s to his running time.
  const float collectTime = fielder.collectFrameForBallHeight[0] / 60.0f;
  const glm::vec3 at = At(fielder);
  float ballClock = hit.dropTime;
  int best = hit.dropIndex;
  // A point that takes 99 s or longer never becomes the best, so a fielder who cannot run keeps
  // the drop point.
  float bestTime = 99;
  const int end = std::min(hit.boundaryIndex, static_cast<int>(path.size()));
  for (int i = std::max(0, hit.dropIndex); i < end; i += kReachStride) {
    // The clock must advance by as many steps as the index: with a 0.02 s step each look adds 0.04
    // s. Changing the stride in only one place would put ball and path out of step.
    ballClock += kReachStride * step;
    const glm::vec3 point = path[static_cast<std::size_t>(i)];
    const float time = TimeToCover(fielder, glm::distance(at, point));
    if (time + collectTime < ballClock) {
      fielder.interceptPoint = point;
      return {&fielder, glm::distance(at, path.front()), true};
    }
    if (time < bestTime) {
      bestTime = time;
      best = i;
    }
  }
  const glm::vec3 bestPoint = PathPoint(path, best);
  fielder.AssignIntercept(bestPoint, path.front());
  return {&fielder, glm::distance(at, bestPoint), false};
}

bool FielderManager::SendChaser(FielderAI& fielder, const HitBall& hit, bool reachable) {
  // Listed even on a phone that sends someone else or nobody, since the caller reads an empty list
  // as "nobody reachable".
  activeFielders.push_back(&fielder);
  if (BowlingPhone()) {
    if (mp_ActivateFielder.empty()) {
      Chase(fielder, fielder.interceptPoint, hit, reachable && mp_Catchable);
    } else {
      // The batting phone's fielders run in place of the one chosen here, each to the intercept
      // his own reach test found.
      for (FielderAI* received : mp_ActivateFielder)
        if (received) Chase(*received, received->interceptPoint, hit, mp_Catchable);
    }
    return !reachable;
  }
  if (OnlookerPhone()) return true;
  Chase(fielder, fielder.interceptPoint, hit, false);
  SendToOtherPhone(fielder, false);
  return true;
}

void FielderManager::Chase(FielderAI& fielder, glm::vec3 point, const HitBall& hit, bool catchable) const {
  fielder.GoToChase(point, hit.dropTime, hit.ballAfterHit, hit.ballAfterHitGhost, catchable);
}

void FielderManager::SendToOtherPhone(const FielderAI& fielder, bool catchable) const {
  const PF_NetworkController* network = PF_NetworkController::Instance();
  // Only the batting phone gives orders, and not during a replay, where the stroke shown again
  // would send the other phone's fielders off once more.
  if (!network || !network->IsMultiplayerAndBatting() || ActionReplayManager::Running()) return;
  if (RTM_MatchSynchronizer* sync = RTM_MatchSynchronizer::Instance())
    sync->CallFielderGoToChase(fielder.MyFieldIndex, catchable);
}

// ---- A struck ball at rest that nobody goes after ----

std::optional<std::size_t> FielderManager::ChaserForRestingBall(const std::vector<RestingBallFielder>& field) {
  std::optional<std::size_t> nearest;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (!field[i].onField) continue;
    // Hidden fielders are skipped before this check, so one left in a chasing mode does not stop
    // another from being sent.
    if (field[i].goingForBall) return std::nullopt;
    // Strictly nearer, so distances of 12, 7 and 7 give index 1.
    if (!nearest || field[i].distance < field[*nearest].distance) nearest = i;
  }
  return nearest;
}

void FielderManager::OnPhysicsStep() {
  // Asked again at each physics step; it sends nobody while a fielder on the field is seen going
  // for the ball.
  if (platform::SceneObject* ball = RestingStruckBall(); ball && !OnlookerPhone()) SendSomeoneToTheRestingBall(*ball);
}

platform::SceneObject* FielderManager::RestingStruckBall() {
  const Controller* delivery = Controller::Instance();
  if (!delivery || delivery->ballState != Controller::BallState::bs_InPlay || !delivery->ballAfterHit) return nullptr;
  platform::SceneObject& ball = delivery->ballAfterHit->object();
  const platform::Rigidbody* body = ball.GetComponent<platform::Rigidbody>();
  // Height and speed are both needed: a ball at the top of its flight can be slow, and a rolling
  // one is low.
  if (!ball.activeInHierarchy() || !body || ball.position().y > kRestingHeight ||
      glm::length(body->velocity()) >= kRestingSpeed)
    return nullptr;
  return &ball;
}

void FielderManager::SendSomeoneToTheRestingBall(platform::SceneObject& ball) {
  using Mode = FielderAI::FielderMode;
  std::vector<RestingBallFielder> field;
  for (const FielderAI* fielder : fielders) {
    RestingBallFielder seen;
    seen.onField = OnTheField(fielder);
    if (seen.onField) {
      const Mode mode = fielder->fielderMode;
      // A chase counts only if it is after this very ball; one aimed at another object leaves the
      // fielder free to be sent.
      const bool chasing = (mode == Mode::fm_Chase || mode == Mode::fm_ChaseBall) && fielder->targetBall.get() == &ball;
      // A collect or catch under way ends the ball by itself.
      seen.goingForBall = chasing || mode == Mode::fm_WaitForBall || mode == Mode::fm_Catch || mode == Mode::fm_Collect;
      seen.distance = FlatDistance(At(*fielder), ball.position());
    }
    // Hidden and null fielders get an entry too, because the index chosen below is used on
    // fielders.
    field.push_back(seen);
  }
  const std::optional<std::size_t> sent = ChaserForRestingBall(field);
  if (!sent) return;
  FielderAI& chaser = *fielders[*sent];
  const BattingShotSelection* pair = Controller::BattingPair();
  const BattingAnimationKeys* keys = pair && pair->brControl ? pair->brControl->shotAnimator : nullptr;
  // The chase starts even without a batting pair; the look-ahead ball is then passed as null.
  chaser.GoToChaseBall(&ball, keys ? keys->ballPrefGhost : nullptr);
  // The computer's running asks how near the chasers are.
  if (std::find(activeFielders.begin(), activeFielders.end(), &chaser) == activeFielders.end())
    activeFielders.push_back(&chaser);
}

// ---- Orders and queries while the ball is in play ----

void FielderManager::mp_FindActiveFielderGoToChase() {
  // The bowler, the batting phone's tenth fielder, is sent while he still runs in here: he joins
  // the chase when the ball is struck here.
  if (mp_FielderIndex == static_cast<int>(kFieldPositions) && fielders.size() == kFieldPositions) {
    mp_BowlerSentToChase = true;
    return;
  }
  // Index 9 passes once the bowler has joined as tenth fielder; before that it was put off above.
  if (mp_FielderIndex < 0 || mp_FielderIndex >= static_cast<int>(fielders.size())) {
    platform::Log::Warning("the other phone sent fielder {}, who is not among the {}; nobody is added",
                           mp_FielderIndex, fielders.size());
    return;
  }
  // Order matters: SendCatcher uses the first entry for a catch.
  mp_ActivateFielder.push_back(fielders[static_cast<std::size_t>(mp_FielderIndex)]);
}

float FielderManager::GetClosestActiveFielderDistance() const {
  float closest = kNoChaser;
  bool any = false;
  for (const FielderAI* fielder : activeFielders) {
    const platform::SceneObject* ball = fielder ? fielder->targetBall.get() : nullptr;
    if (!ball) continue;
    const float d = glm::distance(At(*fielder), ball->position());
    if (!any || d < closest) closest = d;
    // Tracks whether a distance was found, so that a chaser farther off than 999 still replaces
    // the sentinel.
    any = true;
  }
  return closest;
}

void FielderManager::DeActivateOtherFielders(FielderAI* fielderAI) {
  for (FielderAI* fielder : fielders)
    if (fielder && fielder != fielderAI) fielder->GoToIdle();
}

void FielderManager::WalkToStopFielder() {
  // On the bowling phone the runners are those the batting phone ordered, so activeFielders may
  // name others.
  for (FielderAI* fielder : BowlingPhone() ? mp_ActivateFielder : activeFielders)
    if (fielder) fielder->GoToWalkAndStop();
}

void FielderManager::SetBallMarkerPosition(const std::vector<glm::vec3>& ball_path, int drop_index) {
  if (!ballDropMarker) return;
  const MatchSettings* settings = MatchSettings::Instance();
  // Without a settings object the marker counts as wanted.
  if (settings && !settings->show_dropPointMarker) {
    ballDropMarker->SetActive(false);
    return;
  }
  ballDropMarker->SetActive(true);
  const BattingInputManager* input = BattingInputManager::Instance();
  const bool lofted = input && input->shotInputType == BattingInputManager::ShotInputType::Loft;
  if (!lofted || !OnPath(ball_path, drop_index)) {
    ballDropMarker->SetPosition(kOutOfSight);
    return;
  }
  const glm::vec3 drop = ball_path[static_cast<std::size_t>(drop_index)];
  ballDropMarker->SetPosition(glm::vec3(drop.x, 0.1f, drop.z));
}

void FielderManager::DeactiveExtraFielders(const platform::SceneObject& ball, float speed) {
  // This works out as a ninth of the speed, rounded up: 18 keeps 2 chasers and 20 keeps 3. At
  // least one stays even for a stopped ball, and the inner max keeps the clamp's bounds in order
  // when the list is empty.
  const int keep = std::clamp(static_cast<int>(std::ceil((speed / 9 + speed) / 10)), 1,
                              std::max(1, static_cast<int>(activeFielders.size())));
  while (static_cast<int>(activeFielders.size()) > keep) {
    auto farthest = activeFielders.begin();
    float farthestDistance = -1;
    for (auto it = activeFielders.begin(); it != activeFielders.end(); ++it) {
      const float d = *it ? glm::distance(At(**it), ball.position()) : -1.0f;
      if (d > farthestDistance) {
        farthestDistance = d;
        farthest = it;
      }
    }
    // Idled before the erase, which invalidates the iterator.
    if (*farthest) (*farthest)->GoToIdle();
    activeFielders.erase(farthest);
  }
}
