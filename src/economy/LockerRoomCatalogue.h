#pragma once
// The locker room's catalogues as the game ships them ("DataFiles/LockerRoom"): per kit, stadium
// and special shot its display name, price and currency, picture and first-run flags (a kit also
// its shirt and trim colours), and the colours of each team's own kit. An entry that cannot be
// read is left out with a fault naming it, so the screen still offers what is readable.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Color.h"

class LockerRoomCatalogue {
 public:
  static constexpr const char* kResource = "DataFiles/LockerRoom";
  static constexpr std::array<const char*, 3> kLists{"kits", "stadiums", "shots"};

  struct Item {
    std::string name;
    std::string picture;
    int price = 0;
    bool inTrophies = false;
    bool bought = false;
    bool equiped = false;
    platform::Color shirt, trim;
  };
  struct TeamKit {
    std::string team;
    platform::Color shirt, trim;
  };

  // Indexed by the enumeration of each list (Kits, Stadium, LockerRoomController::Shots); a value
  // without a readable entry has none.
  std::vector<std::optional<Item>> kits, stadiums, shots;
  std::vector<TeamKit> teamKits;
  // What could not be read, one line each.
  std::vector<std::string> faults;

  static LockerRoomCatalogue Parse(std::string_view text);
  // The shipped file; a missing one is a fault and empty lists.
  static LockerRoomCatalogue Load();

  // The list by its name in kLists.
  const std::vector<std::optional<Item>>& List(std::string_view name) const;
  const TeamKit* TeamKitOf(std::string_view team) const;
  // "#RRGGBB" or "#RRGGBBAA".
  static std::optional<platform::Color> ParseColour(std::string_view text);

 private:
  LockerRoomCatalogue();
  std::vector<std::optional<Item>>& List(std::string_view name);
};
