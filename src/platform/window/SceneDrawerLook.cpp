// What the scene's objects look like: found by name, tag and collider, as the match scene builds
// them. An object drawn here is not looked into further unless it says so.
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>

#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CylinderWall.h"
#include "platform/render/Renderer.h"
#include "platform/window/SceneDrawer.h"

namespace platform::window {
namespace {

constexpr Color kGrass{70, 140, 60, 255};
constexpr Color kPitch{205, 185, 135, 255};
constexpr Color kLine{245, 245, 245, 255};
constexpr Color kStump{240, 228, 195, 255};
constexpr Color kMarker{250, 220, 40, 160};
constexpr Color kPitchSpot{255, 255, 255, 170};
// Pitch and crease sizes in metres.
constexpr float kPitchWidth = 3.05f, kPitchLength = 20.12f;
constexpr float kPoppingCreaseWidth = 3.66f, kBowlingCreaseWidth = 2.64f, kLineWidth = 0.06f;
// Heights over the ground of what lies flat on it, so that each shows over the one below.
constexpr float kShadowHeight = 0.03f, kSpotHeight = 0.035f;
// Below this a ball rolls, and leaves no trail.
constexpr float kTrailLowest = 0.2f;

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

glm::mat4 Posed(const SceneObject& object) {
  return glm::translate(glm::mat4(1.0f), object.position()) * glm::mat4_cast(object.rotation());
}

glm::mat4 Flat(glm::vec3 at, glm::vec3 size) { return glm::scale(glm::translate(glm::mat4(1.0f), at), size); }

// A renderer's own colour wins over the look's, so game code can tint what it draws.
Color Tinted(const SceneObject& object, Color fallback) {
  const Renderer* renderer = object.GetComponent<Renderer>();
  if (!renderer || !renderer->enabled() || renderer->materials().empty()) return fallback;
  const Material& material = renderer->materials().front();
  return material.HasColor(Material::kColor) ? material.color() : fallback;
}

std::optional<SceneDrawer::Side> PlayerSide(const SceneObject& object) {
  const std::string_view name = object.name();
  if (name == "Striker" || name == "NonStriker") return SceneDrawer::Side::Batting;
  if (name == "WicketKeeper" || StartsWith(name, "Fielder_")) return SceneDrawer::Side::Fielding;
  if (StartsWith(name, "Bowler_") && object.parent() && object.parent()->name() == "BowlerBase")
    return SceneDrawer::Side::Fielding;
  return std::nullopt;
}

bool IsBall(std::string_view name) {
  return name == "BallObject" || name == "BallAfterHit" || name == "ThrownBall";
}

}  // namespace

void SceneDrawer::Collect(const SceneObject& object, std::vector<Item>& out) {
  const std::size_t first = out.size();
  const bool descend = CollectShapes(object, out);
  for (std::size_t i = first; i < out.size(); ++i) out[i].layer = object.layer();
  if (!descend) return;
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    const SceneObject* child = object.GetChild(i);
    if (child->activeSelf() && !child->IsDestroyed()) Collect(*child, out);
  }
}

// A ball, never smaller than a few pixels, with a soft shadow under it and, in flight, its trail;
// the shadow and the trail grow with the ball far off.
void SceneDrawer::AddBall(const SceneObject& ball, std::vector<Item>& out) {
  const float radius = kBallRadius;
  const glm::vec3 at = ball.position();
  const Color colour = Tinted(ball, kBallColour);
  out.push_back({Shape::Sphere, Flat(at, glm::vec3(radius)), colour, 0, radius});
  const std::vector<BallTrail::Mark> trail = trail_.Record(&ball, ball.runtime().time(), at);
  // The shadow spreads and fades as the ball rises.
  const float height = std::max(at.y, 0.0f);
  const float spread = 1.0f + height * 0.15f;
  for (const float ring : {1.0f, 1.6f, 2.4f}) {
    const float r = 0.07f * ring * spread;
    const auto alpha = static_cast<std::uint8_t>(std::max(20.0f, 70.0f - height * 4.0f) / ring);
    out.push_back({Shape::Disc, Flat(glm::vec3(at.x, kShadowHeight, at.z), glm::vec3(r, 1, r)), Color{0, 0, 0, alpha}, 0,
                   radius});
  }
  // The trail: two fading, shrinking beads for each frame of the last quarter second in the air.
  for (std::size_t i = 0; i + 1 < trail.size(); ++i) {
    const BallTrail::Mark& mark = trail[i];
    if (mark.at.y < kTrailLowest && trail[i + 1].at.y < kTrailLowest) continue;
    const Color faded{colour.r, colour.g, colour.b, static_cast<std::uint8_t>(150.0f * mark.fade)};
    const float r = radius * (0.4f + 0.5f * mark.fade);
    for (const glm::vec3 bead : {mark.at, (mark.at + trail[i + 1].at) / 2.0f})
      out.push_back({Shape::Sphere, Flat(bead, glm::vec3(r)), faded, 0, radius});
  }
}

