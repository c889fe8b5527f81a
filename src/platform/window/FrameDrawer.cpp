#include "platform/window/FrameDrawer.h"

#include <stb/stb_image_write.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/window/Gl.h"

namespace platform::window {

void FrameDrawer::Draw(const Runtime& runtime, glm::ivec2 size) {
  scene_.Draw(runtime, size);
  // A software rasteriser starts on the scene's pixels while the widgets are laid out.
  glFlush();
  widgets_.Draw(runtime, size);
}

std::optional<std::string> FrameDrawer::SavePng(const std::string& path, glm::ivec2 size) {
  if (size.x <= 0 || size.y <= 0) return std::string("nothing drawn yet");
  const auto stride = static_cast<std::size_t>(size.x) * 4;
  std::vector<std::uint8_t> pixels(stride * static_cast<std::size_t>(size.y));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // OpenGL reads bottom-up; a PNG stores its top row first.
  std::vector<std::uint8_t> rows(pixels.size());
  for (int y = 0; y < size.y; ++y)
    std::memcpy(&rows[static_cast<std::size_t>(size.y - 1 - y) * stride], &pixels[static_cast<std::size_t>(y) * stride], stride);
  for (std::size_t i = 3; i < rows.size(); i += 4) rows[i] = 255;
  if (!stbi_write_png(path.c_str(), size.x, size.y, 4, rows.data(), static_cast<int>(stride)))
    return "cannot write " + path;
  return std::nullopt;
}

}  // namespace platform::window
