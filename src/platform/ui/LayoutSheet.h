#pragma once
// One screen's layout file: entries keyed by object paths relative to the screen ("" the screen
// itself, segments split by '/', a segment "*" any one name, "Row_*" a prefix), each placing the
// object by an anchor of its parent's rectangle or by stretching over it, optionally stacking its
// children, and giving its look (a named style overlaid by the entry's own keys). Reference pixels
// of a 720-line screen, y down. Parsing is strict: an unknown member or a malformed value is a
// fault (the entry or file is skipped and the fault kept), never an exception.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Color.h"

namespace platform::ui {

enum class LayoutAnchor { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight, Stretch };
enum class TextAlign { Left, Centre, Right };

// How a widget reads; every key is optional, an unset key leaves the widget's own value.
struct LayoutLook {
  std::optional<float> font;
  std::optional<bool> bold;
  std::optional<TextAlign> align;
  std::optional<Color> colour, background, edge;
  std::optional<float> corner;
  std::optional<bool> dim;
  std::optional<std::string> sprite;
  std::optional<bool> ellipsis;
  // The keys a button or toggle takes over these while it is the chosen one of its row (a tab,
  // a picked entry): shown not interactable, it reads as selected, not as disabled.
  std::shared_ptr<const LayoutLook> selected;

  // The keys `over` sets replace these; its selected keys overlay these selected keys.
  void Overlay(const LayoutLook& over);
  // Only the text keys (font, bold, align, colour, and those of the selected state), as a button
  // hands them to its caption.
  LayoutLook TextKeys() const;
};

struct LayoutStack {
  bool down = true;
  float spacing = 0;
  glm::vec2 item{-1.0f};
  glm::vec4 padding{0.0f};  // left, top, right, bottom
};

struct LayoutEntry {
  std::string key;
  std::vector<std::string> segments;
  std::optional<LayoutAnchor> anchor;
  glm::vec2 offset{0.0f};
  std::optional<glm::vec2> size;
  glm::vec4 margins{0.0f};  // left, top, right, bottom, for a stretch
  std::optional<LayoutStack> stack;
  LayoutLook look;

  bool Matches(std::span<const std::string_view> path) const;
};

using LayoutStyles = std::map<std::string, LayoutLook, std::less<>>;

class LayoutSheet {
 public:
  // A screen file; `file` names it in faults, which are appended to `faults`.
  static LayoutSheet Parse(std::string_view text, std::string_view file, const LayoutStyles& styles,
                           std::vector<std::string>& faults);
  // Styles.json: {"styles": {name: look keys}}.
  static LayoutStyles ParseStyles(std::string_view text, std::string_view file, std::vector<std::string>& faults);

  const std::string& screen() const { return screen_; }
  const std::vector<LayoutEntry>& entries() const { return entries_; }
  // The first entry in file order whose key matches the path, or nullptr.
  const LayoutEntry* Match(std::span<const std::string_view> path) const;

 private:
  std::string screen_;
  std::vector<LayoutEntry> entries_;
};

}  // namespace platform::ui
