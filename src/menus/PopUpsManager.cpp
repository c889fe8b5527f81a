/*
 * Shows and hides the modal dialogs and fills in their texts and pictures. Most openings go
 * through Open, which leaves other dialogs as they are, so a dialog that replaces another has to
 * hide it itself. The consent dialog keeps its pending action in consentContinue_ until the
 * continue button takes it, while the lost-data warnings work on the menu's saveAction, which also
 * decides whether the team rows are hidden and brought back. Reward dialogs for currency close on
 * a timer outside the menu scene.
 */
#include "menus/PopUpsManager.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "data/GameSaveLoadSystem.h"
#include "economy/AdsManagerQW.h"
#include "economy/LockerRoomController.h"
#include "hud/ScreenParts.h"
#include "menus/GameMenuManager.h"
#include "menus/MenuModesController.h"
#include "menus/MenuScene.h"
#include "multiplayer/PF_NetworkController.h"
#include "platform/MethodTable.h"
#include "platform/PersistentFiles.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

bool InMenus(const platform::Runtime& runtime) { return runtime.sceneName() == MenuScene::kSceneName; }

std::string UpperCase(std::string text) {
  // The character is taken as unsigned char because std::toupper is undefined for negative values,
  // which a plain char can hold for bytes above 127.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

void PopUpsManager::RegisterMethods(platform::MethodTable& table) const {
  // This name must stay the same as the one CloseLater passes to Invoke.
  table.Add("ClosePopUpManagerInGameplay", &PopUpsManager::ClosePopUpManagerInGameplay);
}

void PopUpsManager::OnStart() {
  if (InMenus(runtime())) ClosePopUpManager();
}

void PopUpsManager::Open(Object* dialog) {
  ScreenParts::Show(PopUpsParent, true);
  ScreenParts::Show(dialog, true);
}

// The parent goes too, so no other dialog under it stays visible after this.
void PopUpsManager::Close(Object* dialog) {
  ScreenParts::Show(dialog, false);
  ScreenParts::Show(PopUpsParent, false);
}

// ClosePopUpManager hides what is listed here; a new dialog that it should close has to be added.
// Entries may be null in scenes that lack the dialog.
std::vector<PopUpsManager::Object*> PopUpsManager::Dialogs() const {
  return {consentPopUpPanel, SaveQuitPopupPanelGameplay, logoutPanel, SavedGamePopupPanel, SavedGamesLostPanel,
          CustomPlayersLostPanel, CustomPlayersLostandSavedGamesLostPanel, notEnoughBallsPanel, notEnoughTrophyPanel,
          notEnoughBallsToPlayPanel, notEnoughBallsToQuickMultiplayerPanel, notEnoughBallsToChallengeAFriendPanel,
          adUnavailablePopUpPanel, teamChangingConfirmationPanel, playerChangingConfirmationPanel,
          resetBest11ConfirmationPanel, ballsRewardPopPanel, trophyRewardPopPanel, trophyandBallsRewardPopPanel,
          itemsRewardPopPanel, rewardPopPanelForSkill, matchInfoPopUpPanel, errorPanel, emptyPanel};
}

void PopUpsManager::ShowWaitingTeamRows(bool shown) {
  GameMenuManager* menu = GameMenuManager::instance();
  // Does nothing unless the waiting action is the country choice, so callers must use it while
  // saveAction still holds that name.
  if (menu && menu->saveAction == kCountrySelectedAction) ScreenParts::Show(menu->def_TeamButtonPanel, shown);
}

void PopUpsManager::ClosePopUpManager() {
  for (Object* dialog : Dialogs()) ScreenParts::Show(dialog, false);
  ScreenParts::ShowWidget(imgObj, false);
  ScreenParts::ShowWidget(imgObj1, false);
  ScreenParts::Show(PopUpsParent, false);
  GameMenuManager* menu = GameMenuManager::instance();
  if (menu && menu->saveAction == kCountrySelectedAction) {
    // The rows come back before saveAction is cleared, since ShowWaitingTeamRows tests it.
    ShowWaitingTeamRows(true);
    menu->saveAction.clear();
  }
}

void PopUpsManager::OpenPopUpManager(std::function<void()> onContinue) {
  consentContinue_ = std::move(onContinue);
  Open(consentPopUpPanel);
}

void PopUpsManager::OpenPopUpManager() {
  // Drops an action left from an earlier consent dialog that was closed without continuing;
  // ContinueClicked would otherwise run it instead of pressing the button.
  consentContinue_ = nullptr;
  Open(consentPopUpPanel);
  ScreenParts::Show(emptyPanel, false);
  if (LockerRoomController* locker = LockerRoomController::GetInstance()) locker->Hide3dModels();
}

void PopUpsManager::ContinueClicked() {
  // Taken first: the action may open the dialog again with another.
  if (const std::function<void()> action = std::exchange(consentContinue_, nullptr)) return action();
  // Pressed as it is, hidden or not: the buy or upgrade it stands for runs once more.
  if (consentPopUpContinueBtn) consentPopUpContinueBtn->onClick.Invoke();
}

void PopUpsManager::OpenSaveQuitPopUpGameplay() { Open(SaveQuitPopupPanelGameplay); }

void PopUpsManager::LoadMatchFromSavedState() {
  if (AdsManagerQW* ads = AdsManagerQW::Instance()) ads->HideAllBanners();
  if (PF_NetworkController* network = PF_NetworkController::Instance()) network->isMultiplayerMatch = false;
  if (GameMenuManager::LoadSavedGameplay()) return;
  // Closing comes before the error, because errorPanel is among the dialogs it hides. On a
  // successful load neither step runs.
  ClosePopUpManager();
  OpenErrorPop("SORRY!", "The saved match cannot be taken up.");
}

void PopUpsManager::DonotLoadSavedMatch_DeleteFile() {
  // The file is chosen by the match mode set at the moment of the click, so the mode must not
  // change while the dialog is open.
  const std::string file = GameSaveLoadSystem::SavedMatchFileName(MenuModesController::matchMode);
  if (platform::PersistentFiles::Exists(file)) platform::PersistentFiles::Delete(file);
  ClosePopUpManager();
}

// The menu's saveAction has to be set before this call, or the team rows stay visible behind the
// warning.
void PopUpsManager::OpenLostWarning(Object* dialog) {
  Open(dialog);
  ShowWaitingTeamRows(false);
}

void PopUpsManager::LostSavedGamesYesClicked() {
  // All three modes lose their file here, whichever one is currently selected.
  for (MatchMode mode : {MatchMode::ODI, MatchMode::T20, MatchMode::TestMatch}) {
    const std::string file = GameSaveLoadSystem::SavedMatchFileName(mode);
    if (platform::PersistentFiles::Exists(file)) platform::PersistentFiles::Delete(file);
  }
  if (GameMenuManager* menu = GameMenuManager::instance()) {
    // Taken first: closing would drop it.
    const std::string action = std::exchange(menu->saveAction, std::string());
    if (!action.empty()) menu->CallMethod(action);
  }
  // With saveAction already emptied, this close leaves the team rows as the action left them,
  // unless the action set a new country choice.
  ClosePopUpManager();
}

void PopUpsManager::LostSavedGamesNoClicked() {
  // Must precede the clearing of saveAction; afterwards neither this call nor ClosePopUpManager
  // would show the rows again.
  ShowWaitingTeamRows(true);
  if (GameMenuManager* menu = GameMenuManager::instance()) {
    menu->saveAction.clear();
    menu->tempDeselectedRowGO = nullptr;
  }
  ClosePopUpManager();
}

void PopUpsManager::CloseNotEnoughBallsToPlayPanel() {
  ScreenParts::Show(notEnoughBallsToPlayPanel, false);
  ScreenParts::Show(notEnoughBallsToQuickMultiplayerPanel, false);
  ScreenParts::Show(notEnoughBallsToChallengeAFriendPanel, false);
}

void PopUpsManager::OpenUnderConstructionPanel() { ScreenParts::Show(underconstructionPanel, true); }
void PopUpsManager::CloseUnderConstructionPanel() { ScreenParts::Show(underconstructionPanel, false); }

void PopUpsManager::ShowRewardPopUp(const std::string& sprite, const std::string& text) {
  Open(itemsRewardPopPanel);
  if (itemImage) itemImage->SetSprite(sprite);
  ScreenParts::Write(itemName, text);
  ScreenParts::Show(consentPopUpPanel, false);
}

void PopUpsManager::ShowRewardPopUpForBuyingSkill(const std::string& sprite, const std::string& text) {
  // Level -1 equals no index, so every mark is hidden.
  ShowRewardPopUpForSkill(sprite, text, -1);
}

void PopUpsManager::ShowRewardPopUpForSkill(const std::string& sprite, const std::string& text, int level) {
  Open(rewardPopPanelForSkill);
  if (imgForSkill) imgForSkill->SetSprite(sprite);
  // Marks count from 0: level 2 shows the third mark and hides the others, including one left from
  // an earlier card.
  for (std::size_t mark = 0; mark < rewardLevelForSkill.size(); ++mark)
    ScreenParts::Show(rewardLevelForSkill[mark], static_cast<int>(mark) == level);
  ScreenParts::Write(msgForSkill, text);
  ScreenParts::Show(consentPopUpPanel, false);
}

void PopUpsManager::ShowRewardPopUp(const std::string& sprite, const std::string& text, bool ball, bool trophy) {
  ScreenParts::Show(PopUpsParent, true);
  if (ball && trophy) {
    // For "50,2" the comma is at 2, giving "50" for balls and "2" for trophies. Without a comma
    // the whole text goes to balls and the trophy text is emptied.
    const auto comma = text.find(',');
    ScreenParts::Show(trophyandBallsRewardPopPanel, true);
    ScreenParts::Write(ballsTxt, text.substr(0, comma));
    ScreenParts::Write(trophyTxt, comma == std::string::npos ? std::string() : text.substr(comma + 1));
  } else if (ball) {
    ScreenParts::Show(ballsRewardPopPanel, true);
    // ClosePopUpManager hides the picture separately from its panel, so showing the panel alone
    // would not bring it back.
    ScreenParts::ShowWidget(imgObj, true);
    if (imgObj) imgObj->SetSprite(sprite);
    ScreenParts::Write(msg, text);
  } else if (trophy) {
    ScreenParts::Show(trophyRewardPopPanel, true);
    ScreenParts::ShowWidget(imgObj1, true);
    if (imgObj1) imgObj1->SetSprite(sprite);
    ScreenParts::Write(msgTrophy, text);
  }
  ScreenParts::Show(consentPopUpPanel, false);
  CloseLater();
}

void PopUpsManager::ShowRewardPopUpAfterGame(const std::string& sprite, const std::string& text, bool, bool) {
  Open(ballsRewardPopPanel);
  if (imgObj) imgObj->SetSprite(sprite);
  ScreenParts::Write(msg, text);
  ScreenParts::Write(msgTrophy, text);
  ScreenParts::Show(consentPopUpPanel, false);
  CloseLater();
}

void PopUpsManager::CloseLater() {
  // In the menu scene no timer starts, and the dialog stays until something closes it.
  if (!InMenus(runtime())) Invoke("ClosePopUpManagerInGameplay", kRewardCloseSeconds);
}

void PopUpsManager::ClosePopUpManagerInGameplay() {
  ScreenParts::Show(ballsRewardPopPanel, false);
  ScreenParts::Show(PopUpsParent, false);
  ScreenParts::Show(consentPopUpPanel, false);
  ScreenParts::Show(adUnavailablePopUpPanel, false);
  ScreenParts::Show(SaveQuitPopupPanelGameplay, false);
}

void PopUpsManager::OpenMatchInfoPopPanel(const MatchInfo& info) {
  Open(matchInfoPopUpPanel);
  ScreenParts::Write(oversHeading, info.overHeading);
  if (stadiumImg) stadiumImg->SetSprite(info.stadiumSprite);
  ScreenParts::Write(stadiumNameTxt, info.stadiumName);
  ScreenParts::Write(oversTxt, info.overs);
  ScreenParts::Write(difficultyTxt, info.difficulty);
  ScreenParts::Write(pitchConditionTxt, info.pitchCondition);
  ScreenParts::Write(matchTimeTxt, info.matchTime);
  ScreenParts::Write(entryFeesTxt, info.entryFees);
  // Both marks are set each time, so one left from an earlier match of the other kind disappears.
  ScreenParts::Show(SP_Match, !info.isMpMatch);
  ScreenParts::Show(MP_Match, info.isMpMatch);
}

void PopUpsManager::OpenErrorPop(const std::string& heading, const std::string& message) {
  Open(errorPanel);
  ScreenParts::Write(errorMsg, message);
  // Only the heading is capitalised, so "Sorry!" shows as "SORRY!"; the message appears as passed.
  ScreenParts::Write(headingrMsg, UpperCase(heading));
}
