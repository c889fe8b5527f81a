#pragma once
// Draws its object's mesh with a list of materials, one per sub-mesh; enabled is the component's
// own flag. Materials are values (see Material.h): nothing is shared between renderers, so a look
// that several renderers carry is changed on each of them.
#include <cstddef>
#include <vector>

#include "platform/Component.h"
#include "platform/render/Material.h"

namespace platform {

class Renderer : public Component {
 public:
  const std::vector<Material>& materials() const { return materials_; }
  void SetMaterials(std::vector<Material> materials) { materials_ = std::move(materials); }
  std::size_t materialCount() const { return materials_.size(); }

  // The first material, for change in place; a renderer without any is given an empty one.
  Material& material();
  // Replaces the first material, or adds it to an empty list.
  void SetMaterial(Material material);

 private:
  std::vector<Material> materials_;
};

}  // namespace platform
