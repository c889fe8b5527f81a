/*
 * Turns a file's bytes into pixels through stb_image in two passes: the header alone is read to
 * judge the dimensions, then the whole is decoded. Each failed check fills in the refusal and
 * returns nothing, so a returned picture is always complete.
 */
#include "platform/window/PictureFile.h"

#include <stb/stb_image.h>

#include <climits>
#include <cstring>
#include <memory>

namespace platform::window {

std::optional<PictureFile> PictureFile::Decode(std::string_view bytes, std::string& refusal) {
  // stb_image takes the length as an int, so a larger size would not survive the cast below.
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    refusal = bytes.empty() ? "empty file" : "file too large";
    return std::nullopt;
  }
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(data, length, &width, &height, &channels)) {
    refusal = std::string("not a picture (") + stbi_failure_reason() + ")";
    return std::nullopt;
  }
  // A side of exactly 2048 passes, so the largest result is 2048 * 2048 * 4 = 16,777,216 bytes.
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    refusal = "picture of " + std::to_string(width) + "x" + std::to_string(height) + " is over " +
              std::to_string(kMaxSide) + " a side";
    return std::nullopt;
  }
  // The final 4 forces RGBA whatever the file holds; channels still reports the file's own count,
  // so the size below uses 4.
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load_from_memory(data, length, &width, &height, &channels, 4),
                                                         stbi_image_free);
  if (!pixels) {
    refusal = std::string("damaged picture (") + stbi_failure_reason() + ")";
    return std::nullopt;
  }
  PictureFile picture;
  picture.size = {width, height};
  picture.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  std::memcpy(picture.rgba.data(), pixels.get(), picture.rgba.size());
  return picture;
}

}  // namespace platform::window
