#include "platform/window/SceneDrawer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "platform/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/Skybox.h"
#include "platform/window/Gl.h"
#include "platform/window/GlMesh.h"
#include "platform/window/GlProgram.h"

namespace platform::window {
namespace {

// How bright a face is lit from above and the side, by its normal; in both shaders.
constexpr const char* kLighting = R"(
float Light(vec3 n) {
  n = normalize(n);
  return min(0.68 + 0.32 * max(dot(n, normalize(vec3(0.35, 1.0, 0.25))), 0.0) + 0.2 * abs(n.z), 1.0);
}
)";

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in mat4 model;
layout(location = 6) in vec4 colour;
uniform mat4 viewProjection;
out vec3 worldNormal;
flat out float faceLight;  // the same all over a flat face
out vec3 worldPosition;
out vec2 across;
flat out vec4 tint;
void main() {
  vec4 world = model * vec4(position, 1.0);
  worldNormal = mat3(model) * normal;
  faceLight = Light(worldNormal);
  worldPosition = world.xyz;
  // Metres along the shape's width and up, for patterns laid on its face.
  across = vec2(position.x * length(model[0].xyz) + dot(model[3].xz, vec2(0.37, 0.61)), world.y);
  tint = colour;
  gl_Position = viewProjection * world;
})";

// Lit flat colour. Built with FACE_LIGHT for the flat-faced shapes (cubes, discs), lit once a face
// by its vertex, so that their pixels need not work it out; with STRIPES as well for the
// outfield's mown stripes across the ground (pattern 2), and with CROWD for the stands (pattern 1:
// people in shirts of every colour on their seats), so that only their pixels pay for either.
constexpr const char* kFragmentShader = R"(
in vec3 worldNormal;
flat in float faceLight;
in vec3 worldPosition;
in vec2 across;
flat in vec4 tint;
out vec4 fragment;
float hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }
void main() {
#ifdef FACE_LIGHT
  float light = faceLight;
#else
  float light = Light(worldNormal);
#endif
  vec3 c = tint.rgb;
#ifdef CROWD
  float h = hash(floor(across * vec2(2.2, 2.6)));
  c = mix(c * (0.7 + 0.45 * h), fract(h * vec3(7.13, 13.7, 29.3)), 0.28);
#endif
#ifdef STRIPES
  c *= mod(floor(worldPosition.z / 7.0), 2.0) < 0.5 ? 1.05 : 0.95;
#endif
  fragment = vec4(c * light, tint.a);
})";

constexpr Color kSky{130, 175, 225, 255};

// The shapes are wound counter-clockwise seen from outside. The view turns that round on screen
// (camera space looks down +z, the view flips z to OpenGL's), and so does a mirrored model.
void Facing(bool mirrored) { glFrontFace(mirrored ? GL_CCW : GL_CW); }

void TwoSided(bool both) { both ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE); }

glm::vec4 Linear(Color c) { return glm::vec4(c.r, c.g, c.b, c.a) / 255.0f; }

// Camera space is x right, y up, z forward (Camera::ScreenPointToRay); OpenGL looks down -z.
glm::mat4 ViewProjection(const Camera& camera, float aspect) {
  const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), camera.position()) * glm::mat4_cast(camera.rotation());
  const glm::mat4 view = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(cameraToWorld);
  const glm::mat4 projection = glm::perspective(glm::radians(camera.fieldOfView()), aspect,
                                                camera.nearClipPlane(), camera.farClipPlane());
  return projection * view;
}

// The six planes a camera sees between, from its view-projection matrix, pointing inwards; an
// item wholly outside one is not drawn.
class Frustum {
 public:
  explicit Frustum(const glm::mat4& m) {
    const glm::mat4 t = glm::transpose(m);
    for (int i = 0; i < 3; ++i) {
      planes_[2 * i] = t[3] + t[i];
      planes_[2 * i + 1] = t[3] - t[i];
    }
  }

