#pragma once
// The pop-up dialog hub of the current scene: every modal dialog sits under one dimming parent,
// and opening one shows the parent and the dialog. The fixed dialogs carry their own texts; the
// hub fills the texts callers pass (rewards, the error's heading in capitals and its message).
// Its widgets are set by the scene that shows them; a dialog a scene does not have is skipped.
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/SingleInstance.h"

namespace platform {
class SceneObject;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace platform

class PopUpsManager : public platform::Component, public platform::SingleInstance<PopUpsManager> {
 public:
  static PopUpsManager* Instance() { return Get(); }
  static PopUpsManager* GetInstance() { return Get(); }

  // Seconds the reward dialogs stay up outside the menus.
  static constexpr double kRewardCloseSeconds = 3;
  // The editor action that the lost-data dialogs hide the team rows for.
  static constexpr const char* kCountrySelectedAction = "CountrySelectedTickClicked";

  using Object = platform::SceneObject;
  Object* PopUpsParent = nullptr;
  Object* consentPopUpPanel = nullptr;
  Object* SaveQuitPopupPanelGameplay = nullptr;
  Object* logoutPanel = nullptr;
  Object* SavedGamePopupPanel = nullptr;
  Object* SavedGamesLostPanel = nullptr;
  Object* CustomPlayersLostPanel = nullptr;
  Object* CustomPlayersLostandSavedGamesLostPanel = nullptr;
  Object* notEnoughBallsPanel = nullptr;
  Object* notEnoughTrophyPanel = nullptr;
  Object* notEnoughBallsToPlayPanel = nullptr;
  Object* notEnoughBallsToQuickMultiplayerPanel = nullptr;
  Object* notEnoughBallsToChallengeAFriendPanel = nullptr;
  Object* adUnavailablePopUpPanel = nullptr;
  Object* underconstructionPanel = nullptr;
  Object* teamChangingConfirmationPanel = nullptr;
  Object* playerChangingConfirmationPanel = nullptr;
  Object* resetBest11ConfirmationPanel = nullptr;
  Object* ballsRewardPopPanel = nullptr;
  platform::ui::Image* imgObj = nullptr;
  platform::ui::Text* msg = nullptr;
  Object* trophyRewardPopPanel = nullptr;
  platform::ui::Image* imgObj1 = nullptr;
  platform::ui::Text* msgTrophy = nullptr;
  Object* trophyandBallsRewardPopPanel = nullptr;
  platform::ui::Text* ballsTxt = nullptr;
  platform::ui::Text* trophyTxt = nullptr;
  Object* itemsRewardPopPanel = nullptr;
  platform::ui::Image* itemImage = nullptr;
  platform::ui::Text* itemName = nullptr;
  // The skill card's dialog: its picture, one mark per level, its text.
  Object* rewardPopPanelForSkill = nullptr;
  platform::ui::Image* imgForSkill = nullptr;
  std::vector<Object*> rewardLevelForSkill;
  platform::ui::Text* msgForSkill = nullptr;
  // The match-information dialog a set-up confirms its choices in.
  Object* matchInfoPopUpPanel = nullptr;
  platform::ui::Image* stadiumImg = nullptr;
  platform::ui::Text* stadiumNameTxt = nullptr;
  platform::ui::Text* oversTxt = nullptr;
  platform::ui::Text* difficultyTxt = nullptr;
  platform::ui::Text* pitchConditionTxt = nullptr;
  platform::ui::Text* matchTimeTxt = nullptr;
  platform::ui::Text* entryFeesTxt = nullptr;
  platform::ui::Text* oversHeading = nullptr;
  Object* SP_Match = nullptr;
  Object* MP_Match = nullptr;
  Object* errorPanel = nullptr;
  platform::ui::Text* errorMsg = nullptr;
  platform::ui::Text* headingrMsg = nullptr;

  // The locker room's item dialog: a kit or special shot with its price, or as bought.
  Object* emptyPanel = nullptr;
  platform::ui::Text* itemNameForShotAndKit = nullptr;
  // A shot's picture, or the batsman trying a kit on, which the locker room's preview sets.
  platform::ui::Image* itemPicture = nullptr;
  platform::ui::Image* itemWearer = nullptr;
  // The item shown; kitsOrShots is true for a kit.
  int index = 0;
  bool kitsOrShots = false;
  Object* animationBtn = nullptr;
  Object* priceAndBtnParent = nullptr;
  Object* priceInBallsObject = nullptr;
  platform::ui::Text* priceInBallsTxt = nullptr;
  Object* priceInTrophyObject = nullptr;
  platform::ui::Text* priceInTrophyTxt = nullptr;
  Object* buyBtn = nullptr;
  Object* purchased = nullptr;
  Object* left = nullptr;
  Object* right = nullptr;
  // What the consent dialog's continue presses again (a locker-room buy or upgrade button).
  platform::ui::Button* consentPopUpContinueBtn = nullptr;

  // Hides the parent and every dialog; a country choice that waited gets its team rows back.
  void ClosePopUpManager();
  // Shows the consent dialog; its continue button then runs `onContinue`.
  void OpenPopUpManager(std::function<void()> onContinue);
  // Shows the consent dialog for consentPopUpContinueBtn, in place of the item dialog and the
  // locker room's models.
  void OpenPopUpManager();
  // The consent dialog's continue button: the action given, else a press of consentPopUpContinueBtn.
  void ContinueClicked();

