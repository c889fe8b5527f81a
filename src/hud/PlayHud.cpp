/*
 * Raises the play HUD in a fixed order: the hidden HUD node comes first, because the match
 * buttons, the over strip and the three panel builders all hang under it. The canvas must already
 * hold the scoreboard's match buttons, or the HUD goes without them.
 */
#include "hud/PlayHud.h"

#include "data/ScoreboardScreens.h"
#include "hud/ControlsHud.h"
#include "hud/AutoplayManager.h"
#include "hud/GUIManager.h"
#include "hud/GUIMenuBlockers.h"
#include "hud/HudMeters.h"
#include "hud/ScorePanels.h"
#include "hud/ScreenParts.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"

using platform::SceneObject;
using Parts = ScreenParts;

void PlayHud::Build(SceneObject& canvas, GUIMenuBlockers& gates, GUIManager& display) {
  platform::Runtime& runtime = canvas.runtime();
  runtime.Build([&] {
    SceneObject& hud = Parts::Node(canvas, kHud, false);
    gates.gameplayMenuParent = &hud;
    if (SceneObject* buttons = canvas.Find(ScoreboardScreens::kMatchButtons)) {
      buttons->SetParent(&hud);
      Parts::OnClick(buttons->Find("AutoplayButton"), [] {
        // Looked up at each click, since the instance is not yet claimed while the screens are
        // being built.
        if (AutoplayManager* autoplay = AutoplayManager::Instance()) autoplay->AutoplayDialogueShow();
      });
    }
    SceneObject& strip = Parts::Node(hud, "OverBalls");
    if (SceneObject* chip = runtime.Instantiate(ScoreboardScreens::kBallChipTemplate, &strip))
      chip->SetActive(false);
    display.OverBallsDetailGO = &strip;
    ScorePanels::Build(hud, display);
    HudMeters::Build(hud, display);
    ControlsHud::Build(hud, display);
  });
}
