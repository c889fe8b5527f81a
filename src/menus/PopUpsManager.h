#pragma once
// The pop-up dialog hub, as far as a match uses it: the consent dialog in front of a rewarded
// video, the save-and-quit question when a single-player match is left, and the reward dialog
// after a match. Its widgets are set by the scene that shows them.
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/SingleInstance.h"

namespace platform {
class SceneObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace platform

class PopUpsManager : public platform::Component, public platform::SingleInstance<PopUpsManager> {
 public:
  static PopUpsManager* Instance() { return Get(); }

  // Seconds the after-game reward dialog stays up outside the menus.
  static constexpr double kRewardCloseSeconds = 3;

  platform::SceneObject* PopUpsParent = nullptr;
  platform::SceneObject* consentPopUpPanel = nullptr;
  platform::SceneObject* SaveQuitPopupPanelGameplay = nullptr;
  platform::SceneObject* ballsRewardPopPanel = nullptr;
  platform::ui::Image* imgObj = nullptr;
  platform::ui::Text* msg = nullptr;
  platform::ui::Text* msgTrophy = nullptr;

  // Shows the consent dialog; its continue button then runs `onContinue`.
  void OpenPopUpManager(std::function<void()> onContinue);
  // The consent dialog's continue button.
  void ContinueClicked();
  void OpenSaveQuitPopUpGameplay();
  // The reward dialog after a match: the picture, both amount texts = text; closes itself after
  // kRewardCloseSeconds outside the menus.
  void ShowRewardPopUpAfterGame(const std::string& sprite, const std::string& text, bool ball, bool trophy);
  // Hides the reward, consent and save-and-quit dialogs and their parent.
  void ClosePopUpManagerInGameplay();

 protected:
  void OnCreate() override { ClaimInstance(); }
  void RegisterMethods(platform::MethodTable& table) const override;

 private:
  std::function<void()> consentContinue_;
};
