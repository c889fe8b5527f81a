#pragma once
// The locker room of the menus. So far the special shots on sale, which the batting catalogue
// reads to lock or unlock strokes, the custom kits, whose equipped one the user's players wear,
// and the requests the statistics screen makes of the 3D player models.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/ShopItem.h"
#include "economy/UpgradableShopItem.h"
#include "platform/Component.h"
#include "platform/SingleInstance.h"

class PF_Player;
class SkillPanelView;
class TopElevenPlayerDataController;
namespace platform::ui {
class Slider;
}  // namespace platform::ui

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

  // ---- The skill cards (LockerRoomControllerSkills.cpp) ----
  // A card is bought once, upgraded to its limit and attached to at most one player of the
  // user's eleven, who then plays at the card's level; its seven keys in the encrypted store are
  // named after the card's Skills value S.
  static constexpr int kSkillItems = 11;
  // Eleven cards at the highest level fill the menu's skill bar.
  static constexpr float kSkillBarLevels = 33;
  static constexpr const char* kSkillCardsFile = "DataFiles/SkillCards";
  std::vector<UpgradableShopItem> skills = std::vector<UpgradableShopItem>(kSkillItems);
  // The tab buttons and item containers of the catalogue, in the same order.
  std::vector<platform::ui::Button*> leftBtnsForLockerRoom;
  std::vector<platform::SceneObject*> itemsContainersForLockerRoom;
  // The picture of a card not bought yet.
  std::string lockSprite;
  platform::SceneObject* skillAllotmentPanel = nullptr;
  platform::ui::Image* selectedCountryImg = nullptr;
  platform::ui::Text* selectedCountryTxt = nullptr;
  // Makes one entry of the allotment list under the parent: a button with a SkillPlayerDataUIView.
  std::function<platform::SceneObject&(platform::SceneObject& parent)> playerPrefab;
  platform::SceneObject* playerPrefabParent = nullptr;
  std::vector<platform::SceneObject*> playersList;
  int currentSkillIndex = 0;
  // -1 while no player is selected.
  int currentPlayerIndex = -1;
  platform::ui::Text* currentPlayerNameTxt = nullptr;
  platform::ui::Text* currentPlayerStrengthPercentageText = nullptr;
  platform::ui::Text* currentPlayerStrengthWithOutLevelPercentageText = nullptr;
  platform::ui::Slider* currentPlayerBattingSlider = nullptr;
  platform::ui::Slider* currentPlayerBowlingSlider = nullptr;
  platform::ui::Slider* currentPlayerFieldingSlider = nullptr;
  platform::SceneObject* arrow = nullptr;
  platform::SceneObject* applyBtn = nullptr;
  platform::ui::Image* currentPlayerBattingWithLevelPercentageSlider = nullptr;
  platform::ui::Image* currentPlayerBowlingWithLevelPercentageSlider = nullptr;
  platform::ui::Image* currentPlayerFieldingWithLevelPercentageSlider = nullptr;
  std::vector<SkillPanelView*> skillPanels;
  platform::ui::Image* mainMenuSkillBar = nullptr;
  TopElevenPlayerDataController* topElevenDataController = nullptr;

  // Reads the cards' names, prices, limits and pictures; false (a logged error, the cards left
  // as they were) for a missing or broken file.
  bool LoadSkillCatalogue();
  // The skill steps of the locker's initialisation: defaults written for cards the store does
  // not have yet, every card loaded and drawn, the menu bar computed.
  void SetInitialSkillValues();
  void SetSkillData(int S);
  void SetSkillDataForServer(int S);
  void GetSkillData(int S);
  void DeleteSkillData();
  void DeleteSkillData(int S);
  void GetSkillDataFromGameMenuManager(int S);
  void ShowSkill(int S);
  void BuySkill(int S);
  void UpgradeSkill(int S);
  void UseThisSkill(int S);
  void ChangeThisSkill(int S);
  void UnUseThisSkill(int S);
  void OpenSkillAllotmentPanel();
  // Refused for a player holding another card.
  void SelectThisPlayer(int k);
  void ApplySkill();
  void ApplyChangeInUI(int k);
  void ReleaseAlreadyAssignedSlot();
  void CloseSkillAllotmentPanel();
  void DeletePlayersFromScrollView();
  void ClearEverySkill();
  void ClearThisPlayerSkill(PF_Player& player);
  void SetEverySkillFromOutSide();
  void CalculateSkillLevelForMenuBar();
  // ---- end of the skill cards ----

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
