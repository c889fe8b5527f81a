#include "platform/window/GlMesh.h"

#include <array>
#include <cmath>
#include <map>
#include <cstddef>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/window/Gl.h"

namespace platform::window {

namespace {

// The triangles' corners as shared vertices and the indices that make the triangles of them, so
// that each vertex is shaded once however many triangles meet at it.
struct Indexed {
  std::vector<GlMesh::Vertex> vertices;
  std::vector<unsigned> indices;
};

Indexed Share(const std::vector<GlMesh::Vertex>& triangles) {
  Indexed out;
  std::map<std::array<float, 6>, unsigned> seen;
  for (const GlMesh::Vertex& v : triangles) {
    const std::array<float, 6> key{v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z};
    const auto [it, added] = seen.emplace(key, static_cast<unsigned>(out.vertices.size()));
    if (added) out.vertices.push_back(v);
    out.indices.push_back(it->second);
  }
  return out;
}

}  // namespace

GlMesh::GlMesh(const std::vector<Vertex>& triangles) {
  const Indexed mesh = Share(triangles);
  count_ = static_cast<int>(mesh.indices.size());
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glGenBuffers(1, &ibo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)), mesh.vertices.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(unsigned)),
               mesh.indices.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, normal)));
  // Per instance: the model matrix's four columns and the colour.
  glGenBuffers(1, &instances_);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  for (unsigned column = 0; column < 4; ++column) {
    glEnableVertexAttribArray(2 + column);
    glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<void*>(offsetof(Instance, model) + column * sizeof(glm::vec4)));
    glVertexAttribDivisor(2 + column, 1);
  }
  glEnableVertexAttribArray(6);
  glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), reinterpret_cast<void*>(offsetof(Instance, colour)));
  glVertexAttribDivisor(6, 1);
  glBindVertexArray(0);
}

GlMesh::~GlMesh() {
  glDeleteBuffers(1, &instances_);
  glDeleteBuffers(1, &ibo_);
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void GlMesh::Draw(const std::vector<Instance>& instances, std::size_t first, std::size_t count) const {
  if (count == 0) return;
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(Instance)), &instances[first], GL_STREAM_DRAW);
  glDrawElementsInstanced(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
}

std::vector<GlMesh::Vertex> GlMesh::Cube() {
  std::vector<Vertex> out;
  for (int axis = 0; axis < 3; ++axis)
    for (const float side : {-1.0f, 1.0f}) {
      glm::vec3 n(0.0f), u(0.0f), v(0.0f);
      n[axis] = side;
      u[(axis + 1) % 3] = 1.0f;
      v[(axis + 2) % 3] = 1.0f;
      const glm::vec3 c = n * 0.5f;
      const glm::vec3 a = c - 0.5f * u - 0.5f * v, b = c + 0.5f * u - 0.5f * v, d = c + 0.5f * u + 0.5f * v,
                      e = c - 0.5f * u + 0.5f * v;
      // Counter-clockwise seen from outside.
      const auto corners = side > 0 ? std::array{a, b, d, a, d, e} : std::array{a, d, b, a, e, d};
      for (const glm::vec3& p : corners) out.push_back({p, n});
    }
  return out;
}

namespace {

// A latitude-longitude sphere of radius 1; the upper half is lifted by `lift` (a capsule's body).
// The bands at the poles are fans: their other triangle would have no area.
std::vector<GlMesh::Vertex> Rings(int rings, int segments, float lift) {
  std::vector<GlMesh::Vertex> out;
  const auto point = [&](int ring, int segment) {
    const float theta = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(rings);
    const float phi = glm::two_pi<float>() * static_cast<float>(segment) / static_cast<float>(segments);
    const glm::vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
    return GlMesh::Vertex{n + glm::vec3(0, n.y >= 0 ? lift : 0.0f, 0), n};
  };
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      const auto a = point(r, s), b = point(r + 1, s), c = point(r + 1, s + 1), d = point(r, s + 1);
      if (r + 1 < rings)
        for (const auto& v : {a, c, b}) out.push_back(v);
      if (r > 0)
        for (const auto& v : {a, d, c}) out.push_back(v);
    }
  return out;
}

}  // namespace

std::vector<GlMesh::Vertex> GlMesh::Sphere(int rings, int segments) { return Rings(rings, segments, 0.0f); }

std::vector<GlMesh::Vertex> GlMesh::Limb(int rings, int segments) {
  // A capsule 4 long (ends of radius 1) squeezed to 1 long.
  std::vector<Vertex> out = Rings(rings, segments, 2.0f);
  for (Vertex& v : out) v.position.y = (v.position.y + 1.0f) / 4.0f;
  return out;
}

std::vector<GlMesh::Vertex> GlMesh::CylinderSide(int segments) {
  std::vector<Vertex> out;
  for (int s = 0; s < segments; ++s) {
    const float a0 = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
    const float a1 = glm::two_pi<float>() * static_cast<float>(s + 1) / static_cast<float>(segments);
    const glm::vec3 n0(std::cos(a0), 0, std::sin(a0)), n1(std::cos(a1), 0, std::sin(a1));
    const Vertex p{n0, n0}, q{n1, n1}, r{n1 + glm::vec3(0, 1, 0), n1}, t{n0 + glm::vec3(0, 1, 0), n0};
    for (const auto& v : {p, r, q, p, t, r}) out.push_back(v);
  }
  return out;
}

namespace {

// The rim's points from `first` to `last` (and the chord between them) as triangles, each cut at
// its middle point: the chords inside are few and short, most of them near the rim.
void Cap(const std::vector<glm::vec3>& rim, int first, int last, std::vector<GlMesh::Vertex>& out) {
  if (last - first < 2) return;
  const int middle = (first + last) / 2;
  const glm::vec3 up(0, 1, 0);
  const auto at = [&rim](int i) { return rim[static_cast<std::size_t>(i) % rim.size()]; };
  // Against the rim's order: counter-clockwise seen from above.
  for (const int i : {last, middle, first}) out.push_back({at(i), up});
  Cap(rim, first, middle, out);
  Cap(rim, middle, last, out);
}

}  // namespace

std::vector<GlMesh::Vertex> GlMesh::Disc(int segments) {
  std::vector<glm::vec3> rim;
  for (int s = 0; s < segments; ++s) {
    const float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
    rim.emplace_back(std::cos(a), 0, std::sin(a));
  }
  // A triangle of three points a third of the way round each other, and the caps beyond its sides;
  // a fan from the centre would draw the whole ground in slivers.
  std::vector<Vertex> out;
  const int third = segments / 3, twoThirds = 2 * segments / 3;
  const glm::vec3 up(0, 1, 0);
  for (const int i : {twoThirds, third, 0}) out.push_back({rim[static_cast<std::size_t>(i)], up});
  Cap(rim, 0, third, out);
  Cap(rim, third, twoThirds, out);
  Cap(rim, twoThirds, segments, out);
  return out;
}

}  // namespace platform::window
