#pragma once
// The balances over the locker room's cards: the gold balls and trophies as the wallet holds them,
// redrawn on each change while the screen shows.
#include "economy/Currency.h"
#include "platform/Component.h"
#include "platform/ui/Event.h"

namespace platform::ui {
class Text;
}

class LockerRoomWallet : public platform::Component {
 public:
  platform::ui::Text* ballsTxt = nullptr;
  platform::ui::Text* trophiesTxt = nullptr;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Redraw();

  platform::ui::ListenerId balls_ = 0, trophies_ = 0;
};
