// The match's announcements on its events channel, heard over scripted balls played through the
// controller's own operations, and the display, umpire and save that listen.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "match/MatchEvents.h"
#include "match/MatchScene.h"
#include "platform/audio/AudioSource.h"
#include "presentation/PresentationTemplates.h"

namespace {

using testing_support::MatchScene;
using namespace match_events;
using Wicket = MatchController::WicketType;
using Log = std::vector<std::string>;

// An absent score prints as "-", so an expected line can tell "no side bats" from a side on 0/0.
// Runs come first: 7 runs for 1 wicket reads "7/1".
std::string Score(const std::optional<TeamScore>& score) {
  return score ? std::to_string(score->runs) + "/" + std::to_string(score->wickets) : "-";
}
// The comma goes in only once there is text before it, so no balls give "[]" and a single, a six
// and a wicket give "[1,6,W]".
std::string Strip(const std::vector<std::string>& strip) {
  std::string text;
  for (const std::string& ball : strip) text += (text.empty() ? "" : ",") + ball;
  return "[" + text + "]";
}

// Every match event heard, as one line each, in the order heard.
class Recorder {
 public:
  // Each event becomes one whole line that tests compare as text, so a wrong field, a repeat or a
  // swapped order shows up in a single comparison. Changing a format here means changing the
  // expected lines below.
  Recorder() {
    Hear<BallOverRope>([](const BallOverRope& e) {
      return "rope " + std::to_string(e.runs) + " " + std::to_string(e.distance) + "m " + Score(e.score) + " " +
             Strip(e.overStrip);
    });
    Hear<BatsmanOut>([](const BatsmanOut& e) {
      return "out " + std::to_string(static_cast<int>(e.wicket)) + " " + e.batsman + " " + Score(e.score) + " " +
             Strip(e.overStrip);
    });
    // Flags print only when set, while the numbers print even at zero: a six reads "counted 0 r6
    // lb0 b0 six w0 live 7/0". The ball's kind and the wicket appear as their enum numbers.
    Hear<BallCounted>([](const BallCounted& e) {
      return "counted " + std::to_string(static_cast<int>(e.ball)) + " r" + std::to_string(e.runs) + " lb" +
             std::to_string(e.legByes) + " b" + std::to_string(e.byes) + (e.four ? " four" : "") +
             (e.six ? " six" : "") + " w" + std::to_string(static_cast<int>(e.wicket)) + (e.live ? " live " : " unseen ") +
             Score(e.score);
    });
    Hear<OversMoved>([](const OversMoved& e) {
      return "overs " + std::to_string(e.overs) + "." + std::to_string(e.balls) + " " + Strip(e.overStrip);
    });
    Hear<OverEnded>([](const OverEnded& e) { return "over ended " + std::to_string(e.overs); });
    Hear<InningsStarted>([](const InningsStarted& e) { return "innings started " + Score(e.score); });
    Hear<BallCleared>([](const BallCleared&) { return std::string("cleared"); });
    Hear<GateChanged>([](const GateChanged& e) {
      return std::string(e.open ? "gate open " : "gate closed ") + std::to_string(e.gate);
    });
  }
  Log heard;

 private:
  // The event type cannot be deduced from the formatter, so callers name it. The handler captures
  // this, so a recorder must stay at its address while subscribed: a copy's handlers would still
  // write to the first one.
  template <class Event, class F>
  void Hear(F line) {
    subscriptions_.push_back(MatchEvents::Subscribe<Event>([this, line](const Event& e) { heard.push_back(line(e)); }));
  }
  // Keeps the subscriptions as long as the recorder lives. Declared after heard, it is destroyed
  // first, while the log its handlers write to still exists.
  std::vector<MatchEvents::Subscription> subscriptions_;
};

// Plays balls through a real match and reads back what the recorder heard. The recorder is a
// member, so it is already listening during SetUp; tests start an innings, which empties the log,
// and then compare only what their own balls announced.
class MatchEventsHeard : public ::testing::Test {
 protected:
  // The match is created before the scene loads, and the state then moves to the first ball. Only
  // the address is kept here, so match_ is valid only after SetUp and while scene_ lives.
  void SetUp() override {
    match_ = &scene_.NewMatch(MatchController::MatchTypes::SinglePlayerQuickMatch, 2);
    scene_.Load();
    MatchStateManager::Instance()->ChangeMatchState(MatchStateManager::MatchState::MatchFirstBall);
  }
  // The log is emptied after the innings starts, so the "innings started 0/0" line and anything
  // from SetUp stay out of the expected lists.
  void StartInnings() {
    MatchScene::StartInnings(*match_, true);
    recorder_.heard.clear();
  }
  void EndBall() { scene_.EndBall(*match_); }
  void Runs(int runs) { scene_.EndBall(*match_, runs); }

