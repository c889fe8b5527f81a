/*
 * Builds a hidden backdrop that holds the gates' own panels, wires the buttons of scoreboard
 * screens that already exist, and fills blockerPanels so that a gate value leads to its panel.
 * Build keeps a fixed order: own panels first, then the wiring, then the lookup by name, which
 * finds only what is already in the scene. The click listeners capture the gates component by
 * reference and call it directly. BuildWaitPanel stands apart and sets nothing but
 * gates.multiplayerWait.
 */
#include "hud/GatePanels.h"

#include <array>

#include "data/MatchData.h"
#include "data/ScoreboardScreens.h"
#include "hud/GUIMenuBlockers.h"
#include "hud/ScreenParts.h"
#include "hud/TestMatchPanels.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using platform::SceneObject;
using Gate = GUIMenuBlockers::BlockerMenus;
using Parts = ScreenParts;

namespace {

constexpr const char* kWaiting = "WAITING FOR OPPONENT";

// Which panel serves a gate: a scoreboard screen under the canvas, or one of the gates' own.
struct GatePanel {
  Gate gate;
  // Chooses where Build looks the name up: under the backdrop when true, under the canvas when
  // false.
  bool own;
  const char* name;
};

// The order of the rows does not matter, because Build indexes by the gate in the row. Each gate
// value still needs its row: the size is fixed by Gate::COUNT, so a forgotten one compiles and
// leaves a zero-filled entry with a null name. Gates may share a screen, as the opener and the new
// batsman share the batsman selection.
constexpr std::array<GatePanel, static_cast<std::size_t>(Gate::COUNT)> kPanels{{
    {Gate::bm_MatchStart_TeamsLineUp, false, ScoreboardScreens::kLineupScreen},
    {Gate::bm_Toss_HeadTailSelect, true, GatePanels::kToss},
    {Gate::bm_Toss_BatBowlSelect, true, GatePanels::kBatBowl},
    {Gate::bm_Inning_OpenerSelect, false, ScoreboardScreens::kBatsmanSelection},
    {Gate::bm_Inning_BowlerSelect, false, ScoreboardScreens::kBowlerSelection},
    {Gate::bm_OverComplete_BowlerSelect, false, ScoreboardScreens::kBowlerSelection},
    {Gate::bm_OverComplete_MatchStats, false, ScoreboardScreens::kOverComplete},
    {Gate::bm_WicketDown_BatsmanSelect, false, ScoreboardScreens::kBatsmanSelection},
    {Gate::bm_WicketDown_MatchStats, true, GatePanels::kWicketSummary},
    {Gate::bm_InningComplete_MatchStats, false, ScoreboardScreens::kInningsComplete},
    {Gate::bm_MatchComplete_MatchStats, false, ScoreboardScreens::kMatchComplete},
    {Gate::bm_NewBatsman_BatsmanStats, false, ScoreboardScreens::kBatsmanStats},
    {Gate::bm_NewBowler_BowlerStats, false, ScoreboardScreens::kBowlerStats},
    {Gate::bm_WicketDown_BatsmanMatchStats, false, ScoreboardScreens::kWicketDownStats},
    {Gate::bm_TestMatchInningComplete_MatchStats, false, TestMatchPanels::kSessionComplete},
    {Gate::bm_TestMatchDayEnd_Stats, false, TestMatchPanels::kSessionComplete},
    {Gate::bm_TestMatchSessionEnd_Stats, false, TestMatchPanels::kSessionComplete},
    {Gate::bm_AiWonTheToss, true, GatePanels::kAiToss},
}};

// A choice between two buttons, or the wait for the other phone's choice.
struct Choice {
  SceneObject* selection;
  SceneObject* wait;
  platform::ui::Button* first;
  platform::ui::Button* second;
};

// Button i gets caption i, so the two arrays must be in the same order. The panel and its wait
// view are created hidden. The returned pointers refer to objects in the scene, which the caller
// hands on to the gates.
Choice ChoicePanel(SceneObject& gates, const char* name, const char* heading,
                   std::array<const char*, 2> buttons, std::array<const char*, 2> captions) {
  SceneObject& panel = Parts::Node(gates, name, false);
  SceneObject& selection = Parts::Node(panel, "Selection");
  Parts::Label(selection, "Heading", heading);
  auto& first = Parts::Press(selection, buttons[0], captions[0]);
  auto& second = Parts::Press(selection, buttons[1], captions[1]);
  SceneObject& wait = Parts::Node(panel, "Wait", false);
  Parts::Label(wait, "Text", kWaiting);
  return {&selection, &wait, &first, &second};
}

void BuildOwnPanels(SceneObject& backdrop, GUIMenuBlockers& gates, MatchData& board) {
  const Choice toss = ChoicePanel(backdrop, GatePanels::kToss, "CALL THE TOSS",
                                  {"HeadsButton", "TailsButton"}, {"HEADS", "TAILS"});
  Parts::Picture(*toss.selection, "Coin");
  gates.tossSelection = toss.selection;
  gates.tossWait = toss.wait;
  gates.tossButtons = {toss.first, toss.second};
  // Both buttons call the same SelectHeadsOrTails without an argument, so the flag passed just
  // before it, true for heads and false for tails, is all that tells the two clicks apart.
  toss.first->onClick.AddListener([&gates] {
    gates.CommentryForHeadsnTails(true);
    gates.SelectHeadsOrTails();
  });
  toss.second->onClick.AddListener([&gates] {
    gates.CommentryForHeadsnTails(false);
    gates.SelectHeadsOrTails();
  });

  const Choice batBowl = ChoicePanel(backdrop, GatePanels::kBatBowl, "YOU WON THE TOSS",
                                     {"BatButton", "BowlButton"}, {"BAT", "BOWL"});
  gates.batBowlSelection = batBowl.selection;
  gates.batBowlWait = batBowl.wait;
  gates.batBowlButtons = {batBowl.first, batBowl.second};
  batBowl.first->onClick.AddListener([&gates] { gates.SelectBatting(); });
  batBowl.second->onClick.AddListener([&gates] { gates.SelectBowling(); });

  SceneObject& aiToss = Parts::Node(backdrop, GatePanels::kAiToss, false);
  // The label gets no caption here; the board keeps the pointer to it.
  board.AItossDecision = &Parts::Label(aiToss, "Decision");
  Parts::Press(aiToss, "ContinueButton", "CONTINUE").onClick.AddListener([&gates] {
    gates.HideBlockerMenu();
  });

  // Empty, but needed: the wicket summary row in kPanels is looked up under the backdrop and would
  // otherwise store null.
  Parts::Node(backdrop, GatePanels::kWicketSummary, false);
}

// The scoreboard's screens must be built first, since the board's pointers are followed here to
// reach their buttons.
void WireScreens(GUIMenuBlockers& gates, MatchData& board) {
  // The button is a sibling of the team list, so it is found through their common parent.
  gates.firstScreenContinue = board.myTeamStartLineup->parent()->Find("ContinueButton");
  Parts::OnClick(gates.firstScreenContinue, [&gates] { gates.GoToToss(); });
  const auto close = [&gates] { gates.HideBlockerMenu(); };
  Parts::OnClick(board.OverCompleteGO->Find("ContinueButton"), close);
  // Found by position, the fifth child: a child inserted before it would move the click to another
  // object. The bowling card's confirm below depends on child order in the same way.
  Parts::OnClick(board.InningsCompleteGO->GetChild(4), close);
  Parts::OnClick(board.MatchCompleteSummaryGO->Find("ContinueButton"), close);
  // After the scoreboard's own listener has taken the chosen bowler.
  Parts::OnClick(board.BowlingTeamCard->parent()->GetChild(4)->GetChild(0),
                 [&gates] { gates.SelectBowler(); });
}

}  // namespace

