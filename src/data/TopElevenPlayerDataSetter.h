#pragma once
// An entry of the eleven screens that shows a player's card level as stars: the star holder is
// shown with the first playerLevel stars for a player who holds a skill-card slot, hidden for
// one who holds none; it is hidden too when the player is unknown or has more levels than stars.
#include <string_view>
#include <vector>

#include "data/PF_Player.h"
#include "platform/Component.h"
#include "platform/SceneObject.h"
#include "platform/ui/Text.h"

class TopElevenPlayerDataSetter : public platform::Component {
 public:
  // The player's name as the entry shows it.
  platform::ui::Text* playerName = nullptr;
  platform::SceneObject* starsParent = nullptr;
  // One star per card level.
  std::vector<platform::SceneObject*> stars;
  // The edition flag: while set, SetPlayerElement leaves the stars as they are. The scenes set it
  // per entry.
  bool isEditionOn = true;
  // The two sides' elevens, filled by SetPlayerElementMP.
  PlayerList MyPlayersList;
  PlayerList OpponentPlayerList;

  // The player of the user's eleven with this roster name (through the main menu).
  void SetPlayerElement(std::string_view name);
  // The player of the batting side's eleven with this roster name (the last such), else its
  // first player; nothing changes without a match controller or a batting eleven.
  void SetPlayerElementMP(std::string_view name);

 private:
  void ShowStars(const PF_Player* player);
};
