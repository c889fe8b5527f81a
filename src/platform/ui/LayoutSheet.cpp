/*
 * Turns the JSON text of layout and styles files into entries and looks, and finds the entry for
 * an object path. Both parsers go through ParseObject, then hand each member to a small reader; a
 * reader that can't use a value yields nothing and a fault is added to one shared list. ParseStack
 * and ParseEntry compare that list's length before and after their work to decide whether to drop
 * the result. Styles have to be parsed before the screens that name them, because an entry copies
 * its style's keys while it is being read.
 */
#include "platform/ui/LayoutSheet.h"

#include <array>
#include <cmath>
#include <fmt/format.h>

#include "platform/Json.h"

namespace platform::ui {
namespace {

using Value = Json::Value;

// Faults of one file, each prefixed with the file and the member it concerns.
class Faults {
 public:
  // Keeps only a view of the file name and a reference to the list, so both must outlive this
  // object.
  Faults(std::string_view file, std::vector<std::string>& out) : file_(file), out_(out) {}
  void Add(std::string_view where, std::string_view what) const { out_.push_back(fmt::format("{}: {}: {}", file_, where, what)); }
  // The length of the whole list, which may already hold faults of other files; only a difference
  // between two calls means anything.
  std::size_t count() const { return out_.size(); }

