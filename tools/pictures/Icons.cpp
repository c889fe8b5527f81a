/*
 * Draws the game's icons on transparent canvases and hands each one to the sink under its
 * path-like name. Every picture is built from back to front, since a later fill covers an earlier
 * one: dark outline first, then the body, then details. DrawIcons drives it all, and the strings
 * it passes to the helpers choose what they draw, so both sides must spell them alike.
 */
#include <cmath>
#include <string>

#include "pictures/Glyphs.h"
#include "pictures/Pictures.h"

namespace pictures {
namespace {

using namespace shape;

const Rgba kWhite = Rgba::Hex(0xFFFFFF), kWillow = Rgba::Hex(0xF5DEB3), kGrip = Rgba::Hex(0x2C3E50),
           kRed = Rgba::Hex(0xC0392B), kGold = Rgba::Hex(0xF2B705), kNavy = Rgba::Hex(0x16202A);

void BatMark(Canvas& c, vec2 handle, vec2 toe, float width) {
  // The outline is the same bat grown by 3 px, so it has to go down before the willow.
  c.Fill(Grow(glyph::Bat(handle, toe, width), 3), kNavy);
  c.Fill(glyph::Bat(handle, toe, width), kWillow);
  // The grip is slightly wider than the handle, 0.24 against 0.22 of the width, so no willow shows
  // beside it. It ends at 30% of the length, before the shoulder at 36%.
  c.Fill(Segment(handle, handle + (toe - handle) * 0.3f, width * 0.24f), kGrip);
}

void BallMark(Canvas& c, vec2 centre, float radius) {
  c.Fill(Circle(centre, radius + 3), kNavy);
  c.Fill(glyph::Ball(centre, radius), kRed);
  c.Fill(glyph::Seam(centre, radius), kWhite.Alpha(0.9f));
}

void GlovesMark(Canvas& c) {
  for (float side : {-1.0f, 1.0f}) {
    // The gloves centre on x 44 and 84, so their bodies span 26 to 62 and 66 to 102. The 4 px
    // between them keeps the second outline, drawn later, off the first glove.
    const vec2 at(64 + side * 20, 66);
    const Shape glove = Union(Box(at + vec2(-18, -14), at + vec2(18, 34), 10),
                              Union(Segment(at + vec2(-12, -14), at + vec2(-12, -32), 6),
                                    Segment(at + vec2(12, -14), at + vec2(12, -34), 6)));
    c.Fill(Grow(glove, 3), kNavy);
    c.Fill(glove, Rgba::Hex(0xECF0F1));
    c.Fill(Box(at + vec2(-18, 26), at + vec2(18, 34), 3), Rgba::Hex(0x2E86DE));
  }
}

Canvas Plate() {
  Canvas c(128, 128);
  c.Fill(Circle(vec2(64, 64), 62), Rgba::Hex(0x2C3E50));
  c.Fill(Ring(vec2(64, 64), 60, 2), Rgba::Hex(0x5D7489));
  return c;
}

Canvas Role(const std::string& role, bool plate) {
  Canvas c = plate ? Plate() : Canvas(128, 128);
  // A role that matches none of these names leaves just the background: the plate, or an empty
  // canvas.
  if (role == "Batsman") BatMark(c, vec2(40, 24), vec2(90, 108), 26);
  if (role == "Bowler") BallMark(c, vec2(64, 64), 36);
  if (role == "AllRounder") {
    BatMark(c, vec2(30, 22), vec2(80, 108), 24);
    BallMark(c, vec2(88, 44), 22);
  }
  if (role == "WicketKeeper") GlovesMark(c);
  return c;
}

Canvas Weather(const std::string& time) {
  Canvas c(128, 128);
  const Rgba sun = Rgba::Hex(0xF5B041), moon = Rgba::Hex(0xECF0F1), sky = Rgba::Hex(0x1B2631);
  // Each flag is ruled out by the opposite name alone, so "DaynNight" sets both and gets the sun
  // and the moon together.
  const bool day = time != "Night", night = time != "Day";
  if (time == "DaynNight") c.Fill(Circle(vec2(64, 64), 60), sky);
  if (day) {
    // The sun moves up and left to make room when the moon shares the picture; alone it sits in
    // the middle.
    const vec2 at = night ? vec2(46, 50) : vec2(64, 64);
    for (int i = 0; i < 8; ++i) {
      // The step is an eighth of a turn in radians, which spreads eight rays evenly. Each starts
      // 32 px out with a half thickness of 4, leaving a 4 px gap around the 24 px disc.
      const float a = 0.785398f * static_cast<float>(i);
      c.Fill(Segment(at + 32.0f * vec2(std::cos(a), std::sin(a)), at + 44.0f * vec2(std::cos(a), std::sin(a)), 4), sun);
    }
    c.Fill(Circle(at, 24), sun);
  }
  if (night) {
    const vec2 at = day ? vec2(84, 80) : vec2(64, 64);
    // The crescent is what remains after a smaller disc, shifted up and right, is cut away; its
    // thickest part faces lower left.
    c.Fill(Subtract(Circle(at, 30), Circle(at + vec2(14, -10), 26)), moon);
    if (!day)
      for (vec2 star : {vec2(92, 30), vec2(104, 58), vec2(34, 28)}) c.Fill(Star(star, 7, 3, 5), moon);
  }
  return c;
}

void GoldBall(Canvas& c, vec2 centre, float radius) {
  c.Fill(Circle(centre + vec2(0, 3), radius), Rgba::Hex(0x000000, 0.3f));
  // The gradient's ends follow the ball's own top and bottom, so it is lit alike at any size or
  // place.
  c.Gradient(Circle(centre, radius), Rgba::Hex(0xFFE082), Rgba::Hex(0xC99700), centre.y - radius, centre.y + radius);
  c.Fill(glyph::Seam(centre, radius), Rgba::Hex(0x8D6E00));
  c.Fill(Circle(centre + vec2(-radius * 0.4f, -radius * 0.4f), radius * 0.2f), kWhite.Alpha(0.6f));
}

Canvas Cup(Rgba light, Rgba shade) {
  Canvas c(128, 128);
  const Shape cup = Union(Polygon({vec2(32, 18), vec2(96, 18), vec2(88, 62), vec2(72, 78), vec2(56, 78), vec2(40, 62)}),
                          Union(Ring(vec2(32, 38), 14, 4), Ring(vec2(96, 38), 14, 4)));
  // The stem starts at 76, 2 px above the bowl's bottom, so the two join without a seam.
  const Shape stand = Union(Box(vec2(58, 76), vec2(70, 96)), Box(vec2(40, 96), vec2(88, 112), 4));
  c.Fill(Grow(Union(cup, stand), 2), Rgba::Hex(0x5D6D7E));
  // Bowl and stand are filled as one shape, so a single gradient runs from the rim at 18 to the
  // foot at 112.
  c.Gradient(Union(cup, stand), light, shade, 18, 112);
  c.Fill(Star(vec2(64, 42), 12, 5, 5), kGold);
  return c;
}

Canvas Trophy() { return Cup(Rgba::Hex(0xD5DBDB), Rgba::Hex(0x909A9A)); }

Canvas Diamond() {
  Canvas c(128, 128);
  const Rgba cyan = Rgba::Hex(0x48C9E8);
  const Shape gem = Polygon({vec2(36, 24), vec2(92, 24), vec2(116, 50), vec2(64, 112), vec2(12, 50)});
  c.Fill(Grow(gem, 2), Rgba::Hex(0x1A5276));
  c.Gradient(gem, cyan.Shade(1.4f), cyan.Shade(0.8f), 24, 112);
  // The band narrows by 4 px a side over its 4 px height to stay within the gem's slanting edges.
  c.Fill(Polygon({vec2(12, 50), vec2(116, 50), vec2(112, 54), vec2(16, 54)}), Rgba::Hex(0x1A5276, 0.5f));
  c.Fill(Polygon({vec2(44, 52), vec2(84, 52), vec2(64, 108)}), cyan.Shade(1.2f).Alpha(0.6f));
  c.Fill(Polygon({vec2(40, 28), vec2(60, 28), vec2(48, 46)}), kWhite.Alpha(0.7f));
  return c;
}

Canvas StarIcon(bool on) {
  Canvas c(64, 64);
  c.Fill(Star(vec2(32, 34), 30, 13, 5), kNavy);
  c.Fill(Star(vec2(32, 34), 26, 11, 5), on ? kGold : Rgba::Hex(0x566573));
  return c;
}

// A card level as the stars it has earned out of three.
Canvas Level(int level) {
  Canvas c(192, 64);
  for (int i = 0; i < 3; ++i) {
    // Each star has its own 64 px cell, with the measures StarIcon uses. At level 2 the stars at x
    // 32 and 96 are gold and the one at 160 is grey.
    const vec2 at(32 + 64 * static_cast<float>(i), 34);
    c.Fill(Star(at, 30, 13, 5), kNavy);
    c.Fill(Star(at, 26, 11, 5), i < level ? kGold : Rgba::Hex(0x566573));
  }
  return c;
}

// The match's facts on the line-up: the ground, the pitch, the overs and the difficulty.
Canvas Fact(const std::string& fact) {
  Canvas c = Plate();
  const Rgba grass = Rgba::Hex(0x27AE60), pitch = Rgba::Hex(0xC8A165);
  if (fact == "Stadium") {
    c.Fill(Ellipse(vec2(64, 72), vec2(48, 34)), Rgba::Hex(0xBDC3C7));
    // The grass is smaller than the grey ellipse beneath it, which leaves a rim showing as the
    // stands.
    c.Fill(Ellipse(vec2(64, 76), vec2(38, 24)), grass);
    c.Fill(Box(vec2(60, 66), vec2(68, 86), 2), pitch);
    for (float x : {28.0f, 100.0f}) c.Fill(Box(vec2(x - 3, 22), vec2(x + 3, 56), 2), kWhite);
  } else if (fact == "Pitch") {
    c.Fill(Polygon({vec2(50, 18), vec2(78, 18), vec2(92, 110), vec2(36, 110)}), pitch);
    for (float y : {30.0f, 98.0f}) c.Fill(Box(vec2(40, y - 2), vec2(88, y + 2)), kWhite);
    c.Fill(glyph::Stumps(vec2(64, 104), 22, 22), kWhite);
  } else if (fact == "Overs") {
    for (int i = 0; i < 6; ++i) {
      // Three columns by two rows: ball 4 lands at (64, 80), the middle of the second row. The
      // first four are white and the last two dim.
      const vec2 at(34 + 30 * static_cast<float>(i % 3), 46 + 34 * static_cast<float>(i / 3));
      c.Fill(Circle(at, 11), i < 4 ? kWhite : Rgba::Hex(0x5D7489));
    }
  } else {
    // Any other name, "Difficulty" among them, draws this dial. The arcs cover the upper half turn
    // with gaps of 0.2 radians between colours.
    c.Fill(Arc(vec2(64, 80), 40, 7, 3.1416f, 4.0f), grass);
    c.Fill(Arc(vec2(64, 80), 40, 7, 4.2f, 5.2f), Rgba::Hex(0xF2B705));
    c.Fill(Arc(vec2(64, 80), 40, 7, 5.4f, 6.2832f), kRed);
    // The needle points at about 4.06 radians, into the gap between green and yellow.
    c.Fill(Segment(vec2(64, 80), vec2(44, 54), 4), kWhite);
    c.Fill(Circle(vec2(64, 80), 8), kWhite);
  }
  return c;
}

}  // namespace

void DrawIcons(const Sink& sink) {
  for (const char* fact : {"Stadium", "Pitch", "Overs", "Difficulty"}) sink(std::string("Icons/") + fact, Fact(fact));
  for (const char* role : {"Batsman", "Bowler", "AllRounder", "WicketKeeper"})
    sink(std::string("Icons/Logo") + role, Role(role, true));
  sink("Icons/Bat", Role("Batsman", false));
  sink("Icons/Ball", Role("Bowler", false));
  sink("Icons/AllRounder", Role("AllRounder", false));
  sink("Icons/WicketKeeper", Role("WicketKeeper", false));
  for (const char* time : {"Day", "Night", "DaynNight"}) sink(std::string("Weather/") + time, Weather(time));
  Canvas ball(128, 128);
  GoldBall(ball, vec2(64, 62), 48);
  sink("Currency/GoldBall", ball);
  sink("Currency/Trophy", Trophy());
  sink("Currency/Diamond", Diamond());
  // The leaderboard's first three places: gold, silver and bronze.
  sink("Leaderboard/Trophy1", Cup(Rgba::Hex(0xFFE082), Rgba::Hex(0xC99700)));
  sink("Leaderboard/Trophy2", Trophy());
  sink("Leaderboard/Trophy3", Cup(Rgba::Hex(0xE0A872), Rgba::Hex(0x9C5B2A)));
  Canvas pack(256, 256);
  pack.Fill(Circle(vec2(128, 128), 120), Rgba::Hex(0x16202A, 0.8f));
  // Later balls cover earlier ones, so the lowest, at y 170, comes last and sits in front.
  for (vec2 at : {vec2(84, 150), vec2(172, 150), vec2(128, 96), vec2(128, 170)}) GoldBall(pack, at, 44);
  sink("AdPackages/GoldBalls", pack);
  Canvas trophies(256, 256);
  trophies.Fill(Circle(vec2(128, 128), 120), Rgba::Hex(0x16202A, 0.8f));
  // The circle is centred on the pasted trophy: its corner at (64, 60) plus half of 128 px gives
  // (128, 124). Move both together.
  trophies.Paste(Trophy(), vec2(64, 60), Circle(vec2(128, 124), 70));
  sink("AdPackages/Trophies", trophies);
  Canvas combo(256, 256);
  combo.Fill(Circle(vec2(128, 128), 120), Rgba::Hex(0x16202A, 0.8f));
  combo.Paste(Trophy(), vec2(100, 50), Circle(vec2(164, 114), 64));
  for (vec2 at : {vec2(76, 170), vec2(118, 186)}) GoldBall(combo, at, 36);
  sink("AdPackages/Combo", combo);
  Canvas free(256, 256);
  free.Fill(Circle(vec2(128, 128), 120), Rgba::Hex(0x16202A, 0.8f));
  GoldBall(free, vec2(128, 118), 64);
  // Two points give a straight arrow upward. Its tip ends near y 192, about 10 px under the ball's
  // lower edge at 182.
  free.Fill(glyph::Arrow({vec2(128, 236), vec2(128, 196)}, 8, 18), kWhite);
  sink("AdPackages/FreeBalls", free);
  sink("Stars/On", StarIcon(true));
  sink("Stars/Off", StarIcon(false));
  // Level 0 counts too, so four pictures are made for three stars.
  for (int level = 0; level <= 3; ++level) sink("Stars/Level" + std::to_string(level), Level(level));
}

}  // namespace pictures
