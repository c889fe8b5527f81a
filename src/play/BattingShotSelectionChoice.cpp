// The shot choice: candidates by swipe direction (or every bucket for the computer), every sample
// of every version timed against the delivered ball, and the chosen version played.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "hud/GUIManager.h"
#include "match/Ball.h"
#include "match/Controller.h"
#include "match/MatchController.h"
#include "match/MatchEvents.h"
#include "match/PerBallData.h"
#include "multiplayer/PF_NetworkController.h"
#include "multiplayer/RTM_MatchSynchronizer.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/animation/Animator.h"
#include "play/BatsmanCharacteristics.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingAnimationKeys.h"
#include "play/BattingInputManager.h"
#include "play/BattingShotSelection.h"
#include "play/BowlingAnimationKeys.h"
#include "presentation/ActionReplayManager.h"

namespace {
// Seconds between neighbouring path points, so a point's index times this is its time on the path:
// point 25 is 0.5 s.
constexpr float kDt = 0.02f;
// Added to a sample's frame time when the striker advances, because the bat then reaches the
// sample that much later.
constexpr float kAdvanceTime = 0.73333335f;
constexpr float kBladeLength = 0.3f;
constexpr float kMinPower = 5.0f;
constexpr float kMaxPower = 100.0f;
// The highest speed a late stroke is raised to. It must not exceed kMaxSpeed in
// BattingShotSelectionRemote.cpp, or the other phone drops the shot.
constexpr float kMaxLateSpeed = 2.5f;
// Where a missed stroke shows on the timing meter: beyond either end of the late band.
constexpr float kMissedEarly = 0.05f;
constexpr float kMissedLate = 0.95f;

// Time of the current delivery as kept by the bowler's animation keys, or 0 when there is no
// controller, bowler object or keys component.
float DeliveryClock() {
  const Controller* c = Controller::Instance();
  const BowlingAnimationKeys* keys = c && c->BowlerGameobject ? c->BowlerGameobject->GetComponent<BowlingAnimationKeys>() : nullptr;
  return keys ? keys->ballDeliveredTimer : 0;
}

bool WicketBowledOrStumped() {
  const MatchController* match = MatchController::Get();
  const auto* ball = match ? match->CurrentBallDataStats.get() : nullptr;
  return ball && (ball->wicket == MatchController::WicketType::Bowled ||
                  ball->wicket == MatchController::WicketType::StumpOut);
}
}  // namespace

// PlayRandomMiss indexes a vector directly with the result, so it returns before calling this with
// an empty list.
int BattingShotSelection::RandomIndex(int count) {
  return platform::Random::Range(0, count);
}

void BattingShotSelection::AddDefenceShots() {
  for (const ShotRef& shot : defenceShots)
    if (shot->unlocked) validShots.push_back(shot);
}

// Takes a shot when either end of its angle range falls in the window. Shots already in validShots
// are skipped, so repeated calls do not add the same shot twice.
void BattingShotSelection::AddBucketWindow(const ShotList& pool, float lo, float hi) {
  for (const ShotRef& shot : pool) {
    if (std::find(validShots.begin(), validShots.end(), shot) != validShots.end()) continue;
    if (AngleInWindow(shot->minAngle, lo, hi) || AngleInWindow(shot->maxAngle, lo, hi)) validShots.push_back(shot);
  }
}

BattingShotSelection::ShotList BattingShotSelection::GetValidShotsForRange3(float angle, bool advance) {
  // A replay keeps the candidates already in validShots and ignores the angle. CompleteChoice then
  // puts the recorded version in place of whatever is chosen here.
  if (ActionReplayManager::ReplayPlaying()) {
    Randomize(validShots);
    AdjustAndSelectBestVersionFromValidShots(advance);
    return validShots;
  }
  BattingInputManager* input = BattingInputManager::Instance();
  if (input) input->bowlerDeliverTimerAtShotPlayed = DeliveryClock();
  validShots.clear();
  if (input && input->defenceInput) {
    AddDefenceShots();
  } else {
    const int buckets = static_cast<int>(unLoftedDividedShots.size());
    // Guards the divisions by the bucket count below. Nothing is evaluated or played in this case.
    if (buckets == 0) return {};
    // With 8 buckets an angle of 100 gives 2.22, so bucket 2 and the window from 90 to 135. An
    // angle of 360 gives 8, which the clamp brings back to 7; a negative angle lands in bucket 0.
    const int k = std::clamp(static_cast<int>(std::floor(angle / 360.0f * static_cast<float>(buckets))), 0, buckets - 1);
    const bool loft = input && input->shotInputType == BattingInputManager::ShotInputType::Loft;
    shotPool = (loft ? loftedDividedShots : unLoftedDividedShots)[static_cast<std::size_t>(k)];
    currentShotAngle = angle;
    const float width = static_cast<float>(360 / buckets);
    AddBucketWindow(shotPool, width * static_cast<float>(k), width * static_cast<float>(k + 1));
  }
  Randomize(validShots);
  AdjustAndSelectBestVersionFromValidShots(advance);
  return validShots;
}