 private:
  std::string_view file_;
  std::vector<std::string>& out_;
};

// The array size must equal the number of rows: a missing row would leave a pair with an empty
// name, and "" would then read as TopLeft.
constexpr std::array<std::pair<std::string_view, LayoutAnchor>, 10> kAnchors{{
    {"top-left", LayoutAnchor::TopLeft}, {"top", LayoutAnchor::Top}, {"top-right", LayoutAnchor::TopRight},
    {"left", LayoutAnchor::Left}, {"centre", LayoutAnchor::Centre}, {"right", LayoutAnchor::Right},
    {"bottom-left", LayoutAnchor::BottomLeft}, {"bottom", LayoutAnchor::Bottom},
    {"bottom-right", LayoutAnchor::BottomRight}, {"stretch", LayoutAnchor::Stretch}}};

constexpr std::array<std::pair<std::string_view, TextAlign>, 3> kAligns{
    {{"left", TextAlign::Left}, {"centre", TextAlign::Centre}, {"right", TextAlign::Right}}};

// The match is exact and case-sensitive. A value that isn't a string gives nothing, just like an
// unknown name, so the caller reports both the same way.
template <class T, std::size_t N>
std::optional<T> Named(const Value& json, const std::array<std::pair<std::string_view, T>, N>& names) {
  if (!json.is_string()) return std::nullopt;
  for (const auto& [name, value] : names)
    if (json.get_ref<const std::string&>() == name) return value;
  return std::nullopt;
}

std::optional<float> Number(const Value& json) {
  if (!json.is_number()) return std::nullopt;
  const double value = json.get<double>();
  // The range is tested on the double, before the narrowing to float. 1000000 passes, 1000001
  // doesn't.
  if (!std::isfinite(value) || std::abs(value) > 1e6) return std::nullopt;
  return static_cast<float>(value);
}

// An array of exactly N finite numbers.
template <std::size_t N>
std::optional<std::array<float, N>> Numbers(const Value& json) {
  // The length is checked first, so the loop never indexes past the array and extra numbers are
  // refused too.
  if (!json.is_array() || json.size() != N) return std::nullopt;
  std::array<float, N> out{};
  for (std::size_t i = 0; i < N; ++i) {
    const auto number = Number(json[i]);
    if (!number) return std::nullopt;
    out[i] = *number;
  }
  return out;
}

// The value 0 to 15 of a hex digit in either case, or -1 for any other character.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseColour(const Value& json) {
  if (!json.is_string()) return std::nullopt;
  const std::string& text = json.get_ref<const std::string&>();
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  // Alpha starts at 255, so the short form is opaque.
  std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
  // Pairs start at index 1, after the '#'. Seven characters give i = 0 to 2 and nine give 0 to 3:
  // "#FF8000" becomes 255, 128, 0 with alpha 255.
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    const int high = HexDigit(text[1 + i * 2]), low = HexDigit(text[2 + i * 2]);
    if (high < 0 || low < 0) return std::nullopt;
    channels[i] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

// Declared ahead because ReadLookKey and ReadSelected call each other; the nested flag ends that
// recursion after one level.
std::shared_ptr<const LayoutLook> ReadSelected(const Value& value, const Faults& faults, std::string_view where);

// Reads one look key into `look`; false when `name` is no look key (a selected state is none
// inside another). A bad value is a fault.
bool ReadLookKey(std::string_view name, const Value& value, LayoutLook& look, const Faults& faults, std::string_view where,
                 bool nested = false) {
  // A bad value adds its fault here and the function still returns true, so the caller doesn't
  // report the same key a second time as unknown.
  const auto bad = [&](std::string_view expected) { faults.Add(where, fmt::format("\"{}\" must be {}", name, expected)); };
  if (name == "font") {
    if (auto px = Number(value); px && *px > 0) look.font = px;
    else bad("a positive number");
  } else if (name == "bold" || name == "dim") {
    if (!value.is_boolean()) bad("true or false");
    else (name == "bold" ? look.bold : look.dim) = value.get<bool>();
  } else if (name == "align") {
    if (auto align = Named(value, kAligns)) look.align = align;
    else bad("left, centre or right");
  } else if (name == "colour" || name == "background" || name == "edge") {
    auto& target = name == "colour" ? look.colour : name == "background" ? look.background : look.edge;
    if (auto colour = ParseColour(value)) target = colour;
    else bad("#RRGGBB or #RRGGBBAA");
  } else if (name == "corner") {
    if (auto px = Number(value); px && *px >= 0) look.corner = px;
    else bad("a number of at least 0");
  } else if (name == "sprite") {
    if (value.is_string() && !value.get_ref<const std::string&>().empty()) look.sprite = value.get<std::string>();
    else bad("a picture name");
  } else if (name == "fit") {
    // Comparing the JSON value with a string is simply false for other types, so no type check is
    // needed first.
    if (value == "ellipsis") look.ellipsis = true;
    else bad("\"ellipsis\"");
  } else if (name == "selected" && !nested) {
    // With nested set, this branch is skipped and "selected" falls through to the unknown keys.
    if (auto keys = ReadSelected(value, faults, where)) look.selected = std::move(keys);
  } else {
    return false;
  }
  return true;
}

// The keys of the selected state: look keys, without a selected state of their own.
std::shared_ptr<const LayoutLook> ReadSelected(const Value& value, const Faults& faults, std::string_view where) {
  if (!value.is_object()) {
    faults.Add(where, "\"selected\" must be an object of look keys");
    return nullptr;
  }
  LayoutLook keys;
  // Faults inside the selected state carry a longer place, such as styles."tab".selected.
  const std::string inner = fmt::format("{}.selected", where);
  for (const auto& [key, member] : value.items())
    if (!ReadLookKey(key, member, keys, faults, inner, true)) faults.Add(inner, fmt::format("unknown member \"{}\"", key));
  // Returned even when some keys were bad. ParseEntry still drops its entry because the fault list
  // grew, while ParseStyles keeps the good keys.
  return std::make_shared<const LayoutLook>(std::move(keys));
}

std::optional<LayoutStack> ParseStack(const Value& json, const Faults& faults, const std::string& where) {
  if (!json.is_object()) {
    faults.Add(where, "\"stack\" must be an object");
    return std::nullopt;
  }
  LayoutStack stack;
  // Remembered so that any fault added below makes the whole stack invalid, not just the member
  // concerned.
  const std::size_t before = faults.count();
  bool hasItem = false;
  for (const auto& [name, value] : json.items()) {
    if (name == "direction") {
      if (value == "down" || value == "right") stack.down = value == "down";
      else faults.Add(where, "stack \"direction\" must be down or right");
    } else if (name == "spacing") {
      if (auto n = Number(value)) stack.spacing = *n;
      else faults.Add(where, "stack \"spacing\" must be a number");
    } else if (name == "item") {
      // Set before the value is read, so a malformed "item" isn't reported as a missing one as
      // well.
      hasItem = true;
      if (auto n = Numbers<2>(value)) stack.item = {(*n)[0], (*n)[1]};
      else faults.Add(where, "stack \"item\" must be [w, h]");
    } else if (name == "padding") {
      if (auto n = Numbers<4>(value)) stack.padding = {(*n)[0], (*n)[1], (*n)[2], (*n)[3]};
      else faults.Add(where, "stack \"padding\" must be [left, top, right, bottom]");
    } else {
      faults.Add(where, fmt::format("unknown stack member \"{}\"", name));
    }
  }
  if (!hasItem) faults.Add(where, "stack needs \"item\"");
  if (faults.count() != before) return std::nullopt;
  return stack;
}

// An empty key gives no segments at all, which is how it matches the empty path of the screen
// itself. "List/Row_*" gives "List" and "Row_*"; "a//b" gives an empty middle segment.
std::vector<std::string> Split(std::string_view key) {
  std::vector<std::string> segments;
  if (key.empty()) return segments;
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = key.find('/', start);
    // Without a further slash the count is huge, and substr cuts it to the rest of the key.
    segments.emplace_back(key.substr(start, slash - start));
    if (slash == std::string_view::npos) return segments;
    start = slash + 1;
  }
}

// One entry; nothing (with its faults) when any member is wrong.
std::optional<LayoutEntry> ParseEntry(const std::string& key, const Value& json, const LayoutStyles& styles,
                                      const Faults& faults) {
  const std::string where = fmt::format("widgets.\"{}\"", key);
  if (!json.is_object()) {
    faults.Add(where, "must be an object");
    return std::nullopt;
  }
  LayoutEntry entry;
  entry.key = key;
  entry.segments = Split(key);
  for (const std::string& segment : entry.segments)
    if (segment.empty()) faults.Add(where, "a path segment is empty");
  const std::size_t before = faults.count();
  // The entry's own look keys are gathered apart and laid over the style after the loop, so they
  // win wherever "style" stands among the members.
  LayoutLook own;
  for (const auto& [name, value] : json.items()) {
    if (name == "anchor") {
      entry.anchor = Named(value, kAnchors);
      if (!entry.anchor) faults.Add(where, fmt::format("unknown anchor {}", value.dump()));
    } else if (name == "offset" || name == "size") {
      const auto n = Numbers<2>(value);
      if (!n) faults.Add(where, fmt::format("\"{}\" must be [x, y]", name));
      else if (name == "offset") entry.offset = {(*n)[0], (*n)[1]};
      else entry.size = glm::vec2((*n)[0], (*n)[1]);
    } else if (name == "margins") {
      if (auto n = Numbers<4>(value)) entry.margins = {(*n)[0], (*n)[1], (*n)[2], (*n)[3]};
      else faults.Add(where, "\"margins\" must be [left, top, right, bottom]");
    } else if (name == "stack") {
      entry.stack = ParseStack(value, faults, where);
    } else if (name == "style") {
      // A value that isn't a string takes the same path as a name not found, and so gets the same
      // fault.
      const auto style = value.is_string() ? styles.find(value.get_ref<const std::string&>()) : styles.end();
      if (style == styles.end()) faults.Add(where, fmt::format("unknown style {}", value.dump()));
      else entry.look.Overlay(style->second);
    } else if (!ReadLookKey(name, value, own, faults, where)) {
      faults.Add(where, fmt::format("unknown member \"{}\"", name));
    }
  }
  // Asked only when nothing else went wrong, so a malformed "size" doesn't also count as absent.
  // Stretch needs no size, since it is placed over its parent.
  if (faults.count() == before && entry.anchor && *entry.anchor != LayoutAnchor::Stretch && !entry.size)
    faults.Add(where, "an anchor needs a \"size\"");
  // Without an anchor, negative sizes are let through here.
  if (entry.size && (entry.size->x < 0 || entry.size->y < 0) && entry.anchor)
    faults.Add(where, "an anchored \"size\" must not be negative");
  if (faults.count() != before) return std::nullopt;
  entry.look.Overlay(own);
  return entry;
}

// Gives a value only when the text parses and its top level is an object, so callers can go
// through its items directly.
std::optional<Value> ParseObject(std::string_view text, const Faults& faults) {
  std::string error;
  auto json = Json::Parse(text, error);
  if (!json) faults.Add("text", error);
  else if (!json->is_object()) faults.Add("text", "must be a JSON object");
  else return json;
  return std::nullopt;
}

// Only a '*' at the end is a wildcard; elsewhere it is an ordinary character. "Row_*" matches
// "Row_12" and also "Row_" itself, but not "Row".
bool SegmentMatches(std::string_view pattern, std::string_view name) {
  if (pattern == "*") return true;
  if (!pattern.empty() && pattern.back() == '*') return name.starts_with(pattern.substr(0, pattern.size() - 1));
  return pattern == name;
}

}  // namespace

