// The stroke clip's start: the shot's facts gathered, its parameters applied, recorded and shown;
// the look-ahead ball, and the launch of the struck ball at the hit frame.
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
#include "multiplayer/RTM_MatchSynchronizer.h"
#include "platform/CosmeticRandom.h"
#include "platform/DeveloperBuild.h"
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
#include "presentation/PF_SoundManager.h"

namespace {
using Input = BattingInputManager::ShotInputType;

// Null without backend data or a current configuration; GatherShotFacts then falls back to a
// height factor of 1 and a power multiplier of 0, which gives a stroke no power of its own.
const PF_GameConfigurations::Configurations* Config() {
  const PF_BackendData* roster = PF_BackendData::GetSharedInstance();
  return roster ? roster->gameConfigurations.Current() : nullptr;
}

}  // namespace

// False when there is no match, so DecideShot then skips the timing effects and applies the
// computer's power caps.
bool BattingAnimationKeys::UserBats() const {
  const MatchController* match = MatchController::Instance();
  return match && match->myInningType == MatchController::InningType::Batting;
}

bool BattingAnimationKeys::RemoteShot() const {
  return PF_NetworkController::MultiplayerBowling();
}

// The values wait here until GatherShotFacts packs them into the remote shot, so they must arrive
// before CreateShotParams runs on the bowling phone.
void BattingAnimationKeys::MP_SetShotParams(float _angle, float _height, float _speed) {
  mp_angle = _angle;
  mp_height = _height;
  mp_speed = _speed;
}

void BattingAnimationKeys::CreateShot() {
  // Batting in a multiplayer match, the parameters were made at the shot choice and sent.
  const PF_NetworkController* network = PF_NetworkController::Instance();
  if (!network || !network->IsMultiplayerAndBatting()) CreateShotParams();
  // From the launch both phones draw alike: the shot is the batting phone's on both.
  if (network && network->isMultiplayerMatch)
    RTM_MatchSynchronizer::SeedDrawsFrom({angleVal, heightPowerFactor, speedPowerFactor});
  // Last, because the look-ahead ball starts from the contact point, direction and power that the
  // shot's parameters have just set.
  FireImaginary();
}

// Resolves the stroke first, then the contact point, then gathers the facts, decides the shot and
// stores the result. The order matters: the facts point into battingShot, and the marker needs
// both hitPoint2 and direction.
glm::vec3 BattingAnimationKeys::CreateShotParams() {
  Controller* c = Controller::Instance();
  BattingShotSelection* shots = c ? c->battingShotSelection : nullptr;
  ActionReplayManager* replay = ActionReplayManager::instance();
  const bool replaying = ActionReplayManager::Running();
  const bool remote = RemoteShot();
  battingShot.reset();
  if (shots && shots->bestShotVersion) {
    // The bowling phone plays its own copy of the stroke in mp_bs. If that is null, battingShot
    // stays empty and the delivery counts as having no shot.
    if (remote && shots->mp_bs)
      battingShot = std::make_shared<BattingShotSelection::BattingShot>(*shots->mp_bs);
    else if (!remote)
      battingShot = shots->GetBattingShot(shots->bestShotVersion->parentName);
  }
  // The bowling phone's replay record says whether the batting phone played a shot.
  if (remote && !replaying && replay) replay->bat_anim_parameters.shotInputGiven = battingShot != nullptr;
  // Clearing hitSuccess makes FrameIncrement refuse to launch at the hit frame. Past this block c
  // and shots cannot be null, since battingShot is filled only through them.
  if (!battingShot) {
    if (shots) shots->hitSuccess = false;
    return glm::vec3(0.0f);
  }
  // The bowling phone took the point as it replayed the stroke, at the batting phone's path point.
  if (!remote && c->ball) TakeHitPoint(c->ball->ballMovePoints);
  const ShotFacts facts = GatherShotFacts(*shots, replaying, remote);
  GUIManager* display = GUIManager::Instance();
  if (display && !PF_NetworkController::MultiplayerMatch()) {
    // Half-widths around 0.5: difficulty 2 gives 0.018, 0.07 and 0.14, so perfect timing runs from
    // 0.482 to 0.518.
    const TimingWindows w = WindowsFor(facts.matchDifficulty);
    display->SetShotTimingValues(w.perfect, w.imperfect, w.late);
  }
  ShotDraws draws;
  ApplyShot(DecideShot(facts, draws));
  // A replay takes its values from the record, so it does not save them again.
  if (replay && !replaying) replay->Save_ShotParameters_Replay(angleVal, heightPowerFactor, speedPowerFactor);
  if (trajectoryDirector) {
    trajectoryDirector->SetPosition(hitPoint2);
    trajectoryDirector->SetRotation(glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0, 1, 0)));
  }
  // Switching the developer's repeat on plays this shot again.
  if (!facts.useTestShotValues) {
    // While the repeat is on these stay untouched, because Drawn and Overridden read them back as
    // the shot to play.
    shots->testAngle = angleVal;
    shots->testSpeedFactor = speedPowerFactor;
    shots->testheightFactor = heightPowerFactor;
  }
  return {angleVal, heightPowerFactor, speedPowerFactor};
}

