#pragma once
// One fielder's figures in the innings in progress.

class CM_FeildingStats {
 public:
  int catches = 0;
  int runouts = 0;
};
