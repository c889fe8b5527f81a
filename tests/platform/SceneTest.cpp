/*
 * Checks how scenes are built and replaced, how objects nest, move, switch on and off and are
 * destroyed, and in which order components hear of it. Recorder components write their callbacks
 * into one journal per test, and the tests compare the whole journal, so a missing, extra or
 * misplaced call fails alike. Loading a scene only asks for it: the next Step builds the new one
 * and removes the old. Destroyed objects drop out of lookups at once, except those that a scene
 * load removes, which stay until that Step.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/Runtime.h"
#include "platform/SingleInstance.h"

using namespace platform;

namespace {

using Journal = std::vector<std::string>;

// Writes every callback it receives into a shared journal.
class Recorder : public Component {
 public:
  Recorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

 protected:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFrame() override {
    // Only the first frame is noted, so a test can run many frames and still compare a short
    // journal.
    if (!framed_) Note("frame");
    framed_ = true;
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

 private:
  void Note(const char* what) { journal_.push_back(label_ + ":" + what); }
  Journal& journal_;
  std::string label_;
  bool framed_ = false;
};

// No lifecycle callback of its own, as a widget: showing and hiding its object calls nothing.
class Quiet : public Component {
 public:
  // Counts once on starting, before the first wait, and once for each frame it resumes on.
  Routine Count(int& counter) {
    for (;;) {
      ++counter;
      co_await Wait::NextFrame();
    }
  }
};

class Keeper : public Component, public SingleInstance<Keeper> {
 public:
  static Keeper* GetInstance() { return Get(); }

 protected:
  // A later Keeper makes the same claim when its scene is built again; the instance that claimed
  // first stays the one that Get returns.
  void OnCreate() override { ClaimKeptInstance(); }
};

}  // namespace

TEST(Scene, BuilderCallbacksRunAfterTheBuildInCreationOrder) {
  Journal j;  // outlives the runtime, whose teardown still reports
  Runtime rt;
  rt.registry().AddScene("A", [&](Runtime& r) {
    SceneObject& root = r.CreateObject("root");
    root.AddComponent<Recorder>(j, "a");
    SceneObject& hidden = root.CreateChild("hidden");
    // Switched off before the component is added, so its Recorder hears nothing, not even create,
    // until the object is first activated.
    hidden.SetActive(false);
    hidden.AddComponent<Recorder>(j, "h");
    root.CreateChild("child").AddComponent<Recorder>(j, "b");
    j.push_back("built");
  });
  rt.LoadScene("A");
  rt.Step();
  // "built" comes first because callbacks are held back until the builder has returned. Start and
  // the first frame follow on the next step.
  EXPECT_EQ(j, (Journal{"built", "a:create", "a:enable", "b:create", "b:enable"}));
  j.clear();
  rt.Step();
  EXPECT_EQ(j, (Journal{"a:start", "b:start", "a:frame", "b:frame"}));
  j.clear();
  rt.Find("root/hidden")->SetActive(true);
  rt.Step();
  // A late activation catches up on all four callbacks by the end of a single step.
  EXPECT_EQ(j, (Journal{"h:create", "h:enable", "h:start", "h:frame"}));
}

TEST(Scene, LoadKeepsMarkedObjectsAndDestroysTheRestInOrder) {
  Journal j;  // outlives the runtime, whose teardown still reports
  Runtime rt;
  rt.registry().AddScene("A", [&](Runtime& r) {
    SceneObject& first = r.CreateObject("first");
    first.AddComponent<Recorder>(j, "first");
    first.CreateChild("inner").AddComponent<Recorder>(j, "inner");
    r.CreateObject("kept").AddComponent<Recorder>(j, "kept");
    r.Find("kept")->KeepAcrossLoads();
  });
  rt.registry().AddScene("B", [&](Runtime& r) { r.CreateObject("second").AddComponent<Recorder>(j, "second"); });
  rt.LoadScene("A");
  // Lets scene time build up, so that the check for a time near zero after the next load proves a
  // reset.
  rt.RunFor(0.5);
  EXPECT_EQ(rt.sceneName(), "A");
  j.clear();
  rt.LoadScene("B");
  EXPECT_NE(rt.Find("first"), nullptr);  // until the end of the frame
  rt.Step();
  // All the disables come before the first destroy, parents ahead of children, and the new scene
  // is created last. The kept object is missing from the journal because the load does not touch
  // it.
  EXPECT_EQ(j, (Journal{"first:disable", "inner:disable", "first:destroy", "inner:destroy", "second:create",
                        "second:enable"}));
  EXPECT_EQ(rt.Find("first"), nullptr);
  EXPECT_NE(rt.Find("kept"), nullptr);
  EXPECT_EQ(rt.sceneName(), "B");
  EXPECT_LT(rt.timeSinceSceneLoad(), 1e-9);
  rt.Step();
  EXPECT_GT(rt.timeSinceSceneLoad(), 0.0);

  j.clear();
  rt.ReloadScene();
  rt.Step();
  EXPECT_EQ(j, (Journal{"second:disable", "second:destroy", "second:create", "second:enable"}));
}

TEST(Scene, UnknownSceneIsRefused) {
  Runtime rt;
  rt.registry().AddScene("A", [](Runtime& r) { r.CreateObject("a"); });
  rt.LoadScene("A");
  rt.Step();
  // A refused load must leave the running scene whole: its name and its objects are unchanged a
  // step later.
  rt.LoadScene("Nowhere");
  rt.Step();
  EXPECT_EQ(rt.sceneName(), "A");
  EXPECT_NE(rt.Find("a"), nullptr);
}

TEST(Scene, FirstKeptInstanceWinsAcrossLoads) {
  Runtime rt;
  rt.registry().AddScene("Menu", [](Runtime& r) { r.CreateObject("manager").AddComponent<Keeper>(); });
  rt.LoadScene("Menu");
  rt.Step();
  Keeper* first = Keeper::GetInstance();
  ASSERT_NE(first, nullptr);
  // Builds a second manager beside the kept one. The duplicate must be gone after the step, which
  // the count of roots below confirms.
  rt.LoadScene("Menu");
  rt.Step();
  EXPECT_EQ(Keeper::GetInstance(), first);
  int managers = 0;
  for (const auto& root : rt.roots()) managers += root->name() == "manager";
  EXPECT_EQ(managers, 1);
  rt.Destroy(first->object());
  // The shared pointer is cleared by the destroy itself, with no step in between, so nobody can
  // fetch a dying instance.
  EXPECT_EQ(Keeper::GetInstance(), nullptr);
}

TEST(SceneObject, HierarchyPathsAndSiblingOrder) {
  Runtime rt;
  SceneObject& strip = rt.CreateObject("Canvas").CreateChild("Strip");
  for (const char* name : {"a", "b", "c"}) strip.CreateChild(name);
  EXPECT_EQ(rt.Find("/Canvas/Strip/b"), strip.GetChild(1));
  EXPECT_EQ(rt.Find("Canvas/Strip/x"), nullptr);
  EXPECT_EQ(strip.GetChild(9), nullptr);
  // The order goes from a, b, c to c, a, b, and the next move restores a, b, c.
  strip.GetChild(2)->SetSiblingIndex(0);
  EXPECT_EQ(strip.GetChild(0)->name(), "c");
  strip.GetChild(0)->SetAsLastSibling();
  EXPECT_EQ(strip.GetChild(2)->name(), "c");
  EXPECT_EQ(strip.GetChild(2)->Path(), "Canvas/Strip/c");
  rt.Destroy(*strip.GetChild(1));
  // The child leaves its parent's list at once and the later sibling moves up: destroying b puts c
  // at index 1.
  EXPECT_EQ(strip.childCount(), 2u);
  EXPECT_EQ(strip.GetChild(1)->name(), "c");
}

TEST(SceneObject, ActiveInHierarchyFollowsParents) {
  Journal j;  // outlives the runtime, whose teardown still reports
  Runtime rt;
  SceneObject& parent = rt.CreateObject("p");
  SceneObject& child = parent.CreateChild("c");
  SceneObject& off = child.CreateChild("off");
  off.SetActive(false);
  child.AddComponent<Recorder>(j, "c");
  off.AddComponent<Recorder>(j, "off");
  parent.SetActive(false);
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  parent.SetActive(true);
  // Hiding and showing the parent repeats disable and enable but not create. The child that is off
  // by itself was never live, so it has no entry.
  EXPECT_EQ(j, (Journal{"c:create", "c:enable", "c:disable", "c:enable"}));
  off.SetParent(&parent);
  // Its own flag goes with it to the new parent, so an active parent does not switch it on.
  EXPECT_FALSE(off.activeInHierarchy());
}

TEST(SceneObject, ComponentEnabledFlag) {
  Journal j;  // outlives the runtime, whose teardown still reports
  Runtime rt;
  auto& r = rt.CreateObject("o").AddComponent<Recorder>(j, "r");
  r.SetEnabled(false);
  EXPECT_FALSE(r.IsActiveAndEnabled());
  // Disabled before its first frame, the component gets no start here; start comes with the frame
  // after it is enabled again.
  rt.Step();
  r.SetEnabled(true);
  rt.Step();
  EXPECT_EQ(j, (Journal{"r:create", "r:enable", "r:disable", "r:enable", "r:start", "r:frame"}));
  rt.Destroy(r);
  // Lookup stops finding the component at once, while the object's list is checked only after the
  // step.
  EXPECT_EQ(rt.Find("o")->GetComponent<Recorder>(), nullptr);
  rt.Step();
  EXPECT_TRUE(rt.Find("o")->components().empty());
}

// Components without callbacks are not visited when their objects are shown or hidden; whether
// they are live still follows the hierarchy, and the components with callbacks below them, moved
// about or not, still hear every change.
TEST(SceneObject, QuietComponentsFollowTheHierarchyAndLeaveTheOthersHeard) {
  Journal j;  // outlives the runtime, whose teardown still reports
  Runtime rt;
  SceneObject& panel = rt.CreateObject("panel");
  SceneObject& row = panel.CreateChild("row");
  Quiet& label = row.AddComponent<Quiet>();
  SceneObject& holder = rt.CreateObject("holder");
  SceneObject& cell = holder.CreateChild("quiet").CreateChild("cell");
  cell.AddComponent<Quiet>();
  cell.AddComponent<Recorder>(j, "cell");
  EXPECT_TRUE(label.IsActiveAndEnabled());
  panel.SetActive(false);
  EXPECT_FALSE(label.IsActiveAndEnabled());
  panel.SetActive(true);
  EXPECT_TRUE(label.IsActiveAndEnabled());
  label.SetEnabled(false);
  EXPECT_FALSE(label.IsActiveAndEnabled());
  label.SetEnabled(true);

  // The loud cell moves below a row whose siblings hold only quiet components.
  holder.GetChild(0)->SetParent(&row);
  EXPECT_EQ(holder.childCount(), 0u);
  // The cell now hears the panel: this pair of calls adds the disable and enable in the middle of
  // the journal.
  panel.SetActive(false);
  panel.SetActive(true);
  row.GetChild(0)->SetParent(&holder);
  // The branch has moved back, so this adds nothing to the journal; the last disable comes from
  // hiding the holder.
  panel.SetActive(false);
  holder.SetActive(false);
  EXPECT_EQ(j, (Journal{"cell:create", "cell:enable", "cell:disable", "cell:enable", "cell:disable"}));

  // One that starts a routine is stopped with its object like any other.
  panel.SetActive(true);
  int counter = 0;
  label.StartRoutine(label.Count(counter));
  rt.Step();
  // One count on starting and one for the step make 2; hiding the panel then keeps it there.
  EXPECT_EQ(counter, 2);
  panel.SetActive(false);
  EXPECT_FALSE(label.IsActiveAndEnabled());
  rt.Step();
  EXPECT_EQ(counter, 2);
  panel.SetActive(true);
  EXPECT_TRUE(label.IsActiveAndEnabled());
  rt.Destroy(row);
  EXPECT_FALSE(label.IsActiveAndEnabled());
}

TEST(SceneObject, WorldTransformsComposeAndInvert) {
  Runtime rt;
  SceneObject& parent = rt.CreateObject("p");
  parent.SetLocalPosition({10, 0, 0});
  parent.SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  parent.SetLocalScale(glm::vec3(2));
  SceneObject& child = parent.CreateChild("c");
  child.SetLocalPosition({0, 0, 1});
  const glm::vec3 p = child.position();
  // The child's (0, 0, 1) is scaled by 2 to (0, 0, 2), turned by 90 degrees about y to (2, 0, 0)
  // and moved by 10, giving x = 12 and z = 0.
  EXPECT_NEAR(p.x, 12, 1e-5);
  EXPECT_NEAR(p.z, 0, 1e-5);
  EXPECT_NEAR(child.forward().x, 1, 1e-5);
  // Setting a world position has to undo the parent's move, turn and scale to find the local one;
  // reading it back checks that inverse.
  child.SetPosition({0, 5, 0});
  EXPECT_NEAR(glm::distance(child.position(), glm::vec3(0, 5, 0)), 0, 1e-5);
  child.SetParent(nullptr);
  EXPECT_NEAR(glm::distance(child.position(), glm::vec3(0, 5, 0)), 0, 1e-5);
  // Detaching keeps the world placement, so the parent's scale of 2 becomes the child's own.
  EXPECT_NEAR(child.localScale().x, 2, 1e-5);
}

TEST(SceneObject, DelayedDestroyUsesScaledTime) {
  Runtime rt({.frameSeconds = 0.1});
  SceneObject& o = rt.CreateObject("o");
  rt.Destroy(o, 0.5);
  rt.SetTimeScale(0);
  // With time stopped the 0.5 s delay does not count down, although a full second is run.
  rt.RunFor(1);
  EXPECT_NE(rt.Find("o"), nullptr);
  rt.SetTimeScale(1);
  rt.RunFor(0.45);
  EXPECT_NE(rt.Find("o"), nullptr);
  rt.RunFor(0.1);
  EXPECT_EQ(rt.Find("o"), nullptr);
}

TEST(Templates, CopiesAreFreshBuildsAsTheLastChild) {
  Runtime rt;
  int builds = 0;
  rt.registry().AddTemplate("Chip", [&](SceneObject& o) {
    ++builds;
    o.CreateChild("Label");
  });
  SceneObject& strip = rt.CreateObject("strip");
  SceneObject* first = rt.Instantiate("Chip", &strip);
  ASSERT_NE(first, nullptr);
  first->SetName("template");
  SceneObject* copy = rt.Instantiate(*first, &strip);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(strip.GetChild(1), copy);
  // The copy is built anew from the template and not cloned, so it has the template's name and not
  // the one set on the first object.
  EXPECT_EQ(copy->name(), "Chip");
  EXPECT_NE(copy->Find("Label"), nullptr);
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(rt.Instantiate("Missing"), nullptr);
  // The strip was not made from a template, so there is nothing to build a copy from.
  EXPECT_EQ(rt.Instantiate(strip, nullptr), nullptr);
}
