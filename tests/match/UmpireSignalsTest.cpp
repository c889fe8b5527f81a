// The umpire's signal queue: the signals of one ball play one after another.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "match/MatchEvents.h"
#include "match/MatchScene.h"

namespace {

using testing_support::MatchScene;
using Signal = UmpireManager::UmpireSignal;
using Seen = std::vector<std::pair<std::string, double>>;

// Plays signals on the shared umpire inside a loaded match scene and compares what the umpire
// showed, and when, with the expected queue. The tests reach the queue two ways: through a
// published ball event, or by calling PlaySignalAnimAutoDelay directly.
class UmpireSignals : public ::testing::Test {
 protected:
  // The match is set up and loaded first, then moved to its first ball, and the umpire is fetched
  // last, from the scene the tests will run.
  void SetUp() override {
    scene_.NewMatch(MatchController::MatchTypes::None, 2);
    scene_.Load();
    MatchStateManager::Instance()->ChangeMatchState(MatchStateManager::MatchState::MatchFirstBall);
    umpire_ = UmpireManager::GetSharedInstance();
  }
  // The names seen, and each start checked against `times` within two frames.
  void ExpectQueue(const Seen& seen, const std::vector<std::pair<std::string, double>>& expected) {
    // A fatal assertion leaves this helper but not the calling test; it is here so that the loop
    // cannot index past the shorter list.
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
      EXPECT_EQ(seen[i].first, expected[i].first);
      EXPECT_NEAR(seen[i].second, expected[i].second, 0.04) << seen[i].first;
    }
  }
  MatchScene scene_;
  UmpireManager* umpire_ = nullptr;
};

TEST_F(UmpireSignals, AThirdSignalWaitsForTheFirstTwo) {
  // A stumping off a wide with byes: wide, bye and out, each after the ones before it.
  MatchController& match = *MatchController::Instance();
  // The ball is described twice, in the match's current stats and in the event. The no-ball test
  // below shows that the stats' wicket sways the commentary, so the two must agree.
  match.CurrentBallDataStats->ball = MatchController::BallType::WideBall;
  match.CurrentBallDataStats->byScore = 1;
  match.CurrentBallDataStats->wicket = MatchController::WicketType::StumpOut;
  match_events::BallCounted ball;
  ball.ball = MatchController::BallType::WideBall;
  ball.byes = 1;
  ball.wicket = MatchController::WicketType::StumpOut;
  MatchEvents::Publish(ball);
  // Each signal starts at the sum of the lengths before it: 0, 2.2, then 2.2 + 2.75 = 4.95. The
  // total of 7.7 s fits in the 9 s watched below, so the queue is empty by the end.
  EXPECT_FLOAT_EQ(umpire_->sumDelay, 2.2f + 2.75f + 2.75f);
  EXPECT_EQ(umpire_->umpireSignal, Signal::us_Out);
  EXPECT_EQ(PF_SoundManager::GetInstance()->currentCommentarySequenceType,
            PF_SoundManager::CommentarySequenceTypes::c_WideBall);
  ExpectQueue(scene_.UmpireStates(9), {{"us_WideBall", 0.0}, {"us_ByeScore", 2.2}, {"us_Out", 4.95}});
  EXPECT_EQ(umpire_->sumDelay, 0.0f) << "the queue runs down with the clock";
  EXPECT_EQ(umpire_->umpireSignal, Signal::us_Idle) << "the out logo has been shown";
}

TEST_F(UmpireSignals, TheQueueRunsDownWithTimeAndAResetFreesTheUmpire) {
  umpire_->PlaySignalAnimAutoDelay(Signal::us_Six);
  scene_.runtime.RunFor(2.0);
  // The six takes 3.25 s, so 1.25 s is left after two seconds, and the next signal starts that
  // much later.
  EXPECT_NEAR(umpire_->sumDelay, 1.25f, 0.04f);
  umpire_->PlaySignalAnimAutoDelay(Signal::us_NotOut);  // after what is left of the six
  ExpectQueue(scene_.UmpireStates(4), {{"us_NotOut", 1.25}});

  umpire_->PlaySignalAnimAutoDelay(Signal::us_PowerPlay);  // takes no time
  umpire_->PlaySignalAnimAutoDelay(Signal::us_FreeHit);
  // No frame runs between the calls and these checks, so both flags must be set by the calls
  // themselves.
  EXPECT_TRUE(scene_.Umpire().GetBool("us_PowerPlay"));
  EXPECT_TRUE(scene_.Umpire().GetBool("us_FreeHit")) << "a signal after one of no time plays at once";
  scene_.UmpireStates(1);

  umpire_->PlaySignalAnimAutoDelay(Signal::us_Four);
  // Without the reset the six would wait for the four to finish.
  umpire_->ResetUmpireDelay();
  umpire_->PlaySignalAnimAutoDelay(Signal::us_Six);
  const Seen seen = scene_.UmpireStates(1);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back().first, "us_Six") << "after a reset the next signal plays at once";
}

TEST_F(UmpireSignals, NoBallCommentaryOnlyWithoutAStandingDismissal) {
  using Commentary = PF_SoundManager::CommentarySequenceTypes;
  using Wicket = MatchController::WicketType;
  PF_SoundManager& sound = *PF_SoundManager::GetInstance();
  MatchController& match = *MatchController::Instance();
  struct Case {
    Wicket wicket;
    Commentary heard;
  };
  for (const Case& c : {Case{Wicket::None, Commentary::c_NoBall}, Case{Wicket::RunOut, Commentary::c_NoBall},
                        Case{Wicket::CatchOut, Commentary::c_None}}) {
    // Cleared for each case, or the line heard in the case before would hide a silent one.
    sound.currentCommentarySequenceType = Commentary::c_None;
    match.CurrentBallDataStats->wicket = c.wicket;
    umpire_->PlaySignalAnimAutoDelay(Signal::us_NoBall);
    EXPECT_EQ(sound.currentCommentarySequenceType, c.heard) << static_cast<int>(c.wicket);
  }
  match.Autoplay = true;  // nothing is said while overs are simulated
  // The last case left the commentary at c_None, so that value here means the wide added nothing.
  match.CurrentBallDataStats->wicket = Wicket::None;
  umpire_->PlaySignalAnimAutoDelay(Signal::us_WideBall);
  EXPECT_EQ(sound.currentCommentarySequenceType, Commentary::c_None);
}

}  // namespace
