/*
 * Hands six ready-made strings to the row's text widgets; formatting is the caller's task, and
 * since all six parameters are strings, swapped arguments compile unnoticed and land in the wrong
 * column.
 */
#include "data/MatchStatsRowModel.h"

#include <utility>

#include "hud/ScreenParts.h"

void MatchStatsRowModel::SetValues(std::string countryName, std::string matchesPlayed, std::string matchesWon,
                                   std::string matchesLost, std::string netRate, std::string winRate) {
  ScreenParts::Write(countryNameTxt, std::move(countryName));
  ScreenParts::Write(matchesPlayedTxt, std::move(matchesPlayed));
  ScreenParts::Write(matchesWonTxt, std::move(matchesWon));
  ScreenParts::Write(matchesLostTxt, std::move(matchesLost));
  ScreenParts::Write(netRateTxt, std::move(netRate));
  ScreenParts::Write(winRateTxt, std::move(winRate));
}
