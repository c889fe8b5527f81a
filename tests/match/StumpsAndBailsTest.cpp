// The stumps: the animated sets and the rigid-body variant whose bails fall.
#include <gtest/gtest.h>

#include "match/DeliveryScene.h"
#include "match/WicketsManager.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Rigidbody.h"

namespace {

using testing_support::DeliveryScene;
using Order = WicketsManager::WicketsOrder;
using Target = WicketsManager::WicketsTarget;

// Knocks the rigid-body stumps and plays the animated ones, checking which parts move, which bails
// come loose and whether a reset puts them back. The hit order doubles as an index into wickets1
// and its bodies, with the stumps below 3 and the bails at 3 and 4, so reordering that enum would
// break the lookups here. The tilt is read from a part's parent, while a bail's fall is read from
// its own position.
glm::quat ParentRotation(const WicketsManager& w, int i) {
  return w.wickets1[static_cast<std::size_t>(i)]->parent()->localRotation();
}

TEST(StumpsAndBails, EachStumpFreesTheBailsItCarriesAndTheyFall) {
  struct Case {
    Order hit;
    bool tilts, leftFree, rightFree;
  };
  // A hit on the centre stump frees both bails and one on an outer stump frees only the bail on
  // its side; a hit on a bail frees neither.
  const Case cases[] = {{Order::wo_Center, true, true, true},
                        {Order::wo_Left, true, true, false},
                        {Order::wo_Right, true, false, true},
                        {Order::wo_BailLeft, false, false, false},
                        {Order::wo_BailRight, true, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.hit));
    // Each case gets a new scene, so nothing knocked over by one hit carries into the next.
    DeliveryScene scene;
    WicketsManager& w = *scene.controller().wicketManager;
    w.SetPositions();
    ASSERT_EQ(w.wicketsRBs.size(), 5u);
    const float bailHeight = w.wickets1[3]->position().y;
    const auto index = static_cast<int>(c.hit);
    const glm::quat before = ParentRotation(w, index);
    w.HitWicket(Target::wt_KeeperEnd, c.hit, 1.0f);
    const glm::quat after = ParentRotation(w, index);
    if (c.tilts) {
      // The inverse of the old rotation times the new one is the turn between them, whatever angle
      // the part started from. The small margins on 10 and 24 absorb float error.
      const float degrees = glm::degrees(glm::angle(glm::inverse(before) * after));
      EXPECT_GE(degrees, 10 - 1e-3f);
      EXPECT_LE(degrees, 24 + 1e-3f);
    } else {
      EXPECT_EQ(before, after);
    }
    // A kinematic body is not moved by gravity, so clearing that flag is what lets a bail drop
    // during the second simulated below.
    EXPECT_EQ(!w.wicketsRBs[3]->isKinematic(), c.leftFree);
    EXPECT_EQ(!w.wicketsRBs[4]->isKinematic(), c.rightFree);
    scene.runtime.RunFor(1.0);
    if (c.leftFree) {
      EXPECT_LT(w.wickets1[3]->position().y, bailHeight - 0.3f) << "the left bail falls";
    } else {
      EXPECT_FLOAT_EQ(w.wickets1[3]->position().y, bailHeight);
    }

    w.ResetPositions(Target::wt_KeeperEnd);
    EXPECT_TRUE(w.wicketsRBs[3]->isKinematic());
    EXPECT_TRUE(w.wicketsRBs[4]->isKinematic());
    EXPECT_NEAR(w.wickets1[3]->position().y, bailHeight, 1e-4f);
    if (index < 3) {
      EXPECT_NEAR(glm::angle(glm::inverse(before) * ParentRotation(w, index)), 0.0f, 1e-4f);
    }
  }
}

TEST(StumpsAndBails, TheBowlersEndIsNotKnockedAndStandingStumpsTakeNoTrigger) {
  DeliveryScene scene;
  WicketsManager& w = *scene.controller().wicketManager;
  w.SetPositions();
  const glm::quat before = w.wickets2[1]->parent()->localRotation();
  w.HitWicket(Target::wt_BowlerEnd, Order::wo_Center, 1.0f);
  EXPECT_EQ(w.wickets2[1]->parent()->localRotation(), before);
  EXPECT_TRUE(w.wickets2RBs[3]->isKinematic());

  w.ResetWickets();
  // The trigger is read before any step, because an animator clears a trigger once a transition
  // has used it.
  EXPECT_FALSE(w.newWickets1->GetBool("Idle")) << "already standing: no trigger";
  w.HitWicketKeeperComplete();
  // The animator changes state only when the runtime advances, so a step is needed after each
  // request before its state is read.
  scene.runtime.Step();
  EXPECT_EQ(w.newWickets1->CurrentStateName(), "Bold");
  w.ResetWickets();
  scene.runtime.Step();
  EXPECT_EQ(w.newWickets1->CurrentStateName(), "Idle");
}

}  // namespace