BattingShotSelection::ShotList BattingShotSelection::GetValidShotsForAI(bool advance) {
  validShots.clear();
  BattingInputManager* input = BattingInputManager::Instance();
  // The replay plays the computer's stroke at the same moment of the delivery as the player's.
  if (input) input->bowlerDeliverTimerAtShotPlayed = DeliveryClock();
  if (input && input->defenceInput) {
    AddDefenceShots();
  } else {
    // No angle filter and no duplicate check here: a shot listed in two buckets is evaluated
    // twice.
    shotPool.clear();
    const bool loft = input && input->shotInputType == BattingInputManager::ShotInputType::Loft;
    for (const ShotList& bucket : loft ? loftedDividedShots : unLoftedDividedShots) {
      shotPool.insert(shotPool.end(), bucket.begin(), bucket.end());
      validShots.insert(validShots.end(), bucket.begin(), bucket.end());
    }
  }
  Randomize(validShots);
  AdjustAndSelectBestVersionFromValidShots(advance);
  return validShots;
}

// Runs the candidates through EvaluateVersion, copies the result into the members and then starts
// play: CompleteChoice when some version was picked, as a hit or as the nearest miss, and
// PlayRandomMiss when no sample gave even a miss to play.
void BattingShotSelection::AdjustAndSelectBestVersionFromValidShots(bool advance) {
  Controller* c = Controller::Instance();
  ChoiceFacts facts;
  facts.added = advance && c ? c->GetAddedTime() : 0;
  shotEarlyLate = 0;
  shotPowerPercentage = 0;
  ball = c ? c->ball : nullptr;
  if (!ball || !brControl) return;
  const int points = static_cast<int>(ball->ballPath.size());
  // SampleAt reads the path at maxPointsOnPath, at the point before it and at ballMovePoints
  // without checking, so all of these must lie inside the path before evaluation begins.
  if (ball->maxPointsOnPath < 2 || ball->maxPointsOnPath >= points || ball->ballMovePoints < 0 ||
      ball->ballMovePoints >= points) {
    platform::Log::Warning("shot choice: the ball's path has no usable points");
    return;
  }
  bestShotVersion.reset();
  hitSuccess = false;
  playDelay = 0;
  playSpeed = 1;
  // Borrowed, not copied: the facts are valid only while the ball's path is left unchanged during
  // this call.
  facts.path = &ball->ballPath;
  facts.maxPointsOnPath = ball->maxPointsOnPath;
  facts.ballMovePoints = ball->ballMovePoints;
  facts.advance = advance;
  facts.toWorld = (brControl->immediateParent ? brControl->immediateParent : &brControl->object())->localToWorld();
  facts.skills = SkillsOf(brControl->batsmanCharacteristics);
  // An advancing striker plays from advancePosition, not from where he stands. SampleAt subtracts
  // this offset, which moves the bat samples from the present position to that one.
  const BattingAnimationKeys* keys = brControl->shotAnimator;
  if (advance && keys && keys->batsman && keys->advancePosition)
    facts.offset = keys->batsman->position() - keys->advancePosition->position();
  // Seeded with the present values, so that they survive the copy back below when no version has
  // any samples.
  Evaluation e;
  e.shotFPS = shotFPS;
  e.closestBallPos = closestBallPos;
  e.minFrames = c->minFrames;
  // The evaluation is handed on from version to version, so its thresholds only shrink: a later
  // version replaces an earlier hit only by being strictly closer to the ball. On equal distances
  // the first one stays, which makes the shuffled order of validShots matter.
  for (const ShotRef& shot : validShots)
    for (const BattingShotInformation& version : shot->shotVariety) e = EvaluateVersion(facts, e, version);
  hitSuccess = e.hitSuccess;
  shotPowerPercentage = e.shotPowerPercentage;
  shotEarlyLate = e.shotEarlyLate;
  shotFPS = e.shotFPS;
  closestBallPos = e.closestBallPos;
  c->minFrames = e.minFrames;
  playDelay = e.delay;
  playSpeed = e.speed;
  if (!hitSuccess) ShowMissedTiming(e.lateMiss);
  if (e.best) {
    // Copied because e.best points into the shots' own version lists.
    bestShotVersion = *e.best;
    CompleteChoice(advance);
  } else {
    PlayRandomMiss(advance);
  }
}

