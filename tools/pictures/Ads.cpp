// The house ads the local ad stand-in shows: a poster (640x360) and an icon (128x128) for each.
#include <cmath>

#include "pictures/Glyphs.h"
#include "pictures/Pictures.h"

namespace pictures {
namespace {

using namespace shape;

const Rgba kWhite = Rgba::Hex(0xFFFFFF), kNavy = Rgba::Hex(0x16202A), kGold = Rgba::Hex(0xF2B705);

// A tiger-striped leaping cat over a jungle sunset.
void Tigerleap(Canvas& c, float s) {
  // Positions are fractions of the canvas and sizes are multiplied by s, so one function serves
  // both the wide poster and the square icon.
  const vec2 size = c.size();
  c.Gradient(Box(vec2(0), size), Rgba::Hex(0xFF8F00), Rgba::Hex(0x6A1B9A), 0, size.y);
  c.Fill(Circle(vec2(size.x * 0.72f, size.y * 0.42f), 70 * s), Rgba::Hex(0xFFD54F, 0.9f));
  const Shape body = Ellipse(vec2(size.x * 0.45f, size.y * 0.5f), vec2(150 * s, 52 * s));
  const Shape head = Circle(vec2(size.x * 0.45f + 150 * s, size.y * 0.42f), 42 * s);
  // Body and head are joined before the tilt, so the outline, the fill and the stripes all follow
  // a single shape.
  const Shape tiger = Rotated(Union(body, head), vec2(size.x * 0.45f, size.y * 0.5f), -0.25f);
  // The enlarged dark copy goes down first; the orange fill then leaves a rim 3 * s wide showing.
  c.Fill(Grow(tiger, 3 * s), kNavy);
  c.Fill(tiger, Rgba::Hex(0xF57C00));
  for (int i = 0; i < 6; ++i) {
    // On the poster the body's centre is at x = 288, so the stripes start at 178 and step by 40 to
    // 378. Each is a bar of the full canvas height, tilted and cut to the cat.
    const float x = size.x * 0.45f - 110 * s + 40 * s * static_cast<float>(i);
    c.Fill(Intersect(tiger, Rotated(Box(vec2(x, 0), vec2(x + 12 * s, size.y)), vec2(x, size.y / 2), 0.3f)), kNavy);
  }
  c.Fill(Box(vec2(0, size.y * 0.82f), size), Rgba::Hex(0x1B5E20));
}

// A storm over a castle wall, lightning striking.
void Stormwarden(Canvas& c, float s) {
  const vec2 size = c.size();
  c.Gradient(Box(vec2(0), size), Rgba::Hex(0x263238), Rgba::Hex(0x37474F), 0, size.y);
  for (int i = 0; i < 4; ++i)
    c.Fill(Ellipse(vec2(size.x * (0.15f + 0.25f * static_cast<float>(i)), size.y * 0.18f), vec2(90 * s, 34 * s)),
           Rgba::Hex(0x546E7A, 0.9f));
  const float x = size.x * 0.55f;
  // The bolt's tip reaches 0.8 of the height, below the wall's top at 0.72, so the wall has to be
  // painted afterwards to hide it.
  c.Fill(Polygon({vec2(x, size.y * 0.2f), vec2(x - 40 * s, size.y * 0.5f), vec2(x - 5 * s, size.y * 0.5f),
                  vec2(x - 30 * s, size.y * 0.8f), vec2(x + 40 * s, size.y * 0.42f), vec2(x + 5 * s, size.y * 0.42f),
                  vec2(x + 30 * s, size.y * 0.2f)}),
         Rgba::Hex(0xFFF176));
  const float wall = size.y * 0.72f;
  c.Fill(Box(vec2(0, wall), size), Rgba::Hex(0x455A64));
  // Battlements 26 * s wide with gaps of 22 * s, in the wall's own colour so that they merge with
  // it.
  for (float bx = 0; bx < size.x; bx += 48 * s) c.Fill(Box(vec2(bx, wall - 22 * s), vec2(bx + 26 * s, wall)), Rgba::Hex(0x455A64));
}

// The game's own locker room: a bat and a ball on the club's colours.
void LockerRoom(Canvas& c, float s) {
  const vec2 size = c.size();
  c.Gradient(Box(vec2(0), size), Rgba::Hex(0x0D47A1), kNavy, 0, size.y);
  c.Fill(Circle(vec2(size.x * 0.5f, size.y * 0.5f), 140 * s), kGold.Alpha(0.25f));
  c.Fill(glyph::Bat(vec2(size.x * 0.35f, size.y * 0.2f), vec2(size.x * 0.58f, size.y * 0.82f), 34 * s),
         Rgba::Hex(0xF5DEB3));
  c.Fill(glyph::Ball(vec2(size.x * 0.66f, size.y * 0.6f), 30 * s), Rgba::Hex(0xC0392B));
  // The seam takes the same centre and radius as the ball; change them together.
  c.Fill(glyph::Seam(vec2(size.x * 0.66f, size.y * 0.6f), 30 * s), kWhite);
}

}  // namespace

void DrawAds(const Sink& sink) {
  using Draw = void (*)(Canvas&, float);
  // The first entry spells out the pair type, which the bare braces after it need in order to be
  // converted.
  for (auto [name, draw] : {std::pair<const char*, Draw>{"Tigerleap", Tigerleap}, {"Stormwarden", Stormwarden},
                            {"LockerRoom", LockerRoom}}) {
    Canvas poster(640, 360);
    draw(poster, 1.0f);
    sink(std::string("Ads/") + name, poster);
    Canvas icon(128, 128);
    // A scale of 0.3 lies between the icon's width ratio, 128/640 = 0.2, and its height ratio,
    // 128/360 = 0.36.
    draw(icon, 0.3f);
    sink(std::string("Ads/") + name + "Icon", icon);
  }
  // The mark that says a panel is an ad.
  Canvas choices(64, 64);
  choices.Fill(Circle(vec2(32, 32), 28), Rgba::Hex(0x2E86DE));
  // A letter "i": the stem runs from y 28 to 50, and the dot ends at 23, leaving a gap of 5.
  choices.Fill(Union(Box(vec2(28, 28), vec2(36, 50), 2), Circle(vec2(32, 18), 5)), kWhite);
  sink("Ads/Choices", choices);
}

}  // namespace pictures
