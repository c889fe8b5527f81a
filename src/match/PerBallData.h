#pragma once
// What happened on one delivery. A new record has every number 0, every flag false, every
// player empty and no wicket. Records are shared: the ball history, the over lists and the
// full-over list hold the same objects.
#include <glm/vec3.hpp>
#include <memory>

#include "data/MatchTypes.h"
#include "data/PF_Player.h"

class PerBallData {
 public:
  BallType ball = BallType::legit;
  // Off the bat, or the runs run on a wide.
  int runsScored = 0;
  int legByScore = 0;
  int byScore = 0;
  bool isSix = false;
  bool isFour = false;
  bool isFreeHit = false;
  std::shared_ptr<PF_Player> batsman;
  WicketType wicket = WicketType::None;
  // Can be the non-striker on a run-out.
  std::shared_ptr<PF_Player> WicketOf;
  // Catcher, thrower or fielder credited.
  std::shared_ptr<PF_Player> FielderInvolved;
  // Where the ball ended; only z is read.
  glm::vec3 ballPos{0.0f};

  // Saved-match fields, in declaration order.
  template <class Self, class F>
  static void Fields(Self& self, F& f) {
    f("ball", self.ball);
    f("runsScored", self.runsScored);
    f("legByScore", self.legByScore);
    f("byScore", self.byScore);
    f("isSix", self.isSix);
    f("isFour", self.isFour);
    f("isFreeHit", self.isFreeHit);
    f("batsman", self.batsman);
    f("wicket", self.wicket);
    f("WicketOf", self.WicketOf);
    f("FielderInvolved", self.FielderInvolved);
    f("ballPos", self.ballPos);
  }
  // The ball, once finished, dismissed a batsman: a run-out always, any other dismissal only off
  // a ball that was neither a no-ball nor a free hit. A simulated ball keeps the dismissal it drew
  // even when it does not stand.
  bool WicketStands() const {
    if (wicket == WicketType::None) return false;
    return wicket == WicketType::RunOut || (ball != BallType::noBall && !isFreeHit);
  }
};
