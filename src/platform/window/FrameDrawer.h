#pragma once
// One frame of the game as the window shows it: the 3D scene, then the widget trees and the
// screen fade over it, into the bound framebuffer; and the frame read back as a PNG file.
#include <glm/vec2.hpp>
#include <optional>
#include <string>

#include "platform/window/SceneDrawer.h"
#include "platform/window/WidgetDrawer.h"

namespace platform::window {

class FrameDrawer {
 public:
  void Draw(const Runtime& runtime, glm::ivec2 size);
  SceneDrawer& scene() { return scene_; }
  const WidgetDrawer& widgets() const { return widgets_; }
  // The bound framebuffer's pixels written as PNG (stb_image_write); the reason when it fails.
  static std::optional<std::string> SavePng(const std::string& path, glm::ivec2 size);

 private:
  SceneDrawer scene_;
  WidgetDrawer widgets_;
};

}  // namespace platform::window