bool SceneDrawer::CollectShapes(const SceneObject& object, std::vector<Item>& out) {
  const std::string_view name = object.name();
  if (object.tag() == "GroundCollider") {
    const auto* box = object.GetComponent<BoxCollider>();
    const float radius = box ? box->size().x / 2 : 90.0f;
    out.push_back({Shape::Disc, Flat(glm::vec3(0.0f), glm::vec3(radius, 1, radius)), Tinted(object, kGrass), 0, 0,
                   Pattern::Stripes, kUnderGrass});
    return false;
  }
  if (const auto* wall = object.GetComponent<CylinderWall>()) {
    AddGround(wall->radius(), Tinted(object, kLine), out);
    return false;
  }
  if (name == "Pitch") {
    const glm::vec3 at = object.position() + glm::vec3(0, 0.01f, 0);
    out.push_back({Shape::Cube, Flat(at, glm::vec3(kPitchWidth, 0.02f, kPitchLength)), Tinted(object, kPitch), 0, 0,
                   Pattern::None, kUnderPitch});
  } else if (StartsWith(name, "PoppingCrease") || StartsWith(name, "BowlingCrease")) {
    const float width = StartsWith(name, "Popping") ? kPoppingCreaseWidth : kBowlingCreaseWidth;
    out.push_back({Shape::Cube, Flat(object.position() + glm::vec3(0, 0.022f, 0), glm::vec3(width, 0.005f, kLineWidth)), kLine});
  } else if (name == "Stump" || StartsWith(name, "Bail")) {
    if (const auto* box = object.GetComponent<BoxCollider>()) {
      const glm::mat4 model = glm::scale(glm::translate(Posed(object), box->center()), box->size());
      out.push_back({Shape::Cube, model, kStump});
    }
  } else if (const auto side = PlayerSide(object)) {
    AddPlayer(object, *side, out);
    return false;
  } else if (name == "Umpire") {
    AddUmpire(object, out);
  } else if (IsBall(name)) {
    AddBall(object, out);
  } else if (name == "BallDropMarker") {
    out.push_back({Shape::Disc, Flat(object.position() + glm::vec3(0, 0.03f, 0), glm::vec3(0.6f, 1, 0.6f)), kMarker});
  } else if (name == "BallOnPitchPosition") {
    // The pitch spot, at the size the game gives it.
    const float r = 0.22f * std::max(object.localScale().x, 0.3f);
    const glm::vec3 at(object.position().x, kSpotHeight, object.position().z);
    out.push_back({Shape::Disc, Flat(at, glm::vec3(r, 1, r)), kPitchSpot});
  } else if (name == "PitchPointMarker") {
    // The dragged aim of the VR bowling desk: seen from the bowler's end, so larger and bright.
    const float r = 0.45f * std::max(object.localScale().x, 0.3f);
    const glm::vec3 at(object.position().x, kSpotHeight, object.position().z);
    out.push_back({Shape::Disc, Flat(at, glm::vec3(r, 1, r)), kMarker});
  } else if (name == "BallAfterHitGhost" || name == "BallPath" || name == "Canvas") {
    return false;  // the look-ahead balls are never seen; the widgets are drawn apart
  }
  return true;
}

}  // namespace platform::window
