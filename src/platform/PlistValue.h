#pragma once
// A mutable property-list value: a dictionary, array, string, integer, real or boolean.
// Dictionaries keep their entries ordered by key (lookups are by key; the order of keys in the
// source text carries no meaning). Accessors on the wrong kind give an empty answer rather than
// failing: Get/At give nullptr, Size 0, AsString "" and AsInt/AsReal/AsBool the fallback.
#include <concepts>
#include <cstdint>
#include <map>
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

  PlistValue* Get(std::string_view key);
  const PlistValue* Get(std::string_view key) const;
  PlistValue* At(std::size_t index);
  const PlistValue* At(std::size_t index) const;
  // Entries of a dictionary or elements of an array; 0 for the other kinds.
  std::size_t Size() const;
  // Only a dictionary has keys; empty for the other kinds.
  std::vector<std::string> Keys() const;

  const std::string& AsString() const;
  std::int64_t AsInt(std::int64_t fallback = 0) const;
  // An integer reads as a real too.
  double AsReal(double fallback = 0.0) const;
  bool AsBool(bool fallback = false) const;

  // Set adds or replaces an entry of a dictionary, Push appends to an array; both return the
  // stored value, or nullptr (and log a warning) when this is not of that kind.
  PlistValue* Set(std::string key, PlistValue value);
  PlistValue* Push(PlistValue value);

  friend bool operator==(const PlistValue&, const PlistValue&) = default;

 private:
  template <class Self>
  static auto Find(Self& self, std::string_view key) -> decltype(&self) {
    auto* dictionary = std::get_if<Dictionary>(&self.value_);
    if (dictionary == nullptr) return nullptr;
    auto found = dictionary->find(key);
    return found == dictionary->end() ? nullptr : &found->second;
  }
  template <class Self>
  static auto Element(Self& self, std::size_t index) -> decltype(&self) {
    auto* array = std::get_if<Array>(&self.value_);
    if (array == nullptr || index >= array->size()) return nullptr;
    return &(*array)[index];
  }

  std::variant<Dictionary, Array, std::string, std::int64_t, double, bool> value_;
};

}  // namespace platform
