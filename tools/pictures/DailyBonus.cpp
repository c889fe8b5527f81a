/*
 * Draws the daily bonus pictures and passes each to the sink under a "DailyBonus/" name. The pack
 * and the container are each one drawing reused with different colours, so a change to their
 * geometry reaches every variant, while the tick and the glow are drawn once.
 */
#include <cmath>

#include "pictures/Glyphs.h"
#include "pictures/Pictures.h"

namespace pictures {
namespace {

using namespace shape;

const Rgba kNavy = Rgba::Hex(0x16202A), kWhite = Rgba::Hex(0xFFFFFF);

// Filled by position in DrawDailyBonus, so reordering the fields would silently swap colours.
struct PackColours {
  Rgba box, boxShade, lid, ribbon, ball, ballShade, seam;
};

// A gift box of gold balls, three of them over its open top; grey once taken or still to come.
Canvas Pack(const PackColours& k) {
  Canvas c(208, 208);
  // The middle ball comes last and overlaps the other two. All three go down before the box, whose
  // lid from y = 90 hides their lower parts.
  for (const vec2 at : {vec2(62, 74), vec2(146, 74), vec2(104, 60)}) {
    c.Fill(Circle(at, 34), kNavy);
    c.Gradient(Circle(at, 30), k.ball, k.ballShade, at.y - 30, at.y + 30);
    c.Fill(glyph::Seam(at, 30), k.seam);
    c.Fill(Circle(at + vec2(-11, -11), 6), kWhite.Alpha(0.5f));
  }
  const Shape box = Box(vec2(28, 104), vec2(180, 192), 10), lid = Box(vec2(18, 90), vec2(190, 118), 8);
  // Growing the union gives one outline round box and lid together, with no dark line where they
  // meet.
  c.Fill(Grow(Union(box, lid), 4), kNavy);
  c.Gradient(box, k.box, k.boxShade, 104, 192);
  c.Gradient(lid, k.lid, k.box, 90, 118);
  c.Fill(Box(vec2(90, 90), vec2(118, 192)), k.ribbon);
  c.Fill(Box(vec2(18, 100), vec2(190, 108)), k.ribbon.Shade(0.85f));
  c.Fill(Box(vec2(40, 126), vec2(80, 132), 3), kWhite.Alpha(0.35f));
  return c;
}

// The pill the day's gold balls are written on.
Canvas Container(Rgba fill) {
  Canvas c(224, 80);
  // A corner of 36 is half the height of 72, giving fully round ends.
  const Shape pill = Box(vec2(4, 4), vec2(220, 76), 36);
  c.Fill(Grow(pill, 2), kNavy.Alpha(0.8f));
  c.Gradient(pill, fill.Shade(1.08f), fill.Shade(0.9f), 4, 76);
  return c;
}

Canvas Tick() {
  Canvas c(96, 96);
  c.Fill(Circle(vec2(48, 48), 46), kNavy);
  c.Fill(Circle(vec2(48, 48), 41), Rgba::Hex(0x27AE60));
  c.Fill(Union(Segment(vec2(26, 50), vec2(42, 66), 7), Segment(vec2(42, 66), vec2(72, 32), 7)), kWhite);
  return c;
}

// A gold halo round a tile: brightest at the tile's edge (20 px in), fading outwards and inwards,
// clear over the tile itself.
Canvas Glow() {
  Canvas c(296, 504);
  const vec2 size = c.size();
  for (int step = 0; step < 14; ++step) {
    // Bands 2 pixels wide run from inset 0 to 28. Strength is 0 at the outside, giving alpha 0.15,
    // peaks at inset 20 with 0.95, and is 0.7 at inset 26, giving 0.71.
    const float inset = 2.0f * static_cast<float>(step);
    const float strength = 1.0f - std::abs(inset - 20.0f) / 20.0f;
    // Each band's inner box, corner included, is the next band's outer box, so the bands meet
    // without gaps.
    const Shape band = Subtract(Box(vec2(inset), size - vec2(inset), 28 - inset * 0.5f),
                                Box(vec2(inset + 2), size - vec2(inset + 2), 27 - inset * 0.5f));
    c.Fill(band, Rgba::Hex(0xF9D648, 0.15f + 0.8f * strength));
  }
  return c;
}

}  // namespace

void DrawDailyBonus(const Sink& sink) {
  sink("DailyBonus/GoldPack", Pack({Rgba::Hex(0xF5B335), Rgba::Hex(0xC77C0E), Rgba::Hex(0xFFD166), Rgba::Hex(0xC0392B),
                                    Rgba::Hex(0xFFE082), Rgba::Hex(0xC99700), Rgba::Hex(0x8D6E00)}));
  sink("DailyBonus/GreyPack", Pack({Rgba::Hex(0xA7B1BA), Rgba::Hex(0x76818B), Rgba::Hex(0xC3CBD2), Rgba::Hex(0x5D6D7E),
                                    Rgba::Hex(0xD5DBDF), Rgba::Hex(0x929CA5), Rgba::Hex(0x66727D)}));
  sink("DailyBonus/WhiteContainer", Container(Rgba::Hex(0xF4F6F7)));
  sink("DailyBonus/GreyContainer", Container(Rgba::Hex(0xAAB7C0)));
  sink("DailyBonus/GreenContainer", Container(Rgba::Hex(0x48C774)));
  sink("DailyBonus/Tick", Tick());
  sink("DailyBonus/Glow", Glow());
}

}  // namespace pictures
