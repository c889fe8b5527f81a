#pragma once
// Builds the gates' own panels under a canvas that already holds the scoreboard's screens
// (ScoreboardScreens::Build), and hands the gates their panels:
//   - "Gates", the backdrop = blockerMenuParent, hidden. It is the canvas's first child, so the
//     scoreboard's screens that serve as gate panels draw over it. Its children, all hidden: the
//     toss call ("TossPanel": "Selection" with "HeadsButton", "TailsButton" and the "Coin",
//     "Wait"), the bat/bowl choice ("BatBowlPanel": "Selection" with "BatButton" and
//     "BowlButton", "Wait"),
//     the computer's toss decision ("AiTossPanel": a text and a "ContinueButton"), and an empty
//     panel for the wicket summary.
//   - blockerPanels, one per gate value: 0 line-up, 1 toss, 2 bat/bowl, 3 and 7 batting card,
//     4 and 5 bowling card, 6 over summary, 8 wicket summary, 9 innings break, 10 result,
//     11 and 12 the career cards, 13 the dismissed batsman's card, 14-16 the five-day panel
//     (TestMatchPanels, built before),
//     17 the computer's toss decision. The scoreboard's screens stay children of the canvas.
//     Every panel starts hidden, the line-up screen too: its gate shows it after the opening
//     camera.
//   - "MultiplayerWait", the full-screen panel of a two-phone match that covers everything while
//     this phone waits for the other (BuildWaitPanel, built last so that it draws over the rest).
//   - tossButtons and batBowlButtons, the two buttons of each choice.
//   - firstScreenContinue (the line-up's continue, which calls GoToToss) and the toss and
//     bat/bowl views.
// Clicks: heads or tails announce the call, then SelectHeadsOrTails; bat and bowl call
// SelectBatting and SelectBowling; the continue buttons of the computer's decision, the over
// summary, the innings break and the result call HideBlockerMenu; the bowling card's confirm
// calls SelectBowler after the scoreboard has taken the bowler.
// The components are passed in because inside Runtime::Build their single instances are not yet
// claimed; the clicks call them directly, as they live and die with the scene.
namespace platform {
class SceneObject;
}
class GUIMenuBlockers;
class MatchData;

class GatePanels {
 public:
  static constexpr const char* kGates = "Gates";
  static constexpr const char* kToss = "TossPanel";
  static constexpr const char* kBatBowl = "BatBowlPanel";
  static constexpr const char* kAiToss = "AiTossPanel";
  static constexpr const char* kWicketSummary = "WicketSummaryPanel";
  static constexpr const char* kMultiplayerWait = "MultiplayerWait";

  static void Build(platform::SceneObject& canvas, GUIMenuBlockers& gates, MatchData& board);
  static void BuildWaitPanel(platform::SceneObject& canvas, GUIMenuBlockers& gates);
};
