#pragma once
// Record-to-JSON: a record lists its fields once and is written as one JSON object whose members
// follow the declaration order; reading fills a record from such an object.
//
// A record declares one static member template that serves both directions; `self` is the record,
// const when writing, mutable when reading, so neither a copy nor a const_cast is needed:
//
//   struct BallParameters {
//     int directionIndex = 0; float fill = 0; glm::vec3 pitchPoint{};
//     template <class Self, class F> static void Fields(Self& self, F& f) {
//       f("directionIndex", self.directionIndex); f("fill", self.fill); f("pitchPoint", self.pitchPoint);
//     }
//   };
//
// Member types: bool; integers; enums (as their integer value); float and double; std::string;
// glm::vec2 {"x","y"}, glm::vec3 {"x","y","z"}, glm::quat {"x","y","z","w"}; nested records;
// std::vector, std::array and std::map<std::string, ...> of any of these; std::shared_ptr of a
// record, written as the record (an empty pointer as a default-built one) and always read back
// into a new object of its own, so objects shared before writing are separate copies after reading.
// Floats are written in their shortest form that reads back bit-exact (0.1f is written 0.1).
// JSON has no infinities or NaN: non-finite floats and doubles are written as the strings
// "Infinity", "-Infinity" and "NaN", and those strings read back as such.
//
// Reading: a missing key keeps the member's current value, an unknown key is ignored. A wrong
// type, an integer out of the member's range, a fraction where an integer is expected or an
// std::array of another length fails with "<member path>: expected <type>" (paths look like
// "pitchPoint.x", "strip[2]", "byName[\"key\"]"). On failure the target is left unchanged.
// Strict rules (files the game wrote itself) also refuse a missing or unknown member and a string
// longer than a bound. Text nested deeper than kMaxDepth is refused before it is parsed, so no
// input can exhaust the stack of the parser or of anything that walks the document.
// Nothing here throws.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

namespace json_detail {

struct FieldProbe {
  template <class V>
  void operator()(const char*, V&) {}
};

template <class T>
concept Record = requires(T& record, const T& constRecord, FieldProbe& probe) {
  T::Fields(record, probe);
  T::Fields(constRecord, probe);
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsArray : std::false_type {};
template <class T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

template <class T>
struct IsSharedRecord : std::false_type {};
template <class T>
  requires Record<T>
struct IsSharedRecord<std::shared_ptr<T>> : std::true_type {};

template <class T>
inline constexpr bool kUnsupported = false;

}  // namespace json_detail

// How strictly a record is read (outside Json, so its defaults serve Json's own default arguments).
struct JsonRules {
  // Every member of every record must be present, and no other.
  bool everyMember = false;
  // The longest string member, in bytes.
  std::size_t maxText = std::numeric_limits<std::size_t>::max();
};

class Json {
 public:
  using Value = nlohmann::ordered_json;

  static constexpr int kMaxDepth = 64;

  struct Result {
    bool ok = true;
    std::string error;
  };

  using Rules = JsonRules;

  template <class T>
  static Value ToJson(const T& value) {
    return Encode(value);
  }

  // Compact by default; indent >= 0 pretty-prints. Invalid UTF-8 in strings is replaced.
  // The compact text is written straight from the record, without building the document first
  // (a saved match is written after every ball); it is the text Dump(ToJson(value)) gives.
  template <class T>
  static std::string ToText(const T& value, int indent = -1) {
    if (indent >= 0) return Dump(ToJson(value), indent);
    std::string text;
    AppendText(text, value);
    return text;
  }

  // The compact text appended to `text`, for a caller that sizes the buffer itself.
  template <class T>
  static void AppendText(std::string& text, const T& value) {
    Output out{std::move(text), {}};
    Append(out, value);
    text = std::move(out.text);
  }

  template <class T>
  static bool FromJson(const Value& json, T& value, std::string& error, const Rules& rules = Rules()) {
    static_assert(std::is_copy_constructible_v<T>, "records read from JSON must be copyable");
    T copy = value;
    std::string path;
    if (!Decode(json, copy, path, error, rules)) return false;
    value = std::move(copy);
    return true;
  }

  template <class T>
  static Result FromText(std::string_view text, T& value, const Rules& rules = Rules()) {
    Result result;
    auto json = Parse(text, result.error);
    result.ok = json && FromJson(*json, value, result.error, rules);
    return result;
  }

  // Any JSON text nested at most kMaxDepth deep; nothing for other text, with the reason in `error`.
  static std::optional<Value> Parse(std::string_view text, std::string& error);
  // The deepest nesting of arrays and objects in the text, counted without parsing it.
  static int NestingDepth(std::string_view text);
  static std::string Dump(const Value& json, int indent = -1);

