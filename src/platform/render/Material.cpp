/*
 * Keeps empty texture paths out of the map, so HasTexture being true means GetTexture returns a
 * non-empty path; lookups of a missing property never insert one.
 */
#include "platform/render/Material.h"

namespace platform {

void Material::SetTexture(const std::string& property, std::string texture) {
  if (texture.empty()) textures_.erase(property);
  else textures_[property] = std::move(texture);
}

std::string Material::GetTexture(const std::string& property) const {
  const auto found = textures_.find(property);
  return found == textures_.end() ? std::string() : found->second;
}

Color Material::GetColor(const std::string& property) const {
  const auto found = colors_.find(property);
  return found == colors_.end() ? Color::White() : found->second;
}

}  // namespace platform
