#pragma once
// How a surface looks, as a value: a name, textures and colours by shader property name, and
// keywords. A copy is independent, so changing a renderer's material changes that renderer only.
#include <map>
#include <set>
#include <string>

#include "platform/Color.h"

namespace platform {

class Material {
 public:
  static constexpr const char* kMainTexture = "_MainTex";
  static constexpr const char* kColor = "_Color";

  Material() = default;
  explicit Material(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Textures by resource path, e.g. SetTexture("_MainTex", "Kits/India"); an empty path removes it.
  void SetTexture(const std::string& property, std::string texture);
  bool HasTexture(const std::string& property) const { return textures_.contains(property); }
  // Empty when the property has none.
  std::string GetTexture(const std::string& property) const;
  std::string mainTexture() const { return GetTexture(kMainTexture); }
  void SetMainTexture(std::string texture) { SetTexture(kMainTexture, std::move(texture)); }

  void SetColor(const std::string& property, Color color) { colors_[property] = color; }
  bool HasColor(const std::string& property) const { return colors_.contains(property); }
  // White when the property has none.
  Color GetColor(const std::string& property) const;
  Color color() const { return GetColor(kColor); }
  void SetColor(Color color) { SetColor(kColor, color); }

  void EnableKeyword(const std::string& keyword) { keywords_.insert(keyword); }
  void DisableKeyword(const std::string& keyword) { keywords_.erase(keyword); }
  bool IsKeywordEnabled(const std::string& keyword) const { return keywords_.contains(keyword); }

  const std::map<std::string, std::string>& textures() const { return textures_; }
  const std::map<std::string, Color>& colors() const { return colors_; }
  friend bool operator==(const Material&, const Material&) = default;

 private:
  std::string name_;
  std::map<std::string, std::string> textures_;
  std::map<std::string, Color> colors_;
  std::set<std::string> keywords_;
};

}  // namespace platform
