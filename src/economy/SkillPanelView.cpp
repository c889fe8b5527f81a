/*
 * Fills a card's tile in two stages: the stars if the card is bought, then the holder's name and
 * strengths if it is attached. Each stage hides its panel when it does not apply.
 */
#include "economy/SkillPanelView.h"

#include "data/PF_Player.h"
#include "data/TeamStrength.h"
#include "economy/LockerRoomController.h"
#include "hud/ScreenParts.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

void SkillPanelView::SetView(int S) {
  if (!lockerRoom || S < 0 || S >= static_cast<int>(lockerRoom->skills.size())) return;
  const UpgradableShopItem& card = lockerRoom->skills[static_cast<std::size_t>(S)];
  ScreenParts::Show(starsParent, card.bought);
  // Level 3 sets the sprite of stars 0 to 2; the second bound keeps a level above the number of
  // stars inside the list.
  if (card.bought)
    for (int star = 0; star < card.level && star < static_cast<int>(stars.size()); ++star)
      if (auto* image = stars[static_cast<std::size_t>(star)]->GetComponent<platform::ui::Image>())
        image->SetSprite(starSprite);
  const PF_Player* holder = card.equiped ? card.player.get() : nullptr;
  ScreenParts::Show(equipedPanel, holder != nullptr);
  if (!holder) return;
  const int level = holder->_playerAttributes.playerLevel;
  if (fielding) fielding->SetValue(TeamStrength::PlayerFieldingStrength(*holder, level) / 100);
  if (batting) batting->SetValue(TeamStrength::PlayerBattingStrength(*holder, level) / 100);
  if (bowling) bowling->SetValue(TeamStrength::PlayerBowlingStrength(*holder, level) / 100);
  // The cast drops the fraction, so a combined strength of 72.9 reads 72%, whereas the sliders
  // take their strengths divided by 100.
  ScreenParts::Write(percentageTxt,
                     std::to_string(static_cast<int>(TeamStrength::PlayerCombineStrength(*holder, level))) + "%");
  ScreenParts::Write(playerNameTxt, holder->playerName);
}
