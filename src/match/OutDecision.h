#pragma once
// Whether a batsman given out is out, decided from plain facts: a no-ball or a free hit undoes
// all but a run-out; a replay's re-run counts the wicket once, on its last pass; autoplay counts
// its wickets elsewhere and plays no dismissal scene. The caller carries out the call.
#include <optional>

#include "match/MatchController.h"

class OutDecision {
 public:
  using BallType = MatchController::BallType;
  using WicketType = MatchController::WicketType;

  struct Facts {
    WicketType wicket = WicketType::None;
    BallType ball = BallType::legit;
    bool freeHit = false;
    bool autoplay = false;
    // The action replays: on, re-running this ball, the re-run's pass, skipped by the player.
    bool replaysOn = false;
    bool inReplay = false;
    bool replayIterationOut = false;
    bool replaySkipped = false;
    // The batting side's wickets before this one, empty with no side batting.
    std::optional<int> wicketsDown = std::nullopt;
    // The runs the judged runner completed, where the deciding side knows them.
    std::optional<int> runnerRuns = std::nullopt;
  };

  // What the commentary says.
  enum class Words { None, NoBallWicket, FreeHitWicket, Caught, Bowled, Out };

  struct Call {
    // The replay's skip is allowed (all but the live last wicket with replays on).
    bool allowSkip = true;
    // A skipped replay ends the call there.
    bool skipped = false;
    // False: only the words are said.
    bool stands = true;
    Words words = Words::None;
    // The batting side's wicket counted now.
    bool countWicket = false;
    // The ball is replayed; `countMatchWicket` on the re-run's last pass.
    bool replay = false;
    bool countMatchWicket = false;
    // A "W" on the over strip (not again in a re-run).
    bool stripEntry = true;
    // The ball's runs: none off the bat for a dismissal, the runner's for a run-out.
    std::optional<int> runs;
    // The dismissal's scene.
    bool scene = true;

    bool operator==(const Call&) const = default;
  };

  static Call Decide(const Facts& out);
};
