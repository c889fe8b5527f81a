#pragma once
// Per-player bowling totals of every roster player, in the encrypted store: mode prefix, base
// key, then the player's playerName. Best figures are a "runs/wickets" record, default "0/0".
#include <array>
#include <string>
#include <string_view>

#include "data/CareerStore.h"
#include "data/Player_Stats.h"

class BowlerData {
 public:
  static constexpr std::string_view key_ballsDelivered = "_ballsDelivered";
  static constexpr std::string_view key_wickets = "_wicketsScored";
  static constexpr std::string_view key_runsGiven = "_RunsGiven";
  static constexpr std::string_view key_bestFigures = "_bestFigures";
  static constexpr std::string_view key_bestFiguresRuns = "_bestFiguresRuns";
  static constexpr std::string_view key_bestFiguresWickets = "_bestFiguresWickets";
  static constexpr std::string_view key_extrasGiven = "_extrasGiven";
  static constexpr std::string_view key_fiveWicketHauls = "_fiveWicketHauls";

  static constexpr std::array<std::string_view, 5> allKeys{"_ballsDelivered", "_wicketsScored", "_RunsGiven",
                                                           "_bestFigures", "_extrasGiven"};

  template <CareerValue T>
  static T GetKeyValue(std::string_view key, std::string_view playerName) {
    return CareerStore::Get<T>(Player_Stats::StatsKey(key, playerName));
  }
  template <CareerInput T>
  static bool SetKeyValue(std::string_view key, std::string_view playerName, const T& value) {
    CareerStore::Set(Player_Stats::StatsKey(key, playerName), value);
    return true;
  }

  static std::string GetBestBowlingFigures(std::string_view key, std::string_view playerName);
  static bool SetBestBowlingFigures(std::string_view key, std::string_view playerName,
                                    std::string_view value);
  // Fields of the player's "_bestFigures"; a malformed record reads as 0.
  static int GetBowlerBestFigureRuns(std::string_view bowlerName);
  static int GetBowlerBestFigureWickets(std::string_view bowlerName);
  // Runs per whole over, in whole numbers; 0 before a full over.
  static float GetBowlerEconomy(std::string_view bowlerName);
  // Balls per wicket, in whole numbers; 0 before a wicket.
  static float GetBowlerAverage(std::string_view bowlerName);
};