// Each key has its own line here, so a key added to LayoutLook must be added here too or styles
// and entries will lose it.
void LayoutLook::Overlay(const LayoutLook& over) {
  const auto take = [](auto& mine, const auto& theirs) {
    if (theirs) mine = theirs;
  };
  take(font, over.font);
  take(bold, over.bold);
  take(align, over.align);
  take(colour, over.colour);
  take(background, over.background);
  take(edge, over.edge);
  take(corner, over.corner);
  take(dim, over.dim);
  take(sprite, over.sprite);
  take(ellipsis, over.ellipsis);
  if (over.selected) {
    // The selected look is shared and const, so the merge works on a copy and other looks holding
    // the old one are unaffected. Selected keys {bold} overlaid by {colour} end up with both.
    LayoutLook keys = selected ? *selected : LayoutLook{};
    keys.Overlay(*over.selected);
    selected = std::make_shared<const LayoutLook>(std::move(keys));
  }
}

LayoutLook LayoutLook::TextKeys() const {
  LayoutLook keys;
  keys.font = font;
  keys.bold = bold;
  keys.align = align;
  keys.colour = colour;
  // Calls itself on the selected look, which drops its background, edge and other non-text keys in
  // the same way.
  if (selected) keys.selected = std::make_shared<const LayoutLook>(selected->TextKeys());
  return keys;
}

