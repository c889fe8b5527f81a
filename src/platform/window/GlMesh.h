#pragma once
// A triangle mesh on the GPU (positions and normals), and the few shapes the scene is drawn with:
// unit cube centred on the origin, unit sphere, capsule standing on the origin, open cylinder
// side of radius 1 from y 0 to 1, flat disc of radius 1. Needs a current OpenGL 3.3 context.
#include <glm/vec3.hpp>
#include <vector>

namespace platform::window {

class GlMesh {
 public:
  struct Vertex {
    glm::vec3 position, normal;
  };

  explicit GlMesh(const std::vector<Vertex>& triangles);
  GlMesh(const GlMesh&) = delete;
  GlMesh& operator=(const GlMesh&) = delete;
  ~GlMesh();

  void Draw() const;

  static std::vector<Vertex> Cube();
  static std::vector<Vertex> Sphere(int rings = 12, int segments = 18);
  // Radius 1, height (end to end) given, standing on y = 0.
  static std::vector<Vertex> Capsule(float height, int rings = 12, int segments = 18);
  static std::vector<Vertex> CylinderSide(int segments = 96);
  static std::vector<Vertex> Disc(int segments = 96);

 private:
  unsigned vao_ = 0, vbo_ = 0;
  int count_ = 0;
};

}  // namespace platform::window