 private:
  // A string as the document's dump writes it: plain printable ASCII as it is, anything else
  // (quotes, controls, UTF-8, invalid bytes) through the dump itself.
  static void AppendString(std::string& out, const std::string& text);
  // Numbers as the document's dump writes them.
  static void AppendFloat(std::string& out, float value);
  static void AppendDouble(std::string& out, double value);
  static void AppendFloats(std::string& out, std::initializer_list<std::pair<char, float>> members);
  // A finite float as the double the document holds for it.
  static double FloatAsDouble(float value);
  static Value EncodeFloat(float value);
  static Value EncodeDouble(double value);
  static std::optional<double> NumberOf(const Value& json);
  static std::optional<std::int64_t> SignedOf(const Value& json);
  static std::optional<std::uint64_t> UnsignedOf(const Value& json);
  static bool Fail(const std::string& path, std::string_view expected, std::string& error);
  static std::string Child(const std::string& path, std::string_view name);

  template <class T>
  static constexpr std::string_view IntegerName() {
    if constexpr (std::is_signed_v<T>) {
      if constexpr (sizeof(T) == 1) return "int8";
      else if constexpr (sizeof(T) == 2) return "int16";
      else if constexpr (sizeof(T) == 4) return "int";
      else return "int64";
    } else {
      if constexpr (sizeof(T) == 1) return "uint8";
      else if constexpr (sizeof(T) == 2) return "uint16";
      else if constexpr (sizeof(T) == 4) return "unsigned int";
      else return "uint64";
    }
  }

  struct Writer {
    Value& object;
    template <class V>
    void operator()(const char* name, const V& member) {
      object[name] = Encode(member);
    }
  };

  // The compact text being written. An object that several pointers share is the same text
  // wherever it comes, so it is written once and copied after (a saved match names each player in
  // a dozen places).
  struct Output {
    std::string text;
    std::map<std::pair<const void*, const void*>, std::pair<std::size_t, std::size_t>> shared;
  };

  template <class T>
  static constexpr char kTypeTag = 0;

  struct Appender {
    Output& out;
    bool first = true;
    // Member names are literals: their length is known here, not counted on every write.
    template <std::size_t N, class V>
    void operator()(const char (&name)[N], const V& member) {
      out.text += first ? '{' : ',';
      first = false;
      out.text += '"';
      out.text.append(name, N - 1);
      out.text += "\":";
      Append(out, member);
    }
  };

  template <class T>
  static void AppendShared(Output& out, const T& pointer) {
    // Keyed by type as well: an empty pointer of each type has its own default text.
    const auto key = std::make_pair(static_cast<const void*>(&kTypeTag<T>), static_cast<const void*>(pointer.get()));
    if (const auto written = out.shared.find(key); written != out.shared.end()) {
      const auto [at, size] = written->second;
      out.text.append(out.text, at, size);
      return;
    }
    const std::size_t at = out.text.size();
    pointer ? Append(out, *pointer) : Append(out, typename T::element_type{});
    out.shared.emplace(key, std::make_pair(at, out.text.size() - at));
  }