bool LayoutEntry::Matches(std::span<const std::string_view> path) const {
  if (path.size() != segments.size()) return false;
  for (std::size_t i = 0; i < path.size(); ++i)
    if (!SegmentMatches(segments[i], path[i])) return false;
  return true;
}

LayoutSheet LayoutSheet::Parse(std::string_view text, std::string_view file, const LayoutStyles& styles,
                               std::vector<std::string>& out) {
  const Faults faults(file, out);
  LayoutSheet sheet;
  const auto json = ParseObject(text, faults);
  if (!json) return sheet;
  // A faulty member never stops the loop; the remaining members and entries are still read, so one
  // pass reports as many faults as it can.
  for (const auto& [name, value] : json->items()) {
    if (name == "screen") {
      if (value.is_string()) sheet.screen_ = value.get<std::string>();
      else faults.Add("screen", "must be a name");
    } else if (name == "widgets") {
      if (!value.is_object()) {
        faults.Add("widgets", "must be an object");
        continue;
      }
      for (const auto& [key, entry] : value.items())
        if (auto parsed = ParseEntry(key, entry, styles, faults)) sheet.entries_.push_back(std::move(*parsed));
    } else {
      faults.Add(name, "unknown member");
    }
  }
  // Tests presence only. A "screen" of the wrong type was already reported in the loop.
  if (!json->contains("screen")) faults.Add("screen", "missing");
  return sheet;
}

LayoutStyles LayoutSheet::ParseStyles(std::string_view text, std::string_view file, std::vector<std::string>& out) {
  const Faults faults(file, out);
  LayoutStyles styles;
  const auto json = ParseObject(text, faults);
  if (!json) return styles;
  for (const auto& [name, value] : json->items()) {
    // One condition catches both a foreign member and a "styles" of the wrong type; the message
    // tells them apart.
    if (name != "styles" || !value.is_object()) {
      faults.Add(name, name == "styles" ? "must be an object" : "unknown member");
      continue;
    }
    for (const auto& [style, keys] : value.items()) {
      const std::string where = fmt::format("styles.\"{}\"", style);
      if (!keys.is_object()) {
        faults.Add(where, "must be an object");
        continue;
      }
      LayoutLook look;
      for (const auto& [key, member] : keys.items())
        if (!ReadLookKey(key, member, look, faults, where)) faults.Add(where, fmt::format("unknown member \"{}\"", key));
      // Stored even if some keys were faulty, unlike an entry, so entries naming this style still
      // find it.
      styles[style] = look;
    }
  }
  return styles;
}

const LayoutEntry* LayoutSheet::Match(std::span<const std::string_view> path) const {
  // The first match wins, so a wildcard entry hides a more exact one that comes after it in the
  // list.
  for (const LayoutEntry& entry : entries_)
    if (entry.Matches(path)) return &entry;
  return nullptr;
}

}  // namespace platform::ui
