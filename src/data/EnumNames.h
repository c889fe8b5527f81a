#pragma once
// Value names of the game's enumerations, as tables, store keys and saved texts write them. Each
// enumeration lists its names once, next to its declaration, by specialising EnumEntries:
//   template <> struct EnumEntries<PF_Pitch::PitchType> {
//     static constexpr std::array values{std::pair{PF_Pitch::PitchType::Dry, std::string_view("Dry")}, ...};
//   };
#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

template <class E>
struct EnumEntries;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
  EnumEntries<E>::values;
};

template <NamedEnum E>
class EnumNames {
 public:
  // The value's name; empty for a value the enumeration does not name.
  static constexpr std::string_view Name(E value) {
    for (const auto& [entry, name] : EnumEntries<E>::values)
      if (entry == value) return name;
    return {};
  }

  // The value the text names (blanks around it ignored), or the value a whole number in the text
  // stands for; nothing when the text names no value of the enumeration.
  static std::optional<E> Parse(std::string_view text, bool ignoreCase = true) {
    text = Trim(text);
    for (const auto& [entry, name] : EnumEntries<E>::values)
      if (Same(text, name, ignoreCase)) return entry;
    using Raw = std::underlying_type_t<E>;
    Raw raw{};
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+') ++first;
    auto [end, error] = std::from_chars(first, last, raw);
    if (text.empty() || error != std::errc() || end != last) return std::nullopt;
    for (const auto& [entry, name] : EnumEntries<E>::values)
      if (static_cast<Raw>(entry) == raw) return entry;
    return std::nullopt;
  }

 private:
  static constexpr std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
  }
  static bool Same(std::string_view a, std::string_view b, bool ignoreCase) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      const auto x = static_cast<unsigned char>(a[i]);
      const auto y = static_cast<unsigned char>(b[i]);
      if (ignoreCase ? std::tolower(x) != std::tolower(y) : x != y) return false;
    }
    return true;
  }
};
