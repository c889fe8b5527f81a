#pragma once
// The sky behind every camera: one material on the runtime (a system, reached through
// runtime.GetSystem<Skybox>()). It stays until it is replaced or cleared, across scene loads too.
#include <optional>

#include "platform/RuntimeSystem.h"
#include "platform/render/Material.h"

namespace platform {

class Runtime;

class Skybox : public RuntimeSystem {
 public:
  explicit Skybox(Runtime&) {}

  void SetMaterial(Material material) { material_ = std::move(material); }
  void Clear() { material_.reset(); }
  // Nothing until a sky is set.
  const std::optional<Material>& material() const { return material_; }

 private:
  std::optional<Material> material_;
};

}  // namespace platform
