/*
 * Builds the hidden session panel, stores its widgets in the board for the match code to fill, and
 * wires its buttons. The continue button works on the gates passed in, while the follow-on and
 * declare buttons look the display up when they are clicked. The calls run in child order, so a
 * new widget in between would shift the children after it.
 */
#include "hud/TestMatchPanels.h"

#include "data/MatchData.h"
#include "data/ScoreboardScreens.h"
#include "hud/GUIManager.h"
#include "hud/GUIMenuBlockers.h"
#include "hud/ScreenParts.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using platform::SceneObject;
using Parts = ScreenParts;

void TestMatchPanels::Build(SceneObject& canvas, GUIMenuBlockers& gates, MatchData& board) {
  canvas.runtime().Build([&] {
    SceneObject& panel = Parts::Node(canvas, kSessionComplete, false);
    board.SessionCompleteGO = &panel;
    board.MyteamFlag = &Parts::Picture(panel, "MyteamFlag");
    board.MyteamName = &Parts::Label(panel, "MyteamName");
    board.EnemyTeamFlag = &Parts::Picture(panel, "EnemyTeamFlag");
    board.EnemyTeamName = &Parts::Label(panel, "EnemyTeamName");
    board.SessionHeading = &Parts::Label(panel, "Heading");
    board.SessionDetail = &Parts::Label(panel, "Detail");
    board.InningBasicDetailText_SCDC = &Parts::Label(Parts::Node(panel, "InningsLine", false), "Text");
    SceneObject& inningsEnd = Parts::Node(panel, "InningsComplete", false);
    board.InningsCompleteGO_TestMatch = &inningsEnd;
    auto& followOn = Parts::Press(inningsEnd, "FollowOnButton", "ENFORCE FOLLOW-ON");
    // Hidden a second time inside the hidden frame, so showing "InningsComplete" does not by
    // itself offer the follow-on.
    followOn.object().SetActive(false);
    followOn.onClick.AddListener([] {
      if (GUIManager* display = GUIManager::Instance()) display->FollowOnBtnClick();
    });
    board.FollowOnBtn = &followOn.object();
    SceneObject& aiFollowOn = Parts::Node(inningsEnd, "AiFollowOn", false);
    board.AI_EnforceFollowonText = &Parts::Label(aiFollowOn, "Text", "ENFORCE THE FOLLOW-ON");
    // Holds the gates by reference, so they must outlive this button.
    Parts::Press(panel, "ContinueButton", "CONTINUE").onClick.AddListener([&gates] { gates.HideBlockerMenu(); });
    // With no match buttons the panel is still built; only the declare click stays unwired.
    if (SceneObject* buttons = canvas.Find(ScoreboardScreens::kMatchButtons))
      Parts::OnClick(buttons->Find("DeclareButton"), [] {
        if (GUIManager* display = GUIManager::Instance()) display->DeclareBtnClick();
      });
  });
}
