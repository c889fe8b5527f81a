/*
 * Turns uniform draws and a delivery into a simulated person's actions: a timed swipe, or a
 * bowling button with its power. SightOf reads flight, line and hand from the match objects, and
 * StrokeFor combines that Sight with two draws by way of ShotAngleFor and SwipeFor.
 */
#include "PersonTiming.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "match/Ball.h"
#include "match/Controller.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "play/BatsmanCharacteristics.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingShotSelection.h"

namespace {
// Wider than this off the striker's line, the ball is played square of the wicket.
constexpr float kLineWidth = 0.15f;
constexpr float kSpread = 20.0f;
constexpr float kNoBallShare = 0.04f;
}  // namespace

float PersonTiming::ShotAngleFor(float offSide, float u) {
  // For a ball 0.3 to the off side the centre is 40, so u from 0 to 1 gives angles from 20 to 60.
  const float centre = offSide > kLineWidth ? 40.0f : offSide < -kLineWidth ? 140.0f : 90.0f;
  return centre + (u - 0.5f) * 2 * kSpread;
}

glm::vec2 PersonTiming::SwipeFor(float angle, bool leftHanded) const {
  // Angles below 180 are swipes down the screen, measured from the left (the right for a
  // left-hander, whose swipes mirror).
  const float a = glm::radians(angle);
  // At 40 degrees and a length of 300, a right-hander's swipe is about (-230, 193) and a
  // left-hander's (230, 193).
  const float x = -std::cos(a) * (leftHanded ? -1.0f : 1.0f);
  return glm::vec2(x, std::sin(a)) * swipeLength;
}

PersonTiming::Delivery PersonTiming::DeliveryFor(float kind, float power) {
  Delivery d;
  d.button = kind < 0.3f ? 0 : kind < 0.6f ? 1 : kind < 0.9f ? 2 : 3;
  // Draws from 0.04 up are stretched over 0.3 to 0.72, so 0.52 gives 0.51; lower draws jump to
  // 0.78.
  d.power = power < kNoBallShare ? 0.78f : 0.3f + (power - kNoBallShare) / (1 - kNoBallShare) * 0.42f;
  return d;
}

PersonTiming::Sight PersonTiming::SightOf(const Controller& delivery) {
  Sight sight;
  // The delivered ball moves one point of its path a physics step.
  if (delivery.ball)
    sight.flight = static_cast<float>(delivery.ball->maxPointsOnPath) * platform::Runtime::kFixedDeltaTime;
  const BattingShotSelection* shots = delivery.battingShotSelection;
  // The defaults left in the Sight stand for a right-hander and a ball on his line, which leads to
  // a straight stroke.
  if (!shots || !shots->brControl) return sight;
  const BatsmanCharacteristics* skills = shots->brControl->batsmanCharacteristics;
  sight.leftHanded = skills && skills->batsmanPlayerData &&
                     skills->batsmanPlayerData->playerBattingData.batsmanType == PF_PlayerBattingData::BatsmanType::LHB;
  if (delivery.ballOnPitchPosition) {
    const float wide = delivery.ballOnPitchPosition->position().x - shots->brControl->object().position().x;
    sight.offSide = sight.leftHanded ? -wide : wide;
  }
  return sight;
}

PersonTiming::Stroke PersonTiming::StrokeFor(const Sight& sight, float reaction, float line, glm::vec2 from,
                                             double now) const {
  Stroke stroke;
  stroke.liftAt = now + ReactionDelay(reaction, sight.flight);
  // With the default tuning the shortest delay is 0.2 s and the swipe takes 0.08 s, so the press
  // falls at least 0.12 s after now.
  stroke.pressAt = stroke.liftAt - swipeSeconds;
  stroke.from = from;
  stroke.to = from + SwipeFor(ShotAngleFor(sight.offSide, line), sight.leftHanded);
  return stroke;
}
