// The computer batsman (his inputs for the coming ball, his shot, the shuffle and the direction
// measures) and the run inputs of the other phone's batsman.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "data/PF_Player.h"
#include "match/Controller.h"
#include "match/MatchController.h"
#include "match/PerBallData.h"
#include "multiplayer/PF_NetworkController.h"
#include "platform/Log.h"
#include "platform/MethodTable.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "play/BatsmanCharacteristics.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingInputManager.h"
#include "play/BattingShotSelection.h"

namespace {
// Times kShuffleRate this gives 0.875 units a second. It is also the distance from the target at
// which AIMove stops, and it lies above kShuffleThreshold, so a moving computer batsman shows the
// walk.
constexpr float kShuffleStep = 0.25f;
constexpr float kShuffleRate = 3.5f;
constexpr float kShuffleThreshold = 0.1f;
// The other phone's seconds since its launch: a ball is long over after a minute.
constexpr float kMaxRemoteSeconds = 60.0f;

float R(float a, float b) {
  return platform::Random::Range(a, b);
}

// A whole number 0..99.
int N() {
  return platform::Random::Range(0, 100);
}

// Falls back to the origin when no pitching position is set, so the measures below still get a
// number.
glm::vec3 PitchingPoint() {
  const Controller* c = Controller::Instance();
  return c && c->ballOnPitchPosition ? c->ballOnPitchPosition->localPosition() : glm::vec3(0.0f);
}
}  // namespace

void BattingInputManager::OnCreate() {
  ClaimInstance();
  // The same scale as CalculateAngle gives for swipes: down is 90, right 180 and up 270.
  dirDict = {{"S", 90}, {"SE", 135}, {"E", 180}, {"NE", 225}, {"N", 270}, {"NW", 315}, {"W", 0}, {"SW", 45}};
}

void BattingInputManager::RegisterMethods(platform::MethodTable& table) const {
  // Invoke and CancelInvoke refer to the method by this string, so a rename has to change
  // MP_RunInput and ResetBallTimers too.
  table.Add("MP_TakeRunBasedOnInput", &BattingInputManager::MP_TakeRunBasedOnInput);
}

// ---- The coming ball ----

float BattingInputManager::AiBasePower(const BatsmanCharacteristics& skills) {
  const float p = skills.shotPowerPercentageAtAnimationSpeed1X;
  const float m = skills.powerMultiplier;
  // With p = 80 and m = 0.7 the power falls between 56 and about 67. With m = 0.9 it is 72 to 80,
  // except for one ball in five, which gets 48 to 72.
  if (m < 0.8f) return p * R(m, 16.0f / 19.0f);
  return platform::Random::Value() < 0.2f ? p * R(0.6f, m) : p * R(m, 1);
}

BattingInputManager::AiInputs BattingInputManager::AiInputsFor(const PerBallData& outcome, float basePower) {
  AiInputs in;
  in.power = basePower;
  // The order decides: a wicket overrides any runs in the same outcome. What fits no branch, such
  // as no runs, becomes a defensive shot, so defence is never combined with loft or advance.
  if (outcome.wicket != MatchController::WicketType::None) {
    in.loft = true;
    in.power *= R(0.5f, 0.85f);
  } else if (outcome.isFour) {
    // About a quarter of fours are lofted. From a base of 60 those get 42 to 54, while the ones
    // along the ground get 60 to 78. N() <= 9 means 10 chances in 100.
    in.loft = !(platform::Random::Value() > 0.25f);
    in.advance = N() <= 9;
    in.power *= in.loft ? R(0.7f, 0.9f) : R(1, 1.3f);
  } else if (outcome.isSix) {
    in.loft = true;
    in.advance = N() <= 14;
  } else if (outcome.runsScored == 2 || outcome.runsScored == 3) {
    in.advance = N() <= 4;
    in.power *= R(0.6f, 0.95f);
  } else if (outcome.runsScored == 1) {
    in.advance = N() <= 4;
    in.power *= R(0.5f, 0.85f);
  } else {
    in.defence = true;
    in.power *= R(0.45f, 0.55f);
  }
  return in;
}

