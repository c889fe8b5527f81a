/*
 * Stateless helpers that read the running match, the menu's mode and a random draw.
 * ShowDrinksBreak keeps no record of breaks already given, so asking twice at the same point of a
 * match gives the same answer.
 */
#include "match/UtilityMethods.h"

#include <algorithm>
#include <vector>

#include "data/CurrentMatchTeam.h"
#include "economy/AdsManagerQW.h"
#include "match/MatchController.h"
#include "match/TestMatchPerday.h"
#include "menus/MenuModesController.h"
#include "platform/Random.h"

std::string UtilityMethods::ReturnBasicBowlerType(PF_PlayerBowlingData::BowlerType type) {
  using T = PF_PlayerBowlingData::BowlerType;
  // The last four types pair up: RAOS and LAOS share a code, as do RALS and LALS.
  switch (type) {
    case T::RAF:
      return "RF";
    case T::LAF:
      return "LF";
    case T::RAMF:
      return "RFM";
    case T::LAMF:
      return "LFM";
    case T::RAOS:
    case T::LAOS:
      return "OS";
    case T::RALS:
    case T::LALS:
      return "LS";
    default:
      return "";
  }
}

void UtilityMethods::ShowAdnovaInterstitial_NoVideo(int percent) {
  // A percent of 30 goes on for draws 0 to 30; 100 goes on for every draw.
  if (percent < platform::Random::Range(0, 100)) return;
  if (AdsManagerQW* ads = AdsManagerQW::Instance()) ads->AdnovaShowInterstitial_NoVideo();
}

namespace {

// Counts of balls faced, not overs: 30 balls make five overs.
std::vector<int> DrinksWindowStarts(int totalOvers) {
  switch (totalOvers) {
    case 5:
      return {12};
    case 10:
      return {24};
    case 15:
    case 20:
      return {30};
    case 30:
      return {30, 60};
    case 50:
      return {30, 60, 90};
    default:
      return {};
  }
}

std::vector<int> DrinksOversOfDay(int dayOvers) {
  switch (dayOvers) {
    case 30:
      return {4, 14, 24};
    case 60:
      return {9, 29, 49};
    case 90:
      return {14, 44, 74};
    default:
      return {};
  }
}

bool Contains(const std::vector<int>& values, int value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

bool UtilityMethods::ShowDrinksBreak() {
  const MatchController* match = MatchController::Get();
  if (!match) return false;
  switch (MenuModesController::matchMode) {
    case MatchMode::ODI:
    case MatchMode::T20: {
      const auto batting = match->BattingTeam();
      if (!batting) return false;
      const int faced = batting->BallsFaced;
      // Each start opens a window of six balls: 30 matches 30 to 35, and 36 no longer does.
      for (int start : DrinksWindowStarts(match->totalOvers))
        if (faced >= start && faced < start + 6) return true;
      return false;
    }
    case MatchMode::TestMatch:
      // Here totalOvers selects the day's list, and the completed overs must match an entry
      // exactly: 14, 44 or 74 with 90.
      return match->currentDay &&
             Contains(DrinksOversOfDay(match->totalOvers), match->currentDay->OversCompleted);
    default:
      return false;
  }
}
