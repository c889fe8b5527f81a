#pragma once
// Draws the widget trees as WidgetLayout places them, in tree order, with Dear ImGui's draw lists
// and its OpenGL 3 back end: images (the sprite's picture tinted by the image's colour, a flat
// colour without one; a Filled image shows its fill from the left), texts in DejaVu Sans, buttons
// (dimmed when not interactable), toggles, sliders, drop-downs, input fields and scroll views;
// then the screen fade over everything. One at a time (it owns ImGui's context). Needs a current
// OpenGL 3.3 context.
#include <glm/vec2.hpp>

#include "platform/window/TextureCache.h"

namespace platform {
class Runtime;
}

struct ImGuiContext;
struct ImFont;

namespace platform::window {

class WidgetDrawer {
 public:
  WidgetDrawer();
  WidgetDrawer(const WidgetDrawer&) = delete;
  WidgetDrawer& operator=(const WidgetDrawer&) = delete;
  ~WidgetDrawer();

  void Draw(const Runtime& runtime, glm::ivec2 size);
  const TextureCache& textures() const { return textures_; }

 private:
  ImGuiContext* context_ = nullptr;
  ImFont* font_ = nullptr;
  TextureCache textures_;
};

}  // namespace platform::window