namespace {
using Facts = BattingShotSelection::ChoiceFacts;
using Evaluation = BattingShotSelection::Evaluation;
using Version = BattingShotSelection::BattingShotInformation;

// Where one sample's bat meets the ball's path, and when.
struct Sample {
  glm::vec3 contact;
  // The path point nearest the contact point, by z.
  int F;
  // The sample's frame time, and the times of contact and of now.
  float tf, tContact, tNow;
  // The ball has not yet passed the contact point.
  bool coming;
  bool late;
};

float Z(const Facts& f, int j) { return (*f.path)[static_cast<std::size_t>(j)].z; }
glm::vec3 PathPoint(const Facts& f, int j) { return (*f.path)[static_cast<std::size_t>(j)]; }

// Puts the bat of sample i into the world and finds where it meets the path. The index must be
// valid in both batPositions and batQuaternions, and the version's frame rate must not be zero.
Sample SampleAt(const Facts& f, const Version& version, std::size_t i) {
  const int maxPoints = f.maxPointsOnPath;
  const int fps = version.Fps();
  Sample s{};
  // With centerFrame 10, sample 5 and 30 frames a second the bat arrives after 15 / 30 = 0.5 s, or
  // about 1.23 s with an advance.
  s.tf = static_cast<float>(version.centerFrame + static_cast<int>(i)) / static_cast<float>(fps) +
         (f.advance ? kAdvanceTime : 0.0f);
  const glm::vec3 local = version.batPositions[i];
  // The blade is a segment of fixed length along the sample's rotated z axis. Only its two ends
  // are tested against the path.
  const glm::vec3 tipLocal = local + kBladeLength * (version.batQuaternions[i] * glm::vec3(0, 0, 1));
  const glm::vec3 base = glm::vec3(f.toWorld * glm::vec4(local, 1)) - f.offset;
  const glm::vec3 tip = glm::vec3(f.toWorld * glm::vec4(tipLocal, 1)) - f.offset;
  int nearBase = maxPoints, nearTip = maxPoints;
  // The search skips the first half of the usable points but runs past maxPointsOnPath to the end
  // of the path, so F may be larger than maxPointsOnPath.
  for (int j = maxPoints / 2; j < static_cast<int>(f.path->size()); ++j) {
    if (std::abs(base.z - Z(f, j)) < std::abs(base.z - Z(f, nearBase))) nearBase = j;
    if (std::abs(tip.z - Z(f, j)) < std::abs(tip.z - Z(f, nearTip))) nearTip = j;
  }
  // The end of the blade with the smaller z gap to a path point becomes the contact; a tie goes to
  // the base.
  const bool tipCloser = std::abs(base.z - Z(f, nearBase)) > std::abs(tip.z - Z(f, nearTip));
  s.contact = tipCloser ? tip : base;
  s.F = tipCloser ? nearTip : nearBase;
  s.tContact = f.added + kDt * static_cast<float>(s.F);
  s.tNow = f.added + kDt * static_cast<float>(f.ballMovePoints);
  const float step = glm::distance(PathPoint(f, maxPoints), PathPoint(f, maxPoints - 1));
  // The step length stands on both sides, so this compares points left with points covered during
  // the swing. With the ball at point 25 and tf 0.5 s, the swing takes 25 points: contact at point
  // 40 leaves 15 and is late, contact at 55 leaves 30 and is not. If the last two points coincide,
  // both sides are 0 and the sample counts as late.
  s.late = step * static_cast<float>(s.F - f.ballMovePoints) <= step * s.tf / kDt;
  // The ball travels towards smaller z, so a larger z means it is still on its way.
  s.coming = Z(f, f.ballMovePoints) > s.contact.z;
  return s;
}

// The stroke would reach the sample before the ball: the path points it may meet, nearest first
// once one is within the hit threshold and the early window.
void EarlySample(const Facts& f, const Sample& s, const Version& version, Evaluation& e) {
  const int fps = version.Fps();
  const float early = f.skills.earlyTimingPercentage;
  const float p1 = f.skills.shotPowerPercentageAtAnimationSpeed1X;
  const float remaining = s.tContact - s.tNow;
  // The time to contact must be under the swing time plus a share of the contact time. With
  // contact at 1.1 s, the ball at 0.5 s, tf 0.5 and early 20, the window is 0.72 s and the
  // remaining 0.6 s fits.
  const float earlyWindow = s.tf + s.tContact * early / 100;
  int hits = 0;
  for (int l = f.maxPointsOnPath / 2; l < f.maxPointsOnPath; ++l) {
    const float b = glm::distance(s.contact, PathPoint(f, l));
    if (b < e.threshold) {
      const float denominator = s.tContact - s.tf - s.tNow * (100 - early) / 100;
      // A denominator of zero or less would give an infinite or negative ratio, so such a point is
      // no hit.
      if (remaining < earlyWindow && denominator > 0) {
        // Continuing those numbers, the denominator is 1.1 - 0.5 - 0.4 = 0.2 and the ratio 0.1 /
        // 0.2 = 0.5. With p1 at 50 and a multiplier of 1, the power is 25 and the meter shows
        // 12.5.
        const float ratio = (s.tNow * early / 100) / denominator;
        e.shotPowerPercentage = std::clamp(ratio * 100 * p1 / 100 * f.skills.powerMultiplier, kMinPower, kMaxPower);
        e.shotEarlyLate = ratio * p1 * 0.5f;
        e.best = &version;
        // Waits for the ball's travel time to point l less half a second's worth of frames: from
        // point 25 to 55 at 30 frames a second that is 0.6 - 0.5 = 0.1 s. The result is negative
        // when the ball is nearer than that.
        e.delay = kDt * static_cast<float>(l - f.ballMovePoints) - static_cast<float>(fps / 2) / static_cast<float>(fps);
        e.hitSuccess = true;
        e.speed = 1;
        e.current = 1;
        // The next point must now be closer still, so the walk follows the ball towards the
        // contact and ends at the first point that is no improvement.
        e.threshold = b;
        ++hits;
        continue;
      }
      if (hits >= 1) break;
      // Close enough but outside the timing window: this is not entered as a miss either.
      continue;
    }
    // Misses are ranked only while no version has hit. The nearest one so far is kept in e.best,
    // so that there is a stroke to play if no hit follows.
    if (b < e.bestMiss && !e.hitSuccess) {
      e.best = &version;
      e.delay = kDt * static_cast<float>(l - f.ballMovePoints) - 15.0f / static_cast<float>(fps);
      e.speed = e.current;
      e.bestMiss = b;
      e.lateMiss = false;
    }
    if (hits >= 1) break;
  }
}

// The ball would reach the sample first: the stroke is sped up to meet it. True on a hit, which
// ends the version.
bool LateSample(const Facts& f, const Sample& s, const Version& version, Evaluation& e) {
  const float p1 = f.skills.shotPowerPercentageAtAnimationSpeed1X;
  const float d = glm::distance(s.contact, PathPoint(f, s.F));
  // Out of reach even at the nearest path point. bestMiss is shared with EarlySample, so the
  // closest miss of either kind wins, and lateMiss remembers which kind it was for the timing
  // meter.
  if (d >= e.threshold) {
    e.current = 1;
    if (d < e.bestMiss && !e.hitSuccess) {
      e.best = &version;
      e.delay = 0;
      e.speed = 1;
      e.bestMiss = d;
      e.lateMiss = true;
    }
    return false;
  }
  // Swing time over time left: a 0.5 s swing with 0.3 s to go needs a speed of 1.67.
  const float ratio = std::abs(s.tf / (f.added + (s.tContact - s.tNow)));
  // No time left makes the ratio infinite or not a number, which is taken as full speed. The lower
  // bound of 1 keeps a late stroke from being slowed down.
  e.current = std::isfinite(ratio) ? std::clamp(ratio, 1.0f, kMaxLateSpeed) : kMaxLateSpeed;
  const float limit = f.skills.lateTimingPercentage / 100 * f.skills.maxAnimSpeed;
  // Beyond the batsman's limit the ball cannot be met, and e.best keeps its earlier candidate.
  // With lateTimingPercentage 80 and maxAnimSpeed 2.5 the limit is 2, so 1.67 passes.
  if (e.current >= limit) return false;
  // At speed 1.67, limit 2 and p1 50, a shotMaxPowerAtFastFramePercentage of 90 puts the border at
  // 1.8, and the 133 from the first formula is clamped to 100. At 50 the border is 1, and the
  // second formula gives about 16.7.
  const float power = e.current < limit * f.skills.shotMaxPowerAtFastFramePercentage / 100
                          ? p1 + e.current * (100 - p1)
                          : 100 - e.current / limit * 100;
  e.shotPowerPercentage = std::clamp(power, kMinPower, kMaxPower);
  // Runs upwards from p1 / 2, the upper part of the meter: with p1 50, speed 1.67 and maxAnimSpeed
  // 2.5 it gives 25 + 75 * 0.667 = 75.
  e.shotEarlyLate = p1 / 2 + (100 - p1 / 2) * e.current / f.skills.maxAnimSpeed;
  e.best = &version;
  e.hitSuccess = true;
  e.delay = 0;
  e.speed = e.current;
  e.threshold = d;
  return true;
}
}  // namespace