void BattingInputManager::SetAIShotParameters() {
  // Cleared before the match is looked up, so without one the last ball's options do not linger;
  // only aiShotPowerPercentage keeps its old value.
  advanceInput = false;
  defenceInput = false;
  aiAdvance = false;
  shotInputType = ShotInputType::None;
  const BattingShotSelection* shots = Shots();
  const BatsmanCharacteristics* skills = shots && shots->brControl ? shots->brControl->batsmanCharacteristics : nullptr;
  const float p = skills ? AiBasePower(*skills) : 0;
  MatchController* match = MatchController::Get();
  if (!match) return;
  PerBallData outcome;
  const AiInputs in = AiInputsFor(match->CalculateWhatHappenedOnBall(outcome), p);
  if (in.loft) shotInputType = ShotInputType::Loft;
  defenceInput = in.defence;
  // The computer's step out goes to aiAdvance and not to advanceInput, which would make OnFrame
  // treat the ball in play as open to a swipe.
  aiAdvance = in.advance;
  aiShotPowerPercentage = in.power;
}

void BattingInputManager::AIShotPlay(bool advance) {
  SetIdleToMove(false);
  // Ends any shuffle, so AIMove does not carry on after the shot has been chosen.
  aiMove = false;
  if (BattingShotSelection* shots = Shots()) shots->GetValidShotsForAI(advance);
  if (Controller* c = Controller::Instance()) c->inputFrame = true;
}

// ---- Shuffle ----

float BattingInputManager::PitchingOffset() const {
  // Positive when the striker stands at a larger x than the pitching point. During a shuffle the
  // target's x is used, so the measure describes where he will stand.
  const BattingShotSelection* shots = Shots();
  const float x = aiMove ? targetMovPos.x : (shots && shots->brControl ? shots->brControl->object().position().x : 0);
  return x - PitchingPoint().x;
}

void BattingInputManager::GetInLineOfBall() {
  const BattingShotSelection* shots = Shots();
  if (!shots || !shots->brControl) return;
  const float d = shots->brControl->object().position().x - PitchingPoint().x;
  movDir = d < 0 ? -1.0f : 1.0f;
  // The tolerated band depends on the batting hand: at d = 0.5 a right-hander is out of line,
  // while a left-hander is still within his limit of 0.9.
  const bool outOfLine = StrikerIsLefty() ? (d > 0.9f || d < -0.4f) : (d > 0.35f || d < -0.9f);
  if (!outOfLine) return;
  const glm::vec3 own = object().position();
  targetMovPos = glm::vec3(PitchingPoint().x, own.y, own.z);
}

void BattingInputManager::AIMove() {
  if (!aiMove) return;
  BattingShotSelection* shots = Shots();
  if (!shots || !shots->brControl) return;
  platform::SceneObject& body = shots->brControl->object();
  const float c = movDir * kShuffleStep;
  glm::vec3 at = body.position();
  const bool mayMove = ShuffleAllowed(at.x, c);
  if (mayMove) {
    // Scaled time is used here, unlike in the player's drag, so the computer stands still at time
    // scale 0. A frame of 0.02 s moves him 0.0175.
    at.x += c * kShuffleRate * runtime().deltaTime();
    body.SetPosition(at);
    SetIdleToMove(std::abs(c) >= kShuffleThreshold);
  }
  if (!mayMove || glm::distance(body.position(), targetMovPos) < std::abs(c)) {
    aiMove = false;
    SetIdleToMove(false);
  }
}

// ---- Direction measures ----

float BattingInputManager::PitchingDepth() const {
  const Controller* c = Controller::Instance();
  if (!c || !c->topLeft || !c->centerLeft) return 0;
  const float top = c->topLeft->localPosition().z;
  const float span = c->centerLeft->localPosition().z - top;
  // 0 at topLeft and 100 at centerLeft: with z values of 10 and 0, a ball pitching at 7 gives 30.
  // The result is not clamped, so points outside the two marks fall below 0 or above 100.
  return span != 0 ? (PitchingPoint().z - top) / span * 100 : 0;
}

// Depth picks S, a diagonal or a plain side, and the offset picks E or W. The last ball's
// direction matters only within 0.1 of the line: at depth 30 and offset 0.05, after a ball to the
// right, the key is SE and the angle 135, otherwise SW and 45.
float BattingInputManager::AiShotInput() const {
  const float depth = PitchingDepth();
  const auto angle = [this](const std::string& key) {
    const auto found = dirDict.find(key);
    return found != dirDict.end() ? found->second : 0.0f;
  };
  if (depth < 20) return angle("S");
  const float d = PitchingOffset();
  const Controller* c = Controller::Instance();
  const auto last = c ? c->lastBallDirection : Controller::BallDirection::bd_Straight;
  std::string side;
  if (d > 0) {
    side = last == Controller::BallDirection::bd_Right && d < 0.1f ? "E" : "W";
  } else {
    side = last == Controller::BallDirection::bd_Left && d > -0.1f ? "W" : "E";
  }
  if (depth < 40) return angle("S" + side);
  if (depth >= 60) return angle("N" + side);
  return angle(side);
}

