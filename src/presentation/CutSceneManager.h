#pragma once
// The cut-scene player: shows one cut-scene at a time and records it as the one playing. The
// scenes have no animations yet, so the manager fires their end events itself: the opening's, the
// walk-out's and the match won's on the frame after they start, the toss's once its call is made,
// the dismissal, batsman, milestone and drinks scenes' after a stand-in length.
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/SingleInstance.h"

class CutSceneAnimationKeys;
class CutSceneScript;
namespace platform {
class SceneObject;
}

class CutSceneManager : public platform::Component, public platform::SingleInstance<CutSceneManager> {
 public:
  enum class CutSceneStyle : std::int32_t {
    cs_None = -1,
    cs_Commentary = 0,
    cs_Toss = 1,
    cs_TeamsEntry = 2,
    cs_BowlingCelebrate = 3,
    cs_MatchWonBowling = 4,
    cs_MatchWonBatting = 5,
    cs_Bowled = 6,
    cs_RunOut = 7,
    cs_Catchout = 8,
    cs_PlayerDance = 9,
    cs_BatsmanGoingOut = 10,
    cs_BatsmanGoingIn = 11,
    cs_BatsmanCelebMilestoneT = 12,
    cs_BatsmanCelebMilestoneF = 13,
    cs_BatsmanCelebMilestoneH = 14,
    cs_TeamEnteringScene1 = 15,
    cs_TeamEnteringScene2 = 16,
    cs_TeamEnteringScene3 = 17,
    cs_LunchBreak = 18,
    cs_TeaBreak = 19,
    cs_DayEnd = 20,
    cs_StumpOut = 21,
    cs_StartCamAnimation = 22,
    cs_ManOfTheMatch = 23,
    cs_DrinksBreak = 24,
    COUNT = 25
  };

  static CutSceneManager* Instance() { return Get(); }

  // One entry per style 0 to 24, in value order; entries may be empty.
  std::vector<CutSceneScript*> cutScenes;
  CutSceneStyle currentCutScene = CutSceneStyle::cs_None;
  platform::SceneObject* cutsceneCanvas = nullptr;
  // The end events of every cut-scene, on the manager's own object.
  CutSceneAnimationKeys* animationKeys = nullptr;

  // Hides every cut-scene, then shows the one of `sceneStyle`. A match-won cut-scene completes
  // the match and plays at time scale 1.
  void EnableCutScene(CutSceneStyle sceneStyle);
  void DisableAllCutScenes();
  // The overlay's skip control: the current scene's end at once, for the scenes that may be skipped.
  void SkipCutScene();

 protected:
  void OnCreate() override;

 private:
  platform::Routine EndWithoutAnimation(CutSceneStyle style, int showing);
  // The end event of a scene that has no clip to fire it.
  void FireEndEvent(CutSceneStyle style);
  // The delivery's introduction of a new batsman or bowler.
  void SkipIntroductionCamera();
  static constexpr float kStandInSceneSeconds = 3.0f;
  // A run-out or stumping scene reads the counted ball at its end, so it outlasts the ball's end
  // (3 s after the wicket).
  static constexpr float kStandInWicketSceneSeconds = 4.5f;
  static float StandInSeconds(CutSceneStyle style);
  // Counts showings, so that the end of a replaced or stopped cut-scene is dropped.
  int showing_ = 0;
};
