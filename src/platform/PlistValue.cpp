/*
 * Holds one node of a property-list tree in a variant and gives typed access to it. Dictionaries
 * and arrays hold their child nodes by value, so copying a node copies its whole subtree. Readers
 * test the kind first and answer a mismatch with an empty result, a fallback or the shared None()
 * node, while Find and the mutable Elements open the tree to changes in place.
 */
#include "platform/PlistValue.h"

#include "platform/Log.h"

namespace platform {

// Gives a dictionary because that is the variant's first alternative; reordering the alternatives
// would change it.
PlistValue::PlistValue() = default;
PlistValue::PlistValue(std::string text) : value_(std::move(text)) {}
// Without this overload a literal would pick the bool constructor, as pointer to bool is a
// built-in conversion and beats the one to std::string. The text must not be null.
PlistValue::PlistValue(const char* text) : value_(std::string(text)) {}
PlistValue::PlistValue(bool flag) : value_(flag) {}

PlistValue PlistValue::MakeDictionary() { return PlistValue(); }

PlistValue PlistValue::MakeArray() {
  PlistValue array;
  array.value_ = Array{};
  return array;
}

bool PlistValue::IsDict() const { return std::holds_alternative<Dictionary>(value_); }
bool PlistValue::IsArray() const { return std::holds_alternative<Array>(value_); }
bool PlistValue::IsString() const { return std::holds_alternative<std::string>(value_); }
bool PlistValue::IsInt() const { return std::holds_alternative<std::int64_t>(value_); }
// False for an integer, though AsReal reads one.
bool PlistValue::IsReal() const { return std::holds_alternative<double>(value_); }
bool PlistValue::IsBool() const { return std::holds_alternative<bool>(value_); }

bool PlistValue::IsNone() const { return std::holds_alternative<std::monostate>(value_); }

const PlistValue& PlistValue::None() {
  // Made once, on first use, and kept to the end of the program, so references to it stay good. It
  // differs from PlistValue(), which is a dictionary.
  static const PlistValue none = [] {
    PlistValue value;
    value.value_ = std::monostate{};
    return value;
  }();
  return none;
}

const PlistValue& PlistValue::Get(std::string_view key) const {
  const auto* dictionary = std::get_if<Dictionary>(&value_);
  if (dictionary == nullptr) return None();
  auto found = dictionary->find(key);
  // The reference points into this dictionary and is good only while the entry lives.
  return found == dictionary->end() ? None() : found->second;
}

const PlistValue& PlistValue::At(std::size_t index) const {
  const auto elements = Elements();
  // Another kind has no elements, so each index is out of range there and gives none.
  return index < elements.size() ? elements[index] : None();
}

// The pointer survives a Set of other keys, since map entries do not move.
PlistValue* PlistValue::Find(std::string_view key) {
  auto* dictionary = std::get_if<Dictionary>(&value_);
  if (dictionary == nullptr) return nullptr;
  auto found = dictionary->find(key);
  return found == dictionary->end() ? nullptr : &found->second;
}

std::span<const PlistValue> PlistValue::Elements() const {
  const auto* array = std::get_if<Array>(&value_);
  return array != nullptr ? std::span<const PlistValue>(*array) : std::span<const PlistValue>();
}

// The span is a view: a Push on this array may move the elements and leave it dangling.
std::span<PlistValue> PlistValue::Elements() {
  auto* array = std::get_if<Array>(&value_);
  return array != nullptr ? std::span<PlistValue>(*array) : std::span<PlistValue>();
}

std::size_t PlistValue::Size() const {
  if (const auto* dictionary = std::get_if<Dictionary>(&value_)) return dictionary->size();
  if (const auto* array = std::get_if<Array>(&value_)) return array->size();
  return 0;
}

std::vector<std::string> PlistValue::Keys() const {
  std::vector<std::string> keys;
  if (const auto* dictionary = std::get_if<Dictionary>(&value_)) {
    // Copies the keys in ascending order, so the dictionary may change while the caller walks
    // them.
    for (const auto& [key, value] : *dictionary) keys.push_back(key);
  }
  return keys;
}

const std::string& PlistValue::AsString() const {
  // Static, so that a reference can be returned when there is no text.
  static const std::string empty;
  const auto* text = std::get_if<std::string>(&value_);
  return text != nullptr ? *text : empty;
}

// A real is not converted: both 2.5 and 2.0 give the fallback.
std::int64_t PlistValue::AsInt(std::int64_t fallback) const {
  const auto* number = std::get_if<std::int64_t>(&value_);
  return number != nullptr ? *number : fallback;
}

double PlistValue::AsReal(double fallback) const {
  if (const auto* real = std::get_if<double>(&value_)) return *real;
  // The integer 3 reads as 3.0; beyond 2^53 the result may be rounded.
  if (const auto* integer = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*integer);
  return fallback;
}

bool PlistValue::AsBool(bool fallback) const {
  const auto* flag = std::get_if<bool>(&value_);
  return flag != nullptr ? *flag : fallback;
}

bool PlistValue::Set(std::string key, PlistValue value) {
  auto* dictionary = std::get_if<Dictionary>(&value_);
  if (dictionary == nullptr) {
    Log::Warning("property list: Set(\"{}\") on a value that is not a dictionary", key);
    return false;
  }
  // Replaces the value of a key already present, where insert would keep the old one. The key is
  // moved only here, after the warning above could need it.
  dictionary->insert_or_assign(std::move(key), std::move(value));
  return true;
}

bool PlistValue::Push(PlistValue value) {
  auto* array = std::get_if<Array>(&value_);
  if (array == nullptr) {
    Log::Warning("property list: Push on a value that is not an array");
    return false;
  }
  array->push_back(std::move(value));
  return true;
}

}  // namespace platform