BattingShotSelection::ChoiceSkills BattingShotSelection::SkillsOf(const BatsmanCharacteristics* skills) {
  // A striker without characteristics is timed with the default values of the type.
  static const BatsmanCharacteristics kUntrained;
  const BatsmanCharacteristics& s = skills ? *skills : kUntrained;
  return {s.earlyTimingPercentage,
          s.lateTimingPercentage,
          s.maxAnimSpeed,
          s.shotPowerPercentageAtAnimationSpeed1X,
          s.shotMaxPowerAtFastFramePercentage,
          s.powerMultiplier};
}

// Takes the evaluation by value and returns it updated. It stops at the first late hit of a
// version, while early hits let the remaining samples look for a closer contact.
BattingShotSelection::Evaluation BattingShotSelection::EvaluateVersion(const ChoiceFacts& facts, Evaluation e,
                                                                      const BattingShotInformation& version) {
  // Both lists are indexed with the same i, so the shorter one sets the count.
  const std::size_t samples = std::min(version.batPositions.size(), version.batQuaternions.size());
  for (std::size_t i = 0; i < samples; ++i) {
    // This, closestBallPos and minFrames are overwritten by each sample, so in the end they
    // describe the last sample examined, not necessarily the chosen one.
    e.shotFPS = version.Fps();
    const Sample s = SampleAt(facts, version, i);
    e.closestBallPos = s.F;
    e.minFrames = s.tContact - s.tNow < s.tf + s.tContact * facts.skills.earlyTimingPercentage / 100;
    if (!s.late) {
      if (s.coming) EarlySample(facts, s, version, e);
    } else if (!s.coming) {
      e.current = 1;
      if (!e.best) e.lateMiss = true;
    } else if (LateSample(facts, s, version, e)) {
      return e;
    }
  }
  return e;
}

