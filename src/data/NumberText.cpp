/*
 * Converts between numbers and text with from_chars and to_chars, which ignore the locale. Both
 * parsers trim the text and drop a plus first, then accept the value only if the conversion used
 * up everything that was left.
 */
#include "data/NumberText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>

namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// from_chars takes no leading '+'; a '+' followed by another sign is refused.
std::string_view DropPlus(std::string_view text) {
  if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  return text;
}

}  // namespace

std::optional<int> NumberText::ParseWholeNumber(std::string_view text) {
  text = DropPlus(Trim(text));
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12abc" stops at the "a", short of the end, and "2147483648" overflows int; both give no
  // value.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<float> NumberText::ParseDecimal(std::string_view text) {
  text = DropPlus(Trim(text));
  // Only digits may start the number: from_chars would also read "nan" and "inf".
  std::string_view body = !text.empty() && text.front() == '-' ? text.substr(1) : text;
  // The sign is skipped for this test only, so "-.5" passes while "-inf" is refused at its "i".
  if (body.empty() || !(std::isdigit(static_cast<unsigned char>(body.front())) || body.front() == '.'))
    return std::nullopt;
  float value = 0;
  auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string NumberText::FloatText(float value) {
  // The shortest form of a float fits easily: "-1.1754944e-38" takes 14 characters. No terminator
  // is written, hence the string built from two pointers.
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : std::string();
}
