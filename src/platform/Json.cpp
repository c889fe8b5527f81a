/*
 * Converts numbers, strings and errors for the record templates in the header, and guards the
 * library's parser. Text is read through Parse, which checks the depth before parsing; NumberOf,
 * SignedOf and UnsignedOf then judge single values and return nothing for a misfit. Writing has
 * two roads, Encode functions for a document and Append functions for direct text, which share
 * FloatAsDouble and NonFiniteText because their output must agree. The error helpers return false,
 * so a caller can fill the error and fail in one expression.
 */
#include "platform/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace platform {
namespace {

std::optional<double> NonFinite(const Json::Value& json) {
  if (!json.is_string()) return std::nullopt;
  const auto& text = json.get_ref<const std::string&>();
  if (text == "Infinity") return std::numeric_limits<double>::infinity();
  if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
  if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
  return std::nullopt;
}

std::string NonFiniteText(double value) {
  if (std::isnan(value)) return "NaN";
  return value > 0 ? "Infinity" : "-Infinity";
}

// An integral double in int64's range, for integers written as 3.0 by other writers.
std::optional<double> Integral(const Json::Value& json) {
  if (!json.is_number_float()) return std::nullopt;
  double value = json.get<double>();
  // 3.0 passes, 3.5 and NaN do not. The range is left to the callers, whose limits differ.
  if (value != std::trunc(value)) return std::nullopt;
  return value;
}

}  // namespace

// Takes finite values only; both callers sort out the others first. 0.1f gives the double 0.1,
// where a plain cast would give 0.10000000149011612.
double Json::FloatAsDouble(float value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  // The shortest text is stored as the nearest double, which the JSON writer prints as that same
  // short text. For the rare float whose short text does not come back through a double, keep
  // the float's exact value instead.
  double shortest = 0;
  std::from_chars(text, end, shortest);
  return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

Json::Value Json::EncodeFloat(float value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  return FloatAsDouble(value);
}

void Json::AppendFloat(std::string& out, float value) {
  if (!std::isfinite(value)) return AppendString(out, NonFiniteText(value));
  AppendDouble(out, FloatAsDouble(value));
}

void Json::AppendDouble(std::string& out, double value) {
  if (!std::isfinite(value)) return AppendString(out, NonFiniteText(value));
  // The writer the document's dump uses, so both give the same text.
  char text[64];
  out.append(text, nlohmann::detail::to_chars(text, text + sizeof text, value));
}

// The opening brace comes with the first member, so the list must not be empty. Names are written
// unescaped.
void Json::AppendFloats(std::string& out, std::initializer_list<std::pair<char, float>> members) {
  char open = '{';
  for (const auto& [name, value] : members) {
    out += open;
    open = ',';
    out += '"';
    out += name;
    out += "\":";
    AppendFloat(out, value);
  }
  out += '}';
}

Json::Value Json::EncodeDouble(double value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  return value;
}

std::optional<double> Json::NumberOf(const Value& json) {
  if (json.is_number()) return json.get<double>();
  return NonFinite(json);
}

std::optional<std::int64_t> Json::SignedOf(const Value& json) {
  // Tested first because the library counts unsigned numbers as integers too, and the plain
  // conversion would wrap 9223372036854775808 to a negative value.
  if (json.is_number_unsigned()) {
    auto value = json.get<std::uint64_t>();
    if (!std::in_range<std::int64_t>(value)) return std::nullopt;
    return static_cast<std::int64_t>(value);
  }
  if (json.is_number_integer()) return json.get<std::int64_t>();
  auto value = Integral(json);
  // 2^63 is exact in a double; anything in [-2^63, 2^63) converts without overflow.
  if (!value || *value < -9223372036854775808.0 || *value >= 9223372036854775808.0) return std::nullopt;
  return static_cast<std::int64_t>(*value);
}

std::optional<std::uint64_t> Json::UnsignedOf(const Value& json) {
  if (json.is_number_unsigned()) return json.get<std::uint64_t>();
  if (json.is_number_integer()) return std::nullopt;  // negative
  auto value = Integral(json);
  // The upper limit is 2^64, exact in a double and the first value that does not fit.
  if (!value || *value < 0 || *value >= 18446744073709551616.0) return std::nullopt;
  return static_cast<std::uint64_t>(*value);
}

bool Json::Missing(const std::string& path, std::string& error) {
  error = path + ": missing";
  return false;
}

bool Json::UnknownMember(const std::string& path, const std::string& key, std::string& error) {
  // A hostile key can be any length; the start says which it is.
  constexpr std::size_t kShown = 40;
  // The cut may split a UTF-8 character; Dump replaces the broken bytes and escapes quotes and
  // controls.
  const std::string shown = key.size() > kShown ? key.substr(0, kShown) + "..." : key;
  error = (path.empty() ? std::string("(root)") : path) + ": unknown member " + Dump(Value(shown));
  return false;
}

bool Json::Fail(const std::string& path, std::string_view expected, std::string& error) {
  error = (path.empty() ? std::string("(root)") : path) + ": expected " + std::string(expected);
  return false;
}

std::string Json::Child(const std::string& path, std::string_view name) {
  if (path.empty()) return std::string(name);
  std::string child = path;
  child += '.';
  child += name;
  return child;
}

// Brackets inside strings do not count: [{"a":"]["}] gives 2. Surplus closing brackets can push
// the depth below zero, but the parser stops at the first of them, so nothing after it is nested
// any further.
int Json::NestingDepth(std::string_view text) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"')
      inString = true;
    else if (c == '[' || c == '{')
      deepest = std::max(deepest, ++depth);
    else if (c == ']' || c == '}')
      --depth;
  }
  return deepest;
}

std::optional<Json::Value> Json::Parse(std::string_view text, std::string& error) {
  // Depth 64 passes and 65 is refused, before the parser sees the text.
  if (NestingDepth(text) > kMaxDepth) {
    error = "malformed JSON: nested deeper than " + std::to_string(kMaxDepth);
    return std::nullopt;
  }
  try {
    return Value::parse(text);
  } catch (const nlohmann::json::exception& e) {
    // The library's message starts with its own exception tag; keep the readable part.
    std::string_view message = e.what();
    if (auto tag = message.find("] "); tag != std::string_view::npos) message.remove_prefix(tag + 2);
    error = "malformed JSON: " + std::string(message);
    return std::nullopt;
  }
}

void Json::AppendString(std::string& out, const std::string& text) {
  // Bytes from 0x80 up fail this test whether char is signed or not, so UTF-8 goes through Dump.
  const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
    return c >= 0x20 && c < 0x7f && c != '"' && c != '\\';
  });
  if (!plain) {
    out += Dump(Value(text));
    return;
  }
  out += '"';
  out += text;
  out += '"';
}

std::string Json::Dump(const Value& json, int indent) {
  // The replace handler matters: by default the library throws on invalid UTF-8.
  return json.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace platform
