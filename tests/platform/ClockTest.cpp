/*
 * Drives a Runtime with chosen frame lengths and checks how the time scale stretches waits,
 * delayed calls and physics steps while real time and frame callbacks go on. A Timer component
 * starts a scaled wait, a real wait and a delayed call together and notes the real time at which
 * each ends, so the three can be compared. The expected times include the frames stepped before
 * the waits began.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/Log.h"
#include "platform/Runtime.h"

using namespace platform;

namespace {

// Records when each of its waits and delayed calls ends, in scaled and real time.
class Timer : public Component {
 public:
  std::vector<double> scaledWaitEnds, realWaitEnds, callTimes;
  int physicsSteps = 0, frames = 0;

  void StartWaits(double seconds) {
    StartRoutine(Scaled(seconds));
    StartRoutine(Real(seconds));
    Invoke("Called", seconds);
  }
  // Stamped with real time although the delay itself runs in scaled time; that is how the effect
  // of the scale becomes visible.
  void Called() { callTimes.push_back(runtime().realTime()); }

 protected:
  void OnFrame() override { ++frames; }
  void OnPhysicsStep() override { ++physicsSteps; }
  void RegisterMethods(MethodTable& t) const override { t.Add("Called", &Timer::Called); }

 private:
  Routine Scaled(double s) {
    co_await Wait::Seconds(s);
    scaledWaitEnds.push_back(runtime().realTime());
  }
  Routine Real(double s) {
    co_await Wait::RealSeconds(s);
    realWaitEnds.push_back(runtime().realTime());
  }
};

struct ScaleCase {
  float timeScale;
  bool scaledFires;       // within 3 s of real time
  double scaledRealTime;  // real time at which scaled waits end
  // Counted per second of real time. At scale 1 there are 50, one for each 0.02 s of scaled time,
  // so scale 0.5 gives 25 and scale 4 gives 200.
  int physicsStepsPerSecond;
};

class TimeScale : public testing::TestWithParam<ScaleCase> {};

}  // namespace

TEST_P(TimeScale, WaitsCallsAndPhysicsFollowTheScale) {
  const ScaleCase c = GetParam();
  Runtime rt({.frameSeconds = 0.01});
  Timer& timer = rt.CreateObject("timer").AddComponent<Timer>();
  rt.SetTimeScale(c.timeScale);
  // This first frame moves the clock to 0.01 before the waits start. A real wait of 1 s thus ends
  // at 1.01, and a scaled one at 0.01 + 1 / scale: 2.01 at 0.5 and 0.26 at 4.
  rt.Step();
  timer.StartWaits(1.0);
  const int stepsBefore = timer.physicsSteps;
  rt.RunFor(1.0);
  EXPECT_EQ(timer.physicsSteps - stepsBefore, c.physicsStepsPerSecond);
  // One frame from Step and 100 from RunFor, at 0.01 s each.
  EXPECT_EQ(timer.frames, 101);  // frame callbacks go on at every scale
  // Brings the run to about 3 s, enough for the slowest scaled wait, which ends at 2.01.
  rt.RunFor(2.0);

  ASSERT_EQ(timer.realWaitEnds.size(), 1u);
  EXPECT_NEAR(timer.realWaitEnds[0], 1.01, 1e-6);
  if (!c.scaledFires) {
    EXPECT_TRUE(timer.scaledWaitEnds.empty());
    EXPECT_TRUE(timer.callTimes.empty());
    return;
  }
  ASSERT_EQ(timer.scaledWaitEnds.size(), 1u);
  ASSERT_EQ(timer.callTimes.size(), 1u);
  EXPECT_NEAR(timer.scaledWaitEnds[0], c.scaledRealTime, 1e-6);
  EXPECT_NEAR(timer.callTimes[0], c.scaledRealTime, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Scales, TimeScale,
                         testing::Values(ScaleCase{0.0f, false, 0, 0}, ScaleCase{0.5f, true, 2.01, 25},
                                         ScaleCase{1.0f, true, 1.01, 50}, ScaleCase{4.0f, true, 0.26, 200}));

TEST(Clock, FrozenScaledWaitResumesWhenTimeRuns) {
  Runtime rt({.frameSeconds = 0.02});
  Timer& timer = rt.CreateObject("timer").AddComponent<Timer>();
  rt.Step();
  // Starts at 0.02. The wait uses 0.2 s, stands still for 5 s and then needs its remaining 0.3 s:
  // 0.02 + 0.2 + 5 + 0.3 = 5.52.
  timer.StartWaits(0.5);
  rt.RunFor(0.2);
  rt.SetTimeScale(0);
  rt.RunFor(5);
  EXPECT_TRUE(timer.scaledWaitEnds.empty());
  rt.SetTimeScale(1);
  rt.RunFor(0.3);
  ASSERT_EQ(timer.scaledWaitEnds.size(), 1u);
  EXPECT_NEAR(timer.scaledWaitEnds[0], 5.52, 1e-6);
}

TEST(Clock, TimesAndDeltas) {
  Runtime rt;
  rt.SetTimeScale(0.5f);
  rt.Step(0.1);
  EXPECT_FLOAT_EQ(rt.deltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(rt.unscaledDeltaTime(), 0.1f);
  EXPECT_DOUBLE_EQ(rt.time(), 0.05);
  EXPECT_DOUBLE_EQ(rt.realTime(), 0.1);
  // Physics follows scaled time: 0.05 s holds two steps of 0.02 s, with 0.01 s left over.
  EXPECT_EQ(rt.physicsStepCount(), 2u);
}

TEST(Clock, UnusableTimeScalesAreRefusedAndTheClockGoesOn) {
  for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity(), -3.0f, -0.0001f}) {
    Runtime rt;
    Timer& timer = rt.CreateObject("timer").AddComponent<Timer>();
    rt.SetTimeScale(0.5f);
    rt.Step(0.1);
    timer.StartWaits(0.1);
    LogCapture log;
    rt.SetTimeScale(bad);
    EXPECT_EQ(rt.timeScale(), 0.5f) << bad;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "time scale")) << bad;
    rt.RunFor(0.5);
    // The old scale stays in force: 0.05 from the first step plus 0.5 s at half speed gives 0.3.
    // The waits were due at 0.15, so they have ended too.
    EXPECT_NEAR(rt.time(), 0.3, 1e-9) << bad;
    EXPECT_EQ(timer.scaledWaitEnds.size(), 1u) << bad;
    EXPECT_EQ(timer.callTimes.size(), 1u) << bad;
  }
}

TEST(Clock, TimeScaleStopsAtAHundred) {
  Runtime rt;
  rt.SetTimeScale(1e9f);
  EXPECT_EQ(rt.timeScale(), 100.0f);
  rt.SetTimeScale(0);
  EXPECT_EQ(rt.timeScale(), 0.0f);
}

TEST(Clock, LongFrameRunsEveryPhysicsStepItHolds) {
  Runtime rt;
  rt.Step(0.1);
  EXPECT_EQ(rt.physicsStepCount(), 5u);
  rt.Step(0.03);  // leaves 0.01 in the accumulator
  rt.Step(0.01);
  // The 0.03 s frame ran one step, and its remainder of 0.01 together with this frame makes up the
  // seventh.
  EXPECT_EQ(rt.physicsStepCount(), 7u);
}

TEST(Clock, RunUntilStopsAtItsLimit) {
  Runtime rt({.frameSeconds = 0.1});
  EXPECT_FALSE(rt.RunUntil([] { return false; }, 1.0));
  EXPECT_NEAR(rt.realTime(), 1.0, 1e-9);
  // The limit counts from the call, not from the start of the clock. The condition first holds on
  // the frame that reaches 1.5, half a second into this run.
  EXPECT_TRUE(rt.RunUntil([&] { return rt.realTime() > 1.45; }, 1.0));
  EXPECT_NEAR(rt.realTime(), 1.5, 1e-9);
}
