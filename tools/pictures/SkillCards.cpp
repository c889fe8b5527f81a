#include <string>

#include "pictures/Glyphs.h"
#include "pictures/Pictures.h"

namespace pictures {
namespace {

using namespace shape;

const vec2 kCard(160, 224);
const Rgba kWhite = Rgba::Hex(0xFFFFFF), kGold = Rgba::Hex(0xF2B705), kNavy = Rgba::Hex(0x16202A),
           kRed = Rgba::Hex(0xC0392B), kWillow = Rgba::Hex(0xF5DEB3);

// A card's frame: a rounded face in its colour, darker at the foot, a gold rim for a bought card.
Canvas Face(Rgba colour, Rgba rim) {
  Canvas c(static_cast<int>(kCard.x), static_cast<int>(kCard.y));
  const Shape face = Box(vec2(4), kCard - vec2(4), 14);
  c.Fill(Grow(face, 3), rim);
  c.Gradient(face, colour.Shade(1.2f), colour.Shade(0.55f), 4, kCard.y - 4);
  c.Fill(Box(vec2(18, 164), vec2(142, 166)), kWhite.Alpha(0.35f));
  return c;
}

void Emblem(Canvas& c, int card) {
  const vec2 mid(80, 92);
  switch (card % 6) {
    case 0:  // a bat upright: batting
      c.Fill(Grow(glyph::Bat(mid + vec2(-22, -52), mid + vec2(22, 52), 24), 3), kNavy);
      c.Fill(glyph::Bat(mid + vec2(-22, -52), mid + vec2(22, 52), 24), kWillow);
      break;
    case 1:  // a ball with its seam: bowling
      c.Fill(Circle(mid, 42), kNavy);
      c.Fill(glyph::Ball(mid, 38), kRed);
      c.Fill(glyph::Seam(mid, 38), kWhite.Alpha(0.9f));
      break;
    case 2:  // a star: all-round form
      c.Fill(Grow(Star(mid, 50, 22, 5), 3), kNavy);
      c.Fill(Star(mid, 50, 22, 5), kGold);
      break;
    case 3:  // stumps: the keeper and the yorker
      c.Fill(Grow(glyph::Stumps(mid + vec2(0, 50), 100, 60), 3), kNavy);
      c.Fill(glyph::Stumps(mid + vec2(0, 50), 100, 60), kWhite);
      break;
    case 4:  // an arrow climbing: power
      c.Fill(Grow(glyph::Arrow({mid + vec2(-44, 40), mid + vec2(0, 0), mid + vec2(40, -44)}, 9, 22), 3), kNavy);
      c.Fill(glyph::Arrow({mid + vec2(-44, 40), mid + vec2(0, 0), mid + vec2(40, -44)}, 9, 22), kGold);
      break;
    default:  // a hand: the field
      c.Fill(Grow(glyph::Hand(mid + vec2(0, -48), 96), 3), kNavy);
      c.Fill(glyph::Hand(mid + vec2(0, -48), 96), kWillow);
      break;
  }
  // Pips under the emblem tell cards of one emblem apart.
  const int pips = card / 6 + 1;
  for (int pip = 0; pip < pips; ++pip)
    c.Fill(Circle(vec2(80 + 16.0f * (static_cast<float>(pip) - static_cast<float>(pips - 1) / 2), 190), 5), kWhite);
}

Canvas Unlocked(int card) {
  static const std::uint32_t colours[] = {0x2E86DE, 0xC0392B, 0x8E44AD, 0x16A085, 0xD35400, 0x2C3E50,
                                          0x1ABC9C, 0x7F8C8D, 0x27AE60, 0x9B59B6, 0xB9770E};
  Canvas c = Face(Rgba::Hex(colours[card]), kGold);
  Emblem(c, card);
  return c;
}

// A card face down: grey, with a padlock.
Canvas Locked() {
  Canvas c = Face(Rgba::Hex(0x5D6D7E), Rgba::Hex(0x2C3E50));
  const vec2 mid(80, 100);
  c.Fill(Arc(mid + vec2(0, -18), 24, 6, 3.14159f, 6.28318f), Rgba::Hex(0xD5DBDF));
  c.Fill(Segment(mid + vec2(-24, -18), mid + vec2(-24, 0), 6), Rgba::Hex(0xD5DBDF));
  c.Fill(Segment(mid + vec2(24, -18), mid + vec2(24, 0), 6), Rgba::Hex(0xD5DBDF));
  c.Fill(Box(mid + vec2(-36, -2), mid + vec2(36, 50), 8), Rgba::Hex(0xD5DBDF));
  c.Fill(Circle(mid + vec2(0, 20), 7), kNavy);
  c.Fill(Segment(mid + vec2(0, 20), mid + vec2(0, 36), 3), kNavy);
  return c;
}

}  // namespace

void DrawSkillCards(const Sink& sink) {
  sink("SkillCards/Locked", Locked());
  for (int card = 0; card < 11; ++card) sink("SkillCards/Skill" + std::to_string(card + 1), Unlocked(card));
}

}  // namespace pictures