float BattingInputManager::AiBattingAngle() const {
  const float depth = PitchingDepth();
  const bool lefty = StrikerIsLefty();
  // For shorter depths the angle is measured from the striker's right, or his left for a
  // left-hander, to the pitching point, and lies between 0 and 180. From 55 on it is one of four
  // fixed values.
  if (depth < 55) {
    const BattingShotSelection* shots = Shots();
    if (!shots || !shots->brControl) return 0;
    const platform::SceneObject& striker = shots->brControl->object();
    const glm::vec3 to = PitchingPoint() - striker.position();
    if (glm::length(to) <= 0) return 0;
    const glm::vec3 axis = lefty ? -striker.right() : striker.right();
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(to), glm::normalize(axis)), -1.0f, 1.0f)));
  }
  const float d = PitchingOffset();
  // Mirrored by batting hand: at depth 60 and offset -0.2 a right-hander gets 160 and a
  // left-hander 110. An offset of 0 counts as this side for both.
  const bool side = lefty ? d >= 0 : d <= 0;
  if (depth < 70) return side ? 160.0f : 110.0f;
  return side ? 185.0f : 320.0f;
}

// ---- The other phone's run inputs ----

bool BattingInputManager::MP_RunInput(MPRunType runType, float dist) {
  const int type = static_cast<int>(runType);
  // The finite test is needed because NaN fails both range comparisons and would pass as a valid
  // time. The type none is refused as well.
  if (type < static_cast<int>(MPRunType::takeFirst) || type > static_cast<int>(MPRunType::cancel) ||
      !std::isfinite(dist) || dist < 0 || dist > kMaxRemoteSeconds) {
    platform::Log::Warning("remote run input dropped: type {} at {} s", type, dist);
    return false;
  }
  // Stored before anything is scheduled, because MP_TakeRunBasedOnInput reads the type when it
  // runs.
  mp_runType = runType;
  mp_ballDis = dist;
  // A first run is left to RemoteFirstRun, since the ball may not have been struck on this phone
  // yet and its clock would still stand at 0.
  if (runType == MPRunType::takeFirst) return true;
  // An input at 3.2 s that arrives when this clock shows 2.5 waits 0.7 s; at 3.5 it is played at
  // once.
  const float wait = dist - ShotPlayedTimer;
  if (wait > 0) {
    Invoke("MP_TakeRunBasedOnInput", wait);
  } else {
    MP_TakeRunBasedOnInput();
  }
  return true;
}

void BattingInputManager::RemoteFirstRun() {
  if (mp_runType != MPRunType::takeFirst || !PF_NetworkController::MultiplayerBowling()) return;
  const Controller* c = Controller::Instance();
  const auto s = c ? c->ballState : Controller::BallState::bs_Runup;
  // Without the state test, an input at time 0 would start the run before the ball is in play. A
  // missing controller counts as the run-up, so nothing starts.
  const bool live = s == Controller::BallState::bs_InPlay || s == Controller::BallState::bs_Fielded ||
                    s == Controller::BallState::bs_Thrown;
  if (live && mp_ballDis <= ShotPlayedTimer) MP_TakeRunBasedOnInput();
}

void BattingInputManager::MP_TakeRunBasedOnInput() {
  switch (mp_runType) {
    case MPRunType::takeFirst:
      MP_ForceTakeRun();
      return;
    case MPRunType::takeAnother:
      MP_ForceTakeAnotherRun();
      return;
    case MPRunType::cancel:
      MP_ForceCancelRun();
      return;
    // A delayed call that comes after its input was cleared ends here without effect.
    case MPRunType::none:
      return;
  }
}

void BattingInputManager::MP_ForceTakeRun() {
  // The input is cleared whether or not Take_Run found the runners ready, so it is tried once and
  // not again each frame.
  Take_Run();
  mp_runType = MPRunType::none;
  didTakeRunThisBall = true;
}

void BattingInputManager::MP_ForceTakeAnotherRun() {
  // Take_Run tells a further run from a first one by the runners' states, so both inputs share one
  // path.
  MP_ForceTakeRun();
}

// Follows the other phone's decision without asking CanCancelRun, and neither sends a message nor
// records a cancel time.
void BattingInputManager::MP_ForceCancelRun() {
  if (BattingShotSelection* shots = Shots())
    for (BatsmanRunnerControl* runner : shots->strinkerNonStriker)
      if (runner) runner->CancelRun();
  mp_runType = MPRunType::none;
  didTakeRunThisBall = true;
}
