#pragma once
// The locker room of the menus: the kits, stadiums and special shots on sale, bought with gold
// balls or trophies after the consent dialog, equipped one per catalogue, every flag kept in the
// encrypted store as "True"/"False" under the item's key and mirrored into the backend's purchases
// table, which is posted when the screen closes. The scene fills the items (the first-run values)
// and their card widgets; stored values win from the second start on. A preview batsman wears the
// user's team kit or the equipped kit and tries a previewed one on; without a 3D view of the menu
// his state is recorded in `models` and a picture of what he wears stands in for him.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "data/EnumNames.h"
#include "economy/ShopItem.h"
#include "platform/Color.h"
#include "economy/UpgradableShopItem.h"
#include "platform/Component.h"
#include "platform/SingleInstance.h"
#include "platform/render/Material.h"
#include "platform/ui/Event.h"

namespace platform {
class Camera;
class Renderer;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace platform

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
  static constexpr int kKitItems = 5;
  static constexpr int kShotItems = 10;
  static constexpr int kStadiumItems = 14;
  // Seconds after enable before the catalogues are read and drawn.
  static constexpr double kInitialDelay = 0.2;
  static constexpr platform::Color kEquipedTint{100, 255, 0, 255};

  // The three catalogues of this part of the locker room.
  enum class Catalogue { Kits, Stadium, Shot };

  // A kit's looks: the shirt and trousers, and gloves, helmet, pads and shoes; the picture is what
  // stands for the preview batsman wearing it.
  struct CustomKit {
    platform::Material body;
    platform::Material kit;
    std::string picture;
  };
  struct SkinnedMeshContainer {
    platform::Renderer* body = nullptr;
    platform::Renderer* gloves = nullptr;
    platform::Renderer* helmet = nullptr;
    platform::Renderer* pads = nullptr;
    platform::Renderer* shoes = nullptr;
  };

  static LockerRoomController* GetInstance() { return Get(); }
  static LockerRoomController* instance() { return Get(); }

  // ---- The screen ----
  std::vector<platform::ui::Button*> leftBtnsForLockerRoom;
  std::vector<platform::SceneObject*> itemsContainersForLockerRoom;
  std::vector<platform::ui::Button*> headerBtns;
  std::vector<platform::SceneObject*> itemsContainerPanels;
  platform::SceneObject* lockerRoomScreen = nullptr;

  // ---- The catalogues, indexed by Kits, Stadium and Shots ----
  std::vector<ShopItem> kits = std::vector<ShopItem>(kKitItems);
  std::vector<ShopItem> stadiums = std::vector<ShopItem>(kStadiumItems);
  std::vector<ShopItem> shots = std::vector<ShopItem>(kShotItems);
  // The kit index equipped, as GetCurrentKit last found it.
  int currentKit = -1;

  // ---- The skill cards (LockerRoomControllerSkills.cpp) ----
  // A card is bought once, upgraded to its limit and attached to at most one player of the
  // user's eleven, who then plays at the card's level; its seven keys in the encrypted store are
  // named after the card's Skills value S.
  static constexpr int kSkillItems = 11;
  // Eleven cards at the highest level fill the menu's skill bar.
  static constexpr float kSkillBarLevels = 33;
  static constexpr const char* kSkillCardsFile = "DataFiles/SkillCards";
  std::vector<UpgradableShopItem> skills = std::vector<UpgradableShopItem>(kSkillItems);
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

  // ---- The preview batsman ----
  std::vector<CustomKit> customKits;
  // One a team, in the order of teamNames.
  std::vector<CustomKit> allTeamRealKits;
  std::vector<SkinnedMeshContainer> skinnedMeshContainers;
  // What the model wore before a preview.
  CustomKit currentTempKit;
  platform::SceneObject* camera3d = nullptr;
  platform::SceneObject* batsmen = nullptr;
  platform::SceneObject* bat = nullptr;
  // The picture that stands for the model on the screen.
  platform::ui::Image* batsmanPicture = nullptr;
  std::string lockSprite;
  // The available teams, sorted.
  std::vector<std::string> teamNames;
  std::string animationName;
  // The model's trigger for each shot; the last one has no shot.
  std::vector<std::string> animationNames{"HelicopterShotLoft_0", "SwitchHit_0",  "AdvanceFineLegLoft_0",
                                          "UpperCutBackLoft_0",   "OneHandHorizontalSlapLoft_0",
                                          "DilScoop_0",           "SweetSweep_0", "ReverseScoop_0",
                                          "OffScoopLoft_0",       "OvertheHeadLoft_0", "StraightDrive_0"};
  int currentBatsman = 0;

  // What the model was last asked to show and play, headless or not.
  struct ModelRequest {
    bool shown = false;
    // At the statistics screen's lowered position.
    bool lowered = false;
    bool batHidden = false;
    bool fancyIdle = false;
    int showcaseAnimations = 0;
    // The shot triggers fired, in order.
    std::vector<std::string> shotTriggers;
    glm::vec3 position{0.0f};
    glm::vec3 colliderSize{0.0f};
  };
  ModelRequest models;

  // ---- Start and screen ----
  // Team names, first-run values written once, every item read and drawn, the first tab.
  void SetInitialValues();
  void OpenLockerRoomScreen();
  // Hides the screen and posts the purchases table.
  void CloseLockerScreen();
  void OpenPanels(int index);
  void ShowItems(int index);

