/*
 * Builds cricket pictograms from a few basic shapes, joined by Union and, for the seam, trimmed by
 * Intersect. Nothing is painted here: callers pick the colours and the order of layers. A person
 * takes two steps, first the joints from Standing or Running, then the limbs that Figure lays
 * between them. Coordinates are pixels with y growing downward.
 */
#include "pictures/Glyphs.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace pictures::glyph {

using namespace shape;

Shape Figure(const Person& p) {
  const float r = p.limb;
  Shape body = Union(Circle(p.head, r * 2.1f), Segment(p.neck, p.hip, r * 1.35f));
  for (auto [elbow, hand] : {std::pair{p.leftElbow, p.leftHand}, {p.rightElbow, p.rightHand}})
    body = Union(body, Union(Segment(p.neck, elbow, r), Segment(elbow, hand, r * 0.9f)));
  for (auto [knee, foot] : {std::pair{p.leftKnee, p.leftFoot}, {p.rightKnee, p.rightFoot}})
    body = Union(body, Union(Segment(p.hip, knee, r * 1.1f), Segment(knee, foot, r)));
  return body;
}

Person Standing(vec2 centre, float height) {
  // With the centre at y 98 and a height of 176, top is 10 and the feet land near 181.
  const float h = height, top = centre.y - h / 2;
  const float x = centre.x;
  Person p;
  p.limb = h * 0.045f;
  p.head = vec2(x, top + h * 0.1f);
  p.neck = vec2(x, top + h * 0.24f);
  p.hip = vec2(x, top + h * 0.56f);
  p.leftElbow = vec2(x - h * 0.14f, top + h * 0.4f);
  p.leftHand = vec2(x - h * 0.17f, top + h * 0.56f);
  p.rightElbow = vec2(x + h * 0.14f, top + h * 0.4f);
  p.rightHand = vec2(x + h * 0.17f, top + h * 0.56f);
  p.leftKnee = vec2(x - h * 0.08f, top + h * 0.77f);
  p.leftFoot = vec2(x - h * 0.1f, top + h * 0.97f);
  p.rightKnee = vec2(x + h * 0.08f, top + h * 0.77f);
  p.rightFoot = vec2(x + h * 0.1f, top + h * 0.97f);
  return p;
}

Person Running(vec2 centre, float height) {
  Person p = Standing(centre, height);
  // The offsets are written for a figure 84 px tall; at height 100, k is about 1.19 and the head
  // moves 9.5 px right. The neck must move before the arms are set from it, while the hip stays
  // where Standing put it.
  const float k = height / 84;
  p.head += k * vec2(8, 2);
  p.neck += k * vec2(6, 2);
  p.leftElbow = p.neck + k * vec2(-16, 10);
  p.leftHand = p.neck + k * vec2(-24, -4);
  p.rightElbow = p.neck + k * vec2(14, 14);
  p.rightHand = p.neck + k * vec2(24, 24);
  p.leftKnee = p.hip + k * vec2(-14, 12);
  p.leftFoot = p.hip + k * vec2(-28, 28);
  p.rightKnee = p.hip + k * vec2(14, 10);
  p.rightFoot = p.hip + k * vec2(10, 34);
  return p;
}

Shape Arrow(const std::vector<vec2>& points, float halfWidth, float head) {
  std::vector<vec2> path = points;
  // Three points make a quadratic curve, sampled at 17 places. Halfway the weights are 0.25, 0.5
  // and 0.25, so it bends toward the middle point without reaching it. Other counts are joined by
  // straight lines, and at least two points are needed.
  if (points.size() == 3) {
    path.clear();
    for (int i = 0; i <= 16; ++i) {
      const float t = static_cast<float>(i) / 16, u = 1 - t;
      path.push_back(u * u * points[0] + 2 * u * t * points[1] + t * t * points[2]);
    }
  }
  const vec2 end = path.back();
  // The last two points must differ, or there is no direction to normalize.
  const vec2 along = glm::normalize(end - path[path.size() - 2]);
  const vec2 across(-along.y, along.x);
  // The shaft stops where the head begins, so the tip stays sharp.
  if (head > 0) {
    while (path.size() > 2 && glm::length(path[path.size() - 2] - end) < head * 0.8f) path.erase(path.end() - 2);
    // With head 18 the shaft ends 14.4 px before the end point, while the tip reaches 3.6 px past
    // it.
    path.back() = end - along * head * 0.8f;
  }
  Shape shaft = Segment(path[0], path[1], halfWidth);
  for (std::size_t i = 2; i < path.size(); ++i) shaft = Union(shaft, Segment(path[i - 1], path[i], halfWidth));
  if (head <= 0) return shaft;
  const Shape tip = Polygon({end + along * head * 0.2f, end - along * head + across * head * 0.75f,
                             end - along * head - across * head * 0.75f});
  return Union(shaft, tip);
}

Shape Bat(vec2 handle, vec2 toe, float width) {
  const vec2 along = toe - handle;
  // The handle takes 36% of the length and the blade's axis starts at 44%; the blade's round end
  // reaches back over the gap.
  const vec2 shoulder = handle + along * 0.36f;
  return Union(Segment(handle, shoulder, width * 0.22f), Segment(shoulder + along * 0.08f, toe, width * 0.5f));
}

Shape Ball(vec2 centre, float radius) { return Circle(centre, radius); }

Shape Seam(vec2 centre, float radius) {
  const vec2 a = centre + radius * vec2(-0.45f, -0.9f), b = centre + radius * vec2(0.45f, 0.9f);
  const float width = std::max(1.0f, radius * 0.07f);
  Shape seam = Union(Segment(a, b, width), Segment(a + radius * vec2(0.2f, 0), b + radius * vec2(0.2f, 0), width));
  // The seam's ends lie just outside the ball, about 1.006 radii from its centre, so they are cut
  // back to 0.96.
  return Intersect(seam, Circle(centre, radius * 0.96f));
}

Shape Hand(vec2 tip, float size) {
  const float s = size;
  const Shape finger = Segment(tip + vec2(0, s * 0.08f), tip + vec2(0, s * 0.5f), s * 0.09f);
  const Shape palm = Box(tip + vec2(-s * 0.14f, s * 0.42f), tip + vec2(s * 0.32f, s * 0.86f), s * 0.1f);
  const Shape thumb = Segment(tip + vec2(-s * 0.1f, s * 0.56f), tip + vec2(-s * 0.28f, s * 0.42f), s * 0.075f);
  return Union(Union(finger, palm), thumb);
}

Shape Stumps(vec2 base, float height, float width) {
  // The outer stumps are inset by their own half thickness, which keeps their outer edges exactly
  // `width` apart.
  const float gap = width / 2 - width * 0.06f;
  Shape stumps = Segment(base + vec2(-gap, 0), base + vec2(-gap, -height), width * 0.06f);
  stumps = Union(stumps, Segment(base, base + vec2(0, -height), width * 0.06f));
  stumps = Union(stumps, Segment(base + vec2(gap, 0), base + vec2(gap, -height), width * 0.06f));
  return Union(stumps, Box(base + vec2(-width / 2, -height - width * 0.1f), base + vec2(width / 2, -height - width * 0.02f), width * 0.03f));
}

}  // namespace pictures::glyph
