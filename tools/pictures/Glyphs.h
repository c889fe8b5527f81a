#pragma once
// Pictograms the pictures share: people, balls, bats, arrows, hands; each a Shape in pixels.
#include <vector>

#include "pictures/Canvas.h"

namespace pictures::glyph {

// A stick person of round limbs: the head's centre and the body's joints.
struct Person {
  vec2 head, neck, hip;
  vec2 leftElbow, leftHand, rightElbow, rightHand;
  vec2 leftKnee, leftFoot, rightKnee, rightFoot;
  float limb = 7;  // half the limbs' thickness
};
Shape Figure(const Person& person);
// The figure standing at `centre` (between head and feet), `height` tall, arms down.
Person Standing(vec2 centre, float height);
// The same figure in full stride, leaning to the right.
Person Running(vec2 centre, float height);

// A path through `points` (a smooth curve when it has three: start, pull, end), ending in an
// arrowhead when `head` is above 0.
Shape Arrow(const std::vector<vec2>& points, float halfWidth, float head);
Shape Bat(vec2 handle, vec2 toe, float width);
// A ball with its seam, as a shape for the ball and one for the seam.
Shape Ball(vec2 centre, float radius);
Shape Seam(vec2 centre, float radius);
// A pointing hand, finger tip at `tip`, `size` across.
Shape Hand(vec2 tip, float size);
Shape Stumps(vec2 base, float height, float width);

}  // namespace pictures::glyph
