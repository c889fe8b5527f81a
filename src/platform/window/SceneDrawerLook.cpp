// What the scene's objects look like: found by name, tag and collider, as the match scene builds
// them. An object drawn here is not looked into further unless it says so.
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>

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
constexpr Color kBat{165, 120, 70, 255};
constexpr Color kBall{190, 25, 30, 255};
constexpr Color kMarker{250, 220, 40, 160};
constexpr Color kBatting{235, 235, 228, 255};
constexpr Color kFielding{40, 85, 175, 255};
constexpr Color kUmpire{30, 30, 30, 255};
// Pitch and crease sizes in metres.
constexpr float kPitchWidth = 3.05f, kPitchLength = 20.12f;
constexpr float kPoppingCreaseWidth = 3.66f, kBowlingCreaseWidth = 2.64f, kLineWidth = 0.06f;
// The drawn ball is larger than the real one, so that it shows from the boundary.
constexpr float kBallRadius = 0.09f;

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

glm::mat4 Posed(const SceneObject& object) {
  return glm::translate(glm::mat4(1.0f), object.position()) * glm::mat4_cast(object.rotation());
}

// Upright, turned about y only, so a model leaning in its animation still stands.
glm::mat4 Standing(const SceneObject& object) {
  const glm::vec3 forward = object.forward();
  const float yaw = std::atan2(forward.x, forward.z);
  return glm::rotate(glm::translate(glm::mat4(1.0f), object.position()), yaw, glm::vec3(0, 1, 0));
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

}  // namespace

void SceneDrawer::AddPlayer(const SceneObject& player, Side side, std::vector<Item>& out) const {
  std::optional<Color> kit = kitColour_ ? kitColour_(player, side) : std::nullopt;
  const Color colour = kit.value_or(side == Side::Batting ? kBatting : kFielding);
  out.push_back({Shape::Capsule, glm::scale(Standing(player), glm::vec3(0.35f)), colour});
}

void SceneDrawer::Collect(const SceneObject& object, std::vector<Item>& out) const {
  const std::size_t first = out.size();
  const bool descend = CollectShapes(object, out);
  for (std::size_t i = first; i < out.size(); ++i) out[i].layer = object.layer();
  if (!descend) return;
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    const SceneObject* child = object.GetChild(i);
    if (child->activeSelf() && !child->IsDestroyed()) Collect(*child, out);
  }
}

bool SceneDrawer::CollectShapes(const SceneObject& object, std::vector<Item>& out) const {
  const std::string_view name = object.name();
  if (object.tag() == "GroundCollider") {
    const auto* box = object.GetComponent<BoxCollider>();
    const float radius = box ? box->size().x / 2 : 90.0f;
    out.push_back({Shape::Disc, Flat(glm::vec3(0.0f), glm::vec3(radius, 1, radius)), Tinted(object, kGrass)});
    return false;
  }
  if (const auto* wall = object.GetComponent<CylinderWall>()) {
    const float r = wall->radius();
    out.push_back({Shape::Cylinder, Flat(object.position(), glm::vec3(r, 0.25f, r)), Tinted(object, kLine)});
    return false;
  }
  if (name == "Pitch") {
    const glm::vec3 at = object.position() + glm::vec3(0, 0.01f, 0);
    out.push_back({Shape::Cube, Flat(at, glm::vec3(kPitchWidth, 0.02f, kPitchLength)), Tinted(object, kPitch)});
  } else if (StartsWith(name, "PoppingCrease") || StartsWith(name, "BowlingCrease")) {
    const float width = StartsWith(name, "Popping") ? kPoppingCreaseWidth : kBowlingCreaseWidth;
    out.push_back({Shape::Cube, Flat(object.position() + glm::vec3(0, 0.022f, 0), glm::vec3(width, 0.005f, kLineWidth)), kLine});
  } else if (name == "Stump" || StartsWith(name, "Bail") || name == "Bat") {
    if (const auto* box = object.GetComponent<BoxCollider>()) {
      const glm::mat4 model = glm::scale(glm::translate(Posed(object), box->center()), box->size());
      out.push_back({Shape::Cube, model, name == "Bat" ? kBat : kStump});
    }
  } else if (const auto side = PlayerSide(object)) {
    AddPlayer(object, *side, out);
  } else if (name == "Umpire") {
    out.push_back({Shape::Capsule, glm::scale(Standing(object), glm::vec3(0.35f)), kUmpire});
  } else if (name == "BallObject" || name == "BallAfterHit" || name == "ThrownBall" || name == "BallInHand") {
    out.push_back({Shape::Sphere, Flat(object.position(), glm::vec3(kBallRadius)), Tinted(object, kBall)});
  } else if (name == "BallDropMarker") {
    out.push_back({Shape::Disc, Flat(object.position() + glm::vec3(0, 0.03f, 0), glm::vec3(0.6f, 1, 0.6f)), kMarker});
  } else if (name == "BallAfterHitGhost" || name == "BallPath" || name == "Canvas") {
    return false;  // the look-ahead balls are never seen; the widgets are drawn apart
  }
  return true;
}

}  // namespace platform::window
