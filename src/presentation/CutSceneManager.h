#pragma once
// The cut-scene player: shows one cut-scene at a time, casts the match's players into it, clears
// the field view it would stand in, and records it as the one playing. Each cut-scene's clip fires
// the events that end it and continue the match; the overlay's skip control runs the same
// continuation at once for the scenes that may be skipped.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/SingleInstance.h"

class CutSceneAnimationKeys;
class CutSceneScript;
namespace platform {
class Animator;
class SceneObject;
}  // namespace platform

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
  // The style's name as written ("cs_Bowled"); it names the cut-scene's object and clip state.
  // Empty for cs_None and COUNT.
  static std::string_view StyleName(CutSceneStyle style);

  // One entry per style 0 to 24, in value order; entries may be empty.
  std::vector<CutSceneScript*> cutScenes;
  CutSceneStyle currentCutScene = CutSceneStyle::cs_None;
  // The overlay with the skip control.
  platform::SceneObject* cutsceneCanvas = nullptr;
  // The opening flight's animator.
  platform::Animator* StartCamAnim = nullptr;
  // The black panel of the cuts inside a cut-scene.
  platform::SceneObject* FadeInOut = nullptr;

  // Hides every cut-scene, then shows, casts and plays the one of `sceneStyle`, with the style's
  // work on the field, the cameras and the sound. A style out of range, or one without its
  // cut-scene and end events, is refused with an error.
  void EnableCutScene(CutSceneStyle sceneStyle);
  void DisableAllCutScenes();
  // The overlay's skip control: the current scene's end at once, for the scenes that may be skipped.
  void SkipCutScene();
  // Ends the opening flight and opens the line-up gate over the running match.
  void SkipStartAnimationCam();
  // Skips the delivery's introduction of a new batsman or bowler.
  void CameraSequenceSkipCheck();
  // The morning or evening welcome, called by name 3 s into the opening flight.
  void StartCutsceneCommentry();
  // The winner's commentary of a match-won scene.
  static void CommentryHanling(CutSceneStyle sceneStyle);

  // One piece of a style's work on the field, the cameras, the cast and the sound.
  enum class StyleWork : std::int32_t {
    TimeScaleOne,
    FieldViewOff,
    FieldersOff,
    BowlersOff,
    BatsmenOff,
    KeeperOff,
    UmpireOff,
    DanceAtTheBowler,
    StageTheCatch,
    BowlerBodyOff,
    CastTossCaptains,
    CastFieldingSide,
    CastBattingPair,
    CastDayEndPair,
    CastKeeper,
    CastCatcher,
    CastBowler,
    CastCelebratingBatsman,
    CastManOfTheMatch,
    CastDrinksCarrier,
    AssignCast,
    GameplayPanelOff,
    AllCamerasOff,
    UmpireObjectOff,
    CrowdCheer,
    ClapAndNoise,
    Howzat,
    Yay,
    TeamsEntryCommentary,
    ManOfTheMatchCommentary,
    WinnerCommentary,
    MatchComplete,
    KeeperOffOnceTheThrowIsTaken,
    WelcomeLater,
    BlockerHidden,
  };
  // The style's work in the order it is done; none for the styles without work.
  static std::vector<StyleWork> WorkOf(CutSceneStyle style);

  // The end events of a style's cut-scene; nullptr when it has none.
  CutSceneAnimationKeys* KeysOf(CutSceneStyle style) const;
  CutSceneScript* SceneOf(CutSceneStyle style) const;

 protected:
  void OnCreate() override;
  void RegisterMethods(platform::MethodTable& table) const override;

 private:
  // The style's work, piece by piece.
  void DoStyleWork(CutSceneStyle style, CutSceneScript& scene);
  void Do(StyleWork work, CutSceneStyle style, CutSceneScript& scene);
  // Whether the style shows the overlay with its skip control.
  static bool ShowsOverlay(CutSceneStyle style);
  // The appeal hides the keeper, but only once he has taken the throw: its receipt ends the ball,
  // which the appeal's end reads.
  platform::Routine KeeperOffOnceTheThrowIsTaken();
  // Switches the scene's own camera on or off.
  static void SceneCamera(CutSceneScript& scene, bool on);
};
