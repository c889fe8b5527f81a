#pragma once
// Draws the 3D scene through every live camera (lowest depth first, each later one over the
// earlier ones), with simple shapes found from the scene itself: the ground, pitch, creases,
// stumps and bails, the boundary rope, players as shaded capsules in their side's colours, the
// balls and the fielders' landing marker. What is drawn for which object (by name, tag and
// collider) lives in SceneDrawerLook.cpp. Needs a current OpenGL 3.3 core context.
#include <functional>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Color.h"

namespace platform {
class Runtime;
class SceneObject;
}  // namespace platform

namespace platform::window {

class GlMesh;

class SceneDrawer {
 public:
  enum class Side { Batting, Fielding };
  // The colour of a player's kit, or nothing for the side's default.
  using KitColour = std::function<std::optional<Color>(const SceneObject& player, Side side)>;

  SceneDrawer();
  SceneDrawer(const SceneDrawer&) = delete;
  SceneDrawer& operator=(const SceneDrawer&) = delete;
  ~SceneDrawer();

  void SetKitColour(KitColour kitColour) { kitColour_ = std::move(kitColour); }
  void Draw(const Runtime& runtime, glm::ivec2 size) const;
  // Where a world point shows on a screen of the size through the camera drawn last, in pixels
  // from the top-left corner; nothing when no camera sees it in front of its near plane.
  static std::optional<glm::vec2> Project(const Runtime& runtime, glm::vec3 world, glm::ivec2 size);

 private:
  enum class Shape { Cube, Sphere, Capsule, Cylinder, Disc };
  struct Item {
    Shape shape;
    glm::mat4 model;
    Color colour;
    int layer = 0;  // the object's, for the cameras' culling masks
  };

  void Collect(const SceneObject& object, std::vector<Item>& out) const;
  // The object's own shapes; false when its children are not drawn.
  bool CollectShapes(const SceneObject& object, std::vector<Item>& out) const;
  void AddPlayer(const SceneObject& player, Side side, std::vector<Item>& out) const;
  const GlMesh& Mesh(Shape shape) const;

  unsigned program_ = 0;
  int viewProjection_ = -1, model_ = -1, colour_ = -1;
  std::vector<std::unique_ptr<GlMesh>> meshes_;
  KitColour kitColour_;
};

}  // namespace platform::window
