// A wicket inside an over of a live innings, the field playing the ball out: the dismissal's
// cut-scenes run on their clips into the batsman choice, the new batsman walks in and the over
// goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "match/LiveInnings.h"
#include "platform/ui/Click.h"

namespace {
using testing_support::LiveInnings;
using Gate = GUIMenuBlockers::BlockerMenus;
using Scene = CutSceneManager::CutSceneStyle;

// Tells whether `then` turns up at or after the first `first`, with other entries allowed in
// between. A missing `first` gives false before the second search. That search starts on the entry
// found, so passing the same value twice is true as soon as it occurs once.
template <class T>
bool Before(const std::vector<T>& seen, T first, T then) {
  const auto a = std::find(seen.begin(), seen.end(), first);
  return a != seen.end() && std::find(a, seen.end(), then) != seen.end();
}

// This seed's first wicket falls inside an over, before its last ball.
TEST(LiveDismissal, AWicketInsideTheOverLeadsToTheBatsmanChoiceAndTheNextBall) {
  LiveInnings innings(4);
  ASSERT_TRUE(innings.Start("India", "New Zealand")) << innings.error;
  const MatchController& match = innings.Match();
  std::vector<Gate> gates;
  std::vector<Scene> scenes;
  int ballsAtTheWicket = -1, overBallsAtTheWicket = -1;
  // The limit is on the runtime's own clock, so an innings stuck at a gate still leaves the loop
  // and fails below with its description.
  const double limit = innings.runtime.time() + 600;
  while (innings.runtime.time() < limit) {
    innings.runtime.Step();
    const Gate gate = GUIMenuBlockers::Instance()->currentBlocker;
    const Scene scene = CutSceneManager::Instance()->currentCutScene;
    // Only changes are recorded: a gate that stays up for many steps makes one entry.
    if (gates.empty() || gates.back() != gate) gates.push_back(gate);
    if (scenes.empty() || scenes.back() != scene) scenes.push_back(scene);
    if (ballsAtTheWicket < 0 && innings.Batting().WicketsLost == 1) {
      ballsAtTheWicket = innings.Batting().BallsFaced;
      overBallsAtTheWicket = match.overBalls;
      // The history restarts with what is showing at the wicket, so scenes and over summaries from
      // earlier balls cannot satisfy or spoil the checks below.
      gates = {gate};
      scenes = {scene};
    }
    // The click's result is ignored because the loop tries again on the next step while the gate
    // is still up.
    if (gate == Gate::bm_WicketDown_BatsmanSelect) platform::ui::TryClick(LiveInnings::kBatsmanConfirm);
    if (gate == Gate::bm_OverComplete_MatchStats) platform::ui::TryClick(LiveInnings::kOverSummaryContinue);
    if (gate == Gate::bm_OverComplete_BowlerSelect) platform::ui::TryClick(LiveInnings::kBowlerConfirm);
    if (ballsAtTheWicket >= 0 && innings.Batting().BallsFaced >= ballsAtTheWicket + 2) break;
  }
  ASSERT_GE(ballsAtTheWicket, 0) << "no wicket: " << innings.Describe();
  // A wicket on the last ball would bring the over summary by right, and the check that no summary
  // was shown would then fail for the wrong reason.
  ASSERT_LT(overBallsAtTheWicket, 5) << "the wicket came on the over's last ball";
  EXPECT_GE(innings.Batting().BallsFaced, ballsAtTheWicket + 2)
      << "the over did not go on: " << innings.Describe();
  EXPECT_TRUE(Before(scenes, Scene::cs_BowlingCelebrate, Scene::cs_BatsmanGoingOut));
  EXPECT_TRUE(Before(scenes, Scene::cs_BatsmanGoingOut, Scene::cs_BatsmanGoingIn));
  EXPECT_TRUE(Before(gates, Gate::bm_WicketDown_BatsmanMatchStats, Gate::bm_WicketDown_BatsmanSelect));
  EXPECT_EQ(std::count(gates.begin(), gates.end(), Gate::bm_OverComplete_MatchStats), 0)
      << "no over end inside the over";
}

}  // namespace
