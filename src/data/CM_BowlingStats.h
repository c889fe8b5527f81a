#pragma once
// One bowler's figures in the innings in progress; all zero or false when new.

class CM_BowlingStats {
 public:
  int runsGiven = 0;
  int Ballsdelivered = 0;
  int wicketsScored = 0;
  int extrasGiven = 0;
  bool isBowling = false;
  bool HasTakenFiveWickets = false;
  int maidenOvers = 0;
  int SixesHit = 0;
  int FoursHit = 0;
  int numOfDotBalls = 0;
  int wideBallsBowled = 0;
  int noBallsBowled = 0;

  // Saved-match fields, in declaration order.
  template <class Self, class F>
  static void Fields(Self& self, F& f) {
    f("runsGiven", self.runsGiven);
    f("Ballsdelivered", self.Ballsdelivered);
    f("wicketsScored", self.wicketsScored);
    f("extrasGiven", self.extrasGiven);
    f("isBowling", self.isBowling);
    f("HasTakenFiveWickets", self.HasTakenFiveWickets);
    f("maidenOvers", self.maidenOvers);
    f("SixesHit", self.SixesHit);
    f("FoursHit", self.FoursHit);
    f("numOfDotBalls", self.numOfDotBalls);
    f("wideBallsBowled", self.wideBallsBowled);
    f("noBallsBowled", self.noBallsBowled);
  }
};
