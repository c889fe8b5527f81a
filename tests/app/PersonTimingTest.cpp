// The person the playtest puts at the controls, as plain steps: his reaction to a release, his
// swipe for the ball's line, his deliveries and his running.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "PersonTiming.h"

namespace {

TEST(PersonTiming, HeSwipesAFifthToNineTwentiethsOfASecondAfterAFastBallAndWaitsForASlowOne) {
  const PersonTiming person;
  struct Case {
    float u, flight, delay;
  };
  for (const Case c : {Case{0, 0.9f, 0.2f}, Case{1, 0.9f, 0.45f}, Case{0.5f, 0.6f, 0.325f}, Case{0, 1.7f, 1.0f},
                       Case{1, 1.7f, 1.25f}}) {
    SCOPED_TRACE(testing::Message() << "u " << c.u << " flight " << c.flight);
    EXPECT_FLOAT_EQ(person.ReactionDelay(c.u, c.flight), c.delay);
  }
}

TEST(PersonTiming, HePlaysTheLineAndHisSwipeMakesTheAngleForEitherHand) {
  struct Line {
    float offSide, angle;
  };
  for (const Line l : {Line{0.4f, 40}, Line{0, 90}, Line{-0.4f, 140}, Line{0.15f, 90}})
    EXPECT_FLOAT_EQ(PersonTiming::ShotAngleFor(l.offSide, 0.5f), l.angle) << l.offSide;
  EXPECT_FLOAT_EQ(PersonTiming::ShotAngleFor(0, 0), 70);
  EXPECT_FLOAT_EQ(PersonTiming::ShotAngleFor(0, 1), 110);
  const PersonTiming person;
  // Down the screen (y down) for every stroke in front of the wicket; towards the left for the
  // off side of a right-hander, towards the right for a left-hander's.
  const glm::vec2 straight = person.SwipeFor(90, false);
  EXPECT_NEAR(straight.x, 0, 1e-3f);
  EXPECT_NEAR(straight.y, person.swipeLength, 1e-3f);
  const glm::vec2 off = person.SwipeFor(40, false), lefty = person.SwipeFor(40, true);
  EXPECT_LT(off.x, 0);
  EXPECT_GT(off.y, 0);
  EXPECT_FLOAT_EQ(lefty.x, -off.x);
  EXPECT_FLOAT_EQ(lefty.y, off.y);
  EXPECT_NEAR(glm::length(off), person.swipeLength, 1e-3f);
  EXPECT_NEAR(glm::degrees(std::acos(glm::dot(glm::normalize(off), glm::vec2(-1, 0)))), 40, 1e-3f);
}

TEST(PersonTiming, HeBowlsAMixOfDeliveriesAndPowersAndRunsPastTheRing) {
  struct Case {
    float kind, power;
    int button;
    float fill;
  };
  for (const Case c : {Case{0, 0.5f, 0, 0.50125f}, Case{0.45f, 1, 1, 0.72f}, Case{0.7f, 0.04f, 2, 0.3f},
                       Case{0.95f, 0.02f, 3, 0.78f}}) {
    const PersonTiming::Delivery d = PersonTiming::DeliveryFor(c.kind, c.power);
    EXPECT_EQ(d.button, c.button) << c.kind;
    EXPECT_NEAR(d.power, c.fill, 1e-3f) << c.power;
  }
  EXPECT_FALSE(PersonTiming::TakesRun(29, 30));
  EXPECT_FALSE(PersonTiming::TakesRun(30, 30));
  EXPECT_TRUE(PersonTiming::TakesRun(31, 30));
}

// His stroke at a delivery: the finger goes down a swipe's length before it lifts, the lift comes
// his reaction after the release, and the swipe plays the ball's line for the striker's hand.
TEST(PersonTiming, HisStrokeLiftsHisReactionAfterTheReleaseAndPlaysTheLine) {
  const PersonTiming person;
  const glm::vec2 from(960, 486);
  struct Case {
    PersonTiming::Sight sight;
    float reaction;
    float angle;
  };
  for (const Case c : {Case{{0.6f, 0.4f, false}, 0, 40}, Case{{1.4f, -0.4f, false}, 1, 140},
                       Case{{0.8f, 0.4f, true}, 0.5f, 40}, Case{{0.8f, 0, true}, 0.5f, 90}}) {
    SCOPED_TRACE(testing::Message() << "flight " << c.sight.flight << " off side " << c.sight.offSide);
    const PersonTiming::Stroke stroke = person.StrokeFor(c.sight, c.reaction, 0.5f, from, 10);
    EXPECT_DOUBLE_EQ(stroke.liftAt, 10 + double{person.ReactionDelay(c.reaction, c.sight.flight)});
    EXPECT_NEAR(stroke.liftAt - stroke.pressAt, person.swipeSeconds, 1e-6);
    EXPECT_EQ(stroke.from, from);
    const glm::vec2 swipe = person.SwipeFor(c.angle, c.sight.leftHanded);
    EXPECT_NEAR(stroke.to.x - from.x, swipe.x, 1e-3f);
    EXPECT_NEAR(stroke.to.y - from.y, swipe.y, 1e-3f);
  }
}

}  // namespace
