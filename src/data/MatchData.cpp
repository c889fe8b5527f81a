#include "data/MatchData.h"

#include "data/TopPerformers.h"
#include "menus/MenuModesController.h"

namespace {

struct Innings {
  bool current = false;
  bool first = false;
};

Innings InningsToRank(bool currentEmpty, bool firstEmpty) {
  switch (MenuModesController::matchMode) {
    case MatchMode::ODI:
    case MatchMode::T20:
      return {true, false};
    case MatchMode::TestMatch: {
      const MatchController* controller = MatchController::Instance();
      const bool lateInnings =
          controller && (controller->CurrentInning == MatchController::InningNumber::ThirdInning ||
                         controller->CurrentInning == MatchController::InningNumber::FourthInning);
      return {!currentEmpty, lateInnings && !firstEmpty};
    }
    default:
      return {false, true};
  }
}

}  // namespace

void MatchData::UpdateTopThreeBatsmen(CurrentMatchTeam& team) const {
  const Innings rank = InningsToRank(team.PlayersBattingOrder.empty(), team.PlayersBattingOrder_I1.empty());
  if (rank.current) TopPerformers::RankBatsmen(team.PlayersBattingOrder, team._TopThreeBatsmen, false);
  if (rank.first) TopPerformers::RankBatsmen(team.PlayersBattingOrder_I1, team._TopThreeBatsmen_I1, true);
}

void MatchData::UpdateTopThreeBowlers(CurrentMatchTeam& team) const {
  const Innings rank = InningsToRank(team.PlayerBowlingOrder.empty(), team.PlayerBowlingOrder_I1.empty());
  if (rank.current) TopPerformers::RankBowlers(team.PlayerBowlingOrder, team._TopThreeBowlers, false);
  if (rank.first) TopPerformers::RankBowlers(team.PlayerBowlingOrder_I1, team._TopThreeBowlers_I1, true);
}
