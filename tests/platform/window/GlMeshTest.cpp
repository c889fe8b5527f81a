// The scene's shapes face outward: each triangle wound counter-clockwise seen from the side its
// normals point to (back faces are culled), and for the closed shapes that side is away from the
// middle. No triangle is degenerate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <map>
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

// The ground is one disc across most of the screen: it covers its rim's polygon once, and no corner
// gathers many triangles, as a fan's centre gathers all of them in slivers.
TEST(GlMeshTest, TheDiscCoversItsRimOnceInTrianglesThatAreNotSlivers) {
  for (const int segments : {96, 48, 7}) {
    SCOPED_TRACE(segments);
    const std::vector<GlMesh::Vertex> disc = GlMesh::Disc(segments);
    const float step = glm::two_pi<float>() / static_cast<float>(segments);
    float area = 0;
    std::map<std::pair<float, float>, int> meeting;
    for (std::size_t i = 0; i < disc.size(); i += 3) {
      const glm::vec3 &a = disc[i].position, &b = disc[i + 1].position, &c = disc[i + 2].position;
      area += glm::length(glm::cross(b - a, c - a)) / 2;
      for (const glm::vec3& p : {a, b, c}) ++meeting[{p.x, p.z}];
    }
    EXPECT_NEAR(area, 0.5f * static_cast<float>(segments) * std::sin(step), 1e-4f);
    int most = 0;
    for (const auto& [corner, triangles] : meeting) most = std::max(most, triangles);
    EXPECT_LE(most, 16) << "triangles meeting at one corner";
  }
}
