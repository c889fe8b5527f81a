// The shot's parameters at the stroke clip's start, the edge, the look-ahead ball and the launch of
// the struck ball at the hit frame.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "data/PF_BackendData.h"
#include "data/PF_Player.h"
#include "hud/GUIManager.h"
#include "match/Ball.h"
#include "match/BallAfterHit.h"
#include "match/Controller.h"
#include "match/MatchController.h"
#include "match/PerBallData.h"
#include "multiplayer/PF_NetworkController.h"
#include "platform/CosmeticRandom.h"
#include "platform/DeveloperBuild.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "play/BatsmanCharacteristics.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingAnimationKeys.h"
#include "play/BattingInputManager.h"
#include "play/FielderManager.h"
#include "play/WicketKeeperControl.h"
#include "presentation/ActionReplayManager.h"
#include "presentation/CameraManager.h"
#include "presentation/PF_SoundManager.h"

namespace {
using Input = BattingInputManager::ShotInputType;
using Draws = BattingAnimationKeys::ShotDraws;
using Facts = BattingAnimationKeys::ShotFacts;
using Windows = BattingAnimationKeys::TimingWindows;

const PF_GameConfigurations::Configurations* Config() {
  const PF_BackendData* roster = PF_BackendData::GetSharedInstance();
  return roster ? roster->gameConfigurations.Current() : nullptr;
}

bool Inside(float e, float w) {
  return 0.5f - w <= e && e <= 0.5f + w;
}

// The shot's working values while it is worked out, and the edge threshold T.
struct Working {
  float angle, height, speed, T;
};

// Pace above 25 is trimmed to between half and four fifths.
void PowerTrim(float& speed, Draws& d) {
  if (speed > 25) speed *= d.Range(0.5f, 0.8f);
}

// Perfect timing: stepping out keeps the stroke's power up to 30.
void PerfectTiming(bool stepping, float L, Working& s, Draws& d) {
  s.T *= 2;
  if (!stepping) return PowerTrim(s.speed, d);
  const float k = d.Range(L, 1.0f);
  if (s.speed > 25) {
    s.speed = 30 * k;
    s.height = 0.625f * d.Range(1.0f, 1.2f);
  } else {
    s.speed *= k;
    s.height *= d.Range(1.0f, 1.25f);
  }
}

void ImperfectTiming(bool stepping, float L, Working& s, Draws& d) {
  if (d.Value() >= 0.75f) {
    s.T /= 1.3f;
    return;
  }
  s.T *= 2;
  if (!stepping) return PowerTrim(s.speed, d);
  if (d.Value() <= 0.5f) {
    if (s.speed > 25) {
      s.speed = 25 * d.Range(L, 1.0f);
      s.height *= d.Range(1.0f, 1.15f) * d.Range(L, 1.0f);
    } else {
      s.speed *= d.Range(0.5f, 0.9f) * d.Range(L, 1.0f);
      s.height *= d.Range(0.8f, 1.1f) * d.Range(L, 1.0f);
    }
  } else {
    s.speed = d.Range(16.0f, 22.0f) * d.Range(L, 1.0f);
    s.height = d.Range(0.6f, 1.0f) * d.Range(L, 1.0f);
  }
}

void LateTiming(bool stepping, Working& s, Draws& d) {
  if (d.Value() >= 0.75f) {
    s.T /= 1.6f;
    return;
  }
  s.T *= 2;
  if (!stepping) return PowerTrim(s.speed, d);
  if (s.speed <= 25) {
    s.speed *= d.Range(0.4f, 0.8f);
    s.height *= d.Range(1.4f, 1.7f);
  } else {
    s.speed *= d.Range(0.4f, 0.7f);
    s.height *= d.Range(1.4f, 1.6f);
  }
}

// The player's timing: its effects on the power, the height and the edge threshold.
void TimingEffects(const Facts& f, float e, const Windows& w, Working& s, Draws& d) {
  const bool stepping = f.advance || f.loft;
  if (Inside(e, w.perfect))
    PerfectTiming(stepping, f.maxEarlyTiming, s, d);
  else if (Inside(e, w.imperfect))
    ImperfectTiming(stepping, f.maxEarlyTiming, s, d);
  else if (Inside(e, w.late))
    LateTiming(stepping, s, d);
  else
    s.T /= 1.9f;
}

// The edge threshold after the timing: the developer's switches set it, a replay or the other
// phone's shot rule the edge out.
void EdgeThreshold(const Facts& f, float e, const Windows& w, Working& s, Draws& d) {
  if (f.testSnick)
    s.T = f.useTestShotValues ? 2.0f : 0.0f;
  else if (f.useTestShotValues)
    s.T = 2;
  else if (f.userBats)
    TimingEffects(f, e, w, s, d);
  if (f.replaying) s.T = 2;
  if (f.remote) s.T = 10;
}

// The chance of an edge and the kind it is, by the inputs.
struct Chance {
  float p;
  bool defensive, lofted;
};
Chance EdgeChance(const Facts& f) {
  if (f.defence) return {0.4f, true, false};
  if (f.advance && f.loft) return {0.8f, false, true};
  if (f.loft) return {0.6f, false, true};
  return {0.5f, false, false};
}

// A stroke that was not edged: the player's by his timing, the computer's above 30.
void PowerCap(const Facts& f, float e, const Windows& w, Working& s, Draws& d) {
  if (!f.userBats) {
    if (s.speed > 36)
      s.speed = d.Range(0.7f, 1.0f) * 36;
    else if (s.speed > 30)
      s.speed = d.Range(0.8f, 1.0f) * 30;
    return;
  }
  struct Cap {
    float cap, lo;
  };
  std::optional<Cap> cap;
  if (!Inside(e, w.late))
    cap = Cap{20, 0.8f};
  else if (!Inside(e, w.imperfect))
    cap = Cap{22, 0.7f};
  else if (!Inside(e, w.perfect))
    cap = Cap{24, 0.7f};
  if (cap && s.speed > cap->cap) s.speed = d.Range(cap->lo, 1.0f) * cap->cap;
}

float Yaw(bool lefty, float angle) {
  return lefty ? angle - 90 : 360 - angle + 90;
}
glm::quat Turn(float yaw) {
  return glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0));
}
}  // namespace

