#include <random>

#include <glm/geometric.hpp>

#include "pictures/Pictures.h"

namespace pictures {
namespace {

using namespace shape;

// A floodlight: its tower's head and the glow it throws into the night.
void Floodlight(Canvas& c, vec2 head) {
  for (int ring = 10; ring > 0; --ring)
    c.Fill(Circle(head, 6.0f * static_cast<float>(ring)), Rgba::Hex(0xFFF3C4, 0.035f));
  c.Fill(Box(head - vec2(14, 6), head + vec2(14, 6), 2), Rgba::Hex(0xFFFBEA));
}

// The ground at night seen from high in the stands: floodlights over a lit bowl of crowd, the
// striped outfield inside its rope and the pitch at the middle. It lies to the right, where the
// menu leaves room, and stays dark enough for the menu's words over it.
Canvas Stadium() {
  Canvas c(960, 540);
  const vec2 size = c.size();
  c.Gradient(Box(vec2(0), size), Rgba::Hex(0x08111A), Rgba::Hex(0x1A2C40), 0, 260);
  for (const vec2 head : {vec2(330, 60), vec2(520, 34), vec2(740, 34), vec2(930, 60)}) Floodlight(c, head);
  const vec2 centre(640, 420);
  c.Gradient(Ellipse(centre, vec2(600, 250)), Rgba::Hex(0x1C2A38), Rgba::Hex(0x101A24), 170, 540);
  // A fixed engine and seed: the crowd's lights are the same at every run of the generator.
  std::minstd_rand engine(20270101u);
  const auto next = [&engine] { return static_cast<float>(engine() - 1) / static_cast<float>(engine.max()); };
  const Rgba crowd[] = {Rgba::Hex(0xF2B705), Rgba::Hex(0xFFFFFF), Rgba::Hex(0x2E86DE), Rgba::Hex(0xC0392B)};
  for (int dot = 0; dot < 1400; ++dot) {
    const vec2 at{next() * size.x, 170 + next() * (size.y - 170)};  // braces keep the draws in order
    const vec2 d = (at - centre) / vec2(600, 250), f = (at - centre) / vec2(470, 170);
    if (glm::dot(d, d) > 1 || glm::dot(f, f) < 1.05f) continue;
    c.Fill(Circle(at, 1.4f), crowd[dot % 4].Alpha(0.25f + 0.35f * next()));
  }
  const Shape field = Ellipse(centre, vec2(460, 165));
  c.Gradient(field, Rgba::Hex(0x2F7D33), Rgba::Hex(0x1E5E22), 255, 540);
  for (int stripe = 0; stripe < 24; stripe += 2) {
    const float x = 180 + 40.0f * static_cast<float>(stripe);
    c.Fill(Intersect(field, Box(vec2(x, 0), vec2(x + 40, size.y))), Rgba::Hex(0xFFFFFF, 0.05f));
  }
  c.Fill(Subtract(Ellipse(centre, vec2(448, 158)), Ellipse(centre, vec2(444, 155))), Rgba::Hex(0xFFFFFF, 0.55f));
  c.Fill(Polygon({vec2(628, 360), vec2(652, 360), vec2(662, 480), vec2(618, 480)}), Rgba::Hex(0xC8B27A));
  for (const float y : {372.0f, 466.0f})
    c.Fill(Box(vec2(620, y - 1), vec2(660, y + 1)), Rgba::Hex(0xFFFFFF, 0.8f));
  // The menu's column on the left reads over the darker side.
  for (int strip = 0; strip < 24; ++strip)
    c.Fill(Box(vec2(0), vec2(200 + 12.0f * static_cast<float>(strip), size.y)), Rgba::Hex(0x0F1820, 0.035f));
  return c;
}

}  // namespace

void DrawBackdrops(const Sink& sink) { sink("Backgrounds/Stadium", Stadium()); }

}  // namespace pictures
