#pragma once
// The information screen: the application's version, the privacy policy, sharing the game's
// store page and a way to the rating panel.
#include <string>

#include "platform/Component.h"

namespace platform {
class SceneObject;
namespace ui {
class Text;
}
}  // namespace platform

class InformationManager : public platform::Component {
 public:
  platform::SceneObject* informationScreen = nullptr;
  platform::ui::Text* version = nullptr;
  platform::SceneObject* ratePanel = nullptr;

  // "VERSION: " and the version.
  static std::string VersionText(std::string_view applicationVersion);

  void OpenInformationScreen();
  void CloseInformationScreen();
  void PrivacyPolicy();
  // Shows the rating panel.
  void QuillburyDotCom();
  void OnShareButtonClick();
};
