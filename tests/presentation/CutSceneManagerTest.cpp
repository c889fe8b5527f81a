// The cut-scene player on a match under way: whom each style casts, the overlay and cameras it
// shows, the toss held at the call, and the clips' data that end each style.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/PlayerCharacteristics.h"
#include "match/StartedMatch.h"
#include "platform/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/ScreenFade.h"
#include "presentation/CutSceneAnimationKeys.h"
#include "presentation/CutSceneStage.h"
#include "presentation/StartCamAnimationKeys.h"

namespace {

using testing_support::StartedMatch;
using Gate = GUIMenuBlockers::BlockerMenus;
using Scene = CutSceneManager::CutSceneStyle;
using Commentary = PF_SoundManager::CommentarySequenceTypes;
using Wicket = MatchController::WicketType;

class CutScenes : public StartedMatch {
 protected:
  CutScenes() : StartedMatch(20) {}
  void SetUp() override {
    StartedMatch::SetUp();
    gates_ = &scene_.GatePanels();
    scenes_ = CutSceneManager::Instance();
    scenes_->CancelInvoke();  // the stopped opening's welcome
  }
  CutSceneScript& SceneOf(Scene style) const { return *scenes_->SceneOf(style); }
  static std::shared_ptr<PF_Player> Dressed(const PlayerCharacteristics* model) { return model->player; }
  platform::Camera* CameraOf(Scene style) const {
    return SceneOf(style).object().GetComponentInChildren<platform::Camera>(true);
  }
  Commentary Spoken() const { return PF_SoundManager::GetInstance()->currentCommentarySequenceType; }

  GUIMenuBlockers* gates_ = nullptr;
  CutSceneManager* scenes_ = nullptr;
};

// The user calls in a single-player match: the opponent's captain stands in the batting slot.
TEST_F(CutScenes, TheTossCastsTheCallersCaptainInTheFieldingSlot) {
  scenes_->EnableCutScene(Scene::cs_Toss);
  const CutSceneScript& toss = SceneOf(Scene::cs_Toss);
  ASSERT_EQ(toss.battingTeamPlayers.size(), 1u);
  ASSERT_EQ(toss.bowlingTeamPlayers.size(), 1u);
  EXPECT_EQ(Dressed(toss.battingTeamPlayers[0]), match_->enemyTeam->GetCaptain());
  EXPECT_EQ(Dressed(toss.bowlingTeamPlayers[0]), match_->myTeam->GetCaptain());
  EXPECT_FALSE(scenes_->cutsceneCanvas->activeSelf()) << "the toss cannot be skipped";
}

TEST_F(CutScenes, TheCloseOfPlayWithNobodyInCastsOneOfTheTopFiveAndOneOfTheNextFive) {
  match_->striker = nullptr;
  const auto& eleven = match_->BattingTeam()->Playing11;
  std::set<std::size_t> firsts, seconds;
  for (int i = 0; i < 200; ++i) {
    scenes_->EnableCutScene(Scene::cs_DayEnd);
    const auto& cast = SceneOf(Scene::cs_DayEnd).battingTeamPlayersCC;
    ASSERT_EQ(cast.size(), 2u);
    firsts.insert(
        static_cast<std::size_t>(std::find(eleven.begin(), eleven.end(), cast[0]) - eleven.begin()));
    seconds.insert(
        static_cast<std::size_t>(std::find(eleven.begin(), eleven.end(), cast[1]) - eleven.begin()));
  }
  EXPECT_EQ(firsts, (std::set<std::size_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(seconds, (std::set<std::size_t>{5, 6, 7, 8, 9}));
}

// Two keepers in the eleven leave ten players for the eleven fielding models: ten are dressed, the
// last keeps his look, and the scene says so.
TEST_F(CutScenes, AShortCastDressesTheModelsItHasPlayersForAndWarns) {
  auto& eleven = match_->BowlingTeam()->Playing11;
  for (auto& player : eleven) player->isWicketKeeper = false;
  eleven[2]->isWicketKeeper = eleven[6]->isWicketKeeper = true;
  const CutSceneScript& celebration = SceneOf(Scene::cs_BowlingCelebrate);
  ASSERT_EQ(celebration.bowlingTeamPlayers.size(), 11u);
  const auto stand = std::make_shared<PF_Player>();
  celebration.bowlingTeamPlayers.back()->player = stand;
  platform::LogCapture log;
  scenes_->EnableCutScene(Scene::cs_BowlingCelebrate);
  ASSERT_EQ(celebration.bowlingTeamPlayersCC.size(), 10u);
  EXPECT_EQ(Dressed(celebration.bowlingTeamPlayers[0]), eleven[6])
      << "the last keeper takes the keeper's slot";
  EXPECT_EQ(Dressed(celebration.bowlingTeamPlayers[1]), eleven[0]);
  EXPECT_EQ(Dressed(celebration.bowlingTeamPlayers[9]), eleven[10]);
  EXPECT_EQ(Dressed(celebration.bowlingTeamPlayers[10]), stand);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "cs_BowlingCelebrate"));
}

TEST_F(CutScenes, AStyleStartedOverAnotherReplacesItWithItsOwnCameraAndOverlay) {
  scenes_->EnableCutScene(Scene::cs_BowlingCelebrate);
  scenes_->KeysOf(Scene::cs_BatsmanGoingOut)->scenePassed = true;
  scenes_->EnableCutScene(Scene::cs_BatsmanGoingOut);
  EXPECT_EQ(scenes_->currentCutScene, Scene::cs_BatsmanGoingOut);
  EXPECT_FALSE(SceneOf(Scene::cs_BowlingCelebrate).object().activeSelf());
  EXPECT_FALSE(CameraOf(Scene::cs_BowlingCelebrate)->enabled());
  EXPECT_TRUE(SceneOf(Scene::cs_BatsmanGoingOut).object().activeInHierarchy());
  EXPECT_TRUE(CameraOf(Scene::cs_BatsmanGoingOut)->enabled());
  EXPECT_FALSE(scenes_->KeysOf(Scene::cs_BatsmanGoingOut)->scenePassed) << "a new showing ends again";
  EXPECT_TRUE(scenes_->cutsceneCanvas->activeSelf()) << "the walk-off may be skipped";
  EXPECT_EQ(Dressed(SceneOf(Scene::cs_BatsmanGoingOut).battingTeamPlayers[0]),
            Controller::Instance()->BatsmanCelebrating);
  scenes_->DisableAllCutScenes();
  EXPECT_FALSE(CameraOf(Scene::cs_BatsmanGoingOut)->enabled());
  EXPECT_FALSE(scenes_->cutsceneCanvas->activeSelf());
}

TEST_F(CutScenes, ABadStyleIsRefusedAndNothingPlays) {
  platform::LogCapture log;
  scenes_->EnableCutScene(Scene::COUNT);
  scenes_->EnableCutScene(Scene::cs_None);
  EXPECT_EQ(scenes_->currentCutScene, Scene::cs_None);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "not played"));
}

