/*
 * Exercises calling a component's methods by name, at once or after a delay. A component lists its
 * callable methods in RegisterMethods, Invoke and InvokeRepeating queue a name with a due time,
 * and the runtime makes the calls as its frames advance. Caller records each call with the time it
 * saw, from which the tests read order, repetition and cancellation.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/Runtime.h"

using namespace platform;

namespace {

class Caller : public Component {
 public:
  std::vector<std::pair<std::string, double>> calls;
  int ticksLeft = 3;

  void Ping() { calls.emplace_back("Ping", runtime().time()); }
  void Pong() { calls.emplace_back("Pong", runtime().time()); }
  // Cancels its own repetition from inside the third call, so the queue has to bear being changed
  // while it is being run.
  void Tick() {
    calls.emplace_back("Tick", runtime().time());
    if (--ticksLeft == 0) CancelInvoke("Tick");
  }

 protected:
  void RegisterMethods(MethodTable& t) const override {
    t.Add("Ping", &Caller::Ping);
    t.Add("Pong", &Caller::Pong);
    t.Add("Tick", &Caller::Tick);
  }
};

// The runtime owns the component and is declared first, because the reference is taken from it
// during construction.
struct DelayedCalls : testing::Test {
  Runtime rt{{.frameSeconds = 0.05}};
  Caller& caller = rt.CreateObject("caller").AddComponent<Caller>();
};

}  // namespace

TEST_F(DelayedCalls, CallsFireInDueOrderAndDuplicatesQueue) {
  // Queued first but due last, so the order of the results comes from the due times. The two equal
  // Ping calls both stay in the queue.
  caller.Invoke("Pong", 0.5);
  caller.Invoke("Ping", 0.2);
  caller.Invoke("Ping", 0.2);
  EXPECT_TRUE(caller.IsInvoking("Ping"));
  rt.RunFor(1.0);
  ASSERT_EQ(caller.calls.size(), 3u);
  EXPECT_EQ(caller.calls[0].first, "Ping");
  EXPECT_EQ(caller.calls[1].first, "Ping");
  EXPECT_EQ(caller.calls[2].first, "Pong");
  EXPECT_NEAR(caller.calls[0].second, 0.2, 1e-9);
  EXPECT_NEAR(caller.calls[2].second, 0.5, 1e-9);
  EXPECT_FALSE(caller.IsInvoking());
}

TEST_F(DelayedCalls, CancelByNameDropsOnlyThatName) {
  caller.Invoke("Ping", 0.2);
  caller.Invoke("Ping", 0.3);
  caller.Invoke("Pong", 0.3);
  // Drops both Ping calls, whatever their due times, and leaves the Pong due at the same moment as
  // the second.
  caller.CancelInvoke("Ping");
  EXPECT_FALSE(caller.IsInvoking("Ping"));
  EXPECT_TRUE(caller.IsInvoking("Pong"));
  rt.RunFor(1.0);
  ASSERT_EQ(caller.calls.size(), 1u);
  EXPECT_EQ(caller.calls[0].first, "Pong");
}

TEST_F(DelayedCalls, CancelAllAndDestroyDropPendingCalls) {
  caller.Invoke("Ping", 0.2);
  caller.InvokeRepeating("Pong", 0.1, 0.1);
  // Without a name it drops single and repeating calls alike.
  caller.CancelInvoke();
  rt.RunFor(0.5);
  EXPECT_TRUE(caller.calls.empty());

  caller.Invoke("Ping", 0.2);
  rt.Destroy(caller.object());
  rt.RunFor(0.5);  // the component is gone; a stale call would touch freed memory
}

TEST_F(DelayedCalls, RepeatingCallStopsItself) {
  // The first call comes after 0.1 s and the others 0.25 s apart: 0.1, 0.35 and 0.6. All three
  // fall on frames of 0.05 s.
  caller.InvokeRepeating("Tick", 0.1, 0.25);
  rt.RunFor(2.0);
  ASSERT_EQ(caller.calls.size(), 3u);
  EXPECT_NEAR(caller.calls[0].second, 0.1, 1e-9);
  EXPECT_NEAR(caller.calls[1].second, 0.35, 1e-9);
  EXPECT_NEAR(caller.calls[2].second, 0.6, 1e-9);
  EXPECT_FALSE(caller.IsInvoking("Tick"));
}

TEST_F(DelayedCalls, LongFrameRunsEveryDueRepetitionInTurnWithOtherCalls) {
  caller.InvokeRepeating("Tick", 0.1, 0.25);  // 0.1, 0.35, 0.6 (which cancels it), 0.85 never
  caller.Invoke("Pong", 0.5);
  caller.Invoke("Ping", 0.3);
  caller.InvokeRepeating("Ping", 0.9, 0.05);  // 0.9, 0.95, 1.0 in this frame
  // One frame covers the whole second. Calls must still come by due time across names: Tick 0.1,
  // Ping 0.3, Tick 0.35, Pong 0.5, Tick 0.6, then Ping at 0.9, 0.95 and 1.0.
  rt.Step(1.0);
  std::vector<std::string> names;
  for (const auto& [name, time] : caller.calls) names.push_back(name);
  EXPECT_EQ(names,
            (std::vector<std::string>{"Tick", "Ping", "Tick", "Pong", "Tick", "Ping", "Ping", "Ping"}));
  EXPECT_FALSE(caller.IsInvoking("Tick"));
  EXPECT_TRUE(caller.IsInvoking("Ping"));
  rt.Step(0.1);
  // The repeating Ping goes on from its last due time, so this frame up to 1.1 holds the calls at
  // 1.05 and 1.1.
  EXPECT_EQ(caller.calls.size(), names.size() + 2);
}

TEST_F(DelayedCalls, CallsGoOnWhileTheObjectIsInactive) {
  caller.Invoke("Ping", 0.2);
  caller.object().SetActive(false);
  rt.RunFor(0.5);
  EXPECT_EQ(caller.calls.size(), 1u);
}

TEST_F(DelayedCalls, UnknownNameWarnsAndDoesNothing) {
  LogCapture log;
  caller.Invoke("NoSuchMethod", 0.1);
  rt.RunFor(0.3);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "NoSuchMethod"));
  // CallMethod runs the method at once and reports whether the name was found.
  EXPECT_FALSE(caller.CallMethod("AlsoMissing"));
  EXPECT_TRUE(caller.CallMethod("Ping"));
}

namespace {
class WithArgs : public Component {
 public:
  int number = 0;
  float real = 0;
  std::string text;

 protected:
  // The registered methods can be private, since their addresses are taken inside the class.
  void RegisterMethods(MethodTable& t) const override {
    t.Add("Number", &WithArgs::Number);
    t.Add("Real", &WithArgs::Real);
    t.Add("Text", &WithArgs::Text);
  }

 private:
  void Number(int n) { number = n; }
  void Real(float f) { real = f; }
  void Text(const std::string& s) { text = s; }
};
}  // namespace

TEST(MethodTable, ArgumentsConvertBetweenNumbersOnly) {
  Runtime rt;
  auto& w = rt.CreateObject("w").AddComponent<WithArgs>();
  // A float given to an int parameter loses its fraction, so 2.9 arrives as 2 and is not rounded
  // to 3.
  w.CallMethod("Number", 2.9f);
  EXPECT_EQ(w.number, 2);
  w.CallMethod("Real", 3);
  EXPECT_EQ(w.real, 3.0f);
  w.CallMethod("Text", std::string("go"));
  EXPECT_EQ(w.text, "go");
  LogCapture log;
  // Text is not parsed as a number: the call leaves the 2 in place and warns.
  w.CallMethod("Number", std::string("7"));
  EXPECT_EQ(w.number, 2);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "expects a number"));
}
