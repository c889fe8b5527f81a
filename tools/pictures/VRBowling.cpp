// The VR bowling desk's pictures: the four-way pad per kind of bowler (normal and chosen), the
// over buttons, the power bar with its no-ball band, the bowling card's rows and the side picture.
#include <array>
#include <string>

#include "pictures/Glyphs.h"
#include "pictures/Pictures.h"

namespace pictures {
namespace {

using namespace shape;

const Rgba kGold = Rgba::Hex(0xF2B705), kNavy = Rgba::Hex(0x16202A), kSlate = Rgba::Hex(0x2C3E50),
           kWhite = Rgba::Hex(0xFFFFFF), kPitch = Rgba::Hex(0xC8A165), kRed = Rgba::Hex(0xC0392B);

struct Kind {
  const char* name;
  std::uint32_t accent;  // pace red, medium orange, leg spin green, off spin teal
  bool spin;
};
constexpr std::array<Kind, 4> kKinds{{{"Fast", 0xC0392B, false},
                                      {"MediumFast", 0xE67E22, false},
                                      {"LegSpin", 0x27AE60, true},
                                      {"OffSpin", 0x16A085, true}}};

// One pad button: a rounded face with the ball's path on a pitch strip. Up is full and fast, down
// short and slow, right and left bend that way (swing for pace, turn for spin).
Canvas PadButton(const Kind& kind, const std::string& way, bool chosen) {
  Canvas c(160, 128);
  const Rgba accent = Rgba::Hex(kind.accent);
  const Rgba face = chosen ? kGold : kSlate;
  c.Fill(Box(vec2(4, 7), vec2(156, 126), 18), Rgba::Hex(0x000000, 0.35f));
  c.Gradient(Box(vec2(4, 4), vec2(156, 122), 18), face.Shade(1.12f), face.Shade(0.88f), 4, 122);
  c.Fill(Box(vec2(4, 4), vec2(156, 14), 10), accent);
  c.Fill(Polygon({vec2(66, 22), vec2(94, 22), vec2(110, 114), vec2(50, 114)}), chosen ? kPitch.Shade(0.8f) : kPitch);
  c.Fill(glyph::Stumps(vec2(80, 112), 16, 20), (chosen ? kNavy : kWhite).Alpha(0.9f));
  const Rgba ink = chosen ? kNavy : kWhite;
  const vec2 from(80, 28);
  if (way == "Up") {
    c.Fill(glyph::Arrow({from, vec2(80, 98)}, 4.5f, 14), ink);
  } else if (way == "Down") {
    c.Fill(glyph::Arrow({from, vec2(80, 60)}, 4.5f, 14), ink);
    c.Fill(glyph::Ball(vec2(80, 70), 7), kRed);
  } else {
    const float bend = way == "Right" ? 1.0f : -1.0f;
    // A spinner's ball turns late, off the pitch; a seamer's swings through the air.
    const std::vector<vec2> path = kind.spin ? std::vector<vec2>{from, vec2(80, 70), vec2(80 + bend * 30, 100)}
                                             : std::vector<vec2>{from, vec2(80 + bend * 34, 64), vec2(80, 100)};
    c.Fill(glyph::Arrow(path, 4.5f, 14), ink);
  }
  return c;
}

Canvas OverButton(bool chosen) {
  Canvas c(124, 96);
  c.Fill(Box(vec2(2, 5), vec2(122, 94), 14), Rgba::Hex(0x000000, 0.35f));
  c.Gradient(Box(vec2(2, 2), vec2(122, 90), 14), (chosen ? kGold : kSlate).Shade(1.12f),
             (chosen ? kGold : kSlate).Shade(0.88f), 2, 90);
  c.Fill(Subtract(Box(vec2(2, 2), vec2(122, 90), 14), Box(vec2(5, 5), vec2(119, 87), 11)),
         chosen ? Rgba::Hex(0xFFFFFF, 0.7f) : Rgba::Hex(0x5D7489));
  return c;
}

// The bar's frame, lying across: empty at the left, full at the right, the no-ball band past 0.72 red.
Canvas PowerBar() {
  Canvas c(360, 48);
  c.Fill(Box(vec2(0, 0), vec2(360, 48), 12), kNavy.Alpha(0.9f));
  c.Fill(Subtract(Box(vec2(0, 0), vec2(360, 48), 12), Box(vec2(3, 3), vec2(357, 45), 10)), kSlate.Shade(1.4f));
  // 8 px margins: the fill runs from x 8 (empty) to 352 (full).
  const float limit = 8 + 0.72f * 344;
  c.Fill(Box(vec2(limit, 6), vec2(354, 42), 6), kRed.Alpha(0.35f));
  c.Fill(Box(vec2(limit - 2, 0), vec2(limit + 2, 48)), kRed);
  return c;
}

// Green for a slow ball, gold towards the limit, red past it.
Canvas PowerFill() {
  Canvas c(344, 32);
  const float limit = 0.72f * 344;
  for (int x = 0; x < 344; ++x) {
    const float t = static_cast<float>(x) / limit;
    const Rgba green = Rgba::Hex(0x27AE60);
    const Rgba colour = x >= limit ? kRed : Rgba{green.r + (kGold.r - green.r) * t, green.g + (kGold.g - green.g) * t,
                                                 green.b + (kGold.b - green.b) * t, 1.0f};
    c.Fill(Box(vec2(static_cast<float>(x), 0), vec2(static_cast<float>(x + 1), 32)), colour);
  }
  return c;
}

Canvas Entry(bool highlighted) {
  Canvas c(640, 40);
  c.Fill(Box(vec2(0, 0), vec2(640, 40), 6), highlighted ? kSlate : Rgba::Hex(0xDCE3E8));
  if (highlighted) c.Fill(Box(vec2(0, 0), vec2(8, 40), 3), kGold);
  return c;
}

Canvas Outline() {
  Canvas c(188, 56);
  c.Fill(Subtract(Box(vec2(0, 0), vec2(188, 56), 8), Box(vec2(4, 4), vec2(184, 52), 6)), kGold);
  return c;
}

// The side picture's ground: a pitch strip seen from above, the bowler's stumps and crease at the foot.
Canvas Crease() {
  Canvas c(240, 320);
  c.Fill(Box(vec2(0, 0), vec2(240, 320), 10), Rgba::Hex(0x2E7D32));
  c.Fill(Box(vec2(70, 0), vec2(170, 320)), kPitch);
  c.Fill(Box(vec2(40, 250), vec2(200, 254)), kWhite);
  c.Fill(Box(vec2(40, 40), vec2(200, 44)), kWhite);
  for (const float x : {110.0f, 120.0f, 130.0f}) c.Fill(Circle(vec2(x, 270), 4), kWhite);
  for (const float x : {110.0f, 120.0f, 130.0f}) c.Fill(Circle(vec2(x, 24), 4), kWhite);
  return c;
}

Canvas NonStriker() {
  Canvas c(48, 96);
  c.Fill(glyph::Figure(glyph::Standing(vec2(24, 50), 86)), kWhite);
  return c;
}

Canvas BowlerDot() {
  Canvas c(28, 28);
  c.Fill(Circle(vec2(14, 14), 13), kNavy);
  c.Fill(Circle(vec2(14, 14), 10), kGold);
  return c;
}

}  // namespace

void DrawVRBowling(const Sink& sink) {
  for (const Kind& kind : kKinds)
    for (const char* way : {"Up", "Down", "Right", "Left"})
      for (const bool chosen : {false, true})
        sink(std::string("VRBowling/Pad/") + kind.name + "/" + way + (chosen ? "Selected" : "Normal"),
             PadButton(kind, way, chosen));
  sink("VRBowling/OverNormal", OverButton(false));
  sink("VRBowling/OverSelected", OverButton(true));
  sink("VRBowling/PowerBar", PowerBar());
  sink("VRBowling/PowerFill", PowerFill());
  sink("VRBowling/EntryNormal", Entry(false));
  sink("VRBowling/EntryHighlight", Entry(true));
  sink("VRBowling/Outline", Outline());
  sink("VRBowling/Crease", Crease());
  sink("VRBowling/NonStriker", NonStriker());
  sink("VRBowling/BowlerDot", BowlerDot());
}

}  // namespace pictures
