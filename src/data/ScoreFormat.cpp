#include "data/ScoreFormat.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

// Whole numbers are written on every board refresh: std::to_string gives the same digits without
// parsing a format string each time.
std::string ScoreFormat::Overs(int balls) {
  std::string text = std::to_string(balls / 6);
  text += '.';
  text += std::to_string(balls % 6);
  return text;
}

std::string ScoreFormat::Whole(long long value) { return std::to_string(value); }

// A float times 100 is exact in double (24 + 7 significant bits), so rounding the product to the
// nearest integer, ties to even, decides the midpoint on the true value.
std::string ScoreFormat::Rounded(float value) {
  if (!std::isfinite(value) || std::fabs(value) >= 1e15f) return General(value);
  const double hundredths = std::nearbyint(static_cast<double>(value) * 100.0);
  const long long whole = static_cast<long long>(std::fabs(hundredths)) / 100;
  const long long cents = static_cast<long long>(std::fabs(hundredths)) % 100;
  std::string text = hundredths < 0 ? "-" : "";
  text += std::to_string(whole);
  if (cents == 0) return text;
  return text + (cents % 10 == 0 ? fmt::format(".{}", cents / 10) : fmt::format(".{:02}", cents));
}

// Rates are written on every board refresh; std::to_chars gives the same seven significant digits
// without a parsed format string. Infinities and NaN keep the format's spelling.
std::string ScoreFormat::General(float value) {
  if (!std::isfinite(value)) return fmt::format("{:.7g}", static_cast<double>(value));
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, static_cast<double>(value), std::chars_format::general, 7).ptr;
  return std::string(text, end);
}

std::string ScoreFormat::RoundedRate(int numerator, int divisor, float scale) {
  if (divisor == 0) return kNoValue;
  return Rounded(static_cast<float>(numerator) / static_cast<float>(divisor) * scale);
}

std::string ScoreFormat::GeneralRate(int numerator, int divisor, float scale) {
  if (divisor == 0) return kNoValue;
  return General(static_cast<float>(numerator) / static_cast<float>(divisor) * scale);
}

std::string ScoreFormat::Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}
