#include "menus/PopUpsManager.h"

#include <utility>

#include "hud/ScreenParts.h"
#include "menus/MenuScene.h"
#include "platform/MethodTable.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void PopUpsManager::RegisterMethods(platform::MethodTable& table) const {
  table.Add("ClosePopUpManagerInGameplay", &PopUpsManager::ClosePopUpManagerInGameplay);
}

void PopUpsManager::OpenPopUpManager(std::function<void()> onContinue) {
  consentContinue_ = std::move(onContinue);
  ScreenParts::Show(PopUpsParent, true);
  ScreenParts::Show(consentPopUpPanel, true);
}

void PopUpsManager::ContinueClicked() {
  // Taken first: the action may open the dialog again with another.
  const std::function<void()> action = std::exchange(consentContinue_, nullptr);
  if (action) action();
}

void PopUpsManager::OpenSaveQuitPopUpGameplay() {
  ScreenParts::Show(PopUpsParent, true);
  ScreenParts::Show(SaveQuitPopupPanelGameplay, true);
}

void PopUpsManager::ShowRewardPopUpAfterGame(const std::string& sprite, const std::string& text, bool, bool) {
  ScreenParts::Show(PopUpsParent, true);
  ScreenParts::Show(ballsRewardPopPanel, true);
  if (imgObj) imgObj->SetSprite(sprite);
  if (msg) msg->SetText(text);
  if (msgTrophy) msgTrophy->SetText(text);
  ScreenParts::Show(consentPopUpPanel, false);
  if (runtime().sceneName() != MenuScene::kSceneName) Invoke("ClosePopUpManagerInGameplay", kRewardCloseSeconds);
}

void PopUpsManager::ClosePopUpManagerInGameplay() {
  ScreenParts::Show(ballsRewardPopPanel, false);
  ScreenParts::Show(PopUpsParent, false);
  ScreenParts::Show(consentPopUpPanel, false);
  ScreenParts::Show(SaveQuitPopupPanelGameplay, false);
}