  MatchScene scene_;
  MatchController* match_ = nullptr;
  Recorder recorder_;
};

// Calls the scene's StartInnings directly, because the fixture's own helper would clear the very
// line checked here.
TEST_F(MatchEventsHeard, AnInningsStartsFromNothing) {
  recorder_.heard.clear();
  MatchScene::StartInnings(*match_, true);
  EXPECT_EQ(recorder_.heard, (Log{"innings started 0/0"}));
}

// Three balls of one innings, with the log cleared between them while score and strip carry on:
// 1/0, then 7/0, then 7/1.
TEST_F(MatchEventsHeard, EachBallIsAnnouncedOnceInTheOrderItHappens) {
  StartInnings();
  Runs(1);
  EXPECT_EQ(recorder_.heard, (Log{"counted 0 r1 lb0 b0 w0 live 1/0", "overs 0.1 [1]"}));

  recorder_.heard.clear();
  // The fraction is cut, not rounded: 81.9 is announced and displayed as 81m.
  scene_.StrikerRunner().shotAnimator->ShotDistance = 81.9f;
  match_->ScoredSix();
  EndBall();
  // At the rope the strip already shows the 6 but the score is still 1/0; the runs go on when the
  // ball is counted, 1 + 6 = 7.
  EXPECT_EQ(recorder_.heard, (Log{"rope 6 81m 1/0 [1,6]", "counted 0 r6 lb0 b0 six w0 live 7/0", "overs 0.2 [1,6]"}));
  EXPECT_EQ(GUIManager::Instance()->SixDistText->text(), "81m");

  recorder_.heard.clear();
  // Taken before the dismissal, so the name compared below is that of the player given out,
  // whoever is striker afterwards.
  const auto dismissed = match_->striker;
  match_->Out(Wicket::Bowled, dismissed, nullptr);
  EndBall();
  // Unlike a six's runs, the wicket is already in the score when the out is announced: 7/1 in both
  // lines.
  EXPECT_EQ(recorder_.heard, (Log{"out 1 " + dismissed->playerName + " 7/1 [1,6,W]",
                                  "counted 0 r0 lb0 b0 w1 live 7/1", "overs 0.3 [1,6,W]"}));
}

// The wide's run is in the total but not in the ball's own runs, hence r0 beside 1/0. The over
// stays at 0.0 with an empty strip.
TEST_F(MatchEventsHeard, AWideCountsWithItsExtraAndAddsNoBallToTheOver) {
  StartInnings();
  match_->SetWideBall(true);
  Runs(0);
  EXPECT_EQ(recorder_.heard, (Log{"counted 2 r0 lb0 b0 w0 live 1/0", "overs 0.0 []"}));
}

TEST_F(MatchEventsHeard, AutoplaysBallsAreCountedUnseen) {
  StartInnings();
  match_->Autoplay = true;
  Runs(2);
  // Stops the test before front() is called on an empty log, which would be undefined.
  ASSERT_FALSE(recorder_.heard.empty());
  EXPECT_EQ(recorder_.heard.front(), "counted 0 r2 lb0 b0 w0 unseen 2/0");
  EXPECT_EQ(UmpireManager::GetSharedInstance()->umpireSignal, UmpireManager::UmpireSignal::us_Idle)
      << "the umpire signals nothing nobody sees";
}

TEST_F(MatchEventsHeard, TheOversEndIsAnnouncedWhenItsSummaryCloses) {
  StartInnings();
  for (int ball = 0; ball < 6; ++ball) Runs(0);
  recorder_.heard.clear();
  // Puts the panel state back to none, as if the summary had been closed, before NextOver ends the
  // over.
  GUIMenuBlockers::Instance()->currentBlocker = GUIMenuBlockers::BlockerMenus::bm_None;
  match_->NextOver();
  ASSERT_FALSE(recorder_.heard.empty());
  EXPECT_EQ(recorder_.heard.front(), "over ended 1");
  // The check above fixes its place as first; this one rules out a second announcement later in
  // the log.
  EXPECT_EQ(std::count(recorder_.heard.begin(), recorder_.heard.end(), "over ended 1"), 1);
}

TEST_F(MatchEventsHeard, AGateIsAnnouncedAsItOpensAndCloses) {
  using Gate = GUIMenuBlockers::BlockerMenus;
  GUIMenuBlockers& gates = scene_.GatePanels();
  recorder_.heard.clear();
  gates.EnableBlockerMenu(Gate::bm_OverComplete_MatchStats, true, 0);
  gates.HideBlockerMenu();
  // Derived from the enum, so the test still holds if the enumerators are renumbered.
  const std::string gate = std::to_string(static_cast<int>(Gate::bm_OverComplete_MatchStats));
  ASSERT_GE(recorder_.heard.size(), 2u);
  EXPECT_EQ(recorder_.heard[0], "gate open " + gate);
  EXPECT_EQ(recorder_.heard[1], "gate closed " + gate);
}

// The sound service on a runtime of its own, over a data folder of its own, with the shipped sounds.
class SoundRuntime {
  // Declared before runtime, and members are built in order, so the data path and resource root
  // are set before the runtime is constructed. The temporary folder is in turn built before this
  // constructor's body uses its path.
  struct Folder {
    Folder() {
      platform::DataFolder::SetPath(temp.Path());
      platform::Resources::ResolveRoot(std::nullopt);
    }
    testing_support::TempFolder temp;
  } folder_;

