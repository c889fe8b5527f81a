/*
 * Paints each team's flag on a 256 by 160 canvas and cuts a round badge from it. DrawFlags walks
 * the table, runs the entry's painter on a fresh canvas, hands that to the sink, then hands over a
 * badge made from the same pixels. The painters work from back to front in fixed pixel
 * coordinates, so the order of their fills matters and changing the canvas size would mean
 * redrawing them. Shapes that meet the border usually run past it, which keeps their smoothed
 * edges out of sight.
 */
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "pictures/Pictures.h"

namespace pictures {
namespace {

using namespace shape;

constexpr int kWidth = 256, kHeight = 160, kBadge = 160;
// Reaches a pixel past the canvas on each side, so every pixel is fully covered.
const Shape kAll = Box(vec2(-1), vec2(kWidth + 1, kHeight + 1));

void Bands(Canvas& c, std::initializer_list<std::uint32_t> colours, bool vertical) {
  const float n = static_cast<float>(colours.size());
  float i = 0;
  for (std::uint32_t colour : colours) {
    // Splits the side evenly, without rounding to whole pixels: three vertical bands change at x =
    // 85.3 and 170.7.
    const float from = (vertical ? kWidth : kHeight) * i / n, to = (vertical ? kWidth : kHeight) * (i + 1) / n;
    c.Fill(vertical ? Box(vec2(from, -1), vec2(to, kHeight + 1)) : Box(vec2(-1, from), vec2(kWidth + 1, to)),
           Rgba::Hex(colour));
    ++i;
  }
}

// The union flag in the top-left quarter.
void Canton(Canvas& c) {
  const vec2 size(128, 80);
  const Shape area = Box(vec2(-1), size);
  // Cuts each stroke off at the quarter's edge; without it the diagonals' round ends would spill
  // onto the rest of the flag.
  const auto clip = [&](Shape s) { return Intersect(s, area); };
  const Rgba white = Rgba::Hex(0xFFFFFF), red = Rgba::Hex(0xC8102E);
  c.Fill(area, Rgba::Hex(0x012169));
  // Each red stroke lies on a wider white one, so the white shows as a border: 6 pixels either
  // side of the diagonals and 5 either side of the cross. The upright cross comes after the
  // diagonals to cover their middle.
  c.Fill(clip(Union(Segment(vec2(0), size, 9), Segment(vec2(0, size.y), vec2(size.x, 0), 9))), white);
  c.Fill(clip(Union(Segment(vec2(0), size, 3), Segment(vec2(0, size.y), vec2(size.x, 0), 3))), red);
  c.Fill(clip(Union(Box(vec2(-1, 27), vec2(129, 53)), Box(vec2(51, -1), vec2(77, 81)))), white);
  c.Fill(clip(Union(Box(vec2(-1, 32), vec2(129, 48)), Box(vec2(56, -1), vec2(72, 81)))), red);
}

void Australia(Canvas& c) {
  c.Fill(kAll, Rgba::Hex(0x012169));
  Canton(c);
  const Rgba white = Rgba::Hex(0xFFFFFF);
  c.Fill(Star(vec2(64, 120), 24, 11, 7), white);
  for (vec2 at : {vec2(192, 134), vec2(158, 76), vec2(192, 28), vec2(224, 66)}) c.Fill(Star(at, 10, 4.5f, 7), white);
  c.Fill(Star(vec2(204, 96), 6, 2.6f, 5), white);
}

void NewZealand(Canvas& c) {
  c.Fill(kAll, Rgba::Hex(0x012169));
  Canton(c);
  for (auto [at, r] : {std::pair{vec2(192, 130), 13.0f}, {vec2(164, 74), 11.0f}, {vec2(192, 32), 11.0f}, {vec2(220, 64), 10.0f}}) {
    // The same star 3 pixels larger goes underneath as a white border; both keep the 0.42 ratio,
    // so their points line up.
    c.Fill(Star(at, r + 3, (r + 3) * 0.42f, 5), Rgba::Hex(0xFFFFFF));
    c.Fill(Star(at, r, r * 0.42f, 5), Rgba::Hex(0xC8102E));
  }
}

void India(Canvas& c) {
  Bands(c, {0xFF9933, 0xFFFFFF, 0x138808}, false);
  const vec2 centre(128, 80);
  const Rgba navy = Rgba::Hex(0x000080);
  c.Fill(Ring(centre, 21, 2.2f), navy);
  c.Fill(Circle(centre, 4), navy);
  // 24 spokes, 15 degrees apart. They end at radius 20, inside the ring's band of 18.8 to 23.2, so
  // no gap shows.
  for (int i = 0; i < 24; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / 24;
    c.Fill(Segment(centre, centre + 20.0f * vec2(std::cos(a), std::sin(a)), 0.8f), navy);
  }
}

void England(Canvas& c) {
  c.Fill(kAll, Rgba::Hex(0xFFFFFF));
  c.Fill(Union(Box(vec2(112, -1), vec2(144, 161)), Box(vec2(-1, 64), vec2(257, 96))), Rgba::Hex(0xCE1124));
}

void SouthAfrica(Canvas& c) {
  c.Fill(Box(vec2(-1), vec2(257, 80)), Rgba::Hex(0xE03C31));
  c.Fill(Box(vec2(-1, 80), vec2(257, 161)), Rgba::Hex(0x001489));
  // Builds the sideways Y at a given half width. Drawn at 27 and then 17, it leaves 10 pixels of
  // white on each side of the green. The arms start off the canvas, so their round ends never
  // show.
  const auto y = [](float half) {
    return Union(Union(Segment(vec2(-10, -8), vec2(100, 80), half), Segment(vec2(-10, 168), vec2(100, 80), half)),
                 Box(vec2(100, 80 - half), vec2(257, 80 + half)));
  };
  c.Fill(y(27), Rgba::Hex(0xFFFFFF));
  c.Fill(y(17), Rgba::Hex(0x007749));
  c.Fill(Polygon({vec2(-1, 14), vec2(82, 80), vec2(-1, 146)}), Rgba::Hex(0xFFB81C));
  // Smaller than the triangle beneath, which leaves a gold edge along its slanting sides.
  c.Fill(Polygon({vec2(-1, 30), vec2(62, 80), vec2(-1, 130)}), Rgba::Hex(0x000000));
}

void Pakistan(Canvas& c) {
  c.Fill(kAll, Rgba::Hex(0x01411C));
  c.Fill(Box(vec2(-1), vec2(64, 161)), Rgba::Hex(0xFFFFFF));
  const Rgba white = Rgba::Hex(0xFFFFFF);
  // The second circle is smaller and shifted up and right, so what is left is a crescent open on
  // that side, where the star sits.
  c.Fill(Subtract(Circle(vec2(158, 84), 42), Circle(vec2(172, 72), 36)), white);
  c.Fill(Star(vec2(184, 62), 14, 5.6f, 5, 0.5f), white);
}

void WestIndies(Canvas& c) {
  c.Fill(kAll, Rgba::Hex(0x7B0041));
  c.Fill(Circle(vec2(176, 58), 30), Rgba::Hex(0xF2B705));
  // Centred on the bottom edge, so only the upper half is visible.
  c.Fill(Ellipse(vec2(120, 160), vec2(110, 26)), Rgba::Hex(0xE8C872));
  const Rgba green = Rgba::Hex(0x1E8449);
  c.Fill(Union(Segment(vec2(112, 140), vec2(120, 96), 5), Segment(vec2(120, 96), vec2(136, 54), 4)), Rgba::Hex(0x8B5A2B));
  const vec2 crown(136, 54);
  for (float a : {-2.6f, -1.9f, -1.2f, -0.4f, 0.3f, 2.9f}) {
    // Squashes the fan of leaves vertically and lowers every tip by 0.35 * 44, about 15 pixels, so
    // they droop: at angle 2.9 the tip ends about 24 below the crown.
    const vec2 tip = crown + 44.0f * vec2(std::cos(a), std::sin(a) * 0.8f + 0.35f);
    c.Fill(Segment(crown, tip, 6), green);
  }
}

void SriLanka(Canvas& c) {
  c.Fill(kAll, Rgba::Hex(0xFFBE29));
  c.Fill(Box(vec2(10, 10), vec2(42, 150)), Rgba::Hex(0x00534E));
  c.Fill(Box(vec2(46, 10), vec2(78, 150)), Rgba::Hex(0xEB7400));
  // The ground shows through between the panels, 4 pixels between the first two and 8 before this
  // one, and forms the border.
  c.Fill(Box(vec2(86, 10), vec2(246, 150)), Rgba::Hex(0x8D153A));
  const Rgba gold = Rgba::Hex(0xFFBE29);
  // The lion: body, head and mane, legs, tail and the raised sword.
  c.Fill(Ellipse(vec2(172, 92), vec2(40, 20)), gold);
  c.Fill(Circle(vec2(136, 66), 17), gold);
  c.Fill(Ellipse(vec2(146, 82), vec2(16, 22)), gold);
  for (float x : {142.0f, 160.0f, 186.0f, 204.0f}) c.Fill(Segment(vec2(x, 100), vec2(x - 4, 132), 4.5f), gold);
  c.Fill(Union(Segment(vec2(210, 88), vec2(226, 62), 3), Circle(vec2(226, 58), 6)), gold);
  c.Fill(Union(Segment(vec2(124, 76), vec2(112, 40), 3), Segment(vec2(114, 32), vec2(108, 16), 2.5f)), gold);
  // Each leaf turns about its own centre, so it tilts without moving.
  for (vec2 at : {vec2(100, 24), vec2(232, 24), vec2(100, 136), vec2(232, 136)})
    c.Fill(Rotated(Ellipse(at, vec2(7, 4)), at, 0.8f), gold);
}

void Bangladesh(Canvas& c) {
  c.Fill(kAll, Rgba::Hex(0x006A4E));
  c.Fill(Circle(vec2(115, 80), 53), Rgba::Hex(0xF42A41));
}

void Afghanistan(Canvas& c) {
  Bands(c, {0x000000, 0xD32011, 0x007A36}, true);
  const Rgba white = Rgba::Hex(0xFFFFFF);
  const vec2 centre(128, 80);
  c.Fill(Arc(centre, 34, 2.5f, -4.4f, 1.25f), white);
  c.Fill(Union(Box(vec2(114, 76), vec2(142, 100)), Circle(vec2(128, 76), 10)), white);
  // The same red as the middle band, so it looks like an opening in the white shape.
  c.Fill(Box(vec2(124, 86), vec2(132, 100)), Rgba::Hex(0xD32011));
  c.Fill(Box(vec2(106, 104), vec2(150, 108)), white);
}

void Zimbabwe(Canvas& c) {
  Bands(c, {0x319208, 0xFFD200, 0xDE2010, 0x000000, 0xDE2010, 0xFFD200, 0x319208}, false);
  c.Fill(Polygon({vec2(-1, -4), vec2(116, 80), vec2(-1, 164)}), Rgba::Hex(0x000000));
  // Drawn inside the black triangle, leaving a black edge along its slanting sides.
  c.Fill(Polygon({vec2(-1, 4), vec2(106, 80), vec2(-1, 156)}), Rgba::Hex(0xFFFFFF));
  c.Fill(Star(vec2(36, 80), 22, 9, 5), Rgba::Hex(0xDE2010));
  c.Fill(Union(Ellipse(vec2(38, 80), vec2(6, 10)), Box(vec2(33, 86), vec2(43, 92))), Rgba::Hex(0xFFD200));
}

void Canada(Canvas& c) {
  c.Fill(kAll, Rgba::Hex(0xFFFFFF));
  const Rgba red = Rgba::Hex(0xD80621);
  c.Fill(Union(Box(vec2(-1), vec2(64, 161)), Box(vec2(192, -1), vec2(257, 161))), red);
  // The right half of the outline from the tip down, in units of 54 pixels around (128, 84).
  const std::vector<vec2> half{{0, -1}, {0.14f, -0.74f}, {0.28f, -0.8f}, {0.22f, -0.36f}, {0.44f, -0.58f},
                               {0.5f, -0.46f}, {0.74f, -0.52f}, {0.66f, -0.3f}, {0.78f, -0.24f}, {0.44f, 0.06f},
                               {0.5f, 0.18f}, {0.05f, 0.12f}, {0.05f, 0.52f}};
  std::vector<vec2> leaf;
  for (vec2 p : half) leaf.push_back(vec2(128, 84) + 54.0f * p);
  // Walks back up with x negated to close the left side. The tip has x = 0 and is skipped, since
  // mirroring would repeat it; 13 points become 25.
  for (auto it = half.rbegin(); it != half.rend(); ++it)
    if (it->x != 0) leaf.push_back(vec2(128, 84) + 54.0f * vec2(-it->x, it->y));
  c.Fill(Polygon(std::move(leaf)), red);
}

void Ireland(Canvas& c) { Bands(c, {0x169B62, 0xFFFFFF, 0xFF883E}, true); }

void Netherlands(Canvas& c) { Bands(c, {0xAE1C28, 0xFFFFFF, 0x21468B}, false); }

void Scotland(Canvas& c) {
  c.Fill(kAll, Rgba::Hex(0x005EB8));
  // Starting at (-8, -5) keeps the slope of 160 / 256, so the strokes run exactly through the
  // corners while their ends stay outside.
  c.Fill(Union(Segment(vec2(-8, -5), vec2(264, 165), 17), Segment(vec2(-8, 165), vec2(264, -5), 17)), Rgba::Hex(0xFFFFFF));
}

struct Flag {
  const char* team;
  void (*draw)(Canvas&);
  float focus;  // where the round badge's square is cut from the flag
};

// The focus is the flag column at the badge's left edge, so a motif is centred by its x minus 80:
// Bangladesh's disc at 115 gives 35. Values from 0 to 96 keep the square within the flag.
constexpr std::array<Flag, 15> kFlags{{
    {"Australia", Australia, 0},     {"India", India, 48},           {"England", England, 48},
    {"New Zealand", NewZealand, 30},  {"South Africa", SouthAfrica, 0}, {"Pakistan", Pakistan, 40},
    {"West Indies", WestIndies, 56}, {"Sri Lanka", SriLanka, 36},    {"Bangladesh", Bangladesh, 35},
    {"Afghanistan", Afghanistan, 48}, {"Zimbabwe", Zimbabwe, 0},     {"Canada", Canada, 48},
    {"Ireland", Ireland, 48},        {"Netherlands", Netherlands, 48}, {"Scotland", Scotland, 48},
}};

// The flag in a round badge with a light rim and a soft shadow.
Canvas Badge(const Canvas& flag, float focus) {
  Canvas badge(kBadge, kBadge);
  const vec2 centre(kBadge / 2.0f, kBadge / 2.0f);
  badge.Fill(Circle(centre + vec2(0, 3), 77), Rgba::Hex(0x000000, 0.35f));
  badge.Fill(Circle(centre, 77), Rgba::Hex(0xF4F6F7));
  // The negative offset slides the flag left by `focus`. The mask's radius of 71 leaves 6 pixels
  // of the light disc as the rim, and the thin ring after it darkens the join.
  badge.Paste(flag, vec2(-focus, 0), Circle(centre, 71));
  badge.Fill(Ring(centre, 71, 1), Rgba::Hex(0x16202A, 0.5f));
  return badge;
}

}  // namespace

void DrawFlags(const Sink& sink) {
  for (const Flag& flag : kFlags) {
    Canvas picture(kWidth, kHeight);
    flag.draw(picture);
    // The team name goes into both picture names as it stands, spaces included, as in "Flags/West
    // Indies".
    sink(std::string("RectangularFlags/") + flag.team, picture);
    sink(std::string("Flags/") + flag.team, Badge(picture, flag.focus));
  }
}

}  // namespace pictures
