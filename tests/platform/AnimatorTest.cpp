/*
 * Drives Animators through a Runtime frame by frame and checks the state they reach, their time in
 * the clip and the events they fire. Controllers are written as JSON inside each test; the events
 * call methods on a Receiver beside the Animator, which appends to a journal owned by the fixture.
 * A test sets parameters or calls Play, steps the runtime, then compares the journal and the
 * normalised time with values worked out by hand. Frames last 1/60 s unless Step is given its own
 * length, and long steps show how time is shared out when events or state changes fall inside a
 * frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>
#include <stdexcept>

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/animation/Animator.h"

using namespace platform;

namespace {

// One line of the journal. Entries from Note and from Echo leave clipTime at 0, so only those from
// Receiver's Mark can be compared by time.
struct Call {
  std::string who;
  int id = 0;
  double clipTime = 0;  // the caller's normalised time at the call
  std::uint64_t frame = 0;
};
using Journal = std::vector<Call>;

// Receives animation events and writes them into a journal that outlives it.
class Receiver : public Component {
 public:
  explicit Receiver(Journal& journal, std::string who = "receiver")
      : journal_(journal), who_(std::move(who)) {}

  // Reads the Animator's time during the call, which shows whether the clock stands at the event's
  // own time or already at the end of the frame. Without an Animator on the object it records 0.
  void Mark(int id) {
    const Animator* a = GetComponent<Animator>();
    journal_.push_back({who_, id, a ? a->NormalizedTime() : 0.0, runtime().frameCount()});
  }
  void Note(const std::string& text) {
    journal_.push_back({who_ + ":" + text, 0, 0, runtime().frameCount()});
  }
  // Destroys the object that is receiving the event, while its Animator is still in the middle of
  // its advance.
  void Boom() { runtime().Destroy(object()); }
  // Stop and Trip use the Animator without a null check, so they need one on the same object. Trip
  // also needs a controller that declares the trigger "Go".
  void Stop() { GetComponent<Animator>()->SetEnabled(false); }
  void Trip() { GetComponent<Animator>()->SetTrigger("Go"); }

 protected:
  // Events find methods by the names given here, so a new handler must be added to this table
  // before a clip can call it.
  void RegisterMethods(MethodTable& t) const override {
    t.Add("Mark", &Receiver::Mark);
    t.Add("Note", &Receiver::Note);
    t.Add("Boom", &Receiver::Boom);
    t.Add("Stop", &Receiver::Stop);
    t.Add("Trip", &Receiver::Trip);
  }

 private:
  Journal& journal_;
  std::string who_;
};

// A second receiver class sharing one method name with Receiver.
class Echo : public Component {
 public:
  explicit Echo(Journal& journal) : journal_(journal) {}
  void Mark(int id) { journal_.push_back({"echo", id, 0, runtime().frameCount()}); }

 protected:
  void RegisterMethods(MethodTable& t) const override { t.Add("Mark", &Echo::Mark); }

 private:
  Journal& journal_;
};

// Throws instead of asserting, because gtest's ASSERT macros cannot be used in a function that
// returns a value. The result is shared and const, so several Animators can run on one controller.
std::shared_ptr<const AnimatorController> Controller(const char* text) {
  auto parsed = AnimatorController::Parse(text, "test controller");
  if (!parsed) throw std::runtime_error("test controller does not parse");
  return std::make_shared<const AnimatorController>(std::move(*parsed));
}

struct AnimatorFixture : testing::Test {
  Journal journal;  // outlives the objects writing to it
  // Members are destroyed in reverse order, so the runtime goes before the journal that its
  // components refer to.
  Runtime rt{{.frameSeconds = 1.0 / 60.0}};

  // Names the Receiver after the object, so the journal tells which model an entry came from. The
  // Receiver is added first and therefore stands ahead of components that a test adds later.
  Animator& Model(const char* controller, const char* name = "model") {
    SceneObject& o = rt.CreateObject(name);
    o.AddComponent<Receiver>(journal, name);
    return o.AddComponent<Animator>(Controller(controller));
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt.Step();
  }
  // Keeps the order of the calls. Entries written by Note appear as 0.
  std::vector<int> Ids() const {
    std::vector<int> ids;
    for (const Call& c : journal) ids.push_back(c.id);
    return ids;
  }
};

}  // namespace

TEST_F(AnimatorFixture, EventsFireInOrderWithSpeedAndTimeScaleAlsoWhenALongFrameJumpsThem) {
  Animator& a = Model(R"({
    "clips": [{"name": "Swing", "length": 1.0, "events": [
      {"time": 0.505, "method": "Mark", "argument": 4}, {"time": 0.105, "method": "Mark", "argument": 1},
      {"time": 0.905, "method": "Mark", "argument": 5}, {"time": 0.205, "method": "Mark", "argument": 2},
      {"time": 0.305, "method": "Mark", "argument": 3}]}],
    "layers": [{"name": "Base", "states": [{"name": "Swing", "clip": "Swing", "loop": true}]}]})");
  // The two factors multiply: 0.5 * 2 = 1. The 0.5 s steps below are scaled in the same way, so
  // each moves the clip by 0.5 s.
  rt.SetTimeScale(0.5f);
  a.speed = 2;  // together: clip time runs at real time

  Frames(15);  // clip time 0.25
  EXPECT_NEAR(a.NormalizedTime(), 0.25, 1e-4);
  rt.Step(0.5);  // one long frame: 0.25 -> 0.75
  // The normalised time is not wrapped: it counts on past 1 in a looping state, so 1.25 means a
  // quarter into the second round.
  rt.Step(0.5);  // 0.75 -> 1.25, over the loop's wrap

  // At 1/60 s a frame, 0.105 lies between frame 6 (0.1) and frame 7 (0.1167), so it fires in frame
  // 7. An event at exactly 0.1 would sit on a frame's edge, where rounding decides. The steps of
  // 0.5 s are frames 16 and 17; the last two entries belong to the second round, hence 1.105 and
  // 1.205.
  const std::vector<Call> expected = {
      {"model", 1, 0.105, 7},  {"model", 2, 0.205, 13}, {"model", 3, 0.305, 16}, {"model", 4, 0.505, 16},
      {"model", 5, 0.905, 17}, {"model", 1, 1.105, 17}, {"model", 2, 1.205, 17}};
  ASSERT_EQ(journal.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(journal[i].id, expected[i].id) << i;
    EXPECT_NEAR(journal[i].clipTime, expected[i].clipTime, 1e-4) << i;  // each at its own time in the clip
    EXPECT_EQ(journal[i].frame, expected[i].frame) << i;
  }
  EXPECT_NEAR(a.NormalizedTime(), 1.25, 1e-4);
}

TEST_F(AnimatorFixture, TriggerStaysLatchedUntilATransitionConsumesItOrItIsReset) {
  Animator& a = Model(R"({
    "parameters": [{"name": "Go", "type": "trigger"}, {"name": "Armed", "type": "bool"}],
    "clips": [{"name": "Loop", "length": 1.0}],
    "layers": [{"name": "Base",
      "states": [{"name": "Idle", "clip": "Loop", "loop": true}, {"name": "Ready", "clip": "Loop", "loop": true},
                 {"name": "Gone", "clip": "Loop", "loop": true}],
      "transitions": [
        {"from": "Idle", "to": "Ready", "conditions": [{"bool": "Armed", "equals": true}]},
        {"from": "Ready", "to": "Gone", "conditions": [{"trigger": "Go"}]},
        {"from": "Gone", "to": "Idle", "conditions": [{"bool": "Armed", "equals": false}]}]}]})");

  // GetBool also reads triggers, which is how the test sees the latch without consuming it.
  a.SetTrigger("Go");  // no transition from Idle uses it
  rt.RunFor(2.0);
  EXPECT_TRUE(a.IsInState("Idle"));
  EXPECT_TRUE(a.GetBool("Go"));

  // "Armed" leads from Idle to Ready, and the trigger waiting since before leads on to Gone. The
  // chain ends there, because leaving Gone needs "Armed" to be false.
  a.SetBool("Armed", true);
  Frames(1);
  EXPECT_TRUE(a.IsInState("Gone")) << "Idle to Ready to Gone within the frame";
  EXPECT_FALSE(a.GetBool("Go")) << "consumed by the transition";

  a.SetBool("Armed", false);
  Frames(1);
  ASSERT_TRUE(a.IsInState("Idle"));
  a.SetTrigger("Go");
  a.ResetTrigger("Go");
  a.SetBool("Armed", true);
  rt.RunFor(1.0);
  EXPECT_TRUE(a.IsInState("Ready")) << "a reset trigger fires nothing";

  a.SetTrigger("Go");
  // The first frame uses the latch to go from Ready to Gone, and the next returns to Idle. Arming
  // again leads to Ready; if triggers were counted, a second "Go" would still be there and carry
  // the state on to Gone.
  a.SetTrigger("Go");  // one latch, not two
  Frames(1);
  a.SetBool("Armed", false);
  Frames(1);
  a.SetBool("Armed", true);
  rt.RunFor(1.0);
  EXPECT_TRUE(a.IsInState("Ready"));
}

TEST_F(AnimatorFixture, RootMotionCarriesTheObjectToItsEndPoint) {
  Animator& a = Model(R"({
    "clips": [{"name": "RunUp", "frames": 90,
               "rootMotion": {"displacement": [0.5, 0, -18], "curve": [[0.5, 0.25]]}}],
    "layers": [{"name": "Base", "states": [{"name": "RunUp", "clip": "RunUp"}]}]})");
  SceneObject& body = a.object();
  // Half a turn about the y axis, which shows that the displacement is given in the object's own
  // axes and turned by its rotation.
  const glm::quat facing = glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0));
  body.SetPosition({1, 0, 20});
  body.SetRotation(facing);
  const glm::vec3 start = body.position();
  const glm::vec3 travel = facing * glm::vec3(0.5f, 0, -18);  // (-0.5, 0, 18) in the world
  a.applyRootMotion = true;

  // 90 frames make a clip of 1.5 s, so 45 frames reach its middle, where the curve point (0.5,
  // 0.25) allows a quarter of the displacement.
  Frames(45);
  EXPECT_NEAR(a.NormalizedTime(), 0.5, 1e-4);
  EXPECT_NEAR(glm::distance(body.position(), start + travel * 0.25f), 0.0f, 1e-4f) << "follows the curve";
  Frames(45);
  EXPECT_NEAR(glm::distance(body.position(), start + travel), 0.0f, 1e-4f);
  Frames(30);  // the clip holds its last frame and moves no further
  EXPECT_NEAR(glm::distance(body.position(), start + travel), 0.0f, 1e-4f);

  // Play restarts the state but leaves the object where it is, so the second run adds its
  // displacement to the first.
  a.Play("RunUp");
  rt.Step(3.0);  // a frame twice the clip's length moves it exactly one displacement
  EXPECT_NEAR(glm::distance(body.position(), start + travel * 2.0f), 0.0f, 1e-4f);

  // With the flag off the clip still runs, but the object stays where it was.
  a.applyRootMotion = false;
  a.Play("RunUp");
  rt.RunFor(2.0);
  EXPECT_NEAR(glm::distance(body.position(), start + travel * 2.0f), 0.0f, 1e-4f);
}

TEST_F(AnimatorFixture, ConditionsAndAnyStateTransitions) {
  const auto controller = Controller(R"({
    "parameters": [{"name": "T", "type": "trigger"}, {"name": "Combo", "type": "trigger"},
                   {"name": "Again", "type": "trigger"}, {"name": "Flag", "type": "bool"},
                   {"name": "N", "type": "int"}, {"name": "F", "type": "float"}],
    "clips": [{"name": "Loop", "length": 1.0}],
    "layers": [{"name": "Base", "states": [
        {"name": "Idle", "clip": "Loop", "loop": true}, {"name": "Flagged", "clip": "Loop", "loop": true},
        {"name": "Three", "clip": "Loop", "loop": true}, {"name": "Big", "clip": "Loop", "loop": true},
        {"name": "Small", "clip": "Loop", "loop": true}, {"name": "Fast", "clip": "Loop", "loop": true},
        {"name": "Hit", "clip": "Loop", "loop": true}, {"name": "Both", "clip": "Loop", "loop": true},
        {"name": "Again", "clip": "Loop", "loop": true}],
      "transitions": [
        {"from": "Idle", "to": "Flagged", "conditions": [{"bool": "Flag", "equals": true}]},
        {"from": "Idle", "to": "Three", "conditions": [{"int": "N", "equals": 3}]},
        {"from": "Idle", "to": "Big", "conditions": [{"int": "N", "greater": 5}]},
        {"from": "Idle", "to": "Small", "conditions": [{"int": "N", "less": 0}]},
        {"from": "Idle", "to": "Fast", "conditions": [{"float": "F", "greater": 0.5}]},
        {"from": "Any", "to": "Hit", "conditions": [{"trigger": "T"}]},
        {"from": "Any", "to": "Both", "conditions": [{"trigger": "Combo"}, {"int": "N", "equals": 1}]},
        {"from": "Any", "to": "Again", "allowSelf": true, "conditions": [{"trigger": "Again"}]}]}]})");
  // The setup runs on a new Animator before a single frame. The fields with defaults fit the
  // common case: no trigger left set, and a time anywhere in the first round.
  struct Case {
    const char* name;
    std::function<void(Animator&)> setup;
    const char* state;
    // The empty default equals none of the trigger names, so such a case expects all three to be
    // clear.
    const char* latched = "";  // the one trigger still set afterwards
    float minTime = 0, maxTime = 1;
  };
  const Case cases[] = {
      {"nothing set", [](Animator&) {}, "Idle"},
      {"bool equals", [](Animator& a) { a.SetBool("Flag", true); }, "Flagged"},
      {"int equals", [](Animator& a) { a.SetInteger("N", 3); }, "Three"},
      {"int greater", [](Animator& a) { a.SetInteger("N", 6); }, "Big"},
      {"int at the bound is not greater", [](Animator& a) { a.SetInteger("N", 5); }, "Idle"},
      {"int less", [](Animator& a) { a.SetInteger("N", -1); }, "Small"},
      {"float greater", [](Animator& a) { a.SetFloat("F", 0.75f); }, "Fast"},
      {"float at the bound is not greater", [](Animator& a) { a.SetFloat("F", 0.5f); }, "Idle"},
      {"the first listed transition wins",
       [](Animator& a) {
         // Both conditions hold, and the transition to Flagged stands before the one to Three.
         a.SetInteger("N", 3);
         a.SetBool("Flag", true);
       },
       "Flagged"},
      {"a state's transition only leaves that state",
       [](Animator& a) {
         // The transition on "Flag" starts from Idle only, so it has no effect once the Animator
         // is in Big.
         a.Play("Big");
         a.SetBool("Flag", true);
       },
       "Big"},
      {"any state from the default", [](Animator& a) { a.SetTrigger("T"); }, "Hit"},
      {"any state from another state",
       [](Animator& a) {
         a.Play("Small");
         a.SetTrigger("T");
       },
       "Hit"},
      {"any state does not re-enter its target",
       [](Animator& a) {
         // Starts halfway in. A restart would put the time near 0, so the lower bound of 0.5 shows
         // that the state went on undisturbed, and the trigger stays latched because no transition
         // used it.
         a.Play("Hit", 0, 0.5f);
         a.SetTrigger("T");
       },
       "Hit", "T", 0.5f, 1},
      {"every condition must hold", [](Animator& a) { a.SetTrigger("Combo"); }, "Idle", "Combo"},
      {"all conditions hold",
       [](Animator& a) {
         // Combo alone is not enough, as the case before shows: a transition that is not taken
         // leaves its trigger set. With N at 1 both conditions hold and the trigger is consumed.
         a.SetTrigger("Combo");
         a.SetInteger("N", 1);
       },
       "Both"},
      {"allowSelf re-enters at time 0",
       [](Animator& a) {
         // Re-entering sets the time to 0 and the frame adds 1/60, about 0.017. Without it the
         // time would be above 0.5, beyond the limit of 0.1.
         a.Play("Again", 0, 0.5f);
         a.SetTrigger("Again");
       },
       "Again", "", 0, 0.1f},
  };
  for (const Case& c : cases) {
    SceneObject& o = rt.CreateObject(c.name);
    // The controller is shared, while parameters and the current state belong to each Animator, so
    // every case starts from the defaults.
    Animator& a = o.AddComponent<Animator>(controller);
    c.setup(a);
    rt.Step();
    EXPECT_EQ(a.CurrentStateName(), c.state) << c.name;
    for (const char* trigger : {"T", "Combo", "Again"})
      EXPECT_EQ(a.GetBool(trigger), std::string_view(trigger) == c.latched) << c.name << ": " << trigger;
    EXPECT_GE(a.NormalizedTime(), c.minTime) << c.name;
    EXPECT_LE(a.NormalizedTime(), c.maxTime) << c.name;
    // Removed so that finished cases do not keep running during the frames of later ones.
    rt.Destroy(o);
  }
}

TEST_F(AnimatorFixture, NonLoopingStateEndsIntoItsExitStateCarryingTheRestOfTheFrame) {
  Animator& a = Model(R"({
    "parameters": [{"name": "Go", "type": "trigger"}],
    "clips": [
      {"name": "Shot", "length": 0.5, "events": [{"time": 0, "method": "Mark", "argument": 1},
        {"time": 0.25, "method": "Mark", "argument": 2}, {"time": 0.5, "method": "Mark", "argument": 3}]},
      {"name": "Idle", "length": 1.0, "events": [{"time": 0.05, "method": "Mark", "argument": 10}]},
      {"name": "Catch", "length": 0.5, "events": [{"time": 0.25, "method": "Trip"}]},
      {"name": "Grab", "length": 0.5, "events": [{"time": 0.5, "method": "Trip"}]}],
    "layers": [{"name": "Base", "defaultState": "Idle", "states": [
      {"name": "Idle", "clip": "Idle", "loop": true},
      {"name": "Shot", "clip": "Shot", "exit": "Idle"},
      {"name": "Hold", "clip": "Shot"},
      {"name": "Catch", "clip": "Catch", "exit": "Idle"},
      {"name": "Grab", "clip": "Grab", "exit": "Idle"},
      {"name": "Throw", "clip": "Shot"}],
      "transitions": [{"from": "Catch", "to": "Throw", "conditions": [{"trigger": "Go"}]},
                      {"from": "Grab", "to": "Throw", "conditions": [{"trigger": "Go"}]}]}]})");

  a.Play("Shot");
  // Shot uses 0.5 s and fires its events at 0, 0.25 and 0.5; the other 0.1 s passes in Idle,
  // beyond that clip's event at 0.05.
  rt.Step(0.6);  // the whole clip and 0.1 s of the exit state in one frame
  EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3, 10}));
  EXPECT_TRUE(a.IsInState("Idle"));
  EXPECT_NEAR(a.NormalizedTime(), 0.1, 1e-5);
  EXPECT_NEAR(journal.back().clipTime, 0.05, 1e-5);

  journal.clear();
  // Hold plays the same clip as Shot, so the difference in the outcome comes from the missing exit
  // alone.
  a.Play("Hold");  // no exit state: holds the last frame, its end event fires once
  rt.RunFor(2.0);
  EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(a.IsInState("Hold"));
  EXPECT_FLOAT_EQ(a.NormalizedTime(), 1.0f);

  // An event that sets a trigger moves the state on at the event's time, within the frame.
  journal.clear();
  a.Play("Catch");
  // Trip fires at 0.25 s, which leaves 0.35 s for Throw: 0.35 / 0.5 = 0.7. Its events at 0 and
  // 0.25 fire, the one at 0.5 does not. Trip itself writes nothing to the journal.
  rt.Step(0.6);
  EXPECT_TRUE(a.IsInState("Throw"));
  EXPECT_EQ(Ids(), (std::vector<int>{1, 2}));
  EXPECT_NEAR(a.NormalizedTime(), 0.7, 1e-5);  // 0.35 s into the throw
  EXPECT_FALSE(a.GetBool("Go"));

  journal.clear();
  // The trigger is set by an event at the very end of the clip, so the transition and the exit
  // become possible at the same moment. The journal tells them apart: Throw fires 1 in the
  // remaining 0.1 s, whereas Idle would fire 10.
  a.Play("Grab");  // at the clip's end the transition wins over the exit state
  rt.Step(0.6);
  EXPECT_TRUE(a.IsInState("Throw"));
  EXPECT_EQ(Ids(), (std::vector<int>{1}));
}

TEST_F(AnimatorFixture, ZeroSpeedAndZeroTimeScaleStopTimeButNotTransitions) {
  Animator& a = Model(R"({
    "parameters": [{"name": "T", "type": "trigger"}],
    "clips": [{"name": "Loop", "length": 1.0, "events": [{"time": 0, "method": "Mark", "argument": 1},
                                                          {"time": 0.5, "method": "Mark", "argument": 2}]}],
    "layers": [{"name": "Base", "states": [{"name": "A", "clip": "Loop", "loop": true},
                                           {"name": "B", "clip": "Loop", "loop": true}],
      "transitions": [{"from": "Any", "to": "B", "conditions": [{"trigger": "T"}]}]}]})");
  // An event at time 0 needs time to move before it fires, so at speed 0 even the first one stays
  // silent.
  a.speed = 0;
  rt.RunFor(1.0);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(a.NormalizedTime(), 0.0f);

  a.SetTrigger("T");
  Frames(1);
  EXPECT_TRUE(a.IsInState("B")) << "a switch needs no time";
  EXPECT_TRUE(journal.empty());

  // B was entered while time stood still, so its event at 0 is still due and fires in the first
  // frame that moves.
  a.speed = 1;
  Frames(1);
  EXPECT_EQ(Ids(), (std::vector<int>{1}));
  rt.SetTimeScale(0);
  rt.RunFor(2.0);
  EXPECT_EQ(Ids(), (std::vector<int>{1}));
  EXPECT_NEAR(a.NormalizedTime(), 1.0 / 60, 1e-5);
  rt.SetTimeScale(1);
  // From 1/60 the clip runs to about 0.517, past the event at 0.5 and well short of the wrap that
  // would fire 1 again.
  rt.RunFor(0.5);
  EXPECT_EQ(Ids(), (std::vector<int>{1, 2}));
}

TEST_F(AnimatorFixture, AnAnimatorOnUnscaledTimeRunsOnWhileTheGameIsHeldAtTimeScaleZero) {
  const char* spin = R"({
    "clips": [{"name": "Spin", "length": 0.5, "events": [{"time": 0.5, "method": "Mark", "argument": 1}]}],
    "layers": [{"name": "Base", "states": [{"name": "Spin", "clip": "Spin"}]}]})";
  Animator& loading = Model(spin, "loading");
  Animator& held = Model(spin, "held");
  loading.unscaledTime = true;
  rt.SetTimeScale(0);
  // RunFor counts unscaled seconds, so it ends even at time scale 0. 0.3 s of a 0.5 s clip gives
  // 0.6.
  rt.RunFor(0.3);
  EXPECT_NEAR(loading.NormalizedTime(), 0.6, 1e-3);
  EXPECT_EQ(held.NormalizedTime(), 0.0f);
  // Now 0.6 s in total, past the end of the clip. The state does not loop, so its end event comes
  // once, and the held Animator adds nothing.
  rt.RunFor(0.3);
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_EQ(journal[0].who, "loading");
}

TEST_F(AnimatorFixture, EventThatDestroysTheObjectEndsItsAdvanceAndOthersGoOn) {
  // The returned reference is not kept, since the object destroys itself during the step.
  Model(R"({
    "clips": [{"name": "Clip", "length": 1.0, "events": [{"time": 0.1, "method": "Mark", "argument": 1},
      {"time": 0.2, "method": "Boom"}, {"time": 0.3, "method": "Mark", "argument": 3}]}],
    "layers": [{"name": "Base", "states": [{"name": "S", "clip": "Clip"}]}]})");
  Model(R"({
    "clips": [{"name": "Clip", "length": 1.0, "events": [{"time": 0.1, "method": "Mark", "argument": 7}]}],
    "layers": [{"name": "Base", "states": [{"name": "S", "clip": "Clip"}]}]})",
        "other");
  LogCapture capture;
  // One step covers the times of all three events, so only the destruction at 0.2 can keep the
  // third from firing.
  rt.Step(0.5);
  EXPECT_TRUE(capture.Lines().empty()) << "no event of the destroyed object was tried";
  ASSERT_EQ(journal.size(), 2u);
  EXPECT_EQ(journal[0].who, "model");  // in creation order
  EXPECT_EQ(journal[0].id, 1);
  EXPECT_EQ(journal[1].who, "other");
  EXPECT_EQ(rt.Find("model"), nullptr);
  // The second object's clip does not loop, so a further second adds no entry, and the destroyed
  // one stays silent.
  rt.RunFor(1.0);
  EXPECT_EQ(journal.size(), 2u);
}

TEST_F(AnimatorFixture, EventThatDisablesTheAnimatorEndsItsAdvanceAndEnablingRewinds) {
  Animator& a = Model(R"({
    "parameters": [{"name": "Flag", "type": "bool"}],
    "clips": [{"name": "Clip", "length": 1.0, "events": [{"time": 0.1, "method": "Mark", "argument": 1},
      {"time": 0.2, "method": "Stop"}, {"time": 0.3, "method": "Mark", "argument": 3}]},
      {"name": "Other", "length": 1.0}],
    "layers": [{"name": "Base", "states": [{"name": "S", "clip": "Clip"}, {"name": "Other", "clip": "Other"}]}]})");
  a.SetBool("Flag", true);
  // Stop at 0.2 disables the Animator inside the step, so the event at 0.3 is not reached, and the
  // second that follows does not catch it up.
  rt.Step(0.5);
  EXPECT_EQ(Ids(), (std::vector<int>{1}));
  EXPECT_FALSE(a.enabled());
  rt.RunFor(1.0);
  EXPECT_EQ(Ids(), (std::vector<int>{1}));

  // The state chosen while disabled does not survive: enabling goes back to the default, here the
  // first state listed, because the layer names none.
  a.Play("Other");
  a.SetEnabled(true);
  EXPECT_TRUE(a.IsInState("S"));  // the default state, from its start
  EXPECT_EQ(a.NormalizedTime(), 0.0f);
  EXPECT_TRUE(a.GetBool("Flag")) << "parameters are kept";
  // Plays the clip from the start again: 1 is logged a second time, then Stop ends the advance as
  // before.
  rt.Step(0.5);
  EXPECT_EQ(Ids(), (std::vector<int>{1, 1}));
}

TEST_F(AnimatorFixture, EventsReachEveryComponentWithTheMethodAndWarnOnceForNone) {
  Animator& a = Model(R"({
    "clips": [{"name": "Clip", "length": 1.0, "events": [{"time": 0.1, "method": "Mark", "argument": 1},
      {"time": 0.2, "method": "Nobody"}, {"time": 0.3, "method": "Note", "argument": "hello"},
      {"time": 0.4, "method": "Mark", "argument": 2.7}]}],
    "layers": [{"name": "Base", "states": [{"name": "S", "clip": "Clip"}]}]})");
  Echo& echo = a.object().AddComponent<Echo>(journal);
  echo.SetEnabled(false);  // events still reach a disabled component
  LogCapture capture;
  // Covers the four events. Mark reaches Receiver and then Echo, in the order in which they were
  // added; Note reaches Receiver alone, so the journal gets 2 + 1 + 2 = 5 entries.
  rt.Step(0.5);

  ASSERT_EQ(journal.size(), 5u);
  EXPECT_EQ(journal[0].who, "model");
  EXPECT_EQ(journal[1].who, "echo");
  EXPECT_EQ(journal[1].id, 1);
  EXPECT_EQ(journal[2].who, "model:hello");
  // 2.7 arrives as 2: the fraction is cut off, not rounded.
  EXPECT_EQ(journal[3].id, 2);  // a float argument converts for an int method
  EXPECT_EQ(journal[4].who, "echo");
  int warnings = 0;
  for (const auto& line : capture.Lines()) warnings += line.text.find("Nobody") != std::string::npos;
  // The warning belongs to the event, not to each component that lacks the method; otherwise this
  // object, with several components, would log more than one.
  EXPECT_EQ(warnings, 1);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "\"Nobody\" of clip \"Clip\" on \"model\""));
  EXPECT_FALSE(capture.Contains(LogLevel::Warning, "has no method"))
      << "only components with the method are called";
}

TEST_F(AnimatorFixture, LayersRunSideBySide) {
  Animator& a = Model(R"({
    "parameters": [{"name": "Wave", "type": "bool"}],
    "clips": [{"name": "Legs", "length": 1.0}, {"name": "Arms", "length": 0.5}],
    "layers": [
      {"name": "Base", "states": [{"name": "Walk", "clip": "Legs", "loop": true}]},
      {"name": "Upper", "states": [{"name": "Rest", "clip": "Arms", "loop": true},
                                   {"name": "Waving", "clip": "Arms", "speed": 2, "loop": true}],
       "transitions": [{"from": "Rest", "to": "Waving", "conditions": [{"bool": "Wave", "equals": true}]}]}]})");
  ASSERT_EQ(a.layerCount(), 2);
  // The layers share their parameters, but only Upper has a transition that reads "Wave". The
  // change comes before time moves, so Waving gets the whole step: 0.2 * 2 / 0.5 = 0.8.
  a.SetBool("Wave", true);
  rt.Step(0.2);
  EXPECT_EQ(a.CurrentStateName(0), "Walk");
  EXPECT_EQ(a.CurrentStateName(1), "Waving");
  EXPECT_NEAR(a.NormalizedTime(0), 0.2, 1e-5);
  EXPECT_NEAR(a.NormalizedTime(1), 0.8, 1e-5);  // twice the speed over a clip half as long
  EXPECT_TRUE(a.IsInState("Waving", 1));
  EXPECT_FALSE(a.IsInState("Waving", 0));
  // The index is one past the last layer; asking for it gives an empty name.
  EXPECT_EQ(a.CurrentStateName(2), "");
  EXPECT_EQ(a.Describe(), "animator Base: Walk 0.20; Upper: Waving 0.80");
}

TEST_F(AnimatorFixture, MisusedParametersAndStatesWarnAndChangeNothing) {
  Animator& a = Model(R"({
    "parameters": [{"name": "N", "type": "int", "default": 4}, {"name": "T", "type": "trigger"}],
    "clips": [{"name": "Clip", "length": 1.0}],
    "layers": [{"name": "Base", "states": [{"name": "S", "clip": "Clip", "loop": true}]}]})");
  LogCapture capture;
  a.SetTrigger("Missing");
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no parameter \"Missing\""));
  // A setter of the wrong type must not convert: the int keeps its default of 4 instead of
  // becoming 1.
  a.SetBool("N", true);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "\"N\" is of type int, not bool"));
  EXPECT_EQ(a.GetInteger("N"), 4);
  // Setting a trigger through SetFloat is refused as well, and the latch stays clear.
  a.SetFloat("T", 1);
  EXPECT_FALSE(a.GetBool("T"));
  a.Play("Nowhere");
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no state \"Nowhere\""));
  a.Play("S", 3);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "no layer 3"));
  EXPECT_TRUE(a.IsInState("S"));

  // An Animator without a controller still accepts calls: the setter warns, the state name is
  // empty, and the final Step must get through a frame with it present.
  Animator& bare = rt.CreateObject("bare").AddComponent<Animator>();
  bare.SetTrigger("T");
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "has no controller"));
  EXPECT_EQ(bare.CurrentStateName(), "");
  rt.Step();
}

TEST_F(AnimatorFixture, EndlessChainOfStateChangesIsCutWithAWarning) {
  Animator& a = Model(R"({
    "parameters": [{"name": "Flip", "type": "bool", "default": true}],
    "clips": [{"name": "Clip", "length": 1.0}],
    "layers": [{"name": "Base", "states": [{"name": "A", "clip": "Clip"}, {"name": "B", "clip": "Clip"}],
      "transitions": [{"from": "A", "to": "B", "conditions": [{"bool": "Flip", "equals": true}]},
                      {"from": "B", "to": "A", "conditions": [{"bool": "Flip", "equals": true}]}]}]})");
  LogCapture capture;
  // Unlike a trigger, a bool is not consumed by a transition, so with "Flip" true A leads to B and
  // B back to A without end. The limit on changes lets the frame finish.
  rt.Step();
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "layer \"Base\" changed state over 32 times in one frame"));
  // With the loop broken, one frame brings the time to 1/60, not 2/60, so the frame that was cut
  // left the state at time 0.
  a.SetBool("Flip", false);
  rt.Step();
  EXPECT_NEAR(a.NormalizedTime(), 1.0 / 60, 1e-5);
}