float BattingAnimationKeys::ShotDraws::Range(float a, float b) {
  return platform::Random::Range(a, b);
}
int BattingAnimationKeys::ShotDraws::Range(int a, int b) {
  return platform::Random::Range(a, b);
}
float BattingAnimationKeys::ShotDraws::Value() {
  return platform::Random::Value();
}

BattingAnimationKeys::TimingWindows BattingAnimationKeys::WindowsFor(int difficulty) {
  const float d = static_cast<float>(difficulty);
  return {d / -100 * 1.1f + 0.04f, d / -100 * 1.5f + 0.1f, d / -100 * 2 + 0.18f};
}

bool BattingAnimationKeys::UserBats() const {
  const MatchController* match = MatchController::Instance();
  return match && match->myInningType == MatchController::InningType::Batting;
}

bool BattingAnimationKeys::RemoteShot() const {
  return PF_NetworkController::MultiplayerBowling();
}

void BattingAnimationKeys::MP_SetShotParams(float _angle, float _height, float _speed) {
  mp_angle = _angle;
  mp_height = _height;
  mp_speed = _speed;
}

void BattingAnimationKeys::CreateShot() {
  // Batting in a multiplayer match, the parameters were made at the shot choice and sent.
  const PF_NetworkController* network = PF_NetworkController::Instance();
  if (!network || !network->IsMultiplayerAndBatting()) CreateShotParams();
  FireImaginary();
}