  // By a sphere round the unit shape's whole reach (a limb's from its middle), generously.
  template <class Item>
  bool Holds(const Item& item) const {
    const glm::mat4& m = item.model;
    const float reach = glm::length(glm::vec3(m[0])) + glm::length(glm::vec3(m[1])) + glm::length(glm::vec3(m[2]));
    const glm::vec3 centre(m * glm::vec4(0, 0.5f, 0, 1));
    const float grown = item.ball > 0 ? 4.0f : 1.0f;  // a far ball is drawn larger than its model
    for (const glm::vec4& p : planes_)
      if (glm::dot(glm::vec3(p), centre) + p.w < -reach * grown * glm::length(glm::vec3(p))) return false;
    return true;
  }

 private:
  std::array<glm::vec4, 6> planes_;
};

}  // namespace

SceneDrawer::Program::Program(const char* defines)
    : program("scene", {kLighting, kVertexShader}, {defines, kLighting, kFragmentShader}),
      viewProjection(program.Uniform("viewProjection")) {}

void SceneDrawer::Program::Use(const glm::mat4& viewProjectionMatrix) const {
  glUseProgram(program.id());
  glUniformMatrix4fv(viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjectionMatrix));
}

SceneDrawer::SceneDrawer()
    : curved_(""), flat_("#define FACE_LIGHT\n"), striped_("#define FACE_LIGHT\n#define STRIPES\n"),
      crowd_("#define FACE_LIGHT\n#define CROWD\n") {
  // In Shape's order; spheres and limbs are many and small, so coarse.
  meshes_.push_back(std::make_unique<GlMesh>(GlMesh::Cube()));
  meshes_.push_back(std::make_unique<GlMesh>(GlMesh::Sphere(6, 9)));
  meshes_.push_back(std::make_unique<GlMesh>(GlMesh::Limb()));
  meshes_.push_back(std::make_unique<GlMesh>(GlMesh::CylinderSide()));
  meshes_.push_back(std::make_unique<GlMesh>(GlMesh::Disc()));
}

SceneDrawer::~SceneDrawer() = default;

const GlMesh& SceneDrawer::Mesh(Shape shape) const { return *meshes_[static_cast<std::size_t>(shape)]; }

std::optional<glm::vec2> SceneDrawer::Project(const Runtime& runtime, glm::vec3 world, glm::ivec2 size) {
  const auto cameras = Camera::AllCameras(runtime);
  // The topmost camera that draws the scene's default layer is the view seen.
  const auto seen = std::find_if(cameras.rbegin(), cameras.rend(), [](const Camera* c) { return c->Draws(0); });
  if (seen == cameras.rend() || size.x <= 0 || size.y <= 0) return std::nullopt;
  const Camera& camera = **seen;
  const glm::vec4 clip =
      ViewProjection(camera, static_cast<float>(size.x) / static_cast<float>(size.y)) * glm::vec4(world, 1.0f);
  if (clip.w <= camera.nearClipPlane()) return std::nullopt;
  const glm::vec2 ndc = glm::vec2(clip) / clip.w;
  return glm::vec2((ndc.x + 1.0f) / 2.0f * static_cast<float>(size.x), (1.0f - ndc.y) / 2.0f * static_cast<float>(size.y));
}

float SceneDrawer::BallRadius(float radius, float distance, float fieldOfView, float height) {
  if (height <= 0) return radius;
  const float metresPerPixel = 2.0f * distance * std::tan(glm::radians(fieldOfView) / 2.0f) / height;
  return std::max(radius, kBallMinPixels / 2.0f * metresPerPixel);
}