// The player sees how his missed stroke was timed, as he sees a hit's at the launch.
void BattingShotSelection::ShowMissedTiming(bool late) const {
  const MatchController* match = MatchController::Get();
  GUIManager* display = GUIManager::Instance();
  // The meter is set only for the player who bats on this phone, and not during a replay.
  if (!display || !match || match->myInningType != MatchController::InningType::Batting ||
      PF_NetworkController::MultiplayerBowling() || ActionReplayManager::ReplayPlaying())
    return;
  display->SetEarlyLateSlider(late ? kMissedLate : kMissedEarly);
}

// Replaces the fresh choice's timing with the recorded one; delay, speed and advance are all
// overwritten. It uses the replay manager without a null check, so call it only while a replay is
// playing.
const BatAnimParameters& BattingShotSelection::TakeFromRecord(float& delay, float& speed, bool& advance) {
  const BatAnimParameters& record = ActionReplayManager::instance()->bat_anim_parameters;
  // The recorded hit flag is used only when the ball ended in bowled or stumped; otherwise the
  // stroke counts as a hit.
  hitSuccess = WicketBowledOrStumped() ? record.hitSuccess : true;
  delay = record.timeDiff;
  speed = record.animSpeed;
  advance = record.advance;
  shotEarlyLate = record.timing;
  return record;
}

