#pragma once
// A skill card of the locker room: a shop item that is bought once, then upgraded level by level
// with gold balls up to its limit and attached to at most one player of the user's eleven. The
// decisions of its buttons and its tile's looks are pure steps of the card's values.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "economy/ShopItem.h"

class PF_Player;

struct UpgradableShopItem : ShopItem {
  // The picture of a bought card (a locked card shows the locker's lock picture).
  std::string UnlockSprite;
  platform::SceneObject* useBtn = nullptr;
  platform::SceneObject* changeBtn = nullptr;
  platform::SceneObject* useInfoTextBtn = nullptr;
  platform::SceneObject* changeInfoTextBtn = nullptr;
  // The gold balls the upgrade from level k costs.
  std::vector<int> upgradePrice;
  int level = 0;
  // One level mark per level 0 to limit.
  std::vector<platform::SceneObject*> levels;
  platform::ui::Button* updateBtn = nullptr;
  platform::ui::Text* updatePriceTxt = nullptr;
  platform::SceneObject* updateObj = nullptr;
  // The highest level.
  int limit = 0;
  bool limitExceeded = false;
  std::shared_ptr<PF_Player> player;
  int selectedPlayerIndex = -1;
  std::string selectedPlayerName;

  void SetLevelOfItems(int n) { level = n; }
  int GetLevelOfItems() const { return level; }
  // Never past the limit.
  void IncreaseLevelOfItem(int n);
  // Never below 0.
  void DecreaseLevelOfItem();
  // The price of the upgrade from the current level; 0 where the table has none.
  int NextUpgradePrice() const;

  // The name as the card's messages write it: capitals, without digits and '-', single-spaced.
  std::string MessageName() const;

  // What pressing the upgrade button does, from the balls held and whether the consent dialog is up.
  struct Upgrade {
    enum class Outcome { FullyUpgraded, NotEnoughBalls, AskConsent, Upgraded };
    Outcome outcome = Outcome::AskConsent;
    int price = 0;
    int newLevel = 0;
    bool limitExceeded = false;
    // The reward dialog's text, for FullyUpgraded and Upgraded.
    std::string message;
  };
  Upgrade DecideUpgrade(int balls, bool consentShowing) const;

  // What the tile shows.
  struct Look {
    bool unlocked = false;
    bool useShown = false, changeShown = false;
    bool buyShown = false, trophyPriceShown = false, ballPriceShown = false;
    bool upgradeShown = false;
    int upgradePrice = 0;
    // The one level mark shown, -1 for none.
    int levelMark = -1;
  };
  Look DrawnLook() const;

  // Fills the cards (one per Skills value, in order) from the catalogue's JSON text: key, name,
  // price and its currency, limit (1 up to the highest card level), one upgrade price per level
  // below the limit and the bought card's picture. Returns the fault, empty when the text is
  // sound; on a fault the cards are left as they were.
  static std::string ReadCatalogue(std::string_view text, std::vector<UpgradableShopItem>& cards);
};
