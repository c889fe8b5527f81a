#pragma once
// The blocker panels that gate the match. So far opening a gate records it, hides nothing yet
// and sets the time scale; the over-end flow records its branch and opens the over summary. The
// gates' own panels, opening effects and continuations come with the match interface.
#include <cstdint>

#include "platform/Component.h"
#include "platform/SingleInstance.h"

class GUIMenuBlockers : public platform::Component, public platform::SingleInstance<GUIMenuBlockers> {
 public:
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

  static GUIMenuBlockers* Instance() { return Get(); }

  BlockerMenus currentBlocker = BlockerMenus::bm_None;
  OverEndFlow overEndFlow = OverEndFlow::none;

  // Ignored for the new-batsman gates when ten wickets are down.
  void EnableBlockerMenu(BlockerMenus blocker, bool hideGameUI, float timescale);
  // Does nothing while the over summary is already open.
  void EnableBlockerOverEnd(bool isOut, bool hideGameUI, float timescale);
  // Starting the first ball belongs to the gates' flow, which does not exist yet.
  void StartMatchFirstBall();
  // Closes the open blocker panel (the panels themselves come with the match interface).
  void HideBlockerMenu();
  void EnableGameplayPanel() {}

 protected:
  void OnCreate() override { ClaimInstance(); }
};
