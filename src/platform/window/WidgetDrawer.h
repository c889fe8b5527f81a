#pragma once
// Draws the widget trees as WidgetLayout places them, in tree order, into Dear ImGui's draw lists,
// which DrawListRenderer draws: each object's look (a modal's dimmed backdrop, its box's fill with
// rounded corners and edge), images (the sprite's picture tinted by the image's colour, a flat
// colour without one; a Filled image shows its fill from the left), texts in the Typeface at their
// size, weight and alignment (shortened with an ellipsis where the look allows, never shrunk or
// clipped), buttons (faded when not interactable), toggles, sliders, drop-downs, input fields and
// scroll views; then the screen fade over everything. One at a time (it owns ImGui's context).
// Needs a current OpenGL 3.3 context.
#include <glm/vec2.hpp>
#include <memory>

#include "platform/ui/Typeface.h"
#include "platform/window/TextureCache.h"


namespace platform {
class Runtime;
}

struct ImGuiContext;

namespace platform::window {

class DrawListRenderer;

class WidgetDrawer {
 public:
  WidgetDrawer();
  WidgetDrawer(const WidgetDrawer&) = delete;
  WidgetDrawer& operator=(const WidgetDrawer&) = delete;
  ~WidgetDrawer();

  void Draw(const Runtime& runtime, glm::ivec2 size);
  const TextureCache& textures() const { return textures_; }

 private:
  ui::Typeface typeface_;
  ImGuiContext* context_ = nullptr;
  TextureCache textures_;
  std::unique_ptr<DrawListRenderer> renderer_;
};

}  // namespace platform::window