// Without a ball, a bat collider or a path, the previous hitPoint2 stays. The index is clamped, so
// with 40 path points 45 becomes 39 and -1 becomes 0; the empty path must be ruled out first, or
// the upper bound would be -1, below the lower one.
void BattingAnimationKeys::TakeHitPoint(int pathPoint) {
  const Controller* c = Controller::Instance();
  const Ball* ball = c ? c->ball : nullptr;
  if (!ball || !batCollider || ball->ballPath.empty()) return;
  const auto at = static_cast<std::size_t>(std::clamp(pathPoint, 0, static_cast<int>(ball->ballPath.size()) - 1));
  hitPoint2 = batCollider->ClosestPointOnBounds(ball->ballPath[at]);
}

// DecideShot is static and touches no component state; this copy is what makes its result visible
// to the look-ahead ball, the launch and the path prediction.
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
  // A bare pointer, valid while battingShot holds the stroke. Drawn dereferences it unchecked, so
  // the caller must have returned already when there is no stroke.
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
  // Power is multiplier x percentage / 100: a multiplier of 40 at 75 percent gives 30, and a
  // defensive stroke divides that by 5, leaving 6.
  f.shotPowerPercentage = shots.shotPowerPercentage;
  f.shotEarlyLate = shots.shotEarlyLate;
  f.userBats = UserBats();
  const Controller* c = Controller::Instance();
  // Without a bowler the type stays -1, and SnickOf then changes just the angle of an edged ball,
  // keeping its height and power.
  if (const auto& bowler = c ? c->currentBowlerPlayerData : nullptr) {
    f.maxSpeed = bowler->playerBowlingData.maxSpeed;
    // SnickOf treats 0 to 3 as pace and 4 to 7 as the other group, so the order of the enum's
    // values matters.
    f.bowlerType = static_cast<int>(bowler->playerBowlingData.bowlerType);
  }
  // Used for an edge when the computer bats; for the user DecideShot draws a speed between 0.5 and
  // maxSpeed instead.
  f.bowlSpeedExtra = c ? c->bowlSpeedExtra : 0.0f;
  if (const auto& striker = shots.brControl && shots.brControl->batsmanCharacteristics
                                ? shots.brControl->batsmanCharacteristics->batsmanPlayerData
                                : nullptr) {
    // Their quotient is the starting edge threshold: 0.6 / 1.2 gives 0.5, so a first draw below
    // 0.5 rules out an edge unless the timing changes it. Perfect timing doubles it to 1.
    f.maxEarlyTiming = striker->playerBattingData.maxEarlyTiming;
    f.timingMultiplier = striker->playerBattingData.timingMultiplier;
  }
  const MatchController* match = MatchController::Instance();
  f.matchDifficulty = match ? static_cast<int>(match->matchDifficulty) : 0;
  // Outside a developer build both switches read as off, whatever the shot selection holds.
  f.useTestShotValues = platform::kDeveloperBuild && shots.useTestShotValues;
  f.testSnick = platform::kDeveloperBuild && shots.testSnick;
  f.testAngle = shots.testAngle;
  f.testSpeedFactor = shots.testSpeedFactor;
  f.testheightFactor = shots.testheightFactor;
  f.replaying = replaying;
  const ActionReplayManager* replay = ActionReplayManager::instance();
  // If a replay runs on the bowling phone, both records can be set; the replayed one then wins for
  // angle, height and power.
  if (replaying && replay) f.replayed = replay->shot_parameters;
  if (remote) f.remote = ShotParameters{mp_angle, mp_height, mp_speed};
  f.forward = forward;
  return f;
}

