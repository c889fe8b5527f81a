// The other phone's shot: checked before anything is played, then played at once when the local
// ball has already passed the point at which it was chosen, else when the ball gets there.
#include <algorithm>
#include <cmath>

#include "match/Ball.h"
#include "match/Controller.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingAnimationKeys.h"
#include "play/BattingShotSelection.h"
#include "presentation/ActionReplayManager.h"

namespace {
constexpr std::size_t kMaxSamples = 1024;
constexpr std::size_t kMaxVersions = 64;
constexpr int kMaxShotFrame = 10000;
// Applies to the delay's size, not its sign: EarlySample can produce a negative delay when the
// ball is close.
constexpr float kMaxDelay = 10.0f;
// Equal to kMaxLateSpeed on the choosing side, so that the fastest late stroke is still accepted.
constexpr float kMaxSpeed = 2.5f;

using Information = BattingShotSelection::BattingShotInformation;

bool Finite(std::initializer_list<float> values) {
  return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

// A name read from text can hold a number outside the enum, so it is tested before it is used.
bool KnownName(BattingShotSelection::BattingShotName name) {
  const auto raw = static_cast<int>(name);
  return raw >= 0 && raw < BattingShotSelection::kShotNameCount;
}

// The three lists must have equal length, because the loop reads them with one index. The size is
// checked first, which bounds the loop, and empty lists pass.
bool SoundSamples(const Information& version) {
  const std::size_t n = version.batPositions.size();
  if (n > kMaxSamples || version.batRotation.size() != n || version.batQuaternions.size() != n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    const glm::vec3& p = version.batPositions[i];
    const glm::vec3& r = version.batRotation[i];
    const glm::quat& q = version.batQuaternions[i];
    if (!Finite({p.x, p.y, p.z, r.x, r.y, r.z, q.x, q.y, q.z, q.w})) return false;
  }
  return KnownName(version.parentName);
}

// The local version of that stroke and number, or nullptr.
const Information* LocalVersion(const BattingShotSelection& shots, const Information& remote) {
  for (const auto* list : {&shots.battingShots, &shots.defenceShots})
    for (const auto& shot : *list)
      if (shot->shotName == remote.parentName)
        for (const Information& version : shot->shotVariety)
          if (version.index == remote.index) return &version;
  return nullptr;
}
}  // namespace

// Every check comes before the first change of state, so a rejected shot leaves the striker and
// the stored shot as they were. Returns true when the shot was played or stored.
bool BattingShotSelection::MP_SelectShotOnRPC(int shotFrame, bool hit, const std::string& versionJson, float delay,
                                              float speed, bool advance, float x, float y, float z,
                                              const std::string& shotJson, float timing) {
  Information remote;
  BattingShot entry;
  const auto reject = [](std::string_view why) {
    platform::Log::Warning("remote shot dropped: {}", why);
    return false;
  };
  if (!platform::Json::FromText(versionJson, remote).ok || !SoundSamples(remote)) return reject("malformed version");
  if (!platform::Json::FromText(shotJson, entry).ok || !KnownName(entry.shotName) ||
      entry.shotVariety.size() > kMaxVersions ||
      !std::all_of(entry.shotVariety.begin(), entry.shotVariety.end(), SoundSamples))
    return reject("malformed stroke entry");
  const Information* local = LocalVersion(*this, remote);
  if (!local) return reject("version not known here");
  if (shotFrame < 0 || shotFrame > kMaxShotFrame) return reject("shot frame out of range");
  if (!Finite({delay, speed, x, y, z, timing}) || std::abs(delay) > kMaxDelay || speed <= 0 || speed > kMaxSpeed)
    return reject("timing out of range");

  if (brControl) brControl->object().SetPosition(glm::vec3(x, y, z));
  // Whether the other phone's stroke met the ball, whenever it is played here.
  mp_hitSuccess = hit;
  // The local version is played, not the received one: the remote samples are checked, but only
  // the name and index pick the stroke.
  mp_bsi = *local;
  bestShotVersion = *local;
  mp_bs = std::move(entry);
  mp_timing = timing;
  hitSuccess = hit;
  const Controller* c = Controller::Instance();
  const Ball* localBall = c ? c->ball : nullptr;
  // Only this delivery's ball, once released, can be past the shot's point: the shot may come
  // while this phone's bowler is still running in.
  const bool released = c && c->ballState == Controller::BallState::bs_Bowled;
  // With the shot at point 25 and the local ball at 30 a hit is played at once; at 25 exactly it
  // is stored. A miss is stored in either case.
  if (hit && localBall && released && shotFrame < localBall->ballMovePoints) {
    if (brControl && brControl->shotAnimator) brControl->shotAnimator->TakeHitPoint(shotFrame);
    // The chosen moment has already gone by, so the sender's delay is dropped.
    StartPlay(0, *mp_bsi, speed, advance);
    // -1 stands for no shot waiting, as in MP_ResetShotParameters.
    mp_shotFrame = -1;
    if (ActionReplayManager* replay = ActionReplayManager::instance(); replay && !ActionReplayManager::Running())
      replay->Save_BatAnimParameters_Replay(localBall->ballMovePoints, hit, versionJson, delay, speed, advance,
                                            glm::vec3(x, y, z), shotJson, timing);
    return true;
  }
  // Kept for MP_SelectShotAfterRPC, which plays it with the sender's delay.
  mp_shotFrame = shotFrame;
  mp_animSpeed = speed;
  mp_advance = advance;
  mp_timeDiff = delay;
  return true;
}

// Call it once for each stored shot: mp_bsi stays set until MP_ResetShotParameters, so the check
// below does not stop a second play.
void BattingShotSelection::MP_SelectShotAfterRPC() {
  // Saved before it is cleared, because TakeHitPoint still needs the frame.
  const int shotFrame = mp_shotFrame;
  mp_shotFrame = -1;
  if (!mp_bsi) return;
  if (brControl && brControl->shotAnimator) brControl->shotAnimator->TakeHitPoint(shotFrame);
  StartPlay(mp_timeDiff, *mp_bsi, mp_animSpeed, mp_advance);
  ActionReplayManager* replay = ActionReplayManager::instance();
  // A running replay must not overwrite the record it is playing from.
  if (!replay || ActionReplayManager::Running()) return;
  const Controller* c = Controller::Instance();
  replay->Save_BatAnimParameters_Replay(c && c->ball ? c->ball->ballMovePoints : 0, mp_hitSuccess,
                                        platform::Json::ToText(*mp_bsi), mp_timeDiff, mp_animSpeed, mp_advance,
                                        brControl ? brControl->object().position() : glm::vec3(0.0f),
                                        mp_bs ? platform::Json::ToText(*mp_bs) : std::string(), mp_timing);
}

// Clears only the stored remote shot; bestShotVersion and hitSuccess keep their last values. The
// speed returns to 1, the normal rate, not to 0.
void BattingShotSelection::MP_ResetShotParameters() {
  mp_hitSuccess = false;
  mp_bsi.reset();
  mp_advance = false;
  mp_bs.reset();
  mp_shotFrame = -1;
  mp_timeDiff = 0;
  mp_animSpeed = 1;
  mp_timing = 0;
}
