#pragma once
// A picture file's bytes decoded to RGBA, 8 bits a channel, top row first. Refuses what is not an
// image and any picture wider or taller than kMaxSide before decoding it, so a damaged or hostile
// file cannot make it allocate without bound.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace platform::window {

class PictureFile {
 public:
  static constexpr int kMaxSide = 2048;

  glm::ivec2 size{0, 0};
  std::vector<std::uint8_t> rgba;

  // The reason in `refusal` when it gives nothing.
  static std::optional<PictureFile> Decode(std::string_view bytes, std::string& refusal);
  std::size_t bytes() const { return rgba.size(); }
};

}  // namespace platform::window
