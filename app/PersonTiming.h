#pragma once
// How a person at the controls acts, as plain steps over uniform draws in [0, 1]: how long after
// the release he swipes, which way he swipes for the ball's line, what he bowls, when he runs, and
// when he skips the bowler's walk back.
#include <glm/vec2.hpp>

class Controller;

struct PersonTiming {
  // A person's swipe comes this long after he sees a fast ball leave the hand; a slower ball he
  // waits for by as much longer as it takes to reach him.
  float minReaction = 0.2f;
  float maxReaction = 0.45f;
  float fastFlight = 0.9f;
  // How long the finger is on the glass for a swipe, and how far it travels in pixels.
  float swipeSeconds = 0.08f;
  float swipeLength = 300.0f;
  // Balls a person lofts, of a hundred.
  float loftShare = 0.2f;
  // Walk-backs a person cuts short with the skip button, and how long he looks at it first.
  float skipShare = 0.4f;
  float minSkipPause = 0.2f;
  float maxSkipPause = 3.0f;

  // The delay for a ball that takes `flight` seconds to the stumps.
  float ReactionDelay(float u, float flight) const {
    return minReaction + u * (maxReaction - minReaction) + (flight > fastFlight ? flight - fastFlight : 0.0f);
  }

  // The stroke's direction in the swipe-angle convention (0 square on the off side, 90 straight,
  // 180 square on the leg side) for a ball pitching `offSide` metres wide of the striker towards
  // his off side: he plays through the off or the leg, or straight, with a spread of 20 degrees.
  static float ShotAngleFor(float offSide, float u);
  // The finger's travel on screen (pixels, y down) that makes that angle for the striker's hand.
  glm::vec2 SwipeFor(float angle, bool leftHanded) const;

  struct Delivery {
    int button = 1;  // left, straight, right, slow
    float power = 0.5f;
  };
  // A mix of deliveries: mostly straight and swinging, one in ten slow; powers across the meter,
  // one in twenty-five over the no-ball mark.
  static Delivery DeliveryFor(float kind, float power);

  // He sets off for a run once the struck ball is past the ring of fielders.
  static bool TakesRun(float ballFromCentre, float ring) { return ballFromCentre > ring; }
  // Runs he turns down though the ball is past the ring, and further runs he goes for once the
  // first is made, of a hundred.
  float refuseShare = 0.15f;
  float anotherShare = 0.45f;
  bool RefusesRun(float u) const { return u < refuseShare; }
  bool RunsAnother(float u) const { return u < anotherShare; }

  // What he sees of a delivery as it leaves the hand: its flight to the stumps in seconds, how far
  // it pitches off the striker's line towards his off side, and the striker's hand.
  struct Sight {
    float flight = 0;
    float offSide = 0;
    bool leftHanded = false;
  };
  static Sight SightOf(const Controller& delivery);

  // His swipe at that delivery, released at `now`: the finger goes down at pressAt (seconds of
  // the game's clock), travels from `from` to `to` (pixels, y down) and lifts at liftAt.
  struct Stroke {
    double pressAt = 0, liftAt = 0;
    glm::vec2 from{0.0f}, to{0.0f};
  };
  Stroke StrokeFor(const Sight& sight, float reaction, float line, glm::vec2 from, double now) const;
};