// The toss halts at the call as long as the user takes, then the coin flies and the result is
// spoken before the winner's choice opens.
TEST_F(CutScenes, TheTossWaitsAtTheCallThenShowsTheCoinAndTheResult) {
  scenes_->EnableCutScene(Scene::cs_Toss);
  ASSERT_TRUE(
      scene_.runtime.RunUntil([&] { return gates_->currentBlocker == Gate::bm_Toss_HeadTailSelect; }, 3));
  scene_.runtime.RunFor(30);
  EXPECT_EQ(gates_->currentBlocker, Gate::bm_Toss_HeadTailSelect);
  EXPECT_EQ(scenes_->currentCutScene, Scene::cs_Toss);
  const CutSceneAnimationKeys& keys = *scenes_->KeysOf(Scene::cs_Toss);
  EXPECT_FALSE(keys.coin->activeSelf());
  gates_->CommentryForHeadsnTails(true);
  gates_->playerWonToss = true;
  gates_->SelectHeadsOrTails();
  bool tempCoinFirst = false, coinFlew = false;
  ASSERT_TRUE(scene_.runtime.RunUntil(
      [&] {
        tempCoinFirst = tempCoinFirst || (keys.tempCoin->activeSelf() && !coinFlew);
        coinFlew = coinFlew || keys.coin->activeSelf();
        return gates_->currentBlocker == Gate::bm_Toss_BatBowlSelect;
      },
      5));
  EXPECT_TRUE(tempCoinFirst && coinFlew);
  EXPECT_FALSE(keys.coin->activeSelf()) << "the coin is off before the choice";
  EXPECT_EQ(Spoken(), Commentary::c_Toss_HeadsWin);
}

TEST_F(CutScenes, TheTossResultNamesTheFaceThatCameUp) {
  struct Case {
    bool heads, won;
    Commentary spoken;
  };
  const Case cases[] = {{true, true, Commentary::c_Toss_HeadsWin},
                        {true, false, Commentary::c_Toss_TailWin},
                        {false, true, Commentary::c_Toss_TailWin},
                        {false, false, Commentary::c_Toss_HeadsWin}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.heads ? "heads" : "tails") + (c.won ? " won" : " lost"));
    gates_->headsSelected = c.heads;
    gates_->playerWonToss = c.won;
    scenes_->KeysOf(Scene::cs_Toss)->TossResult();
    EXPECT_EQ(Spoken(), c.spoken);
  }
}

