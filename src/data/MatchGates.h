#pragma once
// The gates that hold the match flow (one blocker panel each) and the order an over's end opens
// them in. The gate panels drive them; the saved match records where the flow stood.
#include <cstdint>

enum class BlockerMenus : std::int32_t {
  bm_None = -1,
  bm_MatchStart_TeamsLineUp = 0,
  bm_Toss_HeadTailSelect = 1,
  bm_Toss_BatBowlSelect = 2,
  bm_Inning_OpenerSelect = 3,
  bm_Inning_BowlerSelect = 4,
  bm_OverComplete_BowlerSelect = 5,
  bm_OverComplete_MatchStats = 6,
  bm_WicketDown_BatsmanSelect = 7,
  bm_WicketDown_MatchStats = 8,
  bm_InningComplete_MatchStats = 9,
  bm_MatchComplete_MatchStats = 10,
  bm_NewBatsman_BatsmanStats = 11,
  bm_NewBowler_BowlerStats = 12,
  bm_WicketDown_BatsmanMatchStats = 13,
  bm_TestMatchInningComplete_MatchStats = 14,
  bm_TestMatchDayEnd_Stats = 15,
  bm_TestMatchSessionEnd_Stats = 16,
  bm_AiWonTheToss = 17,
  COUNT = 18
};
enum class OverEndFlow : std::int32_t {
  none = 0,
  isBowling_Normal = 1,
  isBowling__Out = 2,
  isBatting_Normal = 3,
  isBatting__Out = 4
};