void BattingAnimationKeys::SetSnickValues(bool is_defensive_shot, bool is_lofted_shot, int bowler_type,
                                          float current_bowl_speed, float shot_angle, float shot_power) {
  ShotDraws draws;
  const Snick snick =
      SnickOf(is_defensive_shot, is_lofted_shot, bowler_type, current_bowl_speed, shot_angle, shot_power, draws);
  hasSnicked = true;
  angleVal = snick.angleVal;
  // SnickOf leaves height and power empty for a bowler type outside 0 to 7, and the present values
  // then stay. For pace, no loft, bowl speed 0.6 and power 20 they become 0.4 and 9 + 4 = 13.
  heightPowerFactor = snick.heightPowerFactor.value_or(heightPowerFactor);
  speedPowerFactor = snick.speedPowerFactor.value_or(speedPowerFactor);
}

void BattingAnimationKeys::FireImaginary() {
  // Stamped before the null check, so the delay to the launch can be measured even without a
  // look-ahead ball.
  ghostFiredAt_ = runtime().timeSinceSceneLoad();
  if (!ballPrefGhost) return;
  ballPrefGhost->SetPosition(hitPoint2);
  ballPrefGhost->SetRotation(glm::quat(1, 0, 0, 0));
  ballPrefGhost->SetActive(true);
  if (auto* body = ballPrefGhost->GetComponent<platform::Rigidbody>()) {
    body->SetConstraints(0);
    // The object is reused between shots, so speed left from the last one must go before the
    // impulse is added.
    body->SetVelocity(glm::vec3(0.0f));
    body->AddImpulse(speedPowerFactor * direction);
  }
}

void BattingAnimationKeys::FrameIncrement() {
  BattingShotSelection* shots = Controller::BattingPair();
  const int fps = shots ? shots->shotFPS : 30;
  // The clip's sample frame, rounded to the nearest: 0.42 seconds after the start at 30 frames a
  // second is 12.6, so 13.
  currentFrame = startFrame = static_cast<int>(std::lround((runtime().time() - timePassed) * fps));
  if (auto* animator = object().GetComponent<platform::Animator>()) animator->speed = 1;
  ++hitFrames;
  Controller* c = Controller::Instance();
  // The ballId test holds the launch to one per delivery, even if the clip raises its hit event
  // again.
  if (!c || !shots || !shots->hitSuccess || c->ballId == ballIdToPlay || !battingShot) return;
  const bool delivered = c->ball && c->ball->AwaitsStroke();
  if (!delivered && !RemoteShot() && !c->IsBowlerSpinner()) return;
  // Recorded after the checks above, so a hit event they turn away does not use up the delivery.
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
  // The direction is not normalised, so height adds to the speed instead of sharing it: with a
  // unit forward, power 20 and height 0.5 give 20 along the ground and 10 upwards, a launch angle
  // of about 26.6 degrees.
  const glm::vec3 impulse = speedPowerFactor * direction;
  // The prediction gets the very impulse applied below, plus the shot line without its lift, so
  // that path and ball agree.
  if (body) TrajectoryCalculations(*body, impulse, direction, hitPoint2, yAngle, rotation * forward);
  shotStarted = true;
  testTime = 0;
  const MatchController* match = MatchController::Instance();
  // A no-ball stays a no-ball when struck; another kind becomes legit.
  if (match && match->CurrentBallDataStats && match->CurrentBallDataStats->ball != MatchController::BallType::noBall)
    match->CurrentBallDataStats->ball = MatchController::BallType::legit;
  if (body) {
    body->SetConstraints(0);
    // The prediction assumes a start from rest, so any earlier velocity would carry the ball off
    // the predicted path.
    body->SetVelocity(glm::vec3(0.0f));
    body->AddImpulse(impulse);
  }
  struck->ResetBall();
  if (PF_SoundManager* sound = PF_SoundManager::GetInstance())
    sound->PlaySoundEffect(PF_SoundManager::SoundClips::k_BallHitBatMedium, 1);
  // Scheduled by name, so renaming the method means changing this string too.
  Invoke("ShotCommentry", 0.5);
  if (c->ball) c->ball->DestroyBall();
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

void BattingAnimationKeys::ShotCommentry() {
  PF_SoundManager* sound = PF_SoundManager::GetInstance();
  // Reads the power when the delayed call runs; exactly 22 is still too weak for praise.
  if (speedPowerFactor <= 22 || !sound) return;
  using Sequence = PF_SoundManager::CommentarySequenceTypes;
  // Drawn from CosmeticRandom, not the platform::Random that shots use, which keeps commentary out
  // of the shot's ordered draws.
  const bool good = platform::CosmeticRandom::Range(0, 10) > 6;
  sound->PlayCommentarySequence(good ? Sequence::c_ShotType_GoodShot : Sequence::c_BrilliantShot);
}
