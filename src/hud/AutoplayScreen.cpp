/*
 * Lays out the autoplay dialog and hands its widgets to the AutoplayManager, which later writes
 * and toggles them through those pointers. The purchase buttons go to GUIManager, the close and
 * cancel buttons to the manager itself. Listeners look up the display and the loading view at
 * click time, so neither has to exist when they are attached.
 */
#include "hud/AutoplayScreen.h"

#include "hud/AutoplayManager.h"
#include "hud/GUIManager.h"
#include "hud/ScreenParts.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "presentation/RotateBallAnimKeys.h"

using platform::SceneObject;
using Parts = ScreenParts;

namespace {

struct Side {
  platform::ui::Text* name;
  platform::ui::Text* score;
};

Side SideRow(SceneObject& screen, const char* name) {
  SceneObject& row = Parts::Node(screen, name);
  return {&Parts::Label(row, "Name"), &Parts::Label(row, "Score")};
}

// A purchase button; its price text is returned.
platform::ui::Text& Purchase(SceneObject& screen, const char* name, const char* caption, bool fullInnings) {
  auto& button = Parts::Press(screen, name, caption);
  // The flag is copied into the listener, which runs after this call has returned.
  button.onClick.AddListener([fullInnings] {
    if (GUIManager* display = GUIManager::Instance()) display->AutoplayStart(fullInnings);
  });
  // A child of the button, so the price moves and hides with it.
  return Parts::Label(button.object(), "Price");
}

}  // namespace

// The listeners hold the manager by reference, so it must live as long as the buttons do.
void AutoplayScreen::Build(SceneObject& canvas, AutoplayManager& autoplay) {
  canvas.runtime().Build([&] {
    SceneObject& screen = Parts::Node(canvas, kScreen, false);
    autoplay.AutoplayScreenGO = &screen;
    Parts::Label(screen, "Heading", "AUTOPLAY");
    const Side first = SideRow(screen, "BattingFirst");
    autoplay.BattingFirstTeamname = first.name;
    autoplay.BattingFirstTeamScore = first.score;
    const Side second = SideRow(screen, "BattingSecond");
    autoplay.BattingSecondTeamname = second.name;
    autoplay.BattingSecondTeamScore = second.score;
    autoplay.NumofGoldBallsTextLeft = &Purchase(screen, "OversButton", "OVERS", false);
    autoplay.NumofGoldBallsTextRight = &Purchase(screen, "InningsButton", "FULL INNINGS", true);
    // Climbs from the price text to its button and takes child 0, which has to be the caption: it
    // is there because the press makes it before the price is added.
    autoplay.FullInningsHeadingText = autoplay.NumofGoldBallsTextRight->object().parent()->GetChild(0)->GetComponent<platform::ui::Text>();
    // Not while a bought autoplay is about to start: it would be paid for and never played.
    Parts::Press(screen, "CloseButton", "X").onClick.AddListener([&autoplay] {
      // A loading view that is not set counts as not loading, so the dialog can still be closed.
      if (!autoplay.AutoplayLoadingScreen || !autoplay.AutoplayLoadingScreen->activeSelf()) autoplay.CrossClicked();
    });
    autoplay.AuoplaySummaryText = &Parts::Label(screen, "Summary");
    // A five-day match's innings line; its frame is shown only there.
    autoplay.InningBasicDetailText_AP = &Parts::Label(Parts::Node(screen, "InningBasicDetail", false), "Text");

    // This view and the two after it are children of the screen, so hiding the screen takes them
    // out of sight too.
    SceneObject& loading = Parts::Node(screen, "Loading", false);
    Parts::Label(loading, "Text", "SIMULATING...");
    // Its end starts the simulation, also over a gate that holds the game at time scale 0.
    if (const auto clips = platform::AnimatorController::Load(RotateBallAnimKeys::kClips))
      loading.AddComponent<platform::Animator>(clips).unscaledTime = true;
    else
      platform::Log::Error("no autoplay loading clips at {}: a bought autoplay would never start",
                           RotateBallAnimKeys::kClips);
    loading.AddComponent<RotateBallAnimKeys>();
    autoplay.AutoplayLoadingScreen = &loading;
    SceneObject& coins = Parts::Node(screen, "NotEnoughCoins", false);
    Parts::Label(coins, "Text", "NOT ENOUGH GOLD BALLS");
    Parts::Press(coins, "CancelButton", "CANCEL").onClick.AddListener([&autoplay] {
      autoplay.CancelNotEnoughCoins();
    });
    autoplay.NotEnoughCoinsGO = &coins;
    SceneObject& consent = Parts::Node(screen, "ConsentPanel", false);
    Parts::Label(consent, "Text", "WATCH A VIDEO TO AUTOPLAY");
    autoplay.conscentPanel = &consent;
  });
}