void BattingShotSelection::CompleteChoice(bool advance) {
  // On the bowling phone of an online match the stroke comes from the other phone through
  // MP_SelectShotOnRPC, so the local choice is not played.
  if (PF_NetworkController::MultiplayerBowling()) return;
  BattingShotInformation version = *bestShotVersion;
  float delay = playDelay, speed = playSpeed;
  if (ActionReplayManager::ReplayPlaying()) {
    const BatAnimParameters& record = TakeFromRecord(delay, speed, advance);
    BattingShotInformation recorded;
    // If the recorded text cannot be read, the version just evaluated is played with the recorded
    // timing.
    if (platform::Json::FromText(record.bsi, recorded).ok) version = recorded;
    bestShotVersion = version;
    BattingShot entry;
    if (brControl->shotAnimator && platform::Json::FromText(record.bs, entry).ok)
      brControl->shotAnimator->battingShot = std::make_shared<BattingShot>(std::move(entry));
  } else {
    SendShot(version, delay, speed, advance);
    RecordShot(version, delay, speed, advance);
  }
  StartPlay(delay, version, speed, advance);
}

// The versions are left out because the receiver finds its own copy by the name and index in the
// version text sent beside this one.
std::string BattingShotSelection::StrokeTextForTheOtherPhone(const BattingShot& stroke) {
  BattingShot bare = stroke;
  bare.shotVariety.clear();
  return platform::Json::ToText(bare);
}

void BattingShotSelection::SendShot(const BattingShotInformation& version, float delay, float speed,
                                    bool advance) const {
  const PF_NetworkController* network = PF_NetworkController::Instance();
  const RTM_MatchSynchronizer* sync = RTM_MatchSynchronizer::Instance();
  BattingAnimationKeys* keys = brControl->shotAnimator;
  if (!network || !network->IsMultiplayerAndBatting() || !sync || !keys) return;
  const glm::vec3 shot = keys->CreateShotParams();
  // The ball's point goes along as the shot frame, which the receiver compares with its own ball
  // to decide between playing at once and waiting.
  sync->CallBatAnimParametersSyncRPC(ball ? ball->ballMovePoints : 0, hitSuccess, platform::Json::ToText(version),
                                     delay, speed, advance, brControl->object().position(),
                                     keys->battingShot ? StrokeTextForTheOtherPhone(*keys->battingShot) : std::string(),
                                     shotEarlyLate);
  sync->CallShotParametersSyncRPC(shot.x, shot.y, shot.z);
}

// Used when no sample gave a candidate. bestShotVersion stays empty here, so Describe reports no
// shot although a stroke is played.
void BattingShotSelection::PlayRandomMiss(bool advance) {
  if (PF_NetworkController::MultiplayerBowling() || validShots.empty()) return;
  const ShotRef& shot = validShots[static_cast<std::size_t>(RandomIndex(static_cast<int>(validShots.size())))];
  if (shot->shotVariety.empty()) return;
  const BattingShotInformation& version =
      shot->shotVariety[static_cast<std::size_t>(RandomIndex(static_cast<int>(shot->shotVariety.size())))];
  float delay = playDelay, speed = playSpeed;
  if (ActionReplayManager::ReplayPlaying()) {
    TakeFromRecord(delay, speed, advance);
  } else {
    RecordShot(version, delay, speed, advance);
  }
  StartPlay(delay, version, speed, advance);
  MatchEvents::Publish(match_events::StrokeMissed{});
}

void BattingShotSelection::RecordShot(const BattingShotInformation& version, float delay, float speed,
                                      bool advance) const {
  ActionReplayManager* replay = ActionReplayManager::instance();
  if (!replay) return;
  // Unlike the text for the other phone, the recorded entry keeps its versions; CompleteChoice
  // restores it as the striker's battingShot.
  const ShotRef entry = GetBattingShot(version.parentName);
  replay->Save_BatAnimParameters_Replay(ball ? ball->ballMovePoints : 0, hitSuccess, platform::Json::ToText(version),
                                        delay, speed, advance, brControl->object().position(),
                                        entry ? platform::Json::ToText(*entry) : std::string(), shotEarlyLate);
}

