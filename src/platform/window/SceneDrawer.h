#pragma once
// Draws the 3D scene through every live camera (lowest depth first, each later one over the
// earlier ones), with simple shapes found from the scene itself: the ground with its square,
// pitch, creases, stumps and bails, the boundary rope, boards, sight screens and stands; players as
// articulated figures in their kit, posed from their animation; the balls (never smaller than a
// few pixels, with a shadow and a trail in flight) and the markers. What is drawn for which object
// (by name, tag and collider) lives in SceneDrawerLook.cpp, the figures in SceneDrawerFigures.cpp,
// the ground's dressing in SceneDrawerGround.cpp. It only reads the scene. Needs a current
// OpenGL 3.3 core context.
#include <functional>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Color.h"
#include "platform/window/BallTrail.h"
#include "platform/window/BatSwing.h"
#include "platform/window/FigurePose.h"
#include "platform/window/GlProgram.h"

namespace platform {
class Camera;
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
  // The recorded samples of the stroke a batsman's animation plays now, or nothing.
  using StrokeSamples = std::function<std::optional<BatSwing::Samples>(const SceneObject& batsman)>;

  // The smallest a ball is drawn across, in pixels, however far it is.
  static constexpr float kBallMinPixels = 6.0f;

  SceneDrawer();
  SceneDrawer(const SceneDrawer&) = delete;
  SceneDrawer& operator=(const SceneDrawer&) = delete;
  ~SceneDrawer();

  void SetKitColour(KitColour kitColour) { kitColour_ = std::move(kitColour); }
  void SetStrokeSamples(StrokeSamples samples) { strokeSamples_ = std::move(samples); }
  // Keeps each ball's recent path for its trail, so it is not const.
  void Draw(const Runtime& runtime, glm::ivec2 size);
  // Where a world point shows on a screen of the size through the camera drawn last, in pixels
  // from the top-left corner; nothing when no camera sees it in front of its near plane.
  static std::optional<glm::vec2> Project(const Runtime& runtime, glm::vec3 world, glm::ivec2 size);
  // The radius a ball of the radius is drawn with, `distance` from a camera of the vertical field
  // of view (degrees) on a screen `height` pixels high: at least kBallMinPixels across.
  static float BallRadius(float radius, float distance, float fieldOfView, float height);

 private:
  // A cricket ball's radius and colour; far off it is drawn larger (BallRadius).
  static constexpr float kBallRadius = 0.036f;
  static constexpr Color kBallColour{190, 25, 30, 255};

  enum class Shape { Cube, Sphere, Limb, Cylinder, Disc };
  // The ground's layers, top down: the pitch, the square, the grass.
  static constexpr int kUnderPitch = 1, kUnderSquare = 2, kUnderGrass = 3;
  // Drawn over an item's colour by the shader: the crowd on the stands' cubes, the stripes on the
  // ground's disc.
  enum class Pattern { None, Crowd, Stripes };
  struct Item {
    Shape shape;
    glm::mat4 model;
    Color colour;
    int layer = 0;      // the object's, for the cameras' culling masks
    float ball = 0;     // the radius of the ball it shows or goes with: grown as that ball is far off
    Pattern pattern = Pattern::None;
    int under = 0;      // how many of the ground's layers lie over it: drawn after them
  };

  void Collect(const SceneObject& object, std::vector<Item>& out);
  // The object's own shapes; false when its children are not drawn.
  bool CollectShapes(const SceneObject& object, std::vector<Item>& out);
  void AddBall(const SceneObject& ball, std::vector<Item>& out);
  void AddPlayer(const SceneObject& player, Side side, std::vector<Item>& out) const;
  static void AddUmpire(const SceneObject& umpire, std::vector<Item>& out);
  static void AddFigure(const glm::mat4& frame, const FigurePose::State& state, Color kit, bool holdsBall,
                        std::vector<Item>& out);
  static void AddGround(float boundaryRadius, Color rope, std::vector<Item>& out);
  void DrawPass(const Camera& camera, glm::ivec2 size, const std::vector<Item>& items) const;
  const GlMesh& Mesh(Shape shape) const;

  // A shader pair of the scene, with its camera's uniform.
  struct Program {
    explicit Program(const char* defines);
    void Use(const glm::mat4& viewProjectionMatrix) const;
    GlProgram program;
    int viewProjection = -1;
  };

  // Lit by the pixel (the rounded shapes and what is see-through), by the face (cubes and
  // discs), by the face with the outfield's stripes, and the stands' crowd.
  Program curved_, flat_, striped_, crowd_;
  std::vector<std::unique_ptr<GlMesh>> meshes_;
  KitColour kitColour_;
  StrokeSamples strokeSamples_;
  BallTrail trail_;
};

}  // namespace platform::window
