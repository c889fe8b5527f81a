/*
 * Numbers the skill cards and pairs each number with its text through a specialisation of
 * EnumEntries, all fixed at compile time.
 */
#pragma once
// The eleven skill cards of the locker room. The value's name is the card's key in the store
// ("equiped" + name and the card's own entries).
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "data/EnumNames.h"

// Numbers start at 0 but names at 1, so value 4 is Skill5.
enum class Skills : std::int32_t {
  Skill1 = 0,
  Skill2 = 1,
  Skill3 = 2,
  Skill4 = 3,
  Skill5 = 4,
  Skill6 = 5,
  Skill7 = 6,
  Skill8 = 7,
  Skill9 = 8,
  Skill10 = 9,
  Skill11 = 10
};

// C++ gives no text for an enumerator by itself, so a value added above needs its own pair here.
// Since the texts serve as store keys, changing one would cut a card off from entries saved under
// the old text.
template <>
struct EnumEntries<Skills> {
  using E = Skills;
  // The array takes its length from the pairs listed.
  static constexpr std::array values{std::pair{E::Skill1, std::string_view("Skill1")},
                                     std::pair{E::Skill2, std::string_view("Skill2")},
                                     std::pair{E::Skill3, std::string_view("Skill3")},
                                     std::pair{E::Skill4, std::string_view("Skill4")},
                                     std::pair{E::Skill5, std::string_view("Skill5")},
                                     std::pair{E::Skill6, std::string_view("Skill6")},
                                     std::pair{E::Skill7, std::string_view("Skill7")},
                                     std::pair{E::Skill8, std::string_view("Skill8")},
                                     std::pair{E::Skill9, std::string_view("Skill9")},
                                     std::pair{E::Skill10, std::string_view("Skill10")},
                                     std::pair{E::Skill11, std::string_view("Skill11")}};
};
