// Any text as the locker room's catalogue: it is read into lists as long as the enumerations, each
// entry readable or left out, never a crash.
#include "economy/LockerRoomCatalogue.h"
#include "economy/LockerRoomController.h"
#include "fuzz/FuzzTarget.h"

CRICKET_FUZZ_TARGET(LockerCatalogue) {
  const LockerRoomCatalogue catalogue = LockerRoomCatalogue::Parse(fuzz::Text(data, size));
  fuzz::Expect(catalogue.kits.size() == LockerRoomController::kKitItems &&
                   catalogue.stadiums.size() == LockerRoomController::kStadiumItems &&
                   catalogue.shots.size() == LockerRoomController::kShotItems,
               "one slot an item");
  int worn = 0;
  for (const auto& kit : catalogue.kits) {
    if (!kit) continue;
    worn += kit->equiped;
    fuzz::Expect(!kit->name.empty() && kit->price >= 0, "a read kit has a name and a price");
  }
  fuzz::Expect(worn <= 1, "one kit worn at most");
}
