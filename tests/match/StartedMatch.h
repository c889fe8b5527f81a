#pragma once
// The started match most match-scene suites begin from: a quick match of `totalOvers` overs
// between the default sides in a loaded match scene, its first innings under way with the
// batting side's first two at the crease and the bowling side's last player bowling.
// `Base` is the GoogleTest fixture to derive from (::testing::TestWithParam<...> for a table).
#include <gtest/gtest.h>

#include "match/MatchScene.h"

namespace testing_support {

template <class Base = ::testing::Test>
class StartedMatchWith : public Base {
 protected:
  explicit StartedMatchWith(int totalOvers, bool userBats = true) : totalOvers_(totalOvers), userBats_(userBats) {}

  void SetUp() override {
    match_ = &scene_.NewMatch(MatchController::MatchTypes::SinglePlayerQuickMatch, totalOvers_);
    scene_.Load();
    MatchScene::StartInnings(*match_, userBats_);
  }

  MatchScene scene_;
  MatchController* match_ = nullptr;

 private:
  int totalOvers_;
  bool userBats_;
};

using StartedMatch = StartedMatchWith<>;

}  // namespace testing_support
