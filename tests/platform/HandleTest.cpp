/*
 * Checks that a Handle turns empty when its target is destroyed, whatever the way, and never
 * leaves a dangling pointer to be read. The parameterized test takes handles to an object and its
 * component, runs one way of destruction and looks at them before and after a further step. That
 * matters because a destroyed target is freed later than it is marked destroyed. The other tests
 * cover survival, copying and the end of the Runtime.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/Handle.h"
#include "platform/Runtime.h"

using namespace platform;

namespace {

class Part : public Component {
 public:
  int value = 7;
};

// A holder that outlives what it watches, as a camera outlives the ball.
class Watcher : public Component {
 public:
  Handle<SceneObject> watched;
};

// One way for the target to go; the name becomes the last part of the test's name, so it must be
// unique and free of spaces.
struct DestroyCase {
  std::string name;
  std::function<void(Runtime&, SceneObject& target)> destroy;
};

class HandleEmptiesWith : public testing::TestWithParam<DestroyCase> {};

}  // namespace

TEST_P(HandleEmptiesWith, TheDestructionOfItsTarget) {
  Runtime rt;
  rt.registry().AddScene("Next", [](Runtime& r) { r.CreateObject("fresh"); });
  SceneObject& field = rt.CreateObject("field");
  SceneObject& ball = field.CreateChild("ball");
  Part& part = ball.AddComponent<Part>();
  Watcher& watcher = rt.CreateObject("camera").AddComponent<Watcher>();
  // The scene load case would otherwise destroy the watcher too, and reading its handle afterwards
  // would touch freed memory.
  watcher.object().KeepAcrossLoads();
  watcher.watched = &ball;
  Handle<SceneObject> object = ball;
  Handle<Part> component = part;
  Handle<Component> base = component;
  rt.Step();
  ASSERT_EQ(object.get(), &ball);
  ASSERT_EQ(component->value, 7);
  ASSERT_TRUE(base);

  // From here on ball and part may already be freed, so the checks go through the handles alone.
  GetParam().destroy(rt, ball);
  EXPECT_FALSE(object);
  EXPECT_EQ(object.get(), nullptr);
  EXPECT_FALSE(component);
  EXPECT_FALSE(base);
  EXPECT_FALSE(watcher.watched);
  EXPECT_TRUE(object == nullptr);
  rt.Step();  // the memory is gone now; testing the handles stays safe
  EXPECT_FALSE(object);
  EXPECT_FALSE(component);
  EXPECT_EQ(Handle<SceneObject>(), object) << "all empty handles are equal";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, HandleEmptiesWith,
    testing::Values(DestroyCase{"Alone", [](Runtime& rt, SceneObject& o) { rt.Destroy(o); }},
                    DestroyCase{"WithItsParent", [](Runtime& rt, SceneObject& o) { rt.Destroy(*o.parent()); }},
                    DestroyCase{"OnSceneLoad",
                                [](Runtime& rt, SceneObject&) {
                                  rt.LoadScene("Next");
                                  rt.Step();
                                }},
                    DestroyCase{"AfterADelay",
                                [](Runtime& rt, SceneObject& o) {
                                  // Due at 0.5 seconds: after 0.4 the object must still be found
                                  // by its path, and after 0.2 more, at 0.6, it must be gone.
                                  rt.Destroy(o, 0.5);
                                  rt.RunFor(0.4);
                                  ASSERT_NE(rt.Find("field/ball"), nullptr);
                                  rt.RunFor(0.2);
                                }}),
    [](const testing::TestParamInfo<DestroyCase>& info) { return info.param.name; });

TEST(Handle, KeptObjectSurvivesASceneLoad) {
  Runtime rt;
  rt.registry().AddScene("Next", [](Runtime& r) { r.CreateObject("fresh"); });
  SceneObject& manager = rt.CreateObject("manager");
  manager.KeepAcrossLoads();
  // KeepAcrossLoads was called on the parent alone; the child and its component have to survive
  // along with it.
  Part& part = manager.CreateChild("child").AddComponent<Part>();
  const Handle<SceneObject> kept = manager;
  const Handle<Part> child = part;
  const Handle<SceneObject> gone = rt.CreateObject("scenery");
  rt.LoadScene("Next");
  rt.Step();
  EXPECT_EQ(kept.get(), &manager);
  EXPECT_EQ(child.get(), &part);
  EXPECT_FALSE(gone);
}

TEST(Handle, ComponentDestroyedAloneLeavesItsObject) {
  Runtime rt;
  SceneObject& ball = rt.CreateObject("ball");
  Part& part = ball.AddComponent<Part>();
  const Handle<Part> component = part;
  const Handle<SceneObject> object = ball;
  // The handle empties at once, before any step, and the step that follows must leave the object
  // itself in place.
  rt.Destroy(part);
  EXPECT_FALSE(component);
  EXPECT_TRUE(object);
  rt.Step();
  EXPECT_FALSE(component);
  EXPECT_EQ(object.get(), &ball);
}

TEST(Handle, TakenOfAnAlreadyDestroyedTargetIsEmpty) {
  Runtime rt;
  SceneObject& ball = rt.CreateObject("ball");
  Part& part = ball.AddComponent<Part>();
  rt.Destroy(ball);  // destroyed, not yet freed
  EXPECT_FALSE(Handle<SceneObject>(ball));
  EXPECT_FALSE(Handle<Part>(part));
  EXPECT_FALSE(Handle<Part>(nullptr));
}

TEST(Handle, CopiesAreIndependentValues) {
  Runtime rt;
  SceneObject& a = rt.CreateObject("a");
  SceneObject& b = rt.CreateObject("b");
  Handle<SceneObject> first = a;
  Handle<SceneObject> second = first;
  EXPECT_EQ(first, second);
  second = b;
  EXPECT_NE(first, second);
  EXPECT_TRUE(second == &b);
  first.reset();
  EXPECT_FALSE(first);
  rt.Destroy(b);
  EXPECT_FALSE(second);
  // One was reset by hand and the other lost its target, yet the two compare equal, because how a
  // handle became empty makes no difference.
  EXPECT_EQ(first, second);
}

TEST(Handle, OutlivesTheRuntime) {
  // Declared outside the block so that it is still there after the Runtime is destroyed. Nothing
  // calls Destroy here: tearing down the Runtime has to empty the handle by itself.
  Handle<Part> part;
  {
    Runtime rt;
    part = rt.CreateObject("ball").AddComponent<Part>();
    ASSERT_TRUE(part);
  }
  EXPECT_FALSE(part);
}
