/*
 * Adds the pause button, the pause menu's buttons, the settings and loading screens and the
 * in-match pop-ups, and connects their clicks to GUIManager and PopUpsManager. The play HUD, the
 * pause screen and the autoplay screen come from elsewhere; where one is absent, its buttons are
 * left out and the rest is still built. The new screens and pop-ups start hidden, and their
 * pointers are handed to the component that shows them.
 */
#include "hud/PauseControls.h"

#include <string>

#include "data/MatchData.h"
#include "economy/AdsPackagesController.h"
#include "hud/AutoplayScreen.h"
#include "hud/GUIManager.h"
#include "hud/PlayHud.h"
#include "hud/ScreenParts.h"
#include "menus/PopUpsManager.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"

using platform::SceneObject;
using Parts = ScreenParts;

namespace {

// The manager sits on a node of its own, beside the pop-ups' parent, so hiding the parent does not
// deactivate the manager. Each pop-up is hidden inside that hidden parent, so showing one takes
// both.
void PopUps(SceneObject& canvas, GUIManager& display) {
  PopUpsManager& hub = Parts::Node(canvas, "PopUpsManager").AddComponent<PopUpsManager>();
  SceneObject& parent = Parts::Node(canvas, PauseControls::kPopUps, false);
  hub.PopUpsParent = &parent;

  SceneObject& consent = Parts::Node(parent, "ConsentPopUp", false);
  hub.consentPopUpPanel = &consent;
  Parts::Label(consent, "Text", "WATCH A VIDEO?");
  Parts::Press(consent, "ContinueButton", "WATCH").onClick.AddListener([&hub] { hub.ContinueClicked(); });
  Parts::Press(consent, "CloseButton", "X").onClick.AddListener([&hub] { hub.ClosePopUpManagerInGameplay(); });

  SceneObject& saveQuit = Parts::Node(parent, "SaveQuitPopUp", false);
  hub.SaveQuitPopupPanelGameplay = &saveQuit;
  Parts::Label(saveQuit, "Text", "SAVE THE MATCH BEFORE QUITTING?");
  // Saving and not saving both leave through the display, while cancel only closes the pop-up
  // through the hub.
  Parts::Press(saveQuit, "SaveButton", "SAVE").onClick.AddListener([&display] { display.SinglePlayerSaveandQuit(); });
  Parts::Press(saveQuit, "DontSaveButton", "DON'T SAVE").onClick.AddListener([&display] {
    display.SinglePlayerDoNotSaveQuit();
  });
  Parts::Press(saveQuit, "CancelButton", "CANCEL").onClick.AddListener([&hub] { hub.ClosePopUpManagerInGameplay(); });

  SceneObject& reward = Parts::Node(parent, "RewardPopUp", false);
  hub.ballsRewardPopPanel = &reward;
  // The picture and both labels are created without content; the hub keeps the pointers to them.
  hub.imgObj = &Parts::Picture(reward, "Picture");
  hub.msg = &Parts::Label(reward, "GoldBalls");
  hub.msgTrophy = &Parts::Label(reward, "Trophies");
}

}  // namespace

void PauseControls::Build(SceneObject& canvas, GUIManager& display, MatchData& board) {
  canvas.runtime().Build([&] {
    // The HUD must already be under the canvas, or GamePlayUI_GO and PauseBtn are not set here.
    if (SceneObject* hud = canvas.Find(PlayHud::kHud)) {
      display.GamePlayUI_GO = hud;
      display.PauseBtn = &Parts::Press(*hud, kPauseButton, "II").object();
      Parts::OnClick(display.PauseBtn, [&display] { display.TogglePause(); });
    }
    if (SceneObject* pause = board.PauseScreenGO) {
      // The same toggle as the HUD's pause button, so one method both pauses and resumes.
      Parts::Press(*pause, "ResumeButton", "RESUME").onClick.AddListener([&display] { display.TogglePause(); });
      Parts::Press(*pause, "HomeButton", "HOME").onClick.AddListener([&display] { display.BacktoMainMenu(); });
      Parts::Press(*pause, "SettingsButton", "SETTINGS").onClick.AddListener([&display] {
        display.ToggleSettingsScreen();
      });
    }
    SceneObject& settings = Parts::Node(canvas, kSettingsScreen, false);
    Parts::Label(settings, "Heading", "SETTINGS");
    // Shares its toggle with the pause menu's settings button: one opens the screen, the other
    // closes it.
    Parts::Press(settings, "CloseButton", "X").onClick.AddListener([&display] { display.ToggleSettingsScreen(); });
    display.SettingsScreenGO = &settings;
    SceneObject& loading = Parts::Node(canvas, kLoadingScreen, false);
    Parts::Label(loading, "Text", "LOADING...");
    display.LoadingScreen = &loading;
    PopUps(canvas, display);
    // Looks for a child by path, so the autoplay screen has to be built earlier. The packages
    // controller is looked up at the click, and without one the click does nothing.
    if (SceneObject* coins = canvas.Find(std::string(AutoplayScreen::kScreen) + "/NotEnoughCoins"))
      Parts::Press(*coins, "WatchVideoButton", "WATCH VIDEO").onClick.AddListener([] {
        if (AdsPackagesController* packages = AdsPackagesController::adsPackageController())
          packages->WatchAdToAutoPlay();
      });
  });
}
