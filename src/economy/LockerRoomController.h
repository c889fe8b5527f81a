#pragma once
// The locker room of the menus. So far the special shots on sale, which the batting catalogue
// reads to lock or unlock strokes, the custom kits, whose equipped one the user's players wear,
// and the requests the statistics screen makes of the 3D player models.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "data/EnumNames.h"
#include "economy/ShopItem.h"
#include "platform/Component.h"
#include "platform/SingleInstance.h"

class LockerRoomController : public platform::Component, public platform::SingleInstance<LockerRoomController> {
 public:
  // The special shots, indexed by Shots and by the shop numbers of the special-shot list.
  enum class Shots : std::int32_t {
    Helicopter = 0,
    SwitchHit = 1,
    AdvanceLoftFineLeg = 2,
    SuperUppercut = 3,
    StandAndDeliver = 4,
    DilScoop = 5,
    SweetSweep = 6,
    ReverseScoop = 7,
    OffScoop = 8,
    OverTheHead = 9
  };
  static constexpr int kShotItems = 10;
  static constexpr int kStadiumItems = 14;

  static LockerRoomController* GetInstance() { return Get(); }

  std::vector<ShopItem> shots = std::vector<ShopItem>(kShotItems);
  // The custom kits; the first one marked equipped is the kit the user's players wear.
  std::vector<ShopItem> kits;
  // The stadiums, indexed by Stadium; the match set-ups offer the bought ones.
  std::vector<ShopItem> stadiums = std::vector<ShopItem>(kStadiumItems);
  int currentKit = -1;
  // The index of the equipped kit, remembered in currentKit; -1 when none is equipped.
  int GetCurrentKit() {
    currentKit = -1;
    for (std::size_t i = 0; i < kits.size(); ++i)
      if (kits[i].equiped) {
        currentKit = static_cast<int>(i);
        break;
      }
    return currentKit;
  }
  // Whether shop item `index` of `shots` was bought; false outside the list.
  bool ShotBought(std::int64_t index) const {
    return index >= 0 && index < static_cast<std::int64_t>(shots.size()) && shots[static_cast<std::size_t>(index)].bought;
  }

  // ---- The 3D player models, as the menu screens ask for them ----
  // What the models were last asked to show; the models follow it once the locker room has them.
  struct ModelRequest {
    bool shown = false;
    // At the statistics screen's lowered position.
    bool lowered = false;
    bool batHidden = false;
    int showcaseAnimations = 0;
  };
  ModelRequest models;
  void Hide3dModels() { models.shown = false; }
  void Show3dModelsWithDifferentPositionWithLowerY() {
    models.shown = true;
    models.lowered = true;
  }
  void HideBat() { models.batHidden = true; }
  void PlayFancyAnimation() { ++models.showcaseAnimations; }

 protected:
  void OnCreate() override { ClaimInstance(); }
};

template <>
struct EnumEntries<LockerRoomController::Shots> {
  using E = LockerRoomController::Shots;
  static constexpr std::array values{std::pair{E::Helicopter, std::string_view("Helicopter")},
                                     std::pair{E::SwitchHit, std::string_view("SwitchHit")},
                                     std::pair{E::AdvanceLoftFineLeg, std::string_view("AdvanceLoftFineLeg")},
                                     std::pair{E::SuperUppercut, std::string_view("SuperUppercut")},
                                     std::pair{E::StandAndDeliver, std::string_view("StandAndDeliver")},
                                     std::pair{E::DilScoop, std::string_view("DilScoop")},
                                     std::pair{E::SweetSweep, std::string_view("SweetSweep")},
                                     std::pair{E::ReverseScoop, std::string_view("ReverseScoop")},
                                     std::pair{E::OffScoop, std::string_view("OffScoop")},
                                     std::pair{E::OverTheHead, std::string_view("OverTheHead")}};
};
