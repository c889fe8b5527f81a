#pragma once
// One fielder's figures in the innings in progress.

class CM_FeildingStats {
 public:
  int catches = 0;
  int runouts = 0;

  // Saved-match fields, in declaration order.
  template <class Self, class F>
  static void Fields(Self& self, F& f) {
    f("catches", self.catches);
    f("runouts", self.runouts);
  }
};