glm::vec3 BattingAnimationKeys::CreateShotParams() {
  Controller* c = Controller::Instance();
  BattingShotSelection* shots = c ? c->battingShotSelection : nullptr;
  ActionReplayManager* replay = ActionReplayManager::instance();
  const bool replaying = ActionReplayManager::Running();
  const bool remote = RemoteShot();
  battingShot.reset();
  if (shots && shots->bestShotVersion) {
    if (remote && shots->mp_bs)
      battingShot = std::make_shared<BattingShotSelection::BattingShot>(*shots->mp_bs);
    else if (!remote)
      battingShot = shots->GetBattingShot(shots->bestShotVersion->parentName);
  }
  // The bowling phone's replay record says whether the batting phone played a shot.
  if (remote && !replaying && replay) replay->bat_anim_parameters.shotInputGiven = battingShot != nullptr;
  if (!battingShot) {
    if (shots) shots->hitSuccess = false;
    return glm::vec3(0.0f);
  }
  if (const Ball* ball = c->ball; ball && batCollider && !ball->ballPath.empty()) {
    const auto at = static_cast<std::size_t>(std::clamp(ball->ballMovePoints, 0, static_cast<int>(ball->ballPath.size()) - 1));
    hitPoint2 = batCollider->ClosestPointOnBounds(ball->ballPath[at]);
  }
  const ShotFacts facts = GatherShotFacts(*shots, replaying, remote);
  GUIManager* display = GUIManager::Instance();
  if (display && !PF_NetworkController::MultiplayerMatch()) {
    const TimingWindows w = WindowsFor(facts.matchDifficulty);
    display->SetShotTimingValues(w.perfect, w.imperfect, w.late);
  }
  ShotDraws draws;
  ApplyShot(DecideShot(facts, draws));
  if (replay && !replaying) replay->Save_ShotParameters_Replay(angleVal, heightPowerFactor, speedPowerFactor);
  if (trajectoryDirector) {
    trajectoryDirector->SetPosition(hitPoint2);
    trajectoryDirector->SetRotation(glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0, 1, 0)));
  }
  // Switching the developer's repeat on plays this shot again.
  if (!facts.useTestShotValues) {
    shots->testAngle = angleVal;
    shots->testSpeedFactor = speedPowerFactor;
    shots->testheightFactor = heightPowerFactor;
  }
  return {angleVal, heightPowerFactor, speedPowerFactor};
}

void BattingAnimationKeys::ApplyShot(const ShotOutcome& shot) {
  angleVal = shot.angleVal;
  shotAngle = shot.shotAngle;
  rotation = shot.rotation;
  heightPowerFactor = shot.heightPowerFactor;
  speedPowerFactor = shot.speedPowerFactor;
  hasSnicked = shot.hasSnicked;
  direction = shot.direction;
  yAngle = shot.yAngle;
}

BattingAnimationKeys::ShotFacts BattingAnimationKeys::GatherShotFacts(const BattingShotSelection& shots, bool replaying,
                                                                      bool remote) const {
  ShotFacts f;
  f.shot = battingShot.get();
  f.lefty = shots.StrikerIsLefty();
  if (const BattingInputManager* input = BattingInputManager::Instance()) {
    f.loft = input->shotInputType == Input::Loft;
    f.defence = input->defenceInput;
    f.advance = input->advanceInput || input->aiAdvance;
  }
  const auto* config = Config();
  f.maxShotHeight = config ? config->maxShotHeight : 1.0f;
  f.powerMultiplier = config ? config->powerMultiplier : 0.0f;
  f.shotPowerPercentage = shots.shotPowerPercentage;
  f.shotEarlyLate = shots.shotEarlyLate;
  f.userBats = UserBats();
  const Controller* c = Controller::Instance();
  if (const auto& bowler = c ? c->currentBowlerPlayerData : nullptr) {
    f.maxSpeed = bowler->playerBowlingData.maxSpeed;
    f.bowlerType = static_cast<int>(bowler->playerBowlingData.bowlerType);
  }
  f.bowlSpeedExtra = c ? c->bowlSpeedExtra : 0.0f;
  if (const auto& striker = shots.brControl && shots.brControl->batsmanCharacteristics
                                ? shots.brControl->batsmanCharacteristics->batsmanPlayerData
                                : nullptr) {
    f.maxEarlyTiming = striker->playerBattingData.maxEarlyTiming;
    f.timingMultiplier = striker->playerBattingData.timingMultiplier;
  }
  const MatchController* match = MatchController::Instance();
  f.matchDifficulty = match ? static_cast<int>(match->matchDifficulty) : 0;
  f.useTestShotValues = platform::kDeveloperBuild && shots.useTestShotValues;
  f.testSnick = platform::kDeveloperBuild && shots.testSnick;
  f.testAngle = shots.testAngle;
  f.testSpeedFactor = shots.testSpeedFactor;
  f.testheightFactor = shots.testheightFactor;
  f.replaying = replaying;
  const ActionReplayManager* replay = ActionReplayManager::instance();
  if (replaying && replay) f.replayed = replay->shot_parameters;
  if (remote) f.remote = ShotParameters{mp_angle, mp_height, mp_speed};
  f.forward = forward;
  return f;
}

