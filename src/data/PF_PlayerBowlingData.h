#pragma once
// A player's bowling attributes, built from his row of the teams table. Each range runs from the
// value at the lowest card level to the value at the highest.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "data/EnumNames.h"
#include "data/PF_CSVReader.h"

class PF_PlayerBowlingData {
 public:
  // R or L arm; F fast, MF medium-fast, OS off-spin, LS leg-spin.
  enum class BowlerType : std::int32_t {
    UNDEFINED = -1,
    RAF = 0,
    LAF = 1,
    RAMF = 2,
    LAMF = 3,
    RAOS = 4,
    LAOS = 5,
    RALS = 6,
    LALS = 7
  };
  // The bowling animation family; Count is the number of actions, never a player's action.
  enum class BowlerAction : std::int32_t {
    medium_0 = 0,
    spin_0 = 1,
    spin_1 = 2,
    spin_2 = 3,
    fast_0 = 4,
    fast_1 = 5,
    medium_1 = 6,
    Count = 7
  };

  BowlerType bowlerType = BowlerType::UNDEFINED;
  BowlerAction bowlerAction = BowlerAction::medium_0;
  // The number after the underscore in the action's name.
  int actionVariant = 0;
  float minSpeed = 0, maxSpeed = 0;
  float minSwing = 0, maxSwing = 0;
  float minBounceFactor = 0, maxBounceFactor = 0;

  // Saved-match fields, in declaration order.
  template <class Self, class F>
  static void Fields(Self& self, F& f) {
    f("bowlerType", self.bowlerType);
    f("bowlerAction", self.bowlerAction);
    f("actionVariant", self.actionVariant);
    f("minSpeed", self.minSpeed);
    f("maxSpeed", self.maxSpeed);
    f("minSwing", self.minSwing);
    f("maxSwing", self.maxSwing);
    f("minBounceFactor", self.minBounceFactor);
    f("maxBounceFactor", self.maxBounceFactor);
  }
  PF_PlayerBowlingData() = default;
  // `owner` names the row in warnings about its cells. An action cell naming Count reads as medium_0.
  PF_PlayerBowlingData(const PF_CSVReader::Row& row, std::string_view owner);

  bool IsLeftHanded() const;
  bool isLeftHandSpinner() const;
  bool isRightHandSpinner() const;
};

template <>
struct EnumEntries<PF_PlayerBowlingData::BowlerType> {
  using E = PF_PlayerBowlingData::BowlerType;
  static constexpr std::array values{std::pair{E::UNDEFINED, std::string_view("UNDEFINED")},
                                     std::pair{E::RAF, std::string_view("RAF")},
                                     std::pair{E::LAF, std::string_view("LAF")},
                                     std::pair{E::RAMF, std::string_view("RAMF")},
                                     std::pair{E::LAMF, std::string_view("LAMF")},
                                     std::pair{E::RAOS, std::string_view("RAOS")},
                                     std::pair{E::LAOS, std::string_view("LAOS")},
                                     std::pair{E::RALS, std::string_view("RALS")},
                                     std::pair{E::LALS, std::string_view("LALS")}};
};

template <>
struct EnumEntries<PF_PlayerBowlingData::BowlerAction> {
  using E = PF_PlayerBowlingData::BowlerAction;
  static constexpr std::array values{
      std::pair{E::medium_0, std::string_view("medium_0")}, std::pair{E::spin_0, std::string_view("spin_0")},
      std::pair{E::spin_1, std::string_view("spin_1")},     std::pair{E::spin_2, std::string_view("spin_2")},
      std::pair{E::fast_0, std::string_view("fast_0")},     std::pair{E::fast_1, std::string_view("fast_1")},
      std::pair{E::medium_1, std::string_view("medium_1")}, std::pair{E::Count, std::string_view("Count")}};
};
