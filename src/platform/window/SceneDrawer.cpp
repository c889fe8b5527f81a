#include "platform/window/SceneDrawer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <string>

#include "platform/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/Skybox.h"
#include "platform/window/Gl.h"
#include "platform/window/GlMesh.h"

namespace platform::window {
namespace {

constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat4 viewProjection;
uniform mat4 model;
out vec3 worldNormal;
void main() {
  worldNormal = mat3(model) * normal;
  gl_Position = viewProjection * model * vec4(position, 1.0);
})";

constexpr const char* kFragmentShader = R"(#version 330 core
in vec3 worldNormal;
uniform vec4 colour;
out vec4 fragment;
void main() {
  vec3 n = normalize(worldNormal);
  float light = 0.5 + 0.5 * abs(dot(n, normalize(vec3(0.35, 1.0, 0.25))));
  fragment = vec4(colour.rgb * light, colour.a);
})";

constexpr Color kSky{130, 175, 225, 255};

unsigned Compile(GLenum kind, const char* source) {
  const unsigned shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  int ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  char log[512] = {};
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  glDeleteShader(shader);
  throw std::runtime_error(std::string("scene shader: ") + log);
}

glm::vec4 Linear(Color c) { return glm::vec4(c.r, c.g, c.b, c.a) / 255.0f; }

// Camera space is x right, y up, z forward (Camera::ScreenPointToRay); OpenGL looks down -z.
glm::mat4 ViewProjection(const Camera& camera, float aspect) {
  const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), camera.position()) * glm::mat4_cast(camera.rotation());
  const glm::mat4 view = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(cameraToWorld);
  const glm::mat4 projection = glm::perspective(glm::radians(camera.fieldOfView()), aspect,
                                                camera.nearClipPlane(), camera.farClipPlane());
  return projection * view;
}

}  // namespace

SceneDrawer::SceneDrawer() {
  const unsigned vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
  const unsigned fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  int ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    glDeleteProgram(program_);
    throw std::runtime_error("scene shader: link failed");
  }
  viewProjection_ = glGetUniformLocation(program_, "viewProjection");
  model_ = glGetUniformLocation(program_, "model");
  colour_ = glGetUniformLocation(program_, "colour");
  // In Shape's order.
  meshes_.push_back(std::make_unique<GlMesh>(GlMesh::Cube()));
  meshes_.push_back(std::make_unique<GlMesh>(GlMesh::Sphere()));
  meshes_.push_back(std::make_unique<GlMesh>(GlMesh::Capsule(1.8f / 0.35f)));
  meshes_.push_back(std::make_unique<GlMesh>(GlMesh::CylinderSide()));
  meshes_.push_back(std::make_unique<GlMesh>(GlMesh::Disc()));
}

SceneDrawer::~SceneDrawer() { glDeleteProgram(program_); }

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

void SceneDrawer::Draw(const Runtime& runtime, glm::ivec2 size) const {
  const Skybox* sky = runtime.FindSystem<Skybox>();
  const glm::vec4 clear = Linear(sky && sky->material() ? sky->material()->color() : kSky);
  glViewport(0, 0, size.x, size.y);
  glClearColor(clear.r, clear.g, clear.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  const auto cameras = Camera::AllCameras(runtime);
  if (cameras.empty() || size.x <= 0 || size.y <= 0) return;

  std::vector<Item> items;
  for (const auto& root : runtime.roots())
    if (root->activeSelf() && !root->IsDestroyed()) Collect(*root, items);

  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(program_);
  const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
  for (const Camera* camera : cameras) {
    glClear(GL_DEPTH_BUFFER_BIT);
    const glm::mat4 viewProjection = ViewProjection(*camera, aspect);
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    for (const Item& item : items) {
      if (!camera->Draws(item.layer)) continue;
      glUniformMatrix4fv(model_, 1, GL_FALSE, glm::value_ptr(item.model));
      const glm::vec4 colour = Linear(item.colour);
      glUniform4f(colour_, colour.r, colour.g, colour.b, colour.a);
      Mesh(item.shape).Draw();
    }
  }
  glBindVertexArray(0);
  glUseProgram(0);
  glDisable(GL_DEPTH_TEST);
}

}  // namespace platform::window