BattingAnimationKeys::ShotOutcome BattingAnimationKeys::DecideShot(const ShotFacts& f, ShotDraws& d) {
  Working s{};
  s.angle = d.Range(f.shot->minAngle, f.shot->maxAngle);
  if (f.useTestShotValues) s.angle = f.testAngle;
  if (f.replayed)
    s.angle = f.replayed->angle;
  else if (f.remote)
    s.angle = f.remote->angle;
  s.height = f.shot->loftSupported && f.loft ? d.Range(f.shot->minLoftedHeight, f.shot->maxLoftedHeight)
                                             : d.Range(f.shot->minHeight, f.shot->maxHeight);
  s.height *= f.maxShotHeight;
  s.speed = f.powerMultiplier * f.shotPowerPercentage / 100;
  if (f.defence) s.speed /= 5;

  const float b = f.userBats ? d.Range(0.5f, f.maxSpeed) : f.bowlSpeedExtra;
  s.T = f.timingMultiplier != 0 ? f.maxEarlyTiming / f.timingMultiplier : 0.0f;
  const float r = d.Value();
  const float e = f.shotEarlyLate / 100;
  const TimingWindows w = WindowsFor(f.matchDifficulty);
  EdgeThreshold(f, e, w, s, d);

  bool snicked = false;
  if (const Chance chance = EdgeChance(f); r >= s.T && (f.testSnick || d.Value() < chance.p)) {
    const Snick snick = SnickOf(chance.defensive, chance.lofted, f.bowlerType, b, s.angle, s.speed, d);
    snicked = true;
    s.angle = snick.angleVal;
    s.height = snick.heightPowerFactor.value_or(s.height);
    s.speed = snick.speedPowerFactor.value_or(s.speed);
  }
  if (!snicked) PowerCap(f, e, w, s, d);
  if (f.useTestShotValues) {
    s.speed = f.testSpeedFactor;
    s.height = f.testheightFactor;
  }
  if (f.replayed) {
    s.speed = f.replayed->speed;
    s.height = f.replayed->height;
  } else if (f.remote) {
    s.speed = f.remote->speed;
    s.height = f.remote->height;
  }
  ShotOutcome out;
  out.angleVal = s.angle;
  out.shotAngle = Yaw(f.lefty, s.angle);
  out.rotation = Turn(out.shotAngle);
  out.heightPowerFactor = s.height;
  out.speedPowerFactor = s.speed;
  out.hasSnicked = snicked;
  const glm::vec3 flat = out.rotation * f.forward;
  out.direction = flat + glm::vec3(0, 1, 0) * s.height;
  out.yAngle = glm::degrees(std::atan2(s.height, glm::length(flat)));
  return out;
}

BattingAnimationKeys::Snick BattingAnimationKeys::SnickOf(bool is_defensive_shot, bool is_lofted_shot, int bowler_type,
                                                         float current_bowl_speed, float shot_angle, float shot_power,
                                                         ShotDraws& draws) {
  const float s = shot_power, b = current_bowl_speed;
  const bool behind = (is_defensive_shot && !is_lofted_shot) || shot_angle <= 90 || shot_angle > 270;
  Snick snick{static_cast<float>(behind ? draws.Range(280, 321) : draws.Range(240, 261)), {}, {}};
  if (bowler_type < 0 || bowler_type > 7) return snick;
  const bool pace = bowler_type <= 3;
  if (is_lofted_shot) {
    snick.heightPowerFactor = pace ? b / 3 + s / 80 : b / 3 + s / 60;
    snick.speedPowerFactor = pace ? 8 * b + s * 0.25f : 5 * b + s / 3;
  } else {
    snick.heightPowerFactor = b / 1.5f;
    snick.speedPowerFactor = (pace ? 15 * b : 10 * b) + s / 50 * 10;
  }
  return snick;
}

void BattingAnimationKeys::SetSnickValues(bool is_defensive_shot, bool is_lofted_shot, int bowler_type,
                                          float current_bowl_speed, float shot_angle, float shot_power) {
  ShotDraws draws;
  const Snick snick =
      SnickOf(is_defensive_shot, is_lofted_shot, bowler_type, current_bowl_speed, shot_angle, shot_power, draws);
  hasSnicked = true;
  angleVal = snick.angleVal;
  heightPowerFactor = snick.heightPowerFactor.value_or(heightPowerFactor);
  speedPowerFactor = snick.speedPowerFactor.value_or(speedPowerFactor);
}

void BattingAnimationKeys::FireImaginary() {
  ghostFiredAt_ = runtime().timeSinceSceneLoad();
  if (!ballPrefGhost) return;
  ballPrefGhost->SetPosition(hitPoint2);
  ballPrefGhost->SetRotation(glm::quat(1, 0, 0, 0));
  ballPrefGhost->SetActive(true);
  if (auto* body = ballPrefGhost->GetComponent<platform::Rigidbody>()) {
    body->SetConstraints(0);
    body->SetVelocity(glm::vec3(0.0f));
    body->AddImpulse(speedPowerFactor * direction);
  }
}

