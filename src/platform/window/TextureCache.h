#pragma once
// The sprites' pictures as OpenGL textures (mipmapped, RGBA), each read through the resources
// layer and uploaded once, the first time it is drawn. A sprite without a usable picture (absent,
// damaged, too large, or past the memory budget) is remembered as missing and logged once; its
// image draws as a flat colour. Needs the OpenGL context current from first use to destruction.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include <glm/vec2.hpp>

namespace platform::window {

class TextureCache {
 public:
  // Enough for every picture the game ships several times over.
  static constexpr std::size_t kBudgetBytes = 64u << 20;

  struct Texture {
    unsigned id = 0;
    glm::ivec2 size{0, 0};
    bool opaque = false;  // every pixel fully opaque
  };

  TextureCache() = default;
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;
  ~TextureCache();

  // nullptr when the sprite has no picture to show.
  const Texture* Find(const std::string& sprite);
  // Whether the texture of that id is one of the cache's and fully opaque.
  bool Opaque(unsigned id) const { return opaque_.contains(id); }
  // The textures' memory so far, mipmaps included.
  std::size_t bytes() const { return bytes_; }

 private:
  std::unordered_map<std::string, Texture> textures_;  // id 0: missing
  std::unordered_set<unsigned> opaque_;
  std::size_t bytes_ = 0;
};

}  // namespace platform::window
