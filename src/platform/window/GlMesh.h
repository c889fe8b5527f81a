#pragma once
// A triangle mesh on the GPU (positions and normals) drawn as many instances at once, each with
// its own model matrix and colour; and the few shapes the scene is drawn with: unit cube centred
// on the origin, unit sphere, limb (a capsule of radius 1 from y 0 to 1), open cylinder side of
// radius 1 from y 0 to 1, flat disc of radius 1, each wound counter-clockwise seen from the side
// its normals point to (outside; the disc's top). Needs a current OpenGL 3.3 context.
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace platform::window {

class GlMesh {
 public:
  struct Vertex {
    glm::vec3 position, normal;
  };
  struct Instance {
    glm::mat4 model;
    glm::vec4 colour;
  };

  explicit GlMesh(const std::vector<Vertex>& triangles);
  GlMesh(const GlMesh&) = delete;
  GlMesh& operator=(const GlMesh&) = delete;
  ~GlMesh();

  // The instances from `first`, `count` of them, in one draw call.
  void Draw(const std::vector<Instance>& instances, std::size_t first, std::size_t count) const;

  static std::vector<Vertex> Cube();
  static std::vector<Vertex> Sphere(int rings = 12, int segments = 18);
  // Radius 1 from y 0 to 1, its rounded ends a quarter of that each: scaled, a body part.
  static std::vector<Vertex> Limb(int rings = 4, int segments = 7);
  static std::vector<Vertex> CylinderSide(int segments = 96);
  static std::vector<Vertex> Disc(int segments = 96);

 private:
  unsigned vao_ = 0, vbo_ = 0, ibo_ = 0, instances_ = 0;
  int count_ = 0;
};

}  // namespace platform::window
