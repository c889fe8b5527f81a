/*
 * Rasterises signed-distance shapes into float RGBA pixels and saves them as PNG. A fill samples
 * its shape at the centre of every canvas pixel, turns the distance into coverage and lets Blend
 * lay the colour over what is there, so later calls cover earlier ones. Shapes are closures
 * holding copies of their inputs, so they nest freely and can outlive the values they were built
 * from. Combining shapes only changes the point passed in or the distance returned.
 */
#include "pictures/Canvas.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <glm/geometric.hpp>

namespace pictures {
namespace {

// A centre half a pixel or more inside counts fully, one on the edge counts 0.5, and one half a
// pixel outside counts nothing.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

}  // namespace

Rgba Rgba::Hex(std::uint32_t rgb, float alpha) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

// Factors above 1 mix towards white instead of multiplying, so even black lightens: 1.15 moves
// each channel 15% of the way to 1.
Rgba Rgba::Shade(float factor) const {
  if (factor <= 1.0f) return {r * factor, g * factor, b * factor, a};
  const float towards = factor - 1.0f;
  return {r + (1 - r) * towards, g + (1 - g) * towards, b + (1 - b) * towards, a};
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

void Canvas::Blend(std::size_t index, Rgba colour, float coverage) {
  const float a = colour.a * coverage;
  // Keeps `out` above zero, so laying a clear colour on a clear pixel never reaches the division.
  if (a <= 0) return;
  Rgba& under = pixels_[index];
  const float out = a + under.a * (1 - a);
  // Each colour is weighted by its own alpha, then divided by the total: half-clear white gives
  // 0.5 grey over opaque black, but stays white at alpha 0.5 on an empty pixel.
  const auto mix = [&](float top, float bottom) { return (top * a + bottom * under.a * (1 - a)) / out; };
  under = {mix(colour.r, under.r), mix(colour.g, under.g), mix(colour.b, under.b), out};
}

void Canvas::Fill(const Shape& shape, Rgba colour) {
  Gradient(shape, colour, colour, 0, 1);
}

void Canvas::Gradient(const Shape& shape, Rgba top, Rgba bottom, float y0, float y1) {
  for (int y = 0; y < height_; ++y) {
    // Rows outside y0..y1 hold the end colours, and the floor of 1 stops equal bounds dividing by
    // zero. With 5 and 123, row 64 gives 59.5 / 118, about 0.5.
    const float t = std::clamp((static_cast<float>(y) + 0.5f - y0) / std::max(1.0f, y1 - y0), 0.0f, 1.0f);
    const Rgba colour{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
                      top.a + (bottom.a - top.a) * t};
    for (int x = 0; x < width_; ++x) {
      const float coverage = Coverage(shape(vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)));
      if (coverage > 0) Blend(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x), colour, coverage);
    }
  }
}

void Canvas::Paste(const Canvas& other, vec2 at, const Shape& mask) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      // `at` loses its fraction and may be negative to crop: with at.x = -48, column 0 reads
      // source column 48. The mask is measured on this canvas, not on the source.
      const int sx = x - static_cast<int>(at.x), sy = y - static_cast<int>(at.y);
      if (sx < 0 || sy < 0 || sx >= other.width_ || sy >= other.height_) continue;
      const float coverage = Coverage(mask(vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)));
      Blend(static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x),
            other.pixels_[static_cast<std::size_t>(sy) * static_cast<std::size_t>(other.width_) + static_cast<std::size_t>(sx)],
            coverage);
    }
}

