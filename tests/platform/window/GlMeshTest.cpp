// The scene's shapes face outward: each triangle wound counter-clockwise seen from the side its
// normals point to (back faces are culled), and for the closed shapes that side is away from the
// middle. No triangle is degenerate.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "platform/window/GlMesh.h"

namespace {
using platform::window::GlMesh;

struct Shape {
  std::string name;
  std::vector<GlMesh::Vertex> triangles;
  bool closed;  // convex and closed: every face looks away from the middle of its bounds
};

glm::vec3 Middle(const std::vector<GlMesh::Vertex>& triangles) {
  glm::vec3 low(triangles.front().position), high(low);
  for (const GlMesh::Vertex& v : triangles) {
    low = glm::min(low, v.position);
    high = glm::max(high, v.position);
  }
  return (low + high) / 2.0f;
}

TEST(GlMeshTest, EveryShapeIsWoundOutward) {
  const std::vector<Shape> shapes{
      {"cube", GlMesh::Cube(), true},
      {"sphere", GlMesh::Sphere(), true},
      {"coarse sphere", GlMesh::Sphere(6, 9), true},
      {"limb", GlMesh::Limb(), true},
      {"cylinder side", GlMesh::CylinderSide(), false},
      {"disc", GlMesh::Disc(), false},
  };
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    ASSERT_EQ(shape.triangles.size() % 3, 0u);
    const glm::vec3 middle = Middle(shape.triangles);
    int inward = 0, degenerate = 0, away = 0;
    for (std::size_t i = 0; i < shape.triangles.size(); i += 3) {
      const GlMesh::Vertex &a = shape.triangles[i], &b = shape.triangles[i + 1], &c = shape.triangles[i + 2];
      const glm::vec3 wound = glm::cross(b.position - a.position, c.position - a.position);
      if (glm::length(wound) < 1e-7f) {
        ++degenerate;
        continue;
      }
      if (glm::dot(wound, a.normal + b.normal + c.normal) <= 0) ++inward;
      const glm::vec3 centroid = (a.position + b.position + c.position) / 3.0f;
      if (shape.closed && glm::dot(wound, centroid - middle) <= 0) ++away;
    }
    EXPECT_EQ(inward, 0) << "triangles wound against their normals";
    EXPECT_EQ(away, 0) << "triangles wound towards the middle";
    EXPECT_EQ(degenerate, 0) << "triangles of no area";
  }
}

}  // namespace
