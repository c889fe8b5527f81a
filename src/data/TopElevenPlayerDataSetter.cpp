/*
 * Finds a player by name, through the menu or in the live match's batting side, and hands him to
 * ShowStars, which switches the star objects. Either lookup may end in null, which ShowStars takes
 * as an unknown player. Only the menu path heeds isEditionOn.
 */
#include "data/TopElevenPlayerDataSetter.h"

#include "data/CurrentMatchTeam.h"
#include "match/MatchController.h"
#include "menus/GameMenuManager.h"

void TopElevenPlayerDataSetter::SetPlayerElement(std::string_view name) {
  if (isEditionOn) return;
  const GameMenuManager* menu = GameMenuManager::instance();
  const auto player = menu ? menu->GetPlayerByName(name) : nullptr;
  ShowStars(player.get());
}

void TopElevenPlayerDataSetter::SetPlayerElementMP(std::string_view name) {
  const MatchController* controller = MatchController::Instance();
  if (!controller) return;
  const auto batting = controller->BattingTeam();
  if (!batting || batting->Playing11.empty()) return;
  MyPlayersList = controller->myTeam ? controller->myTeam->Playing11 : PlayerList();
  OpponentPlayerList = controller->enemyTeam ? controller->enemyTeam->Playing11 : PlayerList();
  std::shared_ptr<PF_Player> player = batting->Playing11.front();
  for (const auto& candidate : batting->Playing11)
    if (candidate && candidate->playerName == name) player = candidate;
  ShowStars(player.get());
}

void TopElevenPlayerDataSetter::ShowStars(const PF_Player* player) {
  if (!starsParent) return;
  if (player && player->_playerAttributes.slotNumber < 0) {
    starsParent->SetActive(false);
    for (platform::SceneObject* star : stars)
      if (star) star->SetActive(false);
    return;
  }
  const int level = player ? player->_playerAttributes.playerLevel : 0;
  // Levels above the number of stars must stop here, because the loop below indexes `stars` by
  // level without a check of its own: with 3 stars, level 3 lights stars 0 to 2 and level 4 hides
  // the holder.
  if (!player || level < 0 || static_cast<std::size_t>(level) > stars.size()) {
    starsParent->SetActive(false);
    return;
  }
  starsParent->SetActive(true);
  for (int i = 0; i < level; ++i)
    if (stars[static_cast<std::size_t>(i)]) stars[static_cast<std::size_t>(i)]->SetActive(true);
}
