/*
 * Turns a sprite's name into an OpenGL texture by loading, decoding, checking the budget and
 * uploading, and keeps the outcome under that name. A failed step leaves an entry with id 0, so a
 * later lookup stops at the map instead of trying again.
 */
#include "platform/window/TextureCache.h"

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/window/Gl.h"
#include "platform/window/PictureFile.h"

namespace platform::window {
namespace {

// A mip chain adds a third to the base level.
std::size_t TextureBytes(const PictureFile& picture) { return picture.bytes() + picture.bytes() / 3; }

unsigned Upload(const PictureFile& picture) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.size.x, picture.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               picture.rgba.data());
  // The minifying filter below reads the smaller levels; without them the texture would be
  // incomplete and could not be sampled.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  return id;
}

bool AllOpaque(const PictureFile& picture) {
  // Alpha is the fourth byte of a pixel, so the walk reads bytes 3, 7, 11 and so on.
  for (std::size_t i = 3; i < picture.rgba.size(); i += 4)
    if (picture.rgba[i] != 255) return false;
  return true;
}

}  // namespace

TextureCache::~TextureCache() {
  for (auto& [sprite, texture] : textures_)
    if (texture.id != 0) glDeleteTextures(1, &texture.id);
}

const TextureCache::Texture* TextureCache::Find(const std::string& sprite) {
  if (auto known = textures_.find(sprite); known != textures_.end()) return known->second.id ? &known->second : nullptr;
  // The entry exists before anything can fail, which is what remembers a failure. An unordered_map
  // keeps its elements in place when it grows, so pointers handed out earlier stay valid.
  Texture& texture = textures_[sprite];
  const auto bytes = Resources::LoadPicture(sprite);
  if (!bytes) {
    Log::Warning("window: no picture for the sprite \"{}\"; it draws as a flat colour", sprite);
    return nullptr;
  }
  std::string refusal;
  const auto picture = PictureFile::Decode(*bytes, refusal);
  if (!picture) {
    Log::Warning("window: the picture of \"{}\" is refused: {}; it draws as a flat colour", sprite, refusal);
    return nullptr;
  }
  // A picture of 4194304 bytes counts as 5592405 with its mipmaps: twelve fit, and a thirteenth is
  // refused.
  if (bytes_ + TextureBytes(*picture) > kBudgetBytes) {
    Log::Warning("window: the picture of \"{}\" would pass the {} MiB of textures; it draws as a flat colour", sprite,
                 kBudgetBytes >> 20);
    return nullptr;
  }
  texture = {Upload(*picture), picture->size, AllOpaque(*picture)};
  if (texture.opaque) opaque_.insert(texture.id);
  bytes_ += TextureBytes(*picture);
  return &texture;
}

}  // namespace platform::window