// Uses the same waiting text as the choice panels. It can run without Build, but its place among
// the canvas's children decides what it covers.
void GatePanels::BuildWaitPanel(SceneObject& canvas, GUIMenuBlockers& gates) {
  SceneObject& wait = Parts::Node(canvas, kMultiplayerWait, false);
  wait.AddComponent<platform::ui::Image>().SetColor({0, 0, 0, 170});
  Parts::Label(Parts::Node(wait, "Panel"), "Text", kWaiting);
  gates.multiplayerWait = &wait;
}

void GatePanels::Build(SceneObject& canvas, GUIMenuBlockers& gates, MatchData& board) {
  canvas.runtime().Build([&] {
    SceneObject& backdrop = Parts::Node(canvas, kGates, false);
    backdrop.AddComponent<platform::ui::Image>().SetColor({0, 0, 0, 160});
    backdrop.SetSiblingIndex(0);
    gates.blockerMenuParent = &backdrop;
    BuildOwnPanels(backdrop, gates, board);
    WireScreens(gates, board);
    // The table has Gate::COUNT slots, so a gate value below COUNT is a valid index.
    gates.blockerPanels.assign(kPanels.size(), nullptr);
    for (const GatePanel& entry : kPanels) {
      // For example, the toss row searches the backdrop for "TossPanel", while the line-up row
      // searches the canvas.
      SceneObject* panel = (entry.own ? backdrop : canvas).Find(entry.name);
      if (panel) panel->SetActive(false);
      // A panel that was not found is stored as null, so a reader of blockerPanels has to test the
      // entry.
      gates.blockerPanels[static_cast<std::size_t>(entry.gate)] = panel;
    }
  });
}
