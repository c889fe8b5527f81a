/*
 * Holds the batting attributes together with the name tables of their two enumerations. The row
 * constructor fills the members once, and Fields then hands each of them by reference to a visitor
 * under a fixed name. The EnumEntries specializations supply the texts that belong to the
 * enumerators.
 */
#pragma once
// A player's batting attributes, built from his row of the teams table. Timing bounds are the
// table's values scaled by timingMultiplier; shot power is taken as written.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "data/EnumNames.h"
#include "data/PF_CSVReader.h"

class PF_PlayerBattingData {
 public:
  enum class BatsmanType : std::int32_t { UNDEFINED = 0, LHB = 1, RHB = 2 };
  enum class BattingStyle : std::int32_t { UNDEFINED = 0, Aggressive = 1, Defensive = 2, Moderate = 3 };

  BatsmanType batsmanType = BatsmanType::UNDEFINED;
  BattingStyle battingStyle = BattingStyle::UNDEFINED;
  // Kept beside bounds that already contain it; applying it to them again would turn a cell of
  // 10.0 into 9.025 instead of 9.5.
  float timingMultiplier = 0.95f;
  float minEarlyTiming = 0, maxEarlyTiming = 0;
  float minLateTiming = 0, maxLateTiming = 0;
  float minShotPower = 0, maxShotPower = 0;

  // Saved-match fields, in declaration order.
  template <class Self, class F>
  static void Fields(Self& self, F& f) {
    // Self is deduced, so one list serves const and mutable objects alike. The visitor sees these
    // names and this order, so a new member needs its own line here.
    f("batsmanType", self.batsmanType);
    f("battingStyle", self.battingStyle);
    f("timingMultiplier", self.timingMultiplier);
    f("minEarlyTiming", self.minEarlyTiming);
    f("maxEarlyTiming", self.maxEarlyTiming);
    f("minLateTiming", self.minLateTiming);
    f("maxLateTiming", self.maxLateTiming);
    f("minShotPower", self.minShotPower);
    f("maxShotPower", self.maxShotPower);
  }
  PF_PlayerBattingData() = default;
  // `owner` names the row in warnings about its cells.
  PF_PlayerBattingData(const PF_CSVReader::Row& row, std::string_view owner);
};

// The array's size comes from its pairs, so a new enumerator compiles without an entry and then
// has no text here.
template <>
struct EnumEntries<PF_PlayerBattingData::BatsmanType> {
  using E = PF_PlayerBattingData::BatsmanType;
  static constexpr std::array values{std::pair{E::UNDEFINED, std::string_view("UNDEFINED")},
                                     std::pair{E::LHB, std::string_view("LHB")},
                                     std::pair{E::RHB, std::string_view("RHB")}};
};

template <>
struct EnumEntries<PF_PlayerBattingData::BattingStyle> {
  using E = PF_PlayerBattingData::BattingStyle;
  static constexpr std::array values{std::pair{E::UNDEFINED, std::string_view("UNDEFINED")},
                                     std::pair{E::Aggressive, std::string_view("Aggressive")},
                                     std::pair{E::Defensive, std::string_view("Defensive")},
                                     std::pair{E::Moderate, std::string_view("Moderate")}};
};
