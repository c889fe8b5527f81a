/*
 * Gives access to the first material, growing an empty list on demand; SetMaterials invalidates a
 * reference obtained earlier from material().
 */
#include "platform/render/Renderer.h"

namespace platform {

Material& Renderer::material() {
  if (materials_.empty()) materials_.emplace_back();
  return materials_.front();
}

void Renderer::SetMaterial(Material material) {
  if (materials_.empty()) materials_.push_back(std::move(material));
  else materials_.front() = std::move(material);
}

}  // namespace platform
