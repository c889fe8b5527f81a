/*
 * Opens and closes the information screen with a click sound, writes the application's version on
 * it, and passes the privacy page and share text from the deployment settings to the platform.
 */
#include "menus/InformationManager.h"

#include "hud/ScreenParts.h"
#include "match/UtilityMethods.h"
#include "menus/MainMenuAudioController.h"
#include "platform/DeploymentSettings.h"
#include "platform/DeviceInfo.h"
#include "platform/ShareSheet.h"
#include "platform/UrlOpener.h"

namespace {

void Click() {
  // Without an audio controller the screens still open and close, only silently.
  if (MainMenuAudioController* audio = MainMenuAudioController::instance()) audio->BtnClick();
}

}  // namespace

std::string InformationManager::VersionText(std::string_view applicationVersion) {
  // A version of 1.2 gives "VERSION: 1.2".
  return "VERSION: " + std::string(applicationVersion);
}

void InformationManager::OpenInformationScreen() {
  ScreenParts::Show(informationScreen, true);
  Click();
  ScreenParts::Write(version, VersionText(platform::DeviceInfo::applicationVersion()));
  // The advert is requested last, when the screen is already shown and its version written.
  UtilityMethods::ShowAdnovaInterstitial_NoVideo(100);
}

void InformationManager::CloseInformationScreen() {
  ScreenParts::Show(informationScreen, false);
  Click();
}

void InformationManager::PrivacyPolicy() {
  platform::UrlOpener::Get().OpenURL(platform::DeploymentSettings::Get().privacyPolicyPage);
}

void InformationManager::QuillburyDotCom() { ScreenParts::Show(ratePanel, true); }

void InformationManager::OnShareButtonClick() {
  platform::ShareSheet::Get().Share(platform::DeploymentSettings::Get().shareText);
}