  // The item dialog (PopUpsManagerItemDialog.cpp). isKitsOrShots is 1 for a kit, 0 for a shot; the
  // price is in trophies when buyWithTrophy.
  void OpenEmptyPopUpManager(const std::string& item, int index, int isKitsOrShots, bool bought, bool buyWithTrophy,
                             int price);
  // The arrows to the neighbouring items, at the ends of the list hidden.
  void ArrowSignAppearer(int index);
  // The dialog closes and the item's buy begins (consent or not-enough dialog).
  void BuyClicked();
  void AnimationCurrentShot();
  void ShowLeftItem();
  void ShowRightItem();
  void OpenSaveQuitPopUpGameplay();
  void OpenLogoutPanel() { Open(logoutPanel); }

  // The saved match of the current mode: take it up, or delete its file.
  void OpenSavedGamePopUpMenu() { Open(SavedGamePopupPanel); }
  void LoadMatchFromSavedState();
  void DonotLoadSavedMatch_DeleteFile();

  // The warnings that an editor change loses the saved matches, the customised players or both.
  void OpenSavedGamesLostPopupMenu() { OpenLostWarning(SavedGamesLostPanel); }
  void OpenCustomPlayerLostPopupMenu() { OpenLostWarning(CustomPlayersLostPanel); }
  void OpenCustomPlayerLostAndSavedGamesLostPopupMenu() { OpenLostWarning(CustomPlayersLostandSavedGamesLostPanel); }
  // Yes: the three saved matches go and the waiting `saveAction` of the menu runs; no: it is dropped.
  void LostSavedGamesYesClicked();
  void LostSavedGamesNoClicked();

  void OpenNotEnoughBallsPopUp() { Open(notEnoughBallsPanel); }
  void OpenNotEnoughTrophyPopUp() { Open(notEnoughTrophyPanel); }
  void OpenNotEnoughBallToPlayPopUp() { Open(notEnoughBallsToPlayPanel); }
  void OpenNotEnoughBallToQuickMultiplayerPopUp() { Open(notEnoughBallsToQuickMultiplayerPanel); }
  void OpenNotEnoughBallToChallengeAFriendPopUp() { Open(notEnoughBallsToChallengeAFriendPanel); }
  // Hides the three entry-fee dialogs; the parent stays.
  void CloseNotEnoughBallsToPlayPanel();
  void OpenAdUnavailabelPopUp() { Open(adUnavailablePopUpPanel); }
  // The parent is not touched.
  void OpenUnderConstructionPanel();
  void CloseUnderConstructionPanel();
  void OpenteamChangingConfirmationPanel() { Open(teamChangingConfirmationPanel); }
  void CloseteamChangingConfirmationPanel() { Close(teamChangingConfirmationPanel); }
  void OpenPlayerChangingConfirmationPanel() { Open(playerChangingConfirmationPanel); }
  void ClosePlayerChangingConfirmationPanel() { Close(playerChangingConfirmationPanel); }
  void OpenResetBest11ConfirmationPanel() { Open(resetBest11ConfirmationPanel); }
  void CloseResetBest11ConfirmationPanel() { Close(resetBest11ConfirmationPanel); }

  // An item reward: its picture and name.
  void ShowRewardPopUp(const std::string& sprite, const std::string& text);
  // A currency reward: balls, trophies or both (the text split at its first comma, balls first).
  // Outside the menus it closes itself after kRewardCloseSeconds.
  void ShowRewardPopUp(const std::string& sprite, const std::string& text, bool ball, bool trophy);
  // The reward dialog after a match: the picture, both amount texts = text; closes itself after
  // kRewardCloseSeconds outside the menus.
  void ShowRewardPopUpAfterGame(const std::string& sprite, const std::string& text, bool ball, bool trophy);
  // A skill card bought: no level mark. Upgraded: only the mark of `level`. Both hide the consent dialog.
  void ShowRewardPopUpForBuyingSkill(const std::string& sprite, const std::string& text);
  void ShowRewardPopUpForSkill(const std::string& sprite, const std::string& text, int level);
  // Hides the reward, consent and save-and-quit dialogs and their parent.
  void ClosePopUpManagerInGameplay();
  // The match-information dialog with a set-up's choices; the single- or multiplayer mark shows.
  struct MatchInfo {
    std::string overHeading;
    std::string stadiumSprite;
    std::string stadiumName;
    std::string overs;
    std::string difficulty;
    std::string pitchCondition;
    std::string matchTime;
    std::string entryFees;
    bool isMpMatch = false;
  };
  void OpenMatchInfoPopPanel(const MatchInfo& info);
  void OpenErrorPop(const std::string& heading, const std::string& message);

 protected:
  void OnCreate() override { ClaimInstance(); }
  void OnStart() override;
  void RegisterMethods(platform::MethodTable& table) const override;

 private:
  void Open(Object* dialog);
  void Close(Object* dialog);
  void OpenLostWarning(Object* dialog);
  // The menu's default team rows, shown or hidden while a country choice waits.
  static void ShowWaitingTeamRows(bool shown);
  void CloseLater();
  std::vector<Object*> Dialogs() const;

  // The last index of the item dialog's list.
  int LastItem() const;
  void ShowItem(int item);

  std::function<void()> consentContinue_;
};
