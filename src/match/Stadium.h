#pragma once
// The shared stadium enumeration: a venue by number. The number is what the match stores and
// saves; the value's name is the venue's key, the tail of its template path ("Stadiums/" + name)
// and, in capitals, its label on the line-up.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "data/EnumNames.h"

enum class Stadium : std::int32_t {
  QBW = 0,
  Oval = 1,
  Sydney = 2,
  EdenGardens = 3,
  Kelanport = 4,
  Ferozmere = 5,
  Dubai = 6,
  BasinReserve = 7,
  Newlands = 8,
  Barbados = 9,
  Dhaka = 10,
  Gwadar = 11,
  Kabul = 12,
  Harare = 13
};

template <>
struct EnumEntries<Stadium> {
  using E = Stadium;
  static constexpr std::array values{std::pair{E::QBW, std::string_view("QBW")},
                                     std::pair{E::Oval, std::string_view("Oval")},
                                     std::pair{E::Sydney, std::string_view("Sydney")},
                                     std::pair{E::EdenGardens, std::string_view("EdenGardens")},
                                     std::pair{E::Kelanport, std::string_view("Kelanport")},
                                     std::pair{E::Ferozmere, std::string_view("Ferozmere")},
                                     std::pair{E::Dubai, std::string_view("Dubai")},
                                     std::pair{E::BasinReserve, std::string_view("BasinReserve")},
                                     std::pair{E::Newlands, std::string_view("Newlands")},
                                     std::pair{E::Barbados, std::string_view("Barbados")},
                                     std::pair{E::Dhaka, std::string_view("Dhaka")},
                                     std::pair{E::Gwadar, std::string_view("Gwadar")},
                                     std::pair{E::Kabul, std::string_view("Kabul")},
                                     std::pair{E::Harare, std::string_view("Harare")}};
};
