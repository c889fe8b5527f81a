/*
 * Draws the pictures for the playing controls and the tutorials, and hands each finished canvas to
 * the sink under a folder-like name. DrawControls loops over the names and on/off states; the
 * helpers either build a whole canvas or paint a mark onto one they are given. The marks use fixed
 * coordinates meant for a 128 by 128 canvas, so they don't follow a different face size. Within
 * each picture the order of fills is the stacking order: shadow, then face, then rim, then mark.
 */
#include <array>
#include <cmath>
#include <string>

#include "pictures/Glyphs.h"
#include "pictures/Pictures.h"

namespace pictures {
namespace {

using namespace shape;

const Rgba kGold = Rgba::Hex(0xF2B705), kNavy = Rgba::Hex(0x16202A), kSlate = Rgba::Hex(0x2C3E50),
           kWhite = Rgba::Hex(0xFFFFFF), kPitch = Rgba::Hex(0xC8A165);

// A round control: a gold face when on, a slate one when off, a soft shadow under it.
Canvas RoundFace(bool on, float size = 128) {
  Canvas c(static_cast<int>(size), static_cast<int>(size));
  const vec2 centre(size / 2, size / 2);
  // At size 128 the face has radius 59, and the shadow, 1 wider and 3 lower, reaches down to 127,
  // just inside the canvas. The rim below spans radii 56 to 59, so its outer edge is the face's
  // edge.
  const float r = size / 2 - 5;
  c.Fill(Circle(centre + vec2(0, 3), r + 1), Rgba::Hex(0x000000, 0.35f));
  c.Gradient(Circle(centre, r), (on ? kGold : kSlate).Shade(1.15f), (on ? kGold : kSlate).Shade(0.85f), 5, size - 5);
  c.Fill(Ring(centre, r - 1.5f, 1.5f), on ? Rgba::Hex(0xFFFFFF, 0.55f) : Rgba::Hex(0x5D7489));
  return c;
}

// Dark ink for the gold face; while off, white that lets a little of the background through.
Rgba Ink(bool on) { return on ? kNavy : kWhite.Alpha(0.85f); }

void Loft(Canvas& c, bool on) {
  c.Fill(glyph::Arrow({vec2(30, 96), vec2(58, 8), vec2(98, 60)}, 5, 16), Ink(on));
  // Alpha replaces the ink's own alpha rather than scaling it, so the bar is at 0.6 in both
  // states.
  c.Fill(Box(vec2(22, 98), vec2(106, 104), 3), Ink(on).Alpha(0.6f));
}

void Advance(Canvas& c, bool on) {
  // Two chevrons, the upper one solid and the lower one fainter. Each is a single Union, so the
  // translucent strokes aren't blended twice where they meet at (64, y).
  for (float y : {34.0f, 64.0f})
    c.Fill(Union(Segment(vec2(36, y + 22), vec2(64, y), 7), Segment(vec2(64, y), vec2(92, y + 22), 7)), Ink(on).Alpha(y < 40 ? 1.0f : 0.6f));
}

void Defence(Canvas& c, bool on) {
  const Shape shield = Polygon({vec2(64, 22), vec2(100, 34), vec2(96, 72), vec2(64, 106), vec2(32, 72), vec2(28, 34)});
  c.Fill(shield, Ink(on));
  // Covers only the part of the shield right of x = 64, which shades one half and leaves the other
  // in plain ink.
  c.Fill(Polygon({vec2(64, 34), vec2(88, 42), vec2(85, 70), vec2(64, 93)}), on ? kGold.Shade(0.9f) : kSlate.Alpha(0.6f));
}

// The ball's path down a pitch strip seen from the bowler's end: from the arm's side of the
// stumps to the striker, bending the way the delivery goes.
Canvas Delivery(const std::string& delivery, bool leftArm, Rgba accent, bool on) {
  Canvas c(192, 128);
  const Rgba face = on ? kSlate : Rgba::Hex(0x1C2833);
  c.Fill(Box(vec2(4, 7), vec2(188, 126), 18), Rgba::Hex(0x000000, 0.35f));
  c.Gradient(Box(vec2(4, 4), vec2(188, 122), 18), face.Shade(1.12f), face.Shade(0.9f), 4, 122);
  c.Fill(Box(vec2(4, 4), vec2(188, 14), 10), on ? accent : accent.Shade(0.5f));
  const Rgba strip = on ? kPitch : kPitch.Shade(0.45f);
  // 32 pixels wide at the top and 64 at the bottom, so the strip seems to recede upwards.
  c.Fill(Polygon({vec2(80, 24), vec2(112, 24), vec2(128, 114), vec2(64, 114)}), strip);
  const Rgba ink = on ? kWhite : kWhite.Alpha(0.35f);
  c.Fill(glyph::Stumps(vec2(96, 112), 18, 22), ink.Alpha(on ? 0.9f : 0.35f));
  // Mirrors the start of the path about x = 96: it begins at 86 for a left arm and at 106 for a
  // right arm. The small ball below uses the same sign, at 56 or 136.
  const float side = leftArm ? -1.0f : 1.0f;
  const vec2 from(96 + side * 10, 26), to(96, 90);
  // Moves only the path's middle point, to x = 26 for "Left" and 166 for "Right". Any other name
  // except "Slow" keeps it at 96, which is how "Straight" is drawn.
  float bend = 0;
  if (delivery == "Left") bend = -70;
  if (delivery == "Right") bend = 70;
  if (delivery == "Slow") {
    // Four dashes start at 0, 0.25, 0.5 and 0.75 of the way and each covers 0.14 of it, about 9
    // pixels. The last ends at 0.89, and the arrow starts at 0.84, so there is no gap before the
    // head.
    for (int i = 0; i < 4; ++i) {
      const float t = static_cast<float>(i) / 4;
      c.Fill(Segment(from + (to - from) * t, from + (to - from) * (t + 0.14f), 4), on ? accent.Shade(1.3f) : ink);
    }
    c.Fill(glyph::Arrow({from + (to - from) * 0.84f, to}, 4, 13), on ? accent.Shade(1.3f) : ink);
  } else {
    c.Fill(glyph::Arrow({from, vec2(96 + bend, 60), to}, 4.5f, 14), on ? accent.Shade(1.3f) : ink);
  }
  // The bowling arm's side, a small ball where it lets go.
  c.Fill(glyph::Ball(vec2(96 + side * 40, 30), 9), on ? Rgba::Hex(0xC0392B) : Rgba::Hex(0x7F8C8D, 0.5f));
  return c;
}

struct BowlerType {
  const char* name;
  bool leftArm;
  std::uint32_t accent;  // pace red, medium orange, off spin teal, leg spin green
};

// The names become part of the picture names passed to the sink, so changing one renames its
// pictures. Each left and right arm pair shares an accent.
constexpr std::array<BowlerType, 8> kBowlerTypes{{{"RAF", false, 0xC0392B}, {"LAF", true, 0xC0392B},
                                                   {"RAMF", false, 0xE67E22}, {"LAMF", true, 0xE67E22},
                                                   {"RAOS", false, 0x16A085}, {"LAOS", true, 0x16A085},
                                                   {"RALS", false, 0x27AE60}, {"LALS", true, 0x27AE60}}};

void Runner(Canvas& c, const std::string& state) {
  const vec2 centre(64, 66);
  // Every state but "Idle" uses the running pose; "Reaching" then adjusts it.
  glyph::Person p = state == "Idle" ? glyph::Standing(centre, 84) : glyph::Running(centre, 84);
  if (state == "Reaching") {
    // The hand moves first because the bat is placed from it, and the bat is painted before the
    // figure so that the figure lies over it.
    p.rightHand = p.neck + vec2(36, 10);
    c.Fill(glyph::Bat(p.rightHand, p.rightHand + vec2(14, 30), 12), Rgba::Hex(0xF5DEB3));
  }
  c.Fill(glyph::Figure(p), kWhite);
}

Canvas Switch(bool on) {
  Canvas c(160, 80);
  c.Fill(Box(vec2(6, 12), vec2(154, 74), 31), Rgba::Hex(0x000000, 0.3f));
  // The corner of 31 is half the track's height of 62, which makes the ends round. The knob sits
  // at the same mid-height, 39, and stops 6 pixels short of either end.
  c.Fill(Box(vec2(6, 8), vec2(154, 70), 31), on ? Rgba::Hex(0x27AE60) : Rgba::Hex(0x7F8C8D));
  // A small knob at the end, leaving the middle to the switch's label.
  const vec2 knob(on ? 128 : 32, 39);
  c.Fill(Circle(knob + vec2(0, 2), 21), Rgba::Hex(0x000000, 0.25f));
  c.Fill(Circle(knob, 20), kWhite);
  return c;
}

void Spin(Canvas& c, bool on) {
  c.Fill(glyph::Ball(vec2(64, 64), 24), Rgba::Hex(0xC0392B));
  c.Fill(glyph::Seam(vec2(64, 64), 24), kWhite);
  // The arc ends at angle 1.4, near (70, 101), and the arrow below sets off from there to the
  // left, carrying on the clockwise turn.
  c.Fill(Arc(vec2(64, 64), 38, 4, -2.6f, 1.4f), Ink(on));
  c.Fill(glyph::Arrow({vec2(72, 101), vec2(60, 102.5f)}, 4, 12), Ink(on));
}

void Fast(Canvas& c, bool on) {
  c.Fill(glyph::Ball(vec2(80, 64), 24), Rgba::Hex(0xC0392B));
  c.Fill(glyph::Seam(vec2(80, 64), 24), kWhite);
  // The middle streak is 6 pixels longer; the comparison with 64 is exact because the value comes
  // straight from the list.
  for (float y : {48.0f, 64.0f, 80.0f}) c.Fill(Segment(vec2(20, y), vec2(y == 64 ? 46 : 40, y), 4), Ink(on));
}

// The tutorials' pictures: the gesture each overlay asks for, with a pointing hand.
Canvas TutorialPicture(const std::string& menu) {
  Canvas c(256, 256);
  c.Fill(Circle(vec2(128, 128), 124), Rgba::Hex(0x16202A, 0.85f));
  c.Fill(Ring(vec2(128, 128), 122, 2), Rgba::Hex(0x2C3E50));
  const Rgba ink = kWhite, hand = Rgba::Hex(0xFAD7A0), accent = kGold;
  // Where the hand points. Each branch sets its own spot, so a new picture should do so too.
  vec2 tip(150, 150);
  if (menu == "tm_Bowling_PlaceBall") {
    c.Fill(Polygon({vec2(104, 40), vec2(152, 40), vec2(176, 220), vec2(80, 220)}), kPitch);
    c.Fill(Ring(vec2(130, 150), 14, 3), Rgba::Hex(0xC0392B));
    c.Fill(glyph::Arrow({vec2(128, 80), vec2(130, 128)}, 4, 14), accent);
    tip = vec2(132, 154);
  } else if (menu == "tm_Bowling_SelectSwing") {
    c.Fill(glyph::Arrow({vec2(128, 200), vec2(70, 130), vec2(86, 60)}, 5, 16), ink);
    c.Fill(glyph::Arrow({vec2(128, 200), vec2(128, 60)}, 5, 16), accent);
    c.Fill(glyph::Arrow({vec2(128, 200), vec2(186, 130), vec2(170, 60)}, 5, 16), ink);
    tip = vec2(128, 96);
  } else if (menu == "tm_Bowling_SelectSpeed") {
    c.Fill(Box(vec2(104, 40), vec2(136, 216), 8), kSlate.Shade(1.4f));
    c.Gradient(Box(vec2(108, 100), vec2(132, 212), 6), Rgba::Hex(0xC0392B), Rgba::Hex(0x27AE60), 100, 212);
    tip = vec2(150, 120);
  } else if (menu == "tm_Batting_SetBatsmanPos") {
    c.Fill(glyph::Figure(glyph::Standing(vec2(128, 118), 120)), ink);
    c.Fill(glyph::Arrow({vec2(100, 196), vec2(40, 196)}, 5, 16), accent);
    c.Fill(glyph::Arrow({vec2(156, 196), vec2(216, 196)}, 5, 16), accent);
    tip = vec2(160, 170);
  } else if (menu == "tm_Batting_SelectInput") {
    for (float x : {72.0f, 128.0f, 184.0f}) c.Fill(Circle(vec2(x, 100), 22), x == 128 ? accent : kSlate.Shade(1.4f));
    tip = vec2(128, 108);
  } else if (menu == "tm_Batting_DoSwipe") {
    c.Fill(glyph::Arrow({vec2(70, 190), vec2(120, 90), vec2(200, 70)}, 6, 18), accent);
    tip = vec2(92, 160);
  } else if (menu == "tm_Batting_TimingVal") {
    c.Fill(Box(vec2(32, 112), vec2(96, 140), 6), Rgba::Hex(0xE67E22));
    c.Fill(Box(vec2(96, 112), vec2(160, 140)), Rgba::Hex(0x27AE60));
    c.Fill(Box(vec2(160, 112), vec2(224, 140), 6), Rgba::Hex(0xE67E22));
    c.Fill(Polygon({vec2(128, 108), vec2(116, 88), vec2(140, 88)}), ink);
    tip = vec2(128, 150);
  } else {
    // Reached by "tm_Bowling_SetFielding" and by any name not matched above.
    c.Fill(Ellipse(vec2(128, 128), vec2(100, 90)), Rgba::Hex(0x2E7D32));
    c.Fill(Box(vec2(122, 104), vec2(134, 152), 2), kPitch);
    for (vec2 at : {vec2(70, 90), vec2(186, 96), vec2(80, 176), vec2(176, 170), vec2(128, 60)}) c.Fill(Circle(at, 8), ink);
    c.Fill(glyph::Arrow({vec2(186, 96), vec2(206, 140)}, 3, 10), accent);
    tip = vec2(206, 146);
  }
  // The hand goes on last, over the picture, with a copy grown by 3 pixels under it as a navy
  // outline.
  c.Fill(Grow(glyph::Hand(tip, 70), 3), kNavy);
  c.Fill(glyph::Hand(tip, 70), hand);
  return c;
}

constexpr std::array<const char*, 8> kTutorials{"tm_Bowling_PlaceBall",     "tm_Bowling_SelectSwing",
                                                "tm_Bowling_SelectSpeed",   "tm_Batting_SetBatsmanPos",
                                                "tm_Batting_SelectInput",   "tm_Batting_DoSwipe",
                                                "tm_Batting_TimingVal",     "tm_Bowling_SetFielding"};

}  // namespace

void DrawControls(const Sink& sink) {
  // A shot toggle: its mark alone while off (on whatever face the screen gives it), a gold face
  // with the mark while on.
  for (auto [name, draw] : {std::pair{"Loft", &Loft}, {"Advance", &Advance}, {"Defence", &Defence}})
    for (bool on : {true, false}) {
      Canvas c = on ? RoundFace(true) : Canvas(128, 128);
      draw(c, on);
      // Here the on state carries the suffix and off is the bare name; the bowling buttons below
      // do the reverse, with "_Off" added and on left bare.
      sink(std::string("HudIcons/") + name + (on ? "_On" : ""), c);
    }
  // 4 deliveries, 8 bowler types and 2 states make 64 pictures, named like
  // "BowlingButtons/Left_RAF_Off".
  for (const char* delivery : {"Left", "Straight", "Right", "Slow"})
    for (const BowlerType& type : kBowlerTypes)
      for (bool on : {true, false})
        sink(std::string("BowlingButtons/") + delivery + "_" + type.name + (on ? "" : "_Off"),
             Delivery(delivery, type.leftArm, Rgba::Hex(type.accent), on));
  for (auto [state, colour] : {std::pair{"Idle", 0x7F8C8Du}, {"Running", 0x27AE60u}, {"Reaching", 0xE67E22u}}) {
    Canvas c(128, 128);
    c.Fill(Circle(vec2(64, 67), 60), Rgba::Hex(0x000000, 0.35f));
    c.Fill(Circle(vec2(64, 64), 60), Rgba::Hex(colour));
    c.Fill(Ring(vec2(64, 64), 58, 2), Rgba::Hex(0xFFFFFF, 0.6f));
    Runner(c, state);
    sink(std::string("RunnerHandles/") + state, c);
  }
  for (bool on : {true, false}) {
    Canvas spin = RoundFace(on), fast = RoundFace(on);
    Spin(spin, on);
    Fast(fast, on);
    sink(std::string("SpinFast/Spin") + (on ? "On" : "Off"), spin);
    sink(std::string("SpinFast/Fast") + (on ? "On" : "Off"), fast);
    sink(std::string("Tutorial/Toggle") + (on ? "On" : "Off"), Switch(on));
  }
  for (const char* menu : kTutorials) sink(std::string("Tutorial/") + menu, TutorialPicture(menu));
}

}  // namespace pictures
