#pragma once
// The widgets' draw lists laid out as few draw calls that are cheap for a software rasteriser:
// each command's triangles split into runs that sample no texture where they show only the atlas's
// white pixel, and that blend only where some pixel is not fully opaque; a run joins an earlier
// batch of the same state when nothing drawn between them overlaps it, so whatever overlaps keeps
// its order. A clip smaller than the screen scissors; one that covers it does not.
#include <imgui.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace platform::window {

struct DrawListPlan {
  // In framebuffer pixels from the bottom-left, as OpenGL scissors.
  struct Scissor {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Scissor&) const = default;
  };
  struct Batch {
    ImTextureID texture = nullptr;  // none: a flat colour, nothing sampled
    bool blended = false;
    std::optional<Scissor> scissor;
    std::size_t first = 0, count = 0;  // a range of `indices`
  };
  struct Atlas {
    ImTextureID texture = nullptr;
    ImVec2 whitePixel;
  };
  // Whether every pixel of a texture other than the atlas is fully opaque.
  using OpaqueTexture = std::function<bool(ImTextureID)>;

  // Into the lists' vertices laid end to end, in list order; batch by batch.
  std::vector<std::uint32_t> indices;
  std::vector<Batch> batches;

  // The lists' commands with a callback are skipped: the widgets add none.
  static DrawListPlan Make(const ImDrawData& data, const Atlas& atlas, const OpaqueTexture& opaque);
};

}  // namespace platform::window
