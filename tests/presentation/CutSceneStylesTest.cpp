// The work each cut-scene style does when it starts, in its order: whom it casts, what of the
// field and the cameras it switches off, and the sound, row by row for every style.
#include <gtest/gtest.h>

#include <vector>

#include "presentation/CutSceneManager.h"

namespace {

using Style = CutSceneManager::CutSceneStyle;
using W = CutSceneManager::StyleWork;

// One row of the table: a style and the complete list of steps expected of it. The lists are
// compared as whole vectors, so a missing, extra or swapped step fails the row.
struct WorkCase {
  Style style;
  std::vector<W> work;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// WorkCase. Without it a failing row would be shown as raw bytes; the enum's number is enough to
// find the style.
void PrintTo(const WorkCase& c, std::ostream* os) { *os << "style " << static_cast<int>(c.style); }

// Shared by both match-won rows, so a change here changes both. As in each list that casts anyone,
// AssignCast comes after the last Cast step.
const std::vector<W> kMatchWon{W::TimeScaleOne,     W::FieldViewOff,  W::FieldersOff,      W::BowlersOff,
                               W::BatsmenOff,       W::KeeperOff,     W::UmpireOff,        W::CastFieldingSide,
                               W::CastBattingPair,  W::AssignCast,    W::WinnerCommentary, W::MatchComplete,
                               W::CrowdCheer};
// The run-out row uses this as it stands and the stump-out row puts one step in front of it, so an
// edit here moves both.
const std::vector<W> kAppeal{W::CastKeeper, W::AssignCast, W::FieldViewOff, W::KeeperOffOnceTheThrowIsTaken,
                             W::Howzat};
// Differs from the milestone list below only in leaving the gameplay panel alone.
const std::vector<W> kBatsmanWalk{W::CastCelebratingBatsman, W::AssignCast, W::AllCamerasOff};
const std::vector<W> kMilestone{W::CastCelebratingBatsman, W::AssignCast, W::GameplayPanelOff, W::AllCamerasOff};
const std::vector<W> kBreak{W::AllCamerasOff, W::UmpireObjectOff};

// Takes the first list by value and extends that copy, so a shared list passed in stays as it was.
// Then({DanceAtTheBowler}, kAppeal) gives 1 + 5 = 6 steps, the dance first.
std::vector<W> Then(std::vector<W> first, const std::vector<W>& rest) {
  first.insert(first.end(), rest.begin(), rest.end());
  return first;
}

class StyleWorkOf : public ::testing::TestWithParam<WorkCase> {};

// WorkOf is called on the class itself, so no manager, scene or runtime has to be set up for a
// row.
TEST_P(StyleWorkOf, DoesTheStylesWorkInOrder) {
  EXPECT_EQ(CutSceneManager::WorkOf(GetParam().style), GetParam().work);
}

// A style added to the enum isn't picked up by itself: it needs its own row here. None, Commentary
// and the COUNT marker must give an empty list. Rows have no name generator, so gtest numbers them
// by position and inserting one renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    EveryStyle, StyleWorkOf,
    ::testing::Values(
        WorkCase{Style::cs_None, {}}, WorkCase{Style::cs_Commentary, {}},
        WorkCase{Style::cs_Toss, {W::CastTossCaptains, W::AssignCast}},
        WorkCase{Style::cs_TeamsEntry,
                 {W::CastFieldingSide, W::CastBattingPair, W::AssignCast, W::TeamsEntryCommentary}},
        WorkCase{Style::cs_BowlingCelebrate, {W::FieldViewOff, W::FieldersOff, W::CastFieldingSide, W::AssignCast}},
        WorkCase{Style::cs_MatchWonBowling, kMatchWon}, WorkCase{Style::cs_MatchWonBatting, kMatchWon},
        WorkCase{Style::cs_Bowled, {W::FieldViewOff, W::DanceAtTheBowler}},
        WorkCase{Style::cs_RunOut, kAppeal},
        WorkCase{Style::cs_Catchout, {W::StageTheCatch, W::CastCatcher, W::AssignCast, W::FieldViewOff, W::Yay}},
        WorkCase{Style::cs_PlayerDance, {W::BowlerBodyOff, W::CastBowler, W::AssignCast, W::FieldViewOff}},
        WorkCase{Style::cs_BatsmanGoingOut, kBatsmanWalk}, WorkCase{Style::cs_BatsmanGoingIn, kBatsmanWalk},
        WorkCase{Style::cs_BatsmanCelebMilestoneT, kMilestone}, WorkCase{Style::cs_BatsmanCelebMilestoneF, kMilestone},
        WorkCase{Style::cs_BatsmanCelebMilestoneH, kMilestone},
        WorkCase{Style::cs_TeamEnteringScene1, {W::AllCamerasOff}},
        WorkCase{Style::cs_TeamEnteringScene2, {W::CastFieldingSide, W::AssignCast}},
        WorkCase{Style::cs_TeamEnteringScene3, {W::CrowdCheer, W::CastBattingPair, W::AssignCast}},
        WorkCase{Style::cs_LunchBreak, kBreak}, WorkCase{Style::cs_TeaBreak, kBreak},
        WorkCase{Style::cs_DayEnd,
                 {W::AllCamerasOff, W::CrowdCheer, W::CastFieldingSide, W::CastDayEndPair, W::AssignCast,
                  W::UmpireObjectOff}},
        WorkCase{Style::cs_StumpOut, Then({W::DanceAtTheBowler}, kAppeal)},
        WorkCase{Style::cs_StartCamAnimation, {W::TimeScaleOne, W::GameplayPanelOff, W::AllCamerasOff, W::WelcomeLater}},
        WorkCase{Style::cs_ManOfTheMatch,
                 {W::TimeScaleOne, W::ClapAndNoise, W::ManOfTheMatchCommentary, W::CastManOfTheMatch, W::AssignCast,
                  W::AllCamerasOff}},
        WorkCase{Style::cs_DrinksBreak,
                 {W::GameplayPanelOff, W::CastDrinksCarrier, W::CastBattingPair, W::AssignCast, W::AllCamerasOff,
                  W::BlockerHidden}},
        WorkCase{Style::COUNT, {}}));

}  // namespace
