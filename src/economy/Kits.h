#pragma once
// The locker room's custom kits. The value's name is the kit's key in the store ("bought" + name,
// "equiped" + name and the kit's own entry).
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "data/EnumNames.h"

enum class Kits : std::int32_t { FishEye = 0, BlueTiger = 1, HellFire = 2, Triumph = 3, StarLight = 4 };

template <>
struct EnumEntries<Kits> {
  using E = Kits;
  static constexpr std::array values{std::pair{E::FishEye, std::string_view("FishEye")},
                                     std::pair{E::BlueTiger, std::string_view("BlueTiger")},
                                     std::pair{E::HellFire, std::string_view("HellFire")},
                                     std::pair{E::Triumph, std::string_view("Triumph")},
                                     std::pair{E::StarLight, std::string_view("StarLight")}};
};
