// The next batsman confirmed after a wicket takes the dismissed man's place at the crease and in
// the runner at that end, so the man who bats on is the one given out next time.
#include <gtest/gtest.h>

#include <string>

#include "data/MatchData.h"
#include "match/DeliveryScene.h"
#include "play/BatsmanCharacteristics.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingShotSelection.h"

namespace {

using testing_support::DeliveryScene;

const std::string& RunnerPlayer(std::size_t end) {
  return Controller::BattingPair()
      ->strinkerNonStriker.at(end)
      ->batsmanCharacteristics->batsmanPlayerData->playerName;
}

struct NewBatsman {
  const char* name;
  bool strikerOut;
};

TEST(NextBatsman, TakesTheDismissedMansEndAndHisRunner) {
  const NewBatsman cases[] = {
      {"the striker out", true},
      {"the non-striker run out", false},
  };
  for (const NewBatsman& c : cases) {
    SCOPED_TRACE(c.name);
    DeliveryScene scene;
    MatchController& match = scene.NewMatch();
    BattingShotSelection& pair = *scene.controller().battingShotSelection;
    pair.AssignStriker(match.striker);
    pair.AssignNonStriker(match.nonStriker);
    const auto stays = c.strikerOut ? match.nonStriker : match.striker;
    const auto next = match.BattingTeam()->Playing11.at(2);

    MatchData& board = *MatchData::Instance();
    board.LastWicketPlayer = c.strikerOut ? match.striker : match.nonStriker;
    board.NextBatsmanSelected = next;
    board.BatsmanSelected();

    EXPECT_EQ(c.strikerOut ? match.striker : match.nonStriker, next);
    EXPECT_EQ(c.strikerOut ? match.nonStriker : match.striker, stays);
    EXPECT_EQ(RunnerPlayer(0), match.striker->playerName);
    EXPECT_EQ(RunnerPlayer(1), match.nonStriker->playerName);
  }
}

}  // namespace