  // ---- Per catalogue, by item index ----
  void SetKitsData(int i) { SetData(Catalogue::Kits, i); }
  void SetKitsDataForServer(int i) { SetDataForServer(Catalogue::Kits, i); }
  void GetKitsData(int i) { GetData(Catalogue::Kits, i); }
  void ShowKits(int i);
  void BuyKit(int i) { Buy(Catalogue::Kits, i); }
  void EquipThisKit(int i) { Equip(Catalogue::Kits, i); }
  void UnEquipThisKit(int i);
  void SetStadiumData(int i) { SetData(Catalogue::Stadium, i); }
  void SetStadiumDataForServer(int i) { SetDataForServer(Catalogue::Stadium, i); }
  void GetStadiumData(int i) { GetData(Catalogue::Stadium, i); }
  void ShowStadium(int i) { Show(Catalogue::Stadium, i); }
  void BuyStadium(int i) { Buy(Catalogue::Stadium, i); }
  void EquipThisStadium(int i) { Equip(Catalogue::Stadium, i); }
  void UnEquipThisStadium(int i) { UnEquip(Catalogue::Stadium, i); }
  void SetShotData(int i) { SetData(Catalogue::Shot, i); }
  void SetShotDataForServer(int i) { SetDataForServer(Catalogue::Shot, i); }
  void GetShotData(int i) { GetData(Catalogue::Shot, i); }
  void ShowShot(int i) { Show(Catalogue::Shot, i); }
  void Buyshot(int i) { Buy(Catalogue::Shot, i); }
  void EquipThisShot(int i) { Equip(Catalogue::Shot, i); }
  void UnEquipThisShot(int i) { UnEquip(Catalogue::Shot, i); }
  // Every kit, stadium and shot into the purchases table.
  void SetUserPurchase();

  // The index of the first equipped kit, kept in currentKit; -1 (currentKit left alone) for none.
  int GetCurrentKit();
  // The first kit the store marks equipped, for a scene without the locker room (the match);
  // -1 for none.
  static int StoredKit();
  // Every kit unequipped, saved and redrawn: the user changed country.
  void ResetKits();
  // Whether shop item `index` of `shots` was bought; false outside the list.
  bool ShotBought(std::int64_t index) const {
    return index >= 0 && index < static_cast<std::int64_t>(shots.size()) && shots[static_cast<std::size_t>(index)].bought;
  }
  // The item's key in the store: its enumeration value's name.
  static std::string_view KeyOf(Catalogue catalogue, int index);
  // Items of a catalogue.
  std::vector<ShopItem>& Items(Catalogue catalogue);

  // ---- Previews ----
  // The model tries the kit on, the item dialog opens on it.
  void PreviewKit(int i);
  // The model plays the shot, the item dialog opens on it.
  void PreviewShot(int i);
  // A shot's name as its preview shows it: digits and '-' read as spaces.
  static std::string PreviewName(std::string name);

  // ---- The 3D model ----
  void Show3dModels();
  void Show3dModelsWithDifferentPositionWithLowerY();
  void Show3dModelsWithDifferentPosition() {}
  void Hide3dModels();
  // Dressed in the selected team's real kit, or the equipped kit.
  void Selected3dBatsman();
  // Dressed in the given team's real kit.
  void Selected3dBatsman(const std::string& selectedTeam);
  // Ends a kit preview: back to what the model wore before.
  void SetKitBackToNormal();
  void PlayFancyAnimation();
  void ShowShotAnimation(int animIndex);
  // Fires the last shot trigger again (the model's animation event).
  void ShowShotAnimationA();
  void HideBat();
  void ShowBat();
  // Where the ray from the camera through the screen point (pixels) crosses z = 0.
  static glm::vec3 GetWorldPositionForCamera(glm::vec2 screenPosition, const platform::Camera& camera);

  // ---- Drawing a card, as a pure step ----
  // What a card shows; an empty member leaves that widget as it is.
  struct CardView {
    std::optional<bool> ballPrice, trophyPrice, buy, equip, unequip;
    std::optional<platform::Color> tint;
    // A stadium's or shot's equip button reads EQUIPPED, not pressable, on the one worn.
    std::optional<bool> worn;
  };
  static CardView DrawCard(Catalogue catalogue, int index, const ShopItem& item);

 protected:
  void OnCreate() override { ClaimInstance(); }
  void OnEnable() override;
  void RegisterMethods(platform::MethodTable& table) const override;

 private:
  void SetData(Catalogue catalogue, int i);
  void SetDataForServer(Catalogue catalogue, int i);
  void GetData(Catalogue catalogue, int i);
  void Show(Catalogue catalogue, int i);
  void Buy(Catalogue catalogue, int i);
  void Pay(Catalogue catalogue, int i);
  void Equip(Catalogue catalogue, int i);
  void UnEquip(Catalogue catalogue, int i);
  // The one listener the locker room keeps on a button, replacing the one it had there.
  void Bind(platform::ui::Button* button, std::function<void()> action);
  void Bind(platform::SceneObject* button, std::function<void()> action);
  // The model's renderers in a kit's looks.
  void Dress(const CustomKit& kit);
  void SetFancyIdle() { models.fancyIdle = true; }
  void PlaceModel(glm::vec3 position, glm::vec3 colliderSize, bool lowered);
  // The hub's item dialog on a kit or a shot.
  void OpenItemDialog(const ShopItem& item, int i, bool kit);

  std::map<platform::ui::Button*, platform::ui::ListenerId> bindings_;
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
