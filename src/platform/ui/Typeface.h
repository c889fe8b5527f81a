#pragma once
// The faces texts are drawn with (DejaVu Sans and Sans Bold), built into one font atlas on the CPU,
// so the window draws and the layout check measures with the very same glyphs and advances. Each
// face is baked at a small and a large size; a text uses the nearer one. Without the font files it
// falls back to the atlas's own font (with a warning).
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <string_view>

struct ImFont;
struct ImFontAtlas;

namespace platform::ui {

class Typeface {
 public:
  Typeface();
  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;
  ~Typeface();

  // The face a text of that size is drawn with.
  ImFont* Face(float pixels, bool bold) const;
  ImFontAtlas& atlas() { return *atlas_; }

  // Width of the widest line and height of all lines ('\n' breaks), in pixels.
  glm::vec2 Measure(std::string_view text, float pixels, bool bold) const;
  // The text, or as much of it as fits `width` followed by "..." (just "..." at worst).
  std::string Shorten(std::string_view text, float pixels, bool bold, float width) const;

 private:
  std::unique_ptr<ImFontAtlas> atlas_;
  ImFont* faces_[2][2] = {};  // [bold][large]
};

}  // namespace platform::ui