 public:
  SoundRuntime() {
    PresentationTemplates::Register(runtime);
    sound = PF_SoundManager::GetInstance();
  }
  // The body runs before members are destroyed, so the store is closed while its temporary folder
  // still exists.
  ~SoundRuntime() { platform::PrefsStore::Instance().Close(); }

  platform::Runtime runtime{{.seed = 3}};
  PF_SoundManager* sound = nullptr;
};

TEST(MatchEventsSound, TheSoundAndTheReplayRecordHearTheBallsMoments) {
  SoundRuntime service;
  ActionReplayManager& replay = service.runtime.CreateObject("Replay").AddComponent<ActionReplayManager>();
  service.runtime.Step(0.01);
  // Bound by reference, so back() gives the latest sound after each Publish without fetching the
  // log again.
  const auto& played = service.sound->sfxPlayer->log();

  MatchEvents::Publish(DeliveryReleased{});
  ASSERT_FALSE(played.empty());
  EXPECT_EQ(played.back().clip, "Sounds/BowlerBowlingForce");
  // The flag tells two bounces apart: false, on the pitch, plays a sound and leaves the replay's
  // record alone; true, after the stroke, marks the record and adds no sound.
  MatchEvents::Publish(BallBounced{false});
  EXPECT_EQ(played.back().clip, "Sounds/BallHitGround");
  EXPECT_FALSE(replay.ball_parameters.ballBounced) << "a bounce on the pitch is not the struck ball's";
  const std::size_t count = played.size();
  MatchEvents::Publish(BallBounced{true});
  EXPECT_TRUE(replay.ball_parameters.ballBounced);
  EXPECT_EQ(played.size(), count) << "the struck ball lands in silence";
  MatchEvents::Publish(WicketBroken{});
  EXPECT_EQ(played.back().clip, "Sounds/WicketsBold");
}

// What the commentary says and the crowd does at each moment it hears: the clip that starts, by
// the situation's name, and the crowd's cheer on the first channel.
struct Spoken {
  // Also becomes the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  // A function rather than an event, because the rows publish events of different types.
  std::function<void()> publish;
  const char* situation;  // nullptr: nothing is said
  float cheer;            // the cheer's volume; 0: no cheer
};

class MatchEventsCommentary : public testing::TestWithParam<Spoken> {};

// Both logs are measured before publishing, so sounds from start-up do not count. A row passes
// only if exactly the expected number of clips was added, which also catches a moment that speaks
// twice.
TEST_P(MatchEventsCommentary, SaysWhatHappened) {
  SoundRuntime service;
  service.runtime.Step(0.01);
  const PF_SoundManager& sound = *service.sound;
  const std::size_t spokenBefore = sound.commentaryPlayer->log().size();
  const std::size_t playedBefore = sound.sfxPlayer->log().size();

  GetParam().publish();
  const auto& spoken = sound.commentaryPlayer->log();
  if (GetParam().situation) {
    ASSERT_EQ(spoken.size(), spokenBefore + 1);
    // Finding the text at position 0 means the clip starts with it. The closing underscore ends
    // the situation's name, so "Runs_Four" would not accept a clip of "Runs_Fourteen", while the
    // variant after it is left free.
    EXPECT_EQ(spoken.back().clip.rfind(std::string("Commentary/English/") + GetParam().situation + "_", 0), 0u)
        << spoken.back().clip;
  } else {
    EXPECT_EQ(spoken.size(), spokenBefore);
  }
  const auto& played = sound.sfxPlayer->log();
  if (GetParam().cheer > 0) {
    ASSERT_EQ(played.size(), playedBefore + 1);
    EXPECT_EQ(played.back().clip, "Sounds/SixAudience");
    EXPECT_FLOAT_EQ(played.back().volume, GetParam().cheer);
  } else {
    EXPECT_EQ(played.size(), playedBefore);
  }
}

using Words = OutDecision::Words;

// Some rows fix which rule wins: no runs is a dot ball even with the flag set, and two runs with
// it set are the striker's first. RunsStood with 4 stays silent because BallOverRope with 4 speaks
// for the boundary; otherwise a four would be described twice.
INSTANTIATE_TEST_SUITE_P(
    Moments, MatchEventsCommentary,
    testing::Values(
        Spoken{"AMissedStroke", [] { MatchEvents::Publish(StrokeMissed{}); }, "MissBall", 0},
        Spoken{"ADotBall", [] { MatchEvents::Publish(RunsStood{0, true}); }, "DotBall", 0},
        Spoken{"TheStrikersFirstRuns", [] { MatchEvents::Publish(RunsStood{2, true}); }, "BatsmanFirstRun", 0},
        Spoken{"ASingle", [] { MatchEvents::Publish(RunsStood{1, false}); }, "Runs_OneRunTaken_Single", 0},
        Spoken{"Three", [] { MatchEvents::Publish(RunsStood{3, false}); }, "Runs_ThreeRunsTaken", 0},
        Spoken{"FourRunIsLeftToTheBoundarysWords", [] { MatchEvents::Publish(RunsStood{4, false}); }, nullptr, 0},
        Spoken{"AFour", [] { MatchEvents::Publish(BallOverRope{4, 0, std::nullopt, {}}); }, "Runs_Four", 1.0f},
        Spoken{"ASixCheeredAtHalfVolume", [] { MatchEvents::Publish(BallOverRope{6, 0, std::nullopt, {}}); }, "Runs_Six", 0.5f},
        Spoken{"CaughtOut", [] { MatchEvents::Publish(OutCalled{Words::Caught}); }, "Out_Catch", 0},
        Spoken{"Bowled", [] { MatchEvents::Publish(OutCalled{Words::Bowled}); }, "Out_Bowled", 0},
        Spoken{"AnyOtherOut", [] { MatchEvents::Publish(OutCalled{Words::Out}); }, "Out_Generic", 0},
        Spoken{"OutOffANoBall", [] { MatchEvents::Publish(OutCalled{Words::NoBallWicket}); }, "Wicket_Noball", 0},
        Spoken{"OutOnAFreeHit", [] { MatchEvents::Publish(OutCalled{Words::FreeHitWicket}); }, "Wicket_Freehit", 0},
        Spoken{"ACallWithoutWords", [] { MatchEvents::Publish(OutCalled{Words::None}); }, nullptr, 0}),
    [](const testing::TestParamInfo<Spoken>& info) { return std::string(info.param.name); });

// The events are published by hand, with no ball played, so the texts can only have come from the
// events. The panel is built here and hung on the display's fields.
TEST_F(MatchEventsHeard, TheDisplayShowsTheScoreAndStripItHears) {
  StartInnings();
  GUIManager& display = *GUIManager::Instance();
  platform::SceneObject& panel = scene_.runtime.CreateObject("ScorePanel");
  display.scoreText = &panel.CreateChild("Score").AddComponent<platform::ui::Text>();
  for (int i = 0; i < 6; ++i)
    display.overStatsTexts.push_back(&panel.CreateChild("Ball" + std::to_string(i)).AddComponent<platform::ui::Text>());

  MatchEvents::Publish(BatsmanOut{Wicket::CatchOut, "", TeamScore{57, 3}, Log{"1", "W"}});
  EXPECT_EQ(display.scoreText->text(), "57/3");
  EXPECT_EQ(display.overStatsTexts[1]->text(), "W");
  EXPECT_EQ(display.overStatsTexts[2]->text(), "");

  // The score text must keep 57/3 rather than be blanked or zeroed by a ball that carries no
  // score.
  MatchEvents::Publish(BallCounted{.score = std::nullopt});
  EXPECT_EQ(display.scoreText->text(), "57/3") << "no side bats: the score stays";
}

// The text sits on a separate object, so it can still be read once the display is destroyed. A
// display that still listened would have written 12/1 into it.
TEST_F(MatchEventsHeard, ADestroyedListenerHearsNothing) {
  GUIManager& display = *GUIManager::Instance();
  platform::SceneObject& panel = scene_.runtime.CreateObject("ScorePanel");
  platform::ui::Text& score = panel.CreateChild("Score").AddComponent<platform::ui::Text>();
  display.scoreText = &score;
  scene_.runtime.Destroy(display.object());
  MatchEvents::Publish(InningsStarted{TeamScore{12, 1}});
  EXPECT_EQ(score.text(), "");
}

}  // namespace
