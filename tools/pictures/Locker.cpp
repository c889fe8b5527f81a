// The locker room's pictures, from its catalogue's entries and colours: each kit as a shirt and as
// the preview batsman wearing it, each team's own kit on the batsman, a thumbnail of each stadium,
// an icon of each special shot (the stroke's line from the crease) and the lock of an unbought card.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "pictures/Glyphs.h"
#include "pictures/Pictures.h"

// The build names the catalogue; run by hand it is read from the source folder it runs in.
#ifndef CRICKET_LOCKER_CATALOGUE
#define CRICKET_LOCKER_CATALOGUE "assets/DataFiles/LockerRoom.json"
#endif

namespace pictures {
namespace {

using namespace shape;
using Json = nlohmann::json;

const Rgba kNavy = Rgba::Hex(0x16202A), kWhite = Rgba::Hex(0xFFFFFF), kWillow = Rgba::Hex(0xF5DEB3),
           kSkin = Rgba::Hex(0xC68E5C);

Rgba Colour(const Json& entry, const char* name) {
  const std::string text = entry.value(name, std::string("#FFFFFF"));
  return Rgba::Hex(static_cast<std::uint32_t>(std::stoul(text.substr(1, 6), nullptr, 16)));
}

// A shirt seen from the front: body and sleeves in the shirt's colour, collar and cuffs in the trim.
Canvas Shirt(Rgba shirt, Rgba trim) {
  Canvas c(256, 144);
  const Shape body = Union(Box(vec2(92, 22), vec2(164, 136), 10),
                           Union(Polygon({vec2(96, 22), vec2(56, 40), vec2(44, 80), vec2(76, 88), vec2(96, 56)}),
                                 Polygon({vec2(160, 22), vec2(200, 40), vec2(212, 80), vec2(180, 88), vec2(160, 56)})));
  c.Fill(Grow(body, 3), kNavy);
  c.Gradient(body, shirt.Shade(1.12f), shirt.Shade(0.85f), 20, 136);
  c.Fill(Subtract(Ellipse(vec2(128, 22), vec2(22, 14)), Ellipse(vec2(128, 18), vec2(15, 10))), trim);
  for (const float side : {-1.0f, 1.0f})
    c.Fill(Segment(vec2(128 + side * 78, 72), vec2(128 + side * 58, 80), 5), trim);
  c.Fill(Box(vec2(92, 124), vec2(164, 132)), trim.Alpha(0.9f));
  c.Fill(Box(vec2(120, 60), vec2(136, 104), 4), trim);
  return c;
}

// The preview batsman at his guard in a kit: helmet, gloves, pads and shoes in the trim, shirt and
// trousers in the shirt's colour, his bat grounded.
Canvas Batsman(Rgba shirt, Rgba trim) {
  Canvas c(160, 192);
  const glyph::Person p = glyph::Standing(vec2(80, 98), 176);
  c.Fill(Ellipse(vec2(80, 186), vec2(52, 6)), Rgba::Hex(0x000000, 0.35f));
  const Shape legs = Union(Segment(p.hip, p.leftKnee, p.limb * 1.6f), Union(Segment(p.leftKnee, p.leftFoot, p.limb * 1.5f),
                           Union(Segment(p.hip, p.rightKnee, p.limb * 1.6f), Segment(p.rightKnee, p.rightFoot, p.limb * 1.5f))));
  const Shape pads = Union(Segment(p.leftKnee - vec2(0, 10), p.leftFoot - vec2(0, 6), p.limb * 1.9f),
                           Segment(p.rightKnee - vec2(0, 10), p.rightFoot - vec2(0, 6), p.limb * 1.9f));
  const Shape torso = Box(vec2(p.neck.x - 24, p.neck.y - 4), vec2(p.hip.x + 24, p.hip.y + 6), 10);
  const Shape arms = Union(Union(Segment(p.neck + vec2(-20, 4), p.leftElbow, p.limb * 1.3f), Segment(p.leftElbow, p.leftHand, p.limb * 1.2f)),
                           Union(Segment(p.neck + vec2(20, 4), p.rightElbow, p.limb * 1.3f), Segment(p.rightElbow, p.rightHand, p.limb * 1.2f)));
  c.Fill(Grow(Union(Union(legs, pads), Union(torso, arms)), 3), kNavy);
  c.Fill(legs, shirt.Shade(0.8f));
  c.Fill(pads, trim);
  for (const vec2 foot : {p.leftFoot, p.rightFoot}) c.Fill(Ellipse(foot + vec2(0, 2), vec2(13, 6)), trim.Shade(0.75f));
  c.Gradient(torso, shirt.Shade(1.1f), shirt.Shade(0.88f), p.neck.y, p.hip.y);
  c.Fill(arms, shirt);
  c.Fill(glyph::Bat(p.rightHand + vec2(-6, 0), vec2(p.rightHand.x + 30, 180), 14), kWillow);
  for (const vec2 hand : {p.leftHand, p.rightHand}) c.Fill(Circle(hand, p.limb * 1.6f), trim);
  c.Fill(Circle(p.head, 17), kSkin);
  c.Fill(Intersect(Circle(p.head - vec2(0, 3), 20), Box(vec2(p.head.x - 22, p.head.y - 26), vec2(p.head.x + 22, p.head.y - 1))), trim);
  for (int bar = 0; bar < 3; ++bar)
    c.Fill(Box(vec2(p.head.x - 16, p.head.y + 3 + 5.0f * static_cast<float>(bar)), vec2(p.head.x + 16, p.head.y + 5 + 5.0f * static_cast<float>(bar))),
           Rgba::Hex(0x5D6D7E));
  return c;
}

// A ground from the top of its stands: the sky of the day or night, the stands in the ground's
// colours, the outfield and the pitch; every third ground has a roof over its stands.
Canvas Stadium(int index) {
  Canvas c(256, 144);
  const bool night = index % 2 == 1;
  const Rgba stands[] = {Rgba::Hex(0x2E86DE), Rgba::Hex(0xC0392B), Rgba::Hex(0x27AE60), Rgba::Hex(0x8E44AD),
                         Rgba::Hex(0xF39C12), Rgba::Hex(0x16A085), Rgba::Hex(0xD35400)};
  const Rgba colour = stands[index % 7];
  c.Gradient(Box(vec2(0), c.size()), night ? Rgba::Hex(0x0B1420) : Rgba::Hex(0x5DADE2), night ? Rgba::Hex(0x1B2A3A) : Rgba::Hex(0xD6EAF8), 0, 60);
  if (night)
    for (const float x : {30.0f, 226.0f}) c.Fill(Circle(vec2(x, 16), 6), Rgba::Hex(0xFFF3C4));
  c.Gradient(Ellipse(vec2(128, 112), vec2(134, 70)), colour.Shade(1.1f), colour.Shade(0.6f), 42, 144);
  for (int tier = 1; tier < 4; ++tier) {
    const vec2 radii = vec2(134, 70) - vec2(10, 7) * static_cast<float>(tier);
    c.Fill(Subtract(Ellipse(vec2(128, 112), radii), Ellipse(vec2(128, 112), radii - vec2(1.5f))), kWhite.Alpha(0.25f));
  }
  if (index % 3 == 2) c.Fill(Subtract(Ellipse(vec2(128, 112), vec2(140, 78)), Ellipse(vec2(128, 116), vec2(128, 66))), Rgba::Hex(0xD5DBDB));
  const Shape field = Ellipse(vec2(128, 118), vec2(96, 38));
  c.Gradient(field, Rgba::Hex(0x3C9A40), Rgba::Hex(0x23662A), 80, 156);
  for (int stripe = 0; stripe < 8; stripe += 2)
    c.Fill(Intersect(field, Box(vec2(40 + 22.0f * static_cast<float>(stripe), 0), vec2(62 + 22.0f * static_cast<float>(stripe), 144))), kWhite.Alpha(0.06f));
  c.Fill(Subtract(Ellipse(vec2(128, 118), vec2(90, 34)), Ellipse(vec2(128, 118), vec2(88.5f, 32.5f))), kWhite.Alpha(0.5f));
  c.Fill(Polygon({vec2(124, 102), vec2(132, 102), vec2(135, 134), vec2(121, 134)}), Rgba::Hex(0xC8B27A));
  return c;
}

// The stroke's line from the batsman's crease: where it goes (radians from straight down the
// ground, to the off side positive), how far it bends and whether it is lofted.
struct Stroke {
  float angle;
  float bend;
  bool lofted;
};

Canvas ShotIcon(const Stroke& stroke) {
  Canvas c(256, 144);
  c.Gradient(Box(vec2(0), c.size(), 12), Rgba::Hex(0x2F7D33), Rgba::Hex(0x1E5E22), 0, 144);
  c.Fill(Box(vec2(118, 20), vec2(138, 124)), Rgba::Hex(0xC8B27A));
  const vec2 crease(128, 112);
  const vec2 way(std::sin(stroke.angle), -std::cos(stroke.angle));
  const vec2 side(-way.y, way.x);
  const vec2 end = crease + way * 92.0f, pull = crease + way * 46.0f + side * stroke.bend;
  if (stroke.lofted) c.Fill(glyph::Arrow({crease, pull - vec2(0, 18), end}, 5, 14), Rgba::Hex(0xF2B705, 0.55f));
  c.Fill(Grow(glyph::Arrow({crease, pull, end}, 4, 13), 2), kNavy);
  c.Fill(glyph::Arrow({crease, pull, end}, 4, 13), Rgba::Hex(0xF2B705));
  c.Fill(glyph::Stumps(vec2(128, 128), 22, 12), kWhite);
  c.Fill(Circle(end, 6), Rgba::Hex(0xC0392B));
  return c;
}

Canvas Lock() {
  Canvas c(128, 128);
  c.Fill(Arc(vec2(64, 54), 26, 7, 3.14159f, 6.28318f), Rgba::Hex(0xB8C4CE));
  c.Fill(Segment(vec2(38, 54), vec2(38, 62), 7), Rgba::Hex(0xB8C4CE));
  c.Fill(Segment(vec2(90, 54), vec2(90, 62), 7), Rgba::Hex(0xB8C4CE));
  c.Fill(Box(vec2(26, 60), vec2(102, 116), 10), Rgba::Hex(0xF2B705));
  c.Fill(Union(Circle(vec2(64, 82), 8), Box(vec2(60, 84), vec2(68, 102), 2)), kNavy);
  return c;
}

Json Catalogue() {
  std::ifstream file(CRICKET_LOCKER_CATALOGUE);
  std::stringstream text;
  text << file.rdbuf();
  Json catalogue = Json::parse(text.str(), nullptr, false);
  if (catalogue.is_discarded()) std::fprintf(stderr, "make_pictures: cannot read %s\n", CRICKET_LOCKER_CATALOGUE);
  return catalogue.is_object() ? catalogue : Json::object();
}

}  // namespace

void DrawLocker(const Sink& sink) {
  const Json catalogue = Catalogue();
  for (const Json& kit : catalogue.value("kits", Json::array())) {
    const std::string key = kit.value("key", std::string());
    sink("Locker/Kits/" + key, Shirt(Colour(kit, "shirt"), Colour(kit, "trim")));
    sink("Locker/Batsmen/" + key, Batsman(Colour(kit, "shirt"), Colour(kit, "trim")));
  }
  for (const Json& team : catalogue.value("teamKits", Json::array()))
    sink("Locker/TeamKits/" + team.value("team", std::string()), Batsman(Colour(team, "shirt"), Colour(team, "trim")));
  int index = 0;
  for (const Json& stadium : catalogue.value("stadiums", Json::array()))
    sink("Locker/Stadiums/" + stadium.value("key", std::string()), Stadium(index++));
  // In the order of the shots: helicopter, switch hit, fine-leg loft, uppercut, slap, scoop,
  // sweep, reverse scoop, off scoop, over the head.
  const Stroke strokes[] = {{0.35f, -30, true}, {-1.1f, 10, false}, {2.6f, 0, true},  {2.2f, 20, true},  {0.0f, 0, true},
                            {3.14f, 0, true},   {-1.6f, 0, false},  {1.7f, -15, false}, {2.4f, 10, true}, {3.0f, 18, true}};
  index = 0;
  for (const Json& shot : catalogue.value("shots", Json::array())) {
    const Stroke& stroke = strokes[static_cast<std::size_t>(index++) % std::size(strokes)];
    sink("Locker/Shots/" + shot.value("key", std::string()), ShotIcon(stroke));
  }
  sink("Locker/Lock", Lock());
}

}  // namespace pictures
