// Any text read as the bowling options table and walked the way the delivery walks it: every
// length, batsman-and-bowler combination and swing direction picks a quadrant and places the
// pitch marker, which must land on a finite point.
#include <cmath>

#include "fuzz/FuzzTarget.h"
#include "match/Controller.h"
#include "platform/PropertyList.h"
#include "platform/Random.h"
#include "platform/Runtime.h"

namespace {

using Length = Controller::BallLength;
using Direction = Controller::BallDirection;
using Combo = Controller::BatsmanToBowlerCombination;

constexpr Length kLengths[] = {Length::YorkerLength, Length::FullLength, Length::GoodLength,
                               Length::ShortLength};
constexpr Direction kDirections[] = {Direction::bd_Left, Direction::bd_Straight, Direction::bd_Right,
                                     Direction::bd_Slow};
constexpr Combo kCombos[] = {Combo::RL, Combo::RR, Combo::LL, Combo::LR};

}  // namespace

CRICKET_FUZZ_TARGET(BowlerOptions) {
  auto table = platform::PropertyList::Parse(fuzz::Text(data, size));
  if (!table) return;
  platform::Random::Seed(1);
  platform::Runtime runtime;
  platform::SceneObject& marker = runtime.CreateObject("BallOnPitch");
  Controller controller;
  controller.ballOnPitchPosition = &marker;
  controller.bowlerOptions = std::move(*table);
  for (const Combo combo : kCombos) {
    controller.batsmanToBowlerCombo = combo;
    for (const Length length : kLengths)
      for (const Direction direction : kDirections) {
        controller.IntelligentPitchPosition(direction, length);
        const glm::vec3 at = marker.localPosition();
        fuzz::Expect(std::isfinite(at.x) && std::isfinite(at.z), "the ball pitches at a finite point");
      }
  }
}
