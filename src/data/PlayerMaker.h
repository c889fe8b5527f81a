#pragma once
// Makes independent copies of roster players with a card level (and a slot), as the saved
// eleven and players rebuilt from multiplayer messages need them. A scene component: its one
// instance is the first created, and it is not kept across scene loads.
#include <memory>
#include <string_view>

#include "data/PF_Player.h"
#include "platform/Component.h"
#include "platform/SingleInstance.h"

class PlayerMaker : public platform::Component, public platform::SingleInstance<PlayerMaker> {
 public:
  // nullptr before a scene holding the component has created it.
  static PlayerMaker* GetSharedInstance() { return Get(); }

  // A fresh copy of the named roster player (zeroed current-match figures) at `level`, slot -1;
  // nullptr when the roster has no such team or player. The copy shows `displayName`, which
  // counts as the user's own name for him when it differs from the table's.
  std::shared_ptr<PF_Player> MakeAplayer(std::string_view playerName, int level, std::string_view teamName,
                                         std::string_view displayName) const;
  std::shared_ptr<PF_Player> MakeAplayer(std::string_view playerName, int level, int slotNumber,
                                         std::string_view teamName, std::string_view displayName) const;

 protected:
  void OnCreate() override { ClaimInstance(); }
};
