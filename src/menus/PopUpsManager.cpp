#include "menus/PopUpsManager.h"

#include <utility>

#include "platform/MethodTable.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

void Show(platform::SceneObject* object, bool on) {
  if (object) object->SetActive(on);
}

}  // namespace

void PopUpsManager::RegisterMethods(platform::MethodTable& table) const {
  table.Add("ClosePopUpManagerInGameplay", &PopUpsManager::ClosePopUpManagerInGameplay);
}

void PopUpsManager::OpenPopUpManager(std::function<void()> onContinue) {
  consentContinue_ = std::move(onContinue);
  Show(PopUpsParent, true);
  Show(consentPopUpPanel, true);
}

void PopUpsManager::ContinueClicked() {
  // Taken first: the action may open the dialog again with another.
  const std::function<void()> action = std::exchange(consentContinue_, nullptr);
  if (action) action();
}

void PopUpsManager::OpenSaveQuitPopUpGameplay() {
  Show(PopUpsParent, true);
  Show(SaveQuitPopupPanelGameplay, true);
}

void PopUpsManager::ShowRewardPopUpAfterGame(const std::string& sprite, const std::string& text, bool, bool) {
  Show(PopUpsParent, true);
  Show(ballsRewardPopPanel, true);
  if (imgObj) imgObj->SetSprite(sprite);
  if (msg) msg->SetText(text);
  if (msgTrophy) msgTrophy->SetText(text);
  Show(consentPopUpPanel, false);
  if (runtime().sceneName() != "MenuScene") Invoke("ClosePopUpManagerInGameplay", kRewardCloseSeconds);
}

void PopUpsManager::ClosePopUpManagerInGameplay() {
  Show(ballsRewardPopPanel, false);
  Show(PopUpsParent, false);
  Show(consentPopUpPanel, false);
  Show(SaveQuitPopupPanelGameplay, false);
}