// Without replays the ball has been counted by the end of the appeal; with them (the replay of the
// dismissal under way or done) the ball being replayed is the current one.
TEST_F(CutScenes, TheAppealsEndReadsTheCountedBallWithoutReplaysAndTheCurrentOneWithThem) {
  struct Case {
    const char* name;
    bool replays;
    Scene next;
  };
  const Case cases[] = {{"replays off: the previous ball, a stumping", false, Scene::cs_PlayerDance},
                        {"replays on: the current ball, a run-out", true, Scene::cs_BowlingCelebrate}};
  ActionReplayManager& replays = *ActionReplayManager::instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    match_->PreviousBallDataStats->wicket = Wicket::StumpOut;
    match_->CurrentBallDataStats->wicket = Wicket::RunOut;
    replays.isReplaysEnabled = c.replays;
    replays.replayIterationOut = c.replays;
    scenes_->EnableCutScene(Scene::cs_RunOut);
    scenes_->KeysOf(Scene::cs_RunOut)->RunOutSequenceComplete();
    EXPECT_EQ(scenes_->currentCutScene, c.next);
  }
  replays.isReplaysEnabled = replays.replayIterationOut = false;
}

// The walk-out skipped during its fade loads the shots again but starts one first ball.
TEST_F(CutScenes, TheWalkOutSkippedDuringItsFadeStartsOneFirstBall) {
  scenes_->EnableCutScene(Scene::cs_TeamEnteringScene3);
  scene_.runtime.RunFor(4.2);
  ASSERT_TRUE(platform::ScreenFade::Active()) << "the walk-out's fade";
  int firstBalls = 0;
  Controller& delivery = *Controller::Instance();
  delivery.nextBallCalled = false;
  scenes_->SkipCutScene();
  scene_.runtime.RunUntil(
      [&] {
        if (delivery.nextBallCalled) ++firstBalls;
        delivery.nextBallCalled = false;
        return false;
      },
      4);
  EXPECT_EQ(firstBalls, 1);
  EXPECT_EQ(MatchStateManager::Instance()->matchState, MatchStateManager::MatchState::MatchFirstBall);
}

// The skip control runs each skippable scene's end at once; the others play on.
TEST_F(CutScenes, SkippingAScenePlaysItsEndAtOnce) {
  struct Case {
    Scene style;
    Scene after;  // the scene playing once the skip's fade is over
    Gate gate;
    double fade;  // the skip's fade, or less than what is left of a scene that plays on
  };
  const Case cases[] = {{Scene::cs_Commentary, Scene::cs_Toss, Gate::bm_None, 2.0},
                        {Scene::cs_BatsmanGoingIn, Scene::cs_None, Gate::bm_None, 1.6},
                        {Scene::cs_StartCamAnimation, Scene::cs_None, Gate::bm_MatchStart_TeamsLineUp, 1.6},
                        {Scene::cs_DrinksBreak, Scene::cs_None, Gate::bm_OverComplete_MatchStats, 1.6},
                        {Scene::cs_DayEnd, Scene::cs_None, Gate::bm_InningComplete_MatchStats, 1.6},
                        {Scene::cs_Bowled, Scene::cs_Bowled, Gate::bm_None, 1.2},
                        {Scene::cs_Toss, Scene::cs_Toss, Gate::bm_Toss_HeadTailSelect, 1.6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(CutSceneManager::StyleName(c.style)));
    gates_->currentBlocker = Gate::bm_None;
    scene_.runtime.SetTimeScale(1);
    scenes_->EnableCutScene(c.style);
    scenes_->SkipCutScene();
    scene_.runtime.RunFor(0.6);  // less than any scene, more than the fade's delay
    scene_.runtime.RunFor(c.fade);
    EXPECT_EQ(scenes_->currentCutScene, c.after);
    EXPECT_EQ(gates_->currentBlocker, c.gate);
    scenes_->DisableAllCutScenes();
  }
}

// The new match's flight leads to the line-up, so the scene lets it start no ball; where the flag
// lets it, a flight that ends twice starts one.
TEST_F(CutScenes, TheFlightsEndStartsAtMostOneBall) {
  Controller& delivery = *Controller::Instance();
  EXPECT_FALSE(delivery.startAnim) << "the walk-out bowls the first ball";
  StartCamAnimationKeys& flight = *scenes_->StartCamAnim->GetComponent<StartCamAnimationKeys>();
  delivery.nextBallCalled = false;
  flight.SwitchCam();
  EXPECT_FALSE(delivery.nextBallCalled);
  delivery.startAnim = true;
  flight.SwitchCam();
  EXPECT_TRUE(delivery.nextBallCalled);
  delivery.nextBallCalled = false;
  flight.SwitchCam();
  EXPECT_FALSE(delivery.nextBallCalled) << "the flag is spent";
}

