#pragma once
// A picture being drawn: straight-alpha RGBA pixels, y down, painted shape by shape. A shape is a
// signed distance in pixels (negative inside), so every edge is smoothed over one pixel.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace pictures {

using glm::vec2;

struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;
  static Rgba Hex(std::uint32_t rgb, float alpha = 1.0f);
  Rgba Shade(float factor) const;  // below 1 darker, above 1 lighter
  Rgba Alpha(float alpha) const { return {r, g, b, alpha}; }
};

using Shape = std::function<float(vec2)>;

class Canvas {
 public:
  Canvas(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

  void Fill(const Shape& shape, Rgba colour);
  // Blends a vertical gradient from `top` to `bottom` (at the shape's rows `y0`..`y1`).
  void Gradient(const Shape& shape, Rgba top, Rgba bottom, float y0, float y1);
  // `other` laid over this one with its top-left at `at`, shown only inside `mask`.
  void Paste(const Canvas& other, vec2 at, const Shape& mask);
  bool WritePng(const std::string& path) const;

 private:
  void Blend(std::size_t index, Rgba colour, float coverage);

  int width_, height_;
  std::vector<Rgba> pixels_;
};

// Shapes, all in pixels.
namespace shape {
Shape Circle(vec2 centre, float radius);
Shape Ellipse(vec2 centre, vec2 radii);
Shape Box(vec2 min, vec2 max, float corner = 0);
Shape Ring(vec2 centre, float radius, float halfWidth);
Shape Segment(vec2 a, vec2 b, float halfWidth);
Shape Polygon(std::vector<vec2> points);
Shape Star(vec2 centre, float outer, float inner, int points, float turn = 0);
Shape Union(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);
Shape Intersect(Shape a, Shape b);
Shape Grow(Shape a, float by);  // outwards by `by` pixels (an outline when filled under the shape)
// `a` turned by `radians` about `centre`.
Shape Rotated(Shape a, vec2 centre, float radians);
Shape Mirrored(Shape a, float axisX);
// Part of a ring between two angles (radians, 0 to the right, y down so positive turns clockwise).
Shape Arc(vec2 centre, float radius, float halfWidth, float from, float to);
}  // namespace shape

}  // namespace pictures
