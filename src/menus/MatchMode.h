#pragma once
// The match mode being set up or played. Its value name names the saved-match file and prefixes
// the career statistics keys.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "data/EnumNames.h"

enum class MatchMode : std::int32_t { None = 0, ODI = 1, T20 = 2, TestMatch = 3 };

template <>
struct EnumEntries<MatchMode> {
  static constexpr std::array values{std::pair{MatchMode::None, std::string_view("None")},
                                     std::pair{MatchMode::ODI, std::string_view("ODI")},
                                     std::pair{MatchMode::T20, std::string_view("T20")},
                                     std::pair{MatchMode::TestMatch, std::string_view("TestMatch")}};
};
