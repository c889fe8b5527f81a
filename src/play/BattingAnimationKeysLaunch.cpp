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
#include "match/MatchEvents.h"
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
using platform::Random;
using Input = BattingInputManager::ShotInputType;

const PF_GameConfigurations::Configurations* Config() {
  const PF_BackendData* roster = PF_BackendData::GetSharedInstance();
  return roster ? roster->gameConfigurations.Current() : nullptr;
}

bool Inside(float e, float w) {
  return 0.5f - w <= e && e <= 0.5f + w;
}

// Pace above 25 is trimmed to between half and four fifths.
void PowerTrim(float& speed) {
  if (speed > 25) speed *= Random::Range(0.5f, 0.8f);
}
}  // namespace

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

void BattingAnimationKeys::SetYaw() {
  const BattingShotSelection* shots = Controller::BattingPair();
  const bool lefty = shots && shots->StrikerIsLefty();
  shotAngle = lefty ? angleVal - 90 : 360 - angleVal + 90;
  rotation = glm::angleAxis(glm::radians(shotAngle), glm::vec3(0, 1, 0));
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
  if (!battingShot) {
    if (shots) shots->hitSuccess = false;
    if (remote && !replaying && replay) replay->bat_anim_parameters.shotInputGiven = false;
    return glm::vec3(0.0f);
  }
  if (remote && !replaying && replay) replay->bat_anim_parameters.shotInputGiven = true;
  if (const Ball* ball = c->ball; ball && batCollider && !ball->ballPath.empty()) {
    const auto at = static_cast<std::size_t>(std::clamp(ball->ballMovePoints, 0, static_cast<int>(ball->ballPath.size()) - 1));
    hitPoint2 = batCollider->ClosestPointOnBounds(ball->ballPath[at]);
  }
  angleVal = Random::Range(battingShot->minAngle, battingShot->maxAngle);
  // The developer's switches: repeat the last launch, force an edge.
  const bool testShot = platform::kDeveloperBuild && shots->useTestShotValues;
  const bool testSnick = platform::kDeveloperBuild && shots->testSnick;
  if (testShot) angleVal = shots->testAngle;
  if (replaying && replay)
    angleVal = replay->shot_parameters.angle;
  else if (remote)
    angleVal = mp_angle;
  SetYaw();

  const BattingInputManager* input = BattingInputManager::Instance();
  const bool loft = input && input->shotInputType == Input::Loft;
  const bool defence = input && input->defenceInput;
  const bool advance = input && (input->advanceInput || input->aiAdvance);
  heightPowerFactor = battingShot->loftSupported && loft
                          ? Random::Range(battingShot->minLoftedHeight, battingShot->maxLoftedHeight)
                          : Random::Range(battingShot->minHeight, battingShot->maxHeight);
  const auto* config = Config();
  heightPowerFactor *= config ? config->maxShotHeight : 1.0f;
  speedPowerFactor = (config ? config->powerMultiplier : 0.0f) * shots->shotPowerPercentage / 100;
  if (defence) speedPowerFactor /= 5;

  const auto& bowler = c->currentBowlerPlayerData;
  const float b = UserBats() ? Random::Range(0.5f, bowler ? bowler->playerBowlingData.maxSpeed : 0.5f) : c->bowlSpeedExtra;
  const auto& striker = shots->brControl && shots->brControl->batsmanCharacteristics
                            ? shots->brControl->batsmanCharacteristics->batsmanPlayerData
                            : nullptr;
  const float L = striker ? striker->playerBattingData.maxEarlyTiming : 0.0f;
  const float multiplier = striker ? striker->playerBattingData.timingMultiplier : 1.0f;
  float T = multiplier != 0 ? L / multiplier : 0.0f;
  const float r = Random::Value();
  const float e = shots->shotEarlyLate / 100;
  const MatchController* match = MatchController::Instance();
  const TimingWindows w = WindowsFor(match ? static_cast<int>(match->matchDifficulty) : 0);
  GUIManager* display = GUIManager::Instance();
  if (display && !PF_NetworkController::MultiplayerMatch()) display->SetShotTimingValues(w.perfect, w.imperfect, w.late);
  const bool stepping = advance || loft;

  if (testSnick) {
    T = testShot ? 2.0f : 0.0f;
  } else if (testShot) {
    T = 2;
  } else if (UserBats()) {
    if (Inside(e, w.perfect)) {
      T *= 2;
      if (stepping) {
        const float k = Random::Range(L, 1.0f);
        if (speedPowerFactor > 25) {
          speedPowerFactor = 30 * k;
          heightPowerFactor = 0.625f * Random::Range(1.0f, 1.2f);
        } else {
          speedPowerFactor *= k;
          heightPowerFactor *= Random::Range(1.0f, 1.25f);
        }
      } else {
        PowerTrim(speedPowerFactor);
      }
    } else if (Inside(e, w.imperfect)) {
      if (Random::Value() < 0.75f) {
        T *= 2;
        if (!stepping) {
          PowerTrim(speedPowerFactor);
        } else if (Random::Value() <= 0.5f) {
          if (speedPowerFactor > 25) {
            speedPowerFactor = 25 * Random::Range(L, 1.0f);
            heightPowerFactor *= Random::Range(1.0f, 1.15f) * Random::Range(L, 1.0f);
          } else {
            speedPowerFactor *= Random::Range(0.5f, 0.9f) * Random::Range(L, 1.0f);
            heightPowerFactor *= Random::Range(0.8f, 1.1f) * Random::Range(L, 1.0f);
          }
        } else {
          speedPowerFactor = Random::Range(16.0f, 22.0f) * Random::Range(L, 1.0f);
          heightPowerFactor = Random::Range(0.6f, 1.0f) * Random::Range(L, 1.0f);
        }
      } else {
        T /= 1.3f;
      }
    } else if (Inside(e, w.late)) {
      if (Random::Value() < 0.75f) {
        T *= 2;
        if (!stepping) {
          PowerTrim(speedPowerFactor);
        } else if (speedPowerFactor <= 25) {
          speedPowerFactor *= Random::Range(0.4f, 0.8f);
          heightPowerFactor *= Random::Range(1.4f, 1.7f);
        } else {
          speedPowerFactor *= Random::Range(0.4f, 0.7f);
          heightPowerFactor *= Random::Range(1.4f, 1.6f);
        }
      } else {
        T /= 1.6f;
      }
    } else {
      T /= 1.9f;
    }
  }
  if (replaying) T = 2;
  if (remote) T = 10;

  hasSnicked = false;
  if (r >= T) {
    struct Chance {
      float p;
      bool defensive, lofted;
    };
    const Chance chance = defence            ? Chance{0.4f, true, false}
                          : advance && loft  ? Chance{0.8f, false, true}
                          : loft             ? Chance{0.6f, false, true}
                                             : Chance{0.5f, false, false};
    if (testSnick || Random::Value() < chance.p) {
      SetSnickValues(chance.defensive, chance.lofted, bowler ? static_cast<int>(bowler->playerBowlingData.bowlerType) : -1,
                     b, angleVal, speedPowerFactor);
      SetYaw();
    }
  }
  if (!hasSnicked) {
    if (UserBats()) {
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
      if (cap && speedPowerFactor > cap->cap) speedPowerFactor = Random::Range(cap->lo, 1.0f) * cap->cap;
    } else if (speedPowerFactor > 36) {
      speedPowerFactor = Random::Range(0.7f, 1.0f) * 36;
    } else if (speedPowerFactor > 30) {
      speedPowerFactor = Random::Range(0.8f, 1.0f) * 30;
    }
  }
  if (testShot) {
    speedPowerFactor = shots->testSpeedFactor;
    heightPowerFactor = shots->testheightFactor;
  }
  if (replaying && replay) {
    speedPowerFactor = replay->shot_parameters.speed;
    heightPowerFactor = replay->shot_parameters.height;
  } else {
    if (remote) {
      speedPowerFactor = mp_speed;
      heightPowerFactor = mp_height;
    }
    if (replay) replay->Save_ShotParameters_Replay(angleVal, heightPowerFactor, speedPowerFactor);
  }
  const glm::vec3 flat = rotation * forward;
  direction = flat + glm::vec3(0, 1, 0) * heightPowerFactor;
  yAngle = glm::degrees(std::atan2(heightPowerFactor, glm::length(flat)));
  if (trajectoryDirector) {
    trajectoryDirector->SetPosition(hitPoint2);
    trajectoryDirector->SetRotation(glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0, 1, 0)));
  }
  if (!testShot) {
    shots->testAngle = angleVal;
    shots->testSpeedFactor = speedPowerFactor;
    shots->testheightFactor = heightPowerFactor;
  }
  return {angleVal, heightPowerFactor, speedPowerFactor};
}

