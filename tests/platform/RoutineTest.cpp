/*
 * Runs component coroutines through a Runtime with a fixed 0.01 s frame and checks on which frame
 * they resume and what ends them. The routines leave their trace in a string log or in integers
 * passed by reference, which the tests compare after stepping. Starting a routine runs its body at
 * once up to the first wait, so the expected counts include that first pass.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/Runtime.h"

using namespace platform;

namespace {

class Steps : public Component {
 public:
  std::vector<std::string> log;
  bool flag = false;

  Routine Sequence() {
    log.push_back("begin@" + Frame());
    co_await Wait::NextFrame();
    log.push_back("frame@" + Frame());
    co_await Wait::Seconds(0);
    log.push_back("zero@" + Frame());
    co_await Wait::Until([this] { return flag; });
    log.push_back("until@" + Frame());
    co_await Child();
    log.push_back("after-child@" + Frame());
  }
  Routine Child() {
    log.push_back("child@" + Frame());
    co_await Wait::NextFrame();
    log.push_back("child-end@" + Frame());
  }
  // The suspended coroutine keeps the reference, so the caller's integer must outlive the routine.
  Routine Forever(int& counter) {
    for (;;) {
      ++counter;
      co_await Wait::NextFrame();
    }
  }
  Routine PhysicsWaits(std::vector<std::uint64_t>& steps) {
    for (int i = 0; i < 3; ++i) {
      co_await Wait::PhysicsStep();
      steps.push_back(runtime().physicsStepCount());
    }
  }
  Routine StopsItself() {
    log.push_back("stopping");
    StopAllRoutines();
    co_await Wait::NextFrame();
    log.push_back("never");
  }

 private:
  std::string Frame() const { return std::to_string(runtime().frameCount()); }
};

// Starts a routine from its own destroy callback, as a fade-out on teardown would.
class LastWords : public Component {
 public:
  explicit LastWords(int& counter) : counter_(counter) {}

 protected:
  void OnDestroy() override { StartRoutine(Count()); }

 private:
  Routine Count() {
    for (;;) {
      co_await Wait::NextFrame();
      ++counter_;
    }
  }
  int& counter_;
};

struct Routines : testing::Test {
  // Members are initialised in the order declared, and the two references are made from the member
  // before them, so this order must stay.
  Runtime rt{{.frameSeconds = 0.01}};
  SceneObject& object = rt.CreateObject("o");
  Steps& steps = object.AddComponent<Steps>();
};

}  // namespace

TEST_F(Routines, WaitsResumeOnLaterFramesInOrder) {
  rt.Step();  // frame 1
  steps.StartRoutine(steps.Sequence());
  rt.Step();  // 2
  rt.Step();  // 3
  rt.Step();  // 4: the condition still fails
  steps.flag = true;
  // Frame 5 meets the condition and enters the child at once; frame 6 ends the child and resumes
  // its parent in the same frame; frame 7 has nothing left to run.
  rt.RunFor(0.03);  // 5, 6, 7
  const std::vector<std::string> expected{"begin@1",       "frame@2",     "zero@3",
                                          "until@5",       "child@5",     "child-end@6",
                                          "after-child@6"};
  EXPECT_EQ(steps.log, expected);
}

TEST_F(Routines, PhysicsStepWaitResumesAfterEachStep) {
  std::vector<std::uint64_t> seen;
  steps.StartRoutine(steps.PhysicsWaits(seen));
  // The routine wakes after each of the two steps, so it records 1 and 2 rather than 2 twice.
  rt.Step(0.05);  // two steps in one frame
  rt.Step(0.02);
  EXPECT_EQ(seen, (std::vector<std::uint64_t>{1, 2, 3}));
}

TEST_F(Routines, StopOneOrAll) {
  int a = 0, b = 0;
  const RoutineId first = steps.StartRoutine(steps.Forever(a));
  steps.StartRoutine(steps.Forever(b));
  rt.RunFor(0.03);
  steps.StopRoutine(first);
  rt.RunFor(0.03);
  // 1 at the start plus 3 frames makes 4; b then runs 3 frames more and reaches 7.
  EXPECT_EQ(a, 4);
  EXPECT_EQ(b, 7);
  steps.StopAllRoutines();
  rt.RunFor(0.03);
  EXPECT_EQ(b, 7);
}

TEST_F(Routines, RoutineStopsWithDeactivationAndDestruction) {
  int counter = 0;
  steps.StartRoutine(steps.Forever(counter));
  rt.RunFor(0.02);
  object.SetActive(false);
  rt.RunFor(0.05);
  EXPECT_EQ(counter, 3);
  object.SetActive(true);
  rt.RunFor(0.05);
  EXPECT_EQ(counter, 3);  // reactivation does not resume it

  steps.StartRoutine(steps.Forever(counter));
  rt.Destroy(object);
  rt.RunFor(0.05);
  // The new routine counted once on starting, from 3 to 4, and was gone before its first frame.
  EXPECT_EQ(counter, 4);

  // A routine started by the destroy callback ends with the component too, whether the component
  // alone or its whole object is destroyed.
  int afterDestroy = 0;
  rt.Destroy(rt.CreateObject("alone").AddComponent<LastWords>(afterDestroy));
  rt.Destroy(rt.CreateObject("whole").AddComponent<LastWords>(afterDestroy).object());
  rt.RunFor(0.05);
  EXPECT_EQ(afterDestroy, 0);
}

TEST_F(Routines, RoutineCanStopItselfAndInactiveObjectsStartNone) {
  steps.StartRoutine(steps.StopsItself());
  rt.RunFor(0.05);
  EXPECT_EQ(steps.log, std::vector<std::string>{"stopping"});

  LogCapture log;
  int counter = 0;
  object.SetActive(false);
  // An id of 0 says that nothing was started: the body did not run even up to its first wait.
  EXPECT_EQ(steps.StartRoutine(steps.Forever(counter)), 0u);
  EXPECT_EQ(counter, 0);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "inactive"));
}