bool Canvas::WritePng(const std::string& path) const {
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  std::vector<unsigned char> bytes;
  bytes.reserve(pixels_.size() * 4);
  const auto byte = [](float v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  for (const Rgba& p : pixels_) {
    const bool clear = p.a <= 0;
    bytes.push_back(clear ? 0 : byte(p.r));
    bytes.push_back(clear ? 0 : byte(p.g));
    bytes.push_back(clear ? 0 : byte(p.b));
    bytes.push_back(byte(p.a));
  }
  return stbi_write_png(path.c_str(), width_, height_, 4, bytes.data(), width_ * 4) != 0;
}

namespace shape {

Shape Circle(vec2 centre, float radius) {
  return [=](vec2 p) { return glm::length(p - centre) - radius; };
}

Shape Ellipse(vec2 centre, vec2 radii) {
  // Close to a distance near the edge, which is all the smoothing needs.
  return [=](vec2 p) {
    // Here the edge lies at k = 1, and the gradient converts back to pixels: with radii (100, 90),
    // a point 110 right of the centre gives 0.1 * 1.1 / 0.011 = 10.
    const vec2 q = (p - centre) / radii;
    const float k = glm::length(q);
    if (k == 0) return -std::min(radii.x, radii.y);
    const float gradient = glm::length(q / radii);
    return (k - 1) * k / gradient;
  };
}

Shape Box(vec2 min, vec2 max, float corner) {
  const vec2 centre = (min + max) / 2.0f, half = (max - min) / 2.0f;
  return [=](vec2 p) {
    // Folds the four corners onto one. With square corners, a point 3 right of and 4 below the
    // bottom-right corner gives q = (3, 4), so 5.
    const vec2 q = glm::abs(p - centre) - half + vec2(corner);
    return glm::length(glm::max(q, vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - corner;
  };
}

Shape Ring(vec2 centre, float radius, float halfWidth) {
  return [=](vec2 p) { return std::abs(glm::length(p - centre) - radius) - halfWidth; };
}

Shape Segment(vec2 a, vec2 b, float halfWidth) {
  return [=](vec2 p) {
    const vec2 ab = b - a;
    // The clamp gives round ends; the small floor makes a zero-length segment a dot.
    const float t = std::clamp(glm::dot(p - a, ab) / std::max(1e-6f, glm::dot(ab, ab)), 0.0f, 1.0f);
    return glm::length(p - a - ab * t) - halfWidth;
  };
}

Shape Polygon(std::vector<vec2> v) {
  return [v = std::move(v)](vec2 p) {
    float d = glm::dot(p - v[0], p - v[0]);
    float sign = 1;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
      const vec2 e = v[j] - v[i], w = p - v[i];
      const vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
      d = std::min(d, glm::dot(b, b));
      // Each edge crossed by a horizontal ray from p flips the sign, so an odd count means inside,
      // whichever way the points wind.
      const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d);
  };
}

Shape Star(vec2 centre, float outer, float inner, int points, float turn) {
  std::vector<vec2> corners;
  for (int i = 0; i < points * 2; ++i) {
    // Starts straight up, as y runs down; 5 points give 10 corners 36 degrees apart.
    const float angle = turn - 1.5707963f + 3.14159265f * static_cast<float>(i) / static_cast<float>(points);
    const float r = i % 2 == 0 ? outer : inner;
    corners.push_back(centre + r * vec2(std::cos(angle), std::sin(angle)));
  }
  return Polygon(std::move(corners));
}

Shape Union(Shape a, Shape b) {
  return [=](vec2 p) { return std::min(a(p), b(p)); };
}

Shape Subtract(Shape a, Shape b) {
  return [=](vec2 p) { return std::max(a(p), -b(p)); };
}

Shape Intersect(Shape a, Shape b) {
  return [=](vec2 p) { return std::max(a(p), b(p)); };
}

Shape Grow(Shape a, float by) {
  return [=](vec2 p) { return a(p) - by; };
}

Shape Rotated(Shape a, vec2 centre, float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  return [=](vec2 p) {
    const vec2 d = p - centre;
    return a(centre + vec2(c * d.x + s * d.y, -s * d.x + c * d.y));
  };
}

Shape Mirrored(Shape a, float axisX) {
  return [=](vec2 p) { return a(vec2(2 * axisX - p.x, p.y)); };
}

Shape Arc(vec2 centre, float radius, float halfWidth, float from, float to) {
  const Shape ring = Ring(centre, radius, halfWidth);
  const vec2 start = centre + radius * vec2(std::cos(from), std::sin(from));
  const vec2 end = centre + radius * vec2(std::cos(to), std::sin(to));
  return [=](vec2 p) {
    // atan2 gives -pi to pi, so angles before `from` gain a full turn: with -2.6 to 1.4, an angle
    // of -3 becomes about 3.28 and falls outside.
    float angle = std::atan2(p.y - centre.y, p.x - centre.x);
    while (angle < from) angle += 6.2831853f;
    if (angle <= to) return ring(p);
    return std::min(glm::length(p - start), glm::length(p - end)) - halfWidth;
  };
}

}  // namespace shape
}  // namespace pictures