void BattingAnimationKeys::SetSnickValues(bool is_defensive_shot, bool is_lofted_shot, int bowler_type,
                                          float current_bowl_speed, float shot_angle, float shot_power) {
  hasSnicked = true;
  const float s = shot_power, b = current_bowl_speed;
  const bool behind = (is_defensive_shot && !is_lofted_shot) || shot_angle <= 90 || shot_angle > 270;
  angleVal = static_cast<float>(behind ? Random::Range(280, 321) : Random::Range(240, 261));
  if (bowler_type < 0 || bowler_type > 7) return;
  const bool pace = bowler_type <= 3;
  if (is_lofted_shot) {
    heightPowerFactor = pace ? b / 3 + s / 80 : b / 3 + s / 60;
    speedPowerFactor = pace ? 8 * b + s * 0.25f : 5 * b + s / 3;
  } else {
    heightPowerFactor = b / 1.5f;
    speedPowerFactor = (pace ? 15 * b : 10 * b) + s / 50 * 10;
  }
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
  if (const BattingShotSelection* shots = c->battingShotSelection)
    MatchEvents::Publish(match_events::StrokePlayed{(RemoteShot() ? shots->mp_timing : shots->shotEarlyLate) / 100});
  MatchEvents::Publish(match_events::BallStruck{});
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
