#pragma once
// The hand-over of a match from a set-up to the match scene, the one way every set-up (and the
// `match` script verb) starts a match: the choices written into the match controller with both
// elevens in line-up order and fresh counters, the mode set, the backend asked for the team's
// match record, and then the match scene loaded with the purchases posted.
#include <string>

#include "data/MatchTypes.h"
#include "match/MatchController.h"
#include "match/Stadium.h"
#include "menus/MatchMode.h"

class MatchHandOver {
 public:
  // Seconds between a set-up's confirmation and the load of the match scene.
  static constexpr double kLoadDelay = 0.5;

  struct Choices {
    MatchMode mode = MatchMode::T20;
    MatchTypes type = MatchTypes::SinglePlayerQuickMatch;
    bool fakeMultiplayer = false;
    std::string myTeamName;
    PlayerList myTeam;
    std::string enemyTeamName;
    PlayerList enemyTeam;
    int overs = 2;
    MatchDifficulty difficulty = MatchDifficulty::Easy;
    Stadium stadium = Stadium::QBW;
    PitchCondition pitch = PitchCondition::Dry;
    DayTime dayTime = DayTime::Day;
  };

  // The team's eleven by slot: its players of batting order 0 to 10 at their order (a slot no
  // one holds stays empty; of two holders of one order the later stays). Empty for a team the
  // roster does not have.
  static PlayerList DefaultSlots(const std::string& teamName);
  // Writes the choices into the match controller and the current mode, and whether the match is
  // played between phones. False (nothing written) without a controller or with an empty side.
  static bool Write(const Choices& choices);
  // The backend's team-match record of the current mode.
  static void RequestTeamMatch();
  // A single-player match loads: the analytics told, the purchases posted, "Gameplay" loaded.
  static void LoadGameplay();
  // The match as written loads, networked or not: the purchases posted, "Gameplay" loaded.
  static void LoadPreparedGameplay();
};