// Every style's clip ends the way its cut-scene must end, within a plausible length; the appeals
// outlast the ball's end (3 s after the wicket), which they read.
TEST(CutSceneClips, EachStyleEndsWithItsEndEvents) {
  platform::Resources::SetRoot(CRICKET_ASSETS_DIR);
  const auto clips = platform::AnimatorController::Load(CutSceneStage::kController);
  ASSERT_NE(clips, nullptr);
  const auto& layer = clips->layers().front();
  const std::vector<std::pair<Scene, std::string>> ends = {
      {Scene::cs_Commentary, "CommentaryComplete"},
      {Scene::cs_Toss, "TossComplete"},
      {Scene::cs_TeamsEntry, "TeamsEntryDayStartComplete"},
      {Scene::cs_BowlingCelebrate, "BowlingCelebrateComplete"},
      {Scene::cs_MatchWonBowling, "MatchWinSequenceComplete"},
      {Scene::cs_MatchWonBatting, "MatchWinSequenceComplete"},
      {Scene::cs_Bowled, "BowledSequenceComplete"},
      {Scene::cs_RunOut, "RunOutSequenceComplete"},
      {Scene::cs_Catchout, "CatchOutSequenceComplete"},
      {Scene::cs_PlayerDance, "PlayerDancingComplete"},
      {Scene::cs_BatsmanGoingOut, "BatsmanOutComplete"},
      {Scene::cs_BatsmanGoingIn, "BatsmanInComplete"},
      {Scene::cs_BatsmanCelebMilestoneT, "BatsmanCelebMilestoneComplete"},
      {Scene::cs_BatsmanCelebMilestoneF, "BatsmanCelebMilestoneComplete"},
      {Scene::cs_BatsmanCelebMilestoneH, "BatsmanCelebMilestoneComplete"},
      {Scene::cs_TeamEnteringScene1, "TeamEnteringScene1Complete"},
      {Scene::cs_TeamEnteringScene2, "TeamEnteringScene2Complete"},
      {Scene::cs_TeamEnteringScene3, "TeamsEntryComplete"},
      {Scene::cs_LunchBreak, "LunchOrTeaBreakSceneComplete"},
      {Scene::cs_TeaBreak, "LunchOrTeaBreakSceneComplete"},
      {Scene::cs_DayEnd, "DayEndCutSceneComplete"},
      {Scene::cs_StumpOut, "RunOutSequenceComplete"},
      {Scene::cs_StartCamAnimation, "StartCamAnimComplete"},
      {Scene::cs_ManOfTheMatch, "ManOfTheMatch_Complete"},
      {Scene::cs_DrinksBreak, "DrinksBreak_Complete"}};
  ASSERT_EQ(ends.size(), static_cast<std::size_t>(Scene::COUNT));
  const auto clipOf = [&](std::string_view state) -> const platform::AnimatorController::Clip* {
    const auto found = layer.FindState(state);
    return found ? &clips->clips()[layer.states[*found].clip] : nullptr;
  };
  for (const auto& [style, end] : ends) {
    const std::string name(CutSceneManager::StyleName(style));
    SCOPED_TRACE(name);
    const auto* clip = clipOf(name);
    ASSERT_NE(clip, nullptr);
    EXPECT_GE(clip->length, 2.0f);
    EXPECT_LE(clip->length, 6.0f);
    ASSERT_FALSE(clip->events.empty());
    EXPECT_EQ(clip->events.back().method, end);
    EXPECT_FLOAT_EQ(clip->events.back().time, clip->length) << "it ends with the clip";
    if (style == Scene::cs_RunOut || style == Scene::cs_StumpOut) {
      EXPECT_GT(clip->length, 3.0f) << "the appeal outlasts the ball's end";
    }
  }
  // The toss: the call midway, then the coin, the result and the choice, in that order.
  std::vector<std::string> toss;
  for (const auto& event : clipOf("cs_Toss")->events) toss.push_back(event.method);
  EXPECT_EQ(toss, (std::vector<std::string>{"TossMidway", "TempCoin", "CoinToss", "TossResult", "CoinOff",
                                            "TossComplete"}));
  // Each of the flight's chosen stretches leads to its landing, which opens the line-up.
  for (int n = 2; n <= 5; ++n) {
    const auto stretch = layer.FindState("FlightStretch" + std::to_string(n));
    ASSERT_TRUE(stretch);
    ASSERT_TRUE(layer.states[*stretch].exit);
    EXPECT_EQ(layer.states[*layer.states[*stretch].exit].name, "FlightLanding");
  }
  std::vector<std::string> landing;
  for (const auto& event : clipOf("FlightLanding")->events) landing.push_back(event.method);
  EXPECT_EQ(landing, (std::vector<std::string>{"StartCamAnimationEnd", "SwitchCam"}));
}

}  // namespace
