#pragma once
// An OpenGL 3.3 core context with no window, on EGL's surfaceless platform (Mesa's software
// renderer serves it on a machine without a display), drawing into a framebuffer of its own.
#include <glm/vec2.hpp>
#include <memory>
#include <string>

namespace platform::window {

class OffscreenContext {
 public:
  // A current context with a colour and depth target of the size, or nullptr with the reason.
  static std::unique_ptr<OffscreenContext> Create(glm::ivec2 size, std::string& error);
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;
  ~OffscreenContext();

  glm::ivec2 size() const { return size_; }
  // Makes the target the size given (the screen may change between draws) and binds it.
  void Bind(glm::ivec2 size);

 private:
  OffscreenContext() = default;
  void Release();

  void* display_ = nullptr;
  void* context_ = nullptr;
  unsigned framebuffer_ = 0, colour_ = 0, depth_ = 0;
  glm::ivec2 size_{0};
};

}  // namespace platform::window