// Stores the values again because a replay or the other phone may supply others than those
// evaluated.
void BattingShotSelection::StartPlay(float delay, const BattingShotInformation& version, float speed, bool advance) {
  playDelay = delay;
  playSpeed = speed;
  StartRoutine(PlayBestShotAfter(delay, version, speed, advance));
}

// The version is taken by value because the routine outlives its caller: after the wait, a
// reference to CompleteChoice's local copy would dangle.
platform::Routine BattingShotSelection::PlayBestShotAfter(float delay, BattingShotInformation version, float speed,
                                                          bool advance) {
  const MatchController* match = MatchController::Get();
  const BattingInputManager* input = BattingInputManager::Instance();
  // When the player bowls against the computer, the power from the evaluation is replaced by the
  // computer's own setting before the stroke starts.
  if (input && match && match->myInningType == MatchController::InningType::Bowling &&
      !PF_NetworkController::MultiplayerMatch())
    shotPowerPercentage = input->aiShotPowerPercentage;
  co_await platform::Wait::Seconds(delay);
  if (!advance) {
    PlayShot(version, speed);
  } else if (!ActionReplayManager::Skipped()) {
    PlayAdvance(version, std::abs(speed));
  }
}

namespace {
platform::Animator* ShotAnimator(const BatsmanRunnerControl* striker) {
  const BattingAnimationKeys* keys = striker ? striker->shotAnimator : nullptr;
  return keys ? keys->object().GetComponent<platform::Animator>() : nullptr;
}

// A trigger is set only when the animator is not already in the state of that name.
void Fire(platform::Animator& animator, const std::string& trigger) {
  if (!animator.IsInState(trigger)) animator.SetTrigger(trigger);
}
}  // namespace

void BattingShotSelection::PlayShot(const BattingShotInformation& version, float speed) {
  if (Controller* c = Controller::Instance()) c->shotFrame = true;
  if (platform::Animator* animator = ShotAnimator(brControl)) {
    // An idle trigger left latched between balls would take the striker out of the stroke before it
    // launches the ball, and the delivery would never end.
    for (const char* idle : {"Idle", "IdleAfterShotPlay"}) animator->ResetTrigger(idle);
    Fire(*animator, version.TriggerName());
    animator->speed = speed;
  }
  // The other phone's back-to-crease press that came before the ball.
  if (GUIManager* display = GUIManager::Instance(); display && display->is_mpGetBackInCrease && !ActionReplayManager::Running())
    display->GetBackinCrease();
  // The method is called by its name as text, so renaming GoToIdleAfterShotPlayed means changing
  // this string too.
  Invoke("GoToIdleAfterShotPlayed", 1);
}

// Starts only the advance. The stroke itself is left in the animation keys with its speed, and no
// return to idle is scheduled here.
void BattingShotSelection::PlayAdvance(const BattingShotInformation& version, float speed) {
  if (ActionReplayManager::Skipped()) {
    platform::Log::Message("SKIP Return");
    return;
  }
  const MatchController* match = MatchController::Get();
  GUIManager* display = GUIManager::Instance();
  if (display && match && match->myInningType == MatchController::InningType::Batting &&
      !ActionReplayManager::Running())
    display->ShowBackToCrease();
  BattingAnimationKeys* keys = brControl ? brControl->shotAnimator : nullptr;
  if (platform::Animator* animator = ShotAnimator(brControl)) {
    Fire(*animator, "Advance");
    animator->speed = speed;
  }
  if (!keys) return;
  keys->animSpeed = speed;
  keys->shotKeyToPLay = version;
}

void BattingShotSelection::GoToIdleAfterShotPlayed() {
  platform::Animator* animator = ShotAnimator(brControl);
  // A striker who has set off keeps his running animation; he settles into his idle himself.
  if (!animator || brControl->triedToTakeRun) return;
  animator->ResetTrigger("Idle");
  animator->SetTrigger("IdleAfterShotPlay");
}

std::string BattingShotSelection::Describe() const {
  if (!bestShotVersion) return "shot none";
  return "shot " + bestShotVersion->TriggerName() + (hitSuccess ? " hit" : " miss");
}
