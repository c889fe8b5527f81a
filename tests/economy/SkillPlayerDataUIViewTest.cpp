// How an allotment entry looks by the card its player holds and the card being attached.
#include "economy/SkillPlayerDataUIView.h"

#include <gtest/gtest.h>

namespace {

// A slot of -1 means no card. Selecting counts only when the player is free or holds the card
// being attached: slot 2 against current card 4 stays kTaken even with selected true, while slot 4
// against card 4 becomes kChosen. The whole look is compared, so a change to one member also
// fails.
TEST(SkillPlayerDataUIView, AnEntryIsRedOnlyWhileItsPlayerHoldsAnotherCard) {
  using View = SkillPlayerDataUIView;
  struct Case {
    const char* what;
    int slot, current;
    bool selected;
    View::Look look;
  };
  const platform::Color white = platform::Color::White(), black = platform::Color::Black();
  const Case cases[] = {
      {"no card", -1, 4, false, {View::kFree, true, white, false}},
      {"no card, selected", -1, 4, true, {View::kChosen, false, black, true}},
      {"the current card", 4, 4, false, {View::kFree, true, white, false}},
      {"the current card, selected", 4, 4, true, {View::kChosen, false, black, true}},
      {"another card", 2, 4, false, {View::kTaken, false, white, false}},
      {"another card, asked to select", 2, 4, true, {View::kTaken, false, white, false}},
  };
  for (const Case& c : cases) EXPECT_EQ(View::LookFor(c.slot, c.current, c.selected), c.look) << c.what;
}

}  // namespace
