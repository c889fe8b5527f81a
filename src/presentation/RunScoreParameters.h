#pragma once
// The running record of one ball kept for its replay: when the run, cancel and back-to-crease
// inputs came (seconds since the release) and whether the live pass ended in a run-out.
#include <vector>

class RunScoreParameters {
 public:
  std::vector<float> runPressedTimer;
  std::vector<float> cancelRunPressedTimer;
  std::vector<float> getBackToCreaseTimer;
  bool isRunOut = false;
};
