#pragma once
// One day of a five-day match: its overs, its session lengths and its progress.
#include <string>

#include "data/MatchTypes.h"

class TestMatchPerday {
 public:
  // "Day 1" ... "Day 5".
  std::string Name;
  int PerdayOvers = 0;
  int FirstSessionOvers = 0;
  int SecondSessionOvers = 0;
  int ThirdSessionOvers = 0;
  // Overs bowled so far this day.
  int OversCompleted = 0;
  SessionNumber sessionNumber = SessionNumber::FirstSession;

  // Saved-match fields, in declaration order.
  template <class Self, class F>
  static void Fields(Self& self, F& f) {
    f("Name", self.Name);
    f("PerdayOvers", self.PerdayOvers);
    f("FirstSessionOvers", self.FirstSessionOvers);
    f("SecondSessionOvers", self.SecondSessionOvers);
    f("ThirdSessionOvers", self.ThirdSessionOvers);
    f("OversCompleted", self.OversCompleted);
    f("sessionNumber", self.sessionNumber);
  }
};
