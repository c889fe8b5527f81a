#pragma once
// Builds the five-day match's panel under the canvas, before the gate panels take their panels:
// "SessionCompletePanel" (MatchData::SessionCompleteGO), hidden, which serves the innings end,
// the close of day and lunch and tea. Children in order: 0 the user's flag, 1 his team's name,
// 2 the opponent's flag, 3 its name, 4 the heading, 5 the detail line, 6 the innings line's frame
// (hidden until the display shows it in a five-day match) with its "Text",
// 7 "InningsComplete" (InningsCompleteGO_TestMatch: "FollowOnButton" and the hidden "AiFollowOn"
// panel with the computer's follow-on text), 8 "ContinueButton". The continue button closes the
// open gate, the follow-on button enforces the follow-on, and the match buttons' declare button
// declares the innings.
namespace platform {
class SceneObject;
}
class GUIMenuBlockers;
class MatchData;

class TestMatchPanels {
 public:
  static constexpr const char* kSessionComplete = "SessionCompletePanel";

  static void Build(platform::SceneObject& canvas, GUIMenuBlockers& gates, MatchData& board);
};
