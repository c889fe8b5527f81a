#pragma once
// Checks the widget trees as they are now, laid out at given screen sizes, the way a reader of the
// screen would: every visible widget placed by a layout, no two visible buttons or toggles over
// each other (a dimming modal hides those behind it), every visible text within its box at its size (measured with the drawn font) unless
// it may be shortened, nothing partly off screen, texts at least 14 px and buttons at least 40 px
// on their smaller side at 720 lines, no text or control drawn beneath an overlay canvas's widgets
// (the ad banner: the screen under it makes room for it). Visible: active in the tree, enabled and
// not fully transparent. The faults of the canvases' layout files count too.
#include <glm/vec2.hpp>
#include <span>
#include <string>
#include <vector>

namespace platform {
class Runtime;
}

namespace platform::ui {

class Typeface;

class LayoutCheck {
 public:
  static constexpr float kMinTextPixels = 14.0f, kMinButtonSide = 40.0f;

  struct Report {
    std::vector<std::string> faults;  // "PATH: what", each once
    std::size_t widgets = 0;          // visible widgets at the first size
  };

  static Report Run(const Runtime& runtime, const Typeface& typeface, std::span<const glm::vec2> screens);
};

}  // namespace platform::ui
