#pragma once
// Signature (called once by ScoreboardScreens::Build, inside its scene build):
//   static void MatchCompleteScreens::Build(platform::SceneObject& canvas, MatchData& board);
//
// Builds the end-of-match screens in code and wires them into the scoreboard: inside the result
// panel the limited-overs result screen (the layout MatchData addresses by position, each
// innings with buttons that open its batting scorecard and bowling card), the
// five-day result screen, the two result backgrounds (behind the rest), the double-reward button
// both screens share and the man-of-the-match buttons; on the canvas the opponent-left and the
// connection-lost screens. The result panel itself becomes MatchCompleteSummaryGO. The
// double-reward buttons ask for their videos through AdsPackagesController.
class MatchData;
namespace platform {
class SceneObject;
}

class MatchCompleteScreens {
 public:
  static void Build(platform::SceneObject& canvas, MatchData& board);

  static constexpr const char* kResultScreen = "MatchCompleteScreen";
  static constexpr const char* kTestMatchScreen = "TestMatchCompleteScreen";
  static constexpr const char* kForfeitScreen = "ForfeitScreen";
  static constexpr const char* kDisconnectedScreen = "InternetDisconnectedScreen";
};
