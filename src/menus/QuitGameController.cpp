/*
 * Turns the Escape key into opening or closing the quit prompt, and carries out the prompt's
 * buttons.
 */
#include "menus/QuitGameController.h"

#include "hud/ScreenParts.h"
#include "match/UtilityMethods.h"
#include "platform/ApplicationQuit.h"
#include "platform/DeploymentSettings.h"
#include "platform/SceneObject.h"
#include "platform/UrlOpener.h"
#include "platform/input/Input.h"

void QuitGameController::OnFrame() {
  if (platform::Input::GetKeyDown("Escape")) EscapeBtnQuitCheck();
}

void QuitGameController::EscapeBtnQuitCheck() {
  // Starts at 1 so that the first panel never blocks the prompt. The first open panel found ends
  // the search, whether or not the prompt was closed.
  for (std::size_t i = 1; i < allPanelsCollection.size(); ++i) {
    const platform::SceneObject* open = allPanelsCollection[i];
    if (!open || !open->activeInHierarchy()) continue;
    if (quitPanel && quitPanel->activeInHierarchy()) No();
    return;
  }
  // Reached only with no later panel open. The parent and the panel are switched together here and
  // in No.
  ScreenParts::Show(parentObj, true);
  ScreenParts::Show(quitPanel, true);
  UtilityMethods::ShowAdnovaInterstitial_NoVideo(100);
}

void QuitGameController::Yes() { platform::ApplicationQuit::Quit(); }

void QuitGameController::No() {
  ScreenParts::Show(parentObj, false);
  ScreenParts::Show(quitPanel, false);
}

void QuitGameController::Tigerleap() {
  platform::UrlOpener::Get().OpenURL(platform::DeploymentSettings::Get().tigerleapPage);
}

void QuitGameController::Stormwarden() {
  platform::UrlOpener::Get().OpenURL(platform::DeploymentSettings::Get().stormwardenPage);
}