  template <class T>
  static void Append(Output& out, const T& value) {
    std::string& text = out.text;
    if constexpr (std::is_same_v<T, bool>) {
      text += value ? std::string_view("true") : std::string_view("false");
    } else if constexpr (std::is_enum_v<T>) {
      Append(out, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
      char digits[24];
      text.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
    } else if constexpr (std::is_same_v<T, std::string>) {
      AppendString(text, value);
    } else if constexpr (std::is_same_v<T, float>) {
      AppendFloat(text, value);
    } else if constexpr (std::is_same_v<T, double>) {
      AppendDouble(text, value);
    } else if constexpr (std::is_same_v<T, glm::vec2>) {
      AppendFloats(text, {{'x', value.x}, {'y', value.y}});
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
      AppendFloats(text, {{'x', value.x}, {'y', value.y}, {'z', value.z}});
    } else if constexpr (std::is_same_v<T, glm::quat>) {
      AppendFloats(text, {{'x', value.x}, {'y', value.y}, {'z', value.z}, {'w', value.w}});
    } else if constexpr (json_detail::IsVector<T>::value || json_detail::IsArray<T>::value) {
      text += '[';
      bool first = true;
      for (const auto& element : value) {
        if (!first) text += ',';
        first = false;
        Append<typename T::value_type>(out, element);
      }
      text += ']';
    } else if constexpr (json_detail::IsStringMap<T>::value) {
      text += '{';
      bool first = true;
      for (const auto& [key, element] : value) {
        if (!first) text += ',';
        first = false;
        AppendString(text, key);
        text += ':';
        Append(out, element);
      }
      text += '}';
    } else if constexpr (json_detail::IsSharedRecord<T>::value) {
      AppendShared(out, value);
    } else if constexpr (json_detail::Record<T>) {
      Appender appender{out};
      T::Fields(value, appender);
      text += appender.first ? "{}" : "}";
    } else {
      static_assert(json_detail::kUnsupported<T>, "unsupported member type for Json");
    }
  }

  struct Reader {
    const Value& object;
    const std::string& path;
    std::string& error;
    const Rules& rules;
    bool ok = true;
    std::size_t found = 0;
    template <class V>
    void operator()(const char* name, V& member) {
      if (!ok) return;
      auto at = object.find(name);
      if (at == object.end()) {
        if (rules.everyMember) ok = Missing(Child(path, name), error);
        return;
      }
      ++found;
      std::string memberPath = Child(path, name);
      ok = Decode(*at, member, memberPath, error, rules);
    }
  };

  struct MemberNames {
    std::vector<std::string_view> names;
    template <class V>
    void operator()(const char* name, const V&) {
      names.emplace_back(name);
    }
  };
  static bool Missing(const std::string& path, std::string& error);
  // The first member of `object` that `T` does not have.
  template <class T>
  static bool Unknown(const Value& object, const std::string& path, std::string& error) {
    MemberNames names;
    const T blank{};
    T::Fields(blank, names);
    for (const auto& [key, item] : object.items())
      if (std::find(names.names.begin(), names.names.end(), key) == names.names.end())
        return UnknownMember(path, key, error);
    return true;
  }
  static bool UnknownMember(const std::string& path, const std::string& key, std::string& error);

  template <class T>
  static Value Encode(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      return Value(value);
    } else if constexpr (std::is_enum_v<T>) {
      return Encode(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
      return Value(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_integral_v<T>) {
      return Value(static_cast<std::uint64_t>(value));
    } else if constexpr (std::is_same_v<T, float>) {
      return EncodeFloat(value);
    } else if constexpr (std::is_same_v<T, double>) {
      return EncodeDouble(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
      return Value(value);
    } else if constexpr (std::is_same_v<T, glm::vec2>) {
      return Value{{"x", EncodeFloat(value.x)}, {"y", EncodeFloat(value.y)}};
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
      return Value{{"x", EncodeFloat(value.x)}, {"y", EncodeFloat(value.y)}, {"z", EncodeFloat(value.z)}};
    } else if constexpr (std::is_same_v<T, glm::quat>) {
      return Value{{"x", EncodeFloat(value.x)},
                   {"y", EncodeFloat(value.y)},
                   {"z", EncodeFloat(value.z)},
                   {"w", EncodeFloat(value.w)}};
    } else if constexpr (json_detail::IsVector<T>::value || json_detail::IsArray<T>::value) {
      Value array = Value::array();
      for (const auto& element : value) array.push_back(Encode<typename T::value_type>(element));
      return array;
    } else if constexpr (json_detail::IsStringMap<T>::value) {
      Value object = Value::object();
      for (const auto& [key, element] : value) object[key] = Encode(element);
      return object;
    } else if constexpr (json_detail::IsSharedRecord<T>::value) {
      return value ? Encode(*value) : Encode(typename T::element_type{});
    } else if constexpr (json_detail::Record<T>) {
      Value object = Value::object();
      Writer writer{object};
      T::Fields(value, writer);
      return object;
    } else {
      static_assert(json_detail::kUnsupported<T>, "unsupported member type for Json");
    }
  }

  template <class T>
  static bool Decode(const Value& json, T& out, const std::string& path, std::string& error,
                     const Rules& rules) {
    if constexpr (std::is_same_v<T, bool>) {
      if (!json.is_boolean()) return Fail(path, "bool", error);
      out = json.get<bool>();
      return true;
    } else if constexpr (std::is_enum_v<T>) {
      std::underlying_type_t<T> raw{};
      if (!DecodeInteger(json, raw)) return Fail(path, "enum", error);
      out = static_cast<T>(raw);
      return true;
    } else if constexpr (std::is_integral_v<T>) {
      return DecodeInteger(json, out) || Fail(path, IntegerName<T>(), error);
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
      return DecodeReal(json, out) || Fail(path, std::is_same_v<T, float> ? "float" : "double", error);
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!json.is_string()) return Fail(path, "string", error);
      const auto& text = json.get_ref<const std::string&>();
      if (text.size() > rules.maxText)
        return Fail(path, "at most " + std::to_string(rules.maxText) + " bytes", error);
      out = text;
      return true;
    } else if constexpr (std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
                         std::is_same_v<T, glm::quat>) {
      return DecodeVector(json, out, path, error, rules);
    } else if constexpr (json_detail::IsVector<T>::value) {
      if (!json.is_array()) return Fail(path, "array", error);
      T elements;
      elements.reserve(json.size());
      for (std::size_t i = 0; i < json.size(); ++i) {
        typename T::value_type element{};
        if (!Decode(json[i], element, path + "[" + std::to_string(i) + "]", error, rules)) return false;
        elements.push_back(std::move(element));
      }
      out = std::move(elements);
      return true;
    } else if constexpr (json_detail::IsArray<T>::value) {
      if (!json.is_array() || json.size() != out.size()) {
        return Fail(path, "array of " + std::to_string(out.size()), error);
      }
      for (std::size_t i = 0; i < out.size(); ++i) {
        if (!Decode(json[i], out[i], path + "[" + std::to_string(i) + "]", error, rules)) return false;
      }
      return true;
    } else if constexpr (json_detail::IsStringMap<T>::value) {
      if (!json.is_object()) return Fail(path, "object", error);
      T elements;
      for (const auto& [key, item] : json.items()) {
        typename T::mapped_type element{};
        if (!Decode(item, element, path + "[\"" + key + "\"]", error, rules)) return false;
        elements.insert_or_assign(key, std::move(element));
      }
      out = std::move(elements);
      return true;
    } else if constexpr (json_detail::IsSharedRecord<T>::value) {
      using Element = typename T::element_type;
      auto element = out ? std::make_shared<Element>(*out) : std::make_shared<Element>();
      if (!Decode(json, *element, path, error, rules)) return false;
      out = std::move(element);
      return true;
    } else if constexpr (json_detail::Record<T>) {
      if (!json.is_object()) return Fail(path, "object", error);
      Reader reader{json, path, error, rules};
      T::Fields(out, reader);
      if (reader.ok && rules.everyMember && reader.found != json.size()) return Unknown<T>(json, path, error);
      return reader.ok;
    } else {
      static_assert(json_detail::kUnsupported<T>, "unsupported member type for Json");
    }
  }

  template <class T>
  static bool DecodeInteger(const Value& json, T& out) {
    if constexpr (std::is_signed_v<T>) {
      auto value = SignedOf(json);
      if (!value || !std::in_range<T>(*value)) return false;
      out = static_cast<T>(*value);
    } else {
      auto value = UnsignedOf(json);
      if (!value || !std::in_range<T>(*value)) return false;
      out = static_cast<T>(*value);
    }
    return true;
  }

  template <class T>
  static bool DecodeReal(const Value& json, T& out) {
    auto value = NumberOf(json);
    if (!value) return false;
    if constexpr (std::is_same_v<T, float>) {
      // Halfway between FLT_MAX and the next power of two: finite numbers from there on would
      // round to infinity, which only "Infinity" may give.
      constexpr double kOverflow = 0x1.ffffffp+127;
      if (std::isfinite(*value) && std::abs(*value) >= kOverflow) return false;
    }
    out = static_cast<T>(*value);
    return true;
  }

  template <class V>
  static bool DecodeVector(const Value& json, V& out, const std::string& path, std::string& error,
                           const Rules& rules) {
    if (!json.is_object()) return Fail(path, "object", error);
    V result = out;
    std::size_t found = 0;
    auto component = [&](const char* name, float& target) {
      auto at = json.find(name);
      if (at == json.end()) return !rules.everyMember || Missing(Child(path, name), error);
      ++found;
      return DecodeReal(*at, target) || Fail(Child(path, name), "float", error);
    };
    bool ok = component("x", result.x) && component("y", result.y);
    if constexpr (!std::is_same_v<V, glm::vec2>) ok = ok && component("z", result.z);
    if constexpr (std::is_same_v<V, glm::quat>) ok = ok && component("w", result.w);
    if (ok && rules.everyMember && found != json.size()) {
      constexpr std::string_view kComponents = std::is_same_v<V, glm::vec2>   ? "xy"
                                               : std::is_same_v<V, glm::vec3> ? "xyz"
                                                                              : "xyzw";
      for (const auto& [key, item] : json.items())
        if (key.size() != 1 || kComponents.find(key[0]) == std::string_view::npos)
          return UnknownMember(path, key, error);
    }
    if (ok) out = result;
    return ok;
  }
};

}  // namespace platform