void BattingAnimationKeys::FrameIncrement() {
  BattingShotSelection* shots = Controller::BattingPair();
  const int fps = shots ? shots->shotFPS : 30;
  currentFrame = startFrame = static_cast<int>(std::lround((runtime().time() - timePassed) * fps));
  if (auto* animator = object().GetComponent<platform::Animator>()) animator->speed = 1;
  ++hitFrames;
  Controller* c = Controller::Instance();
  if (!c || !shots || !shots->hitSuccess || c->ballId == ballIdToPlay || !battingShot) return;
  const bool delivered = c->ball && c->ball->AwaitsStroke();
  if (!delivered && !RemoteShot() && !c->IsBowlerSpinner()) return;
  ballIdToPlay = c->ballId;
  CreateAndFireShot();
}

void BattingAnimationKeys::CreateAndFireShot() {
  Controller* c = Controller::Instance();
  if (FielderManager* field = FielderManager::Instance()) field->SetStraightIdleAnimationStateOfAllFielders();
  BallAfterHit* struck = c ? c->ballAfterHit : nullptr;
  if (!struck) return;
  platform::SceneObject& ball = struck->object();
  if (ball.parent()) ball.parent()->SetActive(true);
  ball.SetActive(true);
  ball.SetPosition(hitPoint2);
  ball.SetRotation(glm::quat(1, 0, 0, 0));
  auto* body = struck->GetComponent<platform::Rigidbody>();
  const glm::vec3 impulse = speedPowerFactor * direction;
  if (body) TrajectoryCalculations(*body, impulse, direction, hitPoint2, yAngle, rotation * forward);
  shotStarted = true;
  testTime = 0;
  const MatchController* match = MatchController::Instance();
  if (match && match->CurrentBallDataStats && match->CurrentBallDataStats->ball != MatchController::BallType::noBall)
    match->CurrentBallDataStats->ball = MatchController::BallType::legit;
  if (body) {
    body->SetConstraints(0);
    body->SetVelocity(glm::vec3(0.0f));
    body->AddImpulse(impulse);
  }
  struck->ResetBall();
  if (PF_SoundManager* sound = PF_SoundManager::GetInstance())
    sound->PlaySoundEffect(PF_SoundManager::SoundClips::k_BallHitBatMedium, 1);
  Invoke("ShotCommentry", 0.5);
  if (c->ball) c->ball->DestroyBall();
  StartRoutine(ShotCam(0.1f, &ball));
  ghostTimeDiff = runtime().timeSinceSceneLoad() - ghostFiredAt_;
  if (WicketKeeperControl* keeper = WicketKeeperControl::Instance()) keeper->MoveToWickets();
  c->ChangeBallState(Controller::BallState::bs_InPlay);
  BattingInputManager* input = BattingInputManager::Instance();
  if (input && input->aiEnabled) Invoke("AiFirstRun", 1.0);
  if (input) input->ShotPlayed = true;
  const BattingShotSelection* shots = c->battingShotSelection;
  if (GUIManager* display = GUIManager::Instance(); display && shots)
    display->SetEarlyLateSlider((RemoteShot() ? shots->mp_timing : shots->shotEarlyLate) / 100);
  if (GUIManager* display = GUIManager::Instance()) display->EnableRunnerUI();
  if (ActionReplayManager::Running()) ActionReplayManager::instance()->ReplayedShotFired(&ball);
}

platform::Routine BattingAnimationKeys::ShotCam(float wait, platform::SceneObject* ballPref) {
  co_await platform::Wait::Seconds(wait);
  if (CameraManager* cameras = CameraManager::Instance())
    cameras->SelectCamera(CameraManager::CameraStyle::c_ShotCam, false, true, ballPref, false);
}

void BattingAnimationKeys::ShotCommentry() {
  PF_SoundManager* sound = PF_SoundManager::GetInstance();
  if (speedPowerFactor <= 22 || !sound) return;
  using Sequence = PF_SoundManager::CommentarySequenceTypes;
  const bool good = platform::CosmeticRandom::Range(0, 10) > 6;
  sound->PlayCommentarySequence(good ? Sequence::c_ShotType_GoodShot : Sequence::c_BrilliantShot);
}
