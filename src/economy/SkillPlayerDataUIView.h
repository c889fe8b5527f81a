#pragma once
// One player's entry in the skill card's allotment list: his name and role icon, plain while he
// may take the current card, red and not clickable while he holds another one, gold with a black
// caption while selected.
#include <string>

#include "platform/Color.h"
#include "platform/Component.h"

class PF_Player;
namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

class SkillPlayerDataUIView : public platform::Component {
 public:
  platform::ui::Text* playerName = nullptr;
  platform::ui::Image* playerType = nullptr;
  std::string allRounder, batsman, bowler, wicketKeeper;

  static constexpr platform::Color kFree{44, 62, 80, 255};
  static constexpr platform::Color kTaken{192, 57, 43, 255};
  static constexpr platform::Color kChosen{242, 183, 5, 255};

  // How an entry looks for a player holding card `slot` (-1 for none) while card `current` is
  // being attached, and whether he is the one selected.
  struct Look {
    platform::Color colour = kFree;
    bool clickable = true;
    platform::Color caption = platform::Color::White();
    // Shown as the chosen entry of the list.
    bool selected = false;
    friend bool operator==(const Look&, const Look&) = default;
  };
  static Look LookFor(int slot, int current, bool selected);

  // The icon by role and the look for the locker room's current card, not selected.
  void SetType(const PF_Player& player);
  // The look with the selection shown.
  void SetLook(const PF_Player& player, bool selected);

 private:
  void Apply(const Look& look);
};
