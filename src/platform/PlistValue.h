#pragma once
// A mutable property-list value: a dictionary, array, string, integer, real or boolean, or none.
// Dictionaries keep their entries ordered by key (lookups are by key; the order of keys in the
// source text carries no meaning). Reading never meets a null: Get and At give the entry or
// element, or none when there is no such entry or this is not of that kind, and none answers
// every lookup with none again, so a chain like options.Get("GoodLength").Get("zValues") needs
// one check at its end. Accessors on the wrong kind give an empty answer: Size 0, no Elements or
// Keys, AsString "" and AsInt/AsReal/AsBool the fallback.
#include <concepts>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

class PlistValue {
 public:
  using Dictionary = std::map<std::string, PlistValue, std::less<>>;
  using Array = std::vector<PlistValue>;

  PlistValue();  // an empty dictionary
  PlistValue(std::string text);
  PlistValue(const char* text);
  PlistValue(bool flag);
  template <std::integral I>
    requires(!std::same_as<I, bool>)
  PlistValue(I number) : value_(static_cast<std::int64_t>(number)) {}
  template <std::floating_point F>
  PlistValue(F number) : value_(static_cast<double>(number)) {}

  static PlistValue MakeDictionary();
  static PlistValue MakeArray();

  bool IsDict() const;
  bool IsArray() const;
  bool IsString() const;
  bool IsInt() const;
  bool IsReal() const;
  bool IsBool() const;
  bool IsNone() const;

  const PlistValue& Get(std::string_view key) const;
  const PlistValue& At(std::size_t index) const;
  // For changing an entry in place: nullptr when there is none or this is not a dictionary.
  [[nodiscard]] PlistValue* Find(std::string_view key);
  // The elements of an array, to read or change in place; empty for the other kinds.
  std::span<const PlistValue> Elements() const;
  std::span<PlistValue> Elements();
  // Entries of a dictionary or elements of an array; 0 for the other kinds.
  std::size_t Size() const;
  // Only a dictionary has keys; empty for the other kinds.
  std::vector<std::string> Keys() const;

  const std::string& AsString() const;
  std::int64_t AsInt(std::int64_t fallback = 0) const;
  // An integer reads as a real too.
  double AsReal(double fallback = 0.0) const;
  bool AsBool(bool fallback = false) const;

  // Set adds or replaces an entry of a dictionary, Push appends to an array; both give false
  // (and log a warning) when this is not of that kind.
  bool Set(std::string key, PlistValue value);
  bool Push(PlistValue value);

  friend bool operator==(const PlistValue&, const PlistValue&) = default;

 private:
  static const PlistValue& None();

  std::variant<Dictionary, Array, std::string, std::int64_t, double, bool, std::monostate> value_;
};

}  // namespace platform