void SceneDrawer::Draw(const Runtime& runtime, glm::ivec2 size) {
  const Skybox* sky = runtime.FindSystem<Skybox>();
  const glm::vec4 clear = Linear(sky && sky->material() ? sky->material()->color() : kSky);
  glViewport(0, 0, size.x, size.y);
  glClearColor(clear.r, clear.g, clear.b, 1.0f);
  // The sky; each camera that draws anything clears the depth it draws with.
  glClear(GL_COLOR_BUFFER_BIT);
  const auto cameras = Camera::AllCameras(runtime);
  if (cameras.empty() || size.x <= 0 || size.y <= 0) return;

  std::vector<Item> items;
  for (const auto& root : runtime.roots())
    if (root->activeSelf() && !root->IsDestroyed()) Collect(*root, items);
  trail_.Sweep();

  glEnable(GL_DEPTH_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  for (const Camera* camera : cameras) DrawPass(*camera, size, items);
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
  glUseProgram(0);
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
  glDisable(GL_DEPTH_TEST);
}

// The camera's items, if it sees any, over a cleared depth: solid ones first by shape (one draw call each), the small ones before the
// large and, within a shape, what lies on the ground before the layers under it, so that the
// hidden parts of those cost little, the striped ground and the stands' crowd last with shaders
// of their own; then the see-through ones, the only ones blended, in the order they were found,
// without writing depth, so that what lies behind them still shows. Solid items show their front faces only: a mirrored
// one (a left-hander's figure) is wound the other way round on screen, so it goes in a draw call
// of its own, and the rope, seen from inside the ground, shows both sides. A see-through item
// shows both too, its far side through its near one.
void SceneDrawer::DrawPass(const Camera& camera, glm::ivec2 size, const std::vector<Item>& items) const {
  const glm::mat4 viewProjection = ViewProjection(camera, static_cast<float>(size.x) / static_cast<float>(size.y));
  constexpr std::size_t kShapes = 5;
  using Bucket = std::vector<std::pair<int, GlMesh::Instance>>;
  // By shape, then plain or mirrored.
  std::array<std::array<Bucket, 2>, kShapes> solid;
  Bucket striped, crowd;
  std::vector<std::pair<Shape, GlMesh::Instance>> clear;
  const Frustum frustum(viewProjection);
  std::size_t seen = 0;
  for (const Item& item : items) {
    if (!camera.Draws(item.layer) || !frustum.Holds(item)) continue;
    ++seen;
    GlMesh::Instance instance{item.model, Linear(item.colour)};
    if (item.ball > 0) {
      const glm::vec3 centre(item.model[3]);
      const float drawn = BallRadius(item.ball, glm::distance(centre, camera.position()), camera.fieldOfView(),
                                     static_cast<float>(size.y));
      const glm::mat4 grown = glm::scale(glm::mat4(1.0f), glm::vec3(drawn / item.ball));
      instance.model = glm::translate(glm::mat4(1.0f), centre) * grown * glm::translate(glm::mat4(1.0f), -centre) * item.model;
    }
    const bool mirrored = glm::determinant(glm::mat3(item.model)) < 0;
    if (item.colour.a < 255) clear.emplace_back(item.shape, instance);
    else if (item.pattern == Pattern::Crowd) crowd.emplace_back(item.under, instance);
    else if (item.pattern == Pattern::Stripes) striped.emplace_back(item.under, instance);
    else solid[static_cast<std::size_t>(item.shape)][mirrored].emplace_back(item.under, instance);
  }
  if (seen == 0) return;
  // With the stencil, which nothing uses: a software rasteriser clears depth alone by a slow
  // masked write that keeps the stencil bits beside it, and both at once by a plain fill.
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  std::vector<GlMesh::Instance> batch;
  const auto draw = [&batch](const GlMesh& mesh, Bucket& found, bool mirrored) {
    if (found.empty()) return;
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    batch.clear();
    for (const auto& entry : found) batch.push_back(entry.second);
    Facing(mirrored);
    mesh.Draw(batch, 0, batch.size());
  };
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  for (const Shape shape : {Shape::Sphere, Shape::Limb, Shape::Cube, Shape::Cylinder, Shape::Disc}) {
    (shape == Shape::Cube || shape == Shape::Disc ? flat_ : curved_).Use(viewProjection);
    TwoSided(shape == Shape::Cylinder);
    for (const bool mirrored : {false, true}) draw(Mesh(shape), solid[static_cast<std::size_t>(shape)][mirrored], mirrored);
  }
  TwoSided(false);
  striped_.Use(viewProjection);
  draw(Mesh(Shape::Disc), striped, false);
  crowd_.Use(viewProjection);
  draw(Mesh(Shape::Cube), crowd, false);
  curved_.Use(viewProjection);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  TwoSided(true);
  std::vector<GlMesh::Instance> run;
  for (std::size_t i = 0; i < clear.size(); ++i) {
    run.push_back(clear[i].second);
    if (i + 1 < clear.size() && clear[i + 1].first == clear[i].first) continue;
    Mesh(clear[i].first).Draw(run, 0, run.size());
    run.clear();
  }
  glDepthMask(GL_TRUE);
}

}  // namespace platform::window
