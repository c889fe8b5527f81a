/*
 * Draws the match-event banners and the umpire's signals from two tables, whose rows pair a name
 * and colour with a pose function and an optional extra mark. A pose function builds a figure
 * around the origin, Placed shrinks and moves it, and Medallion paints it inside a coloured disc.
 * Banners put that disc over a ribbon, while signals have the disc alone on a square canvas. Each
 * finished canvas goes to the caller's sink under a path made from the row's name.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "pictures/Glyphs.h"
#include "pictures/Pictures.h"

namespace pictures {
namespace {

using namespace shape;

constexpr int kWidth = 640, kHeight = 160;
constexpr vec2 kMedal(112, 80);
// With its white rim the medallion has a radius of 70, and its shadow lies 5 lower, ending at y =
// 155 on a canvas 160 high. A larger radius soon runs off the bottom.
constexpr float kMedalRadius = 66;

// The umpire's pose for a signal, in the medallion's frame (its centre at the origin, 100 px tall).
using Pose = glyph::Person (*)();

glyph::Person Umpire() { return glyph::Standing(vec2(0, 6), 96); }

// Like the other poses, this changes only the joints that differ from the standing figure. Offsets
// are taken from the neck or hip, and negative y is up.
glyph::Person FingerUp() {
  glyph::Person p = Umpire();
  p.rightElbow = p.neck + vec2(16, -16);
  p.rightHand = p.neck + vec2(20, -46);
  return p;
}

glyph::Person BothArmsUp() {
  glyph::Person p = Umpire();
  p.leftElbow = p.neck + vec2(-14, -22);
  p.leftHand = p.neck + vec2(-18, -46);
  p.rightElbow = p.neck + vec2(14, -22);
  p.rightHand = p.neck + vec2(18, -46);
  return p;
}

glyph::Person ArmsOut() {
  glyph::Person p = Umpire();
  p.leftElbow = p.neck + vec2(-22, 0);
  p.leftHand = p.neck + vec2(-44, -2);
  p.rightElbow = p.neck + vec2(22, 0);
  p.rightHand = p.neck + vec2(44, -2);
  return p;
}

glyph::Person OneArmOut() {
  glyph::Person p = Umpire();
  p.rightElbow = p.neck + vec2(22, 0);
  p.rightHand = p.neck + vec2(44, -2);
  return p;
}

glyph::Person Waving() {
  glyph::Person p = Umpire();
  p.rightElbow = p.neck + vec2(14, 10);
  p.rightHand = p.neck + vec2(-20, 12);
  return p;
}

// The hand is placed from the knee, so the knee must be set first.
glyph::Person KneeUp() {
  glyph::Person p = Umpire();
  p.rightKnee = p.hip + vec2(18, 12);
  p.rightFoot = p.hip + vec2(16, 38);
  p.rightElbow = p.neck + vec2(16, 16);
  p.rightHand = p.rightKnee + vec2(0, -6);
  return p;
}

glyph::Person ArmsCrossed() {
  glyph::Person p = Umpire();
  p.leftElbow = p.neck + vec2(-12, 22);
  p.leftHand = p.neck + vec2(14, 32);
  p.rightElbow = p.neck + vec2(12, 22);
  p.rightHand = p.neck + vec2(-14, 32);
  return p;
}

// Starts from the raised arms because the left hand is brought beside the raised right one, where
// Medallion puts the bat's handle.
glyph::Person Batter() {
  glyph::Person p = BothArmsUp();
  p.leftHand = p.rightHand + vec2(-4, 2);
  p.leftElbow = p.neck + vec2(-2, -22);
  return p;
}

// What Medallion adds to the figure. Bat also leaves out the hat.
enum class Mark { None, Wave, Circle, Bat };

// The banner canvas writes the banner's words over the ribbon, so the picture has none.
struct Banner {
  const char* name;
  std::uint32_t colour;
  Pose pose;
  Mark mark;
};

constexpr std::uint32_t kFour = 0x2E86DE, kSix = 0x8E44AD, kOut = 0xC0392B, kNotOut = 0x27AE60, kExtra = 0xE67E22,
                        kFreeHit = 0xD35400, kMilestone = 0xF2B705;

// The size is written out: with fewer rows than 16 the rest would have a null name and a null
// pose, which the drawing code uses unchecked.
constexpr std::array<Banner, 16> kBanners{{
    {"FourRuns", kFour, Waving, Mark::Wave},
    {"SixRuns", kSix, BothArmsUp, Mark::None},
    {"BatsmanOut", kOut, FingerUp, Mark::None},
    {"Catchout", kOut, FingerUp, Mark::None},
    {"Runout", kOut, FingerUp, Mark::None},
    {"BowledOut", kOut, FingerUp, Mark::None},
    {"StumpOut", kOut, FingerUp, Mark::None},
    {"NotOut", kNotOut, ArmsCrossed, Mark::None},
    {"WideBall", kExtra, ArmsOut, Mark::None},
    {"NoBall", kExtra, OneArmOut, Mark::None},
    {"Bye", kExtra, FingerUp, Mark::None},
    {"LegBye", kExtra, KneeUp, Mark::None},
    {"FreeHit", kFreeHit, FingerUp, Mark::Circle},
    {"Thirty", kMilestone, Batter, Mark::Bat},
    {"Fifty", kMilestone, Batter, Mark::Bat},
    {"Hundred", kMilestone, Batter, Mark::Bat},
}};

// Three quarters of the pose's size, a little low, so raised hands stay inside the medallion.
glyph::Person Placed(glyph::Person p, vec2 at) {
  // Every joint in this list is moved from the pose's frame to the canvas; one left out would stay
  // near the canvas corner. For a banner, a joint at (0, 6) lands at (112, 80 + 12 + 4.5), that is
  // (112, 96.5).
  for (vec2* joint : {&p.head, &p.neck, &p.hip, &p.leftElbow, &p.leftHand, &p.rightElbow, &p.rightHand, &p.leftKnee,
                      &p.leftFoot, &p.rightKnee, &p.rightFoot})
    *joint = at + vec2(0, 12) + *joint * 0.75f;
  p.limb *= 0.8f;
  return p;
}

// A band with folded tails at both ends, lit from above.
void Ribbon(Canvas& c, Rgba colour) {
  const Rgba dark = colour.Shade(0.6f), darker = colour.Shade(0.45f);
  // Painted from back to front: tails, the band's shadow 6 lower, then the band. The tails reach y
  // = 146 and so hang 18 below the band. The medallion later covers most of the left one.
  c.Fill(Polygon({vec2(150, 50), vec2(90, 50), vec2(116, 98), vec2(90, 146), vec2(170, 146)}), darker);
  c.Fill(Polygon({vec2(560, 50), vec2(630, 50), vec2(604, 98), vec2(630, 146), vec2(540, 146)}), darker);
  c.Fill(Box(vec2(130, 26), vec2(590, 134), 6), Rgba::Hex(0x000000, 0.3f));
  c.Gradient(Box(vec2(130, 20), vec2(590, 128), 6), colour.Shade(1.18f), colour.Shade(0.85f), 20, 128);
  c.Fill(Box(vec2(130, 20), vec2(590, 26), 3), Rgba::Hex(0xFFFFFF, 0.25f));
  c.Fill(Box(vec2(130, 122), vec2(590, 128), 3), dark.Alpha(0.6f));
}

void Medallion(Canvas& c, const Banner& banner, Rgba colour, vec2 centre = kMedal) {
  c.Fill(Circle(centre + vec2(0, 5), kMedalRadius + 4), Rgba::Hex(0x000000, 0.3f));
  c.Fill(Circle(centre, kMedalRadius + 4), Rgba::Hex(0xFFFFFF));
  c.Gradient(Circle(centre, kMedalRadius - 2), colour.Shade(0.75f), colour.Shade(0.5f), centre.y - kMedalRadius,
             centre.y + kMedalRadius);
  const Rgba ink = Rgba::Hex(0xFFFFFF);
  const glyph::Person umpire = Placed(banner.pose(), centre);
  // Clips the figure to the coloured disc, so that no limb or bat crosses the white rim.
  const Shape inside = Circle(centre, kMedalRadius - 2);
  // The bat comes before the figure so that the hands are painted over it.
  if (banner.mark == Mark::Bat) c.Fill(Intersect(glyph::Bat(umpire.rightHand, umpire.rightHand + vec2(26, -44), 14), inside), Rgba::Hex(0xF5DEB3));
  c.Fill(Intersect(glyph::Figure(umpire), inside), ink);
  if (banner.mark != Mark::Bat) c.Fill(Intersect(Circle(umpire.head + vec2(0, -6), 11), inside), ink);  // the hat
  if (banner.mark == Mark::Wave)
    for (float dy : {-9.0f, 0.0f, 9.0f}) c.Fill(Segment(umpire.rightHand + vec2(-24, dy), umpire.rightHand + vec2(-12, dy), 2.5f), ink.Alpha(0.8f));
  if (banner.mark == Mark::Circle)
    c.Fill(Intersect(glyph::Arrow({umpire.rightHand + vec2(-16, 6), umpire.rightHand + vec2(2, -26), umpire.rightHand + vec2(18, 4)}, 2.5f, 9), inside), ink.Alpha(0.9f));
}

Canvas Draw(const Banner& banner) {
  Canvas c(kWidth, kHeight);
  const Rgba colour = Rgba::Hex(banner.colour);
  Ribbon(c, colour);
  Medallion(c, banner, colour);
  return c;
}

// The umpire's signals on their own, as the banner canvas's signal box shows them beside its words:
// named for the signal ("UmpireSignals/Four" for us_Four).
constexpr std::array<Banner, 12> kSignals{{
    {"Six", kSix, BothArmsUp, Mark::None},
    {"Four", kFour, Waving, Mark::Wave},
    {"Out", kOut, FingerUp, Mark::None},
    {"NotOut", kNotOut, ArmsCrossed, Mark::None},
    {"LegByeScore", kExtra, KneeUp, Mark::None},
    {"ByeScore", kExtra, FingerUp, Mark::None},
    {"NoBall", kExtra, OneArmOut, Mark::None},
    {"WideBall", kExtra, ArmsOut, Mark::None},
    {"FreeHit", kFreeHit, FingerUp, Mark::Circle},
    {"DeadBall", kExtra, ArmsCrossed, Mark::None},
    {"PowerPlay", kMilestone, Waving, Mark::Circle},
    {"UmpireReview", kFour, ArmsOut, Mark::None},
}};

// The centre is 2 above the middle of the square, which leaves room for the shadow underneath.
Canvas DrawSignal(const Banner& signal) {
  Canvas c(160, 160);
  Medallion(c, signal, Rgba::Hex(signal.colour), vec2(80, 78));
  return c;
}

}  // namespace

void DrawBanners(const Sink& sink) {
  for (const Banner& banner : kBanners) sink(std::string("Banners/") + banner.name, Draw(banner));
  // Some names, such as "NotOut" and "FreeHit", are in both tables; the folder prefix keeps their
  // pictures apart.
  for (const Banner& signal : kSignals) sink(std::string("UmpireSignals/") + signal.name, DrawSignal(signal));
}

}  // namespace pictures
