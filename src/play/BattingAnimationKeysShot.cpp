// The shot's parameters worked out from its facts: direction, height and power, the timing's
// effects, the edge and the power caps, with every draw taken from the source in its order.
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>

#include "platform/Random.h"
#include "play/BattingAnimationKeys.h"

namespace {
using Draws = BattingAnimationKeys::ShotDraws;
using Facts = BattingAnimationKeys::ShotFacts;
using Windows = BattingAnimationKeys::TimingWindows;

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

// The stroke's direction, height and power before the timing has its say.
Working Drawn(const Facts& f, Draws& d) {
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
  return s;
}

// The developer's repeat, then the replay's record or the other phone's shot, replace the height
// and power worked out.
void Overridden(const Facts& f, Working& s) {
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
}

// The yaw by the striker's hand and the launch direction lifted by the height.
BattingAnimationKeys::ShotOutcome Launched(const Facts& f, const Working& s, bool snicked) {
  BattingAnimationKeys::ShotOutcome out;
  out.angleVal = s.angle;
  out.shotAngle = f.lefty ? s.angle - 90 : 360 - s.angle + 90;
  out.rotation = glm::angleAxis(glm::radians(out.shotAngle), glm::vec3(0, 1, 0));
  out.heightPowerFactor = s.height;
  out.speedPowerFactor = s.speed;
  out.hasSnicked = snicked;
  const glm::vec3 flat = out.rotation * f.forward;
  out.direction = flat + glm::vec3(0, 1, 0) * s.height;
  out.yAngle = glm::degrees(std::atan2(s.height, glm::length(flat)));
  return out;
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

BattingAnimationKeys::ShotOutcome BattingAnimationKeys::DecideShot(const ShotFacts& f, ShotDraws& d) {
  Working s = Drawn(f, d);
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
  Overridden(f, s);
  return Launched(f, s, snicked);
}

BattingAnimationKeys::Snick BattingAnimationKeys::SnickOf(bool is_defensive_shot, bool is_lofted_shot,
                                                          int bowler_type, float current_bowl_speed,
                                                          float shot_angle, float shot_power,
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
