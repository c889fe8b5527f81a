#pragma once
// The replay record of the fielding: which low collect the collecting fielder played and whether
// the chasing fielder was sent to catch, so a replay fields the ball the same way.
#include <cstdint>

struct FieldParameters {
  // 1, 2 or 3.
  std::int32_t collectLowRandomAnimNumberForReplay = 1;
  bool isCatchBool = false;

  template <class Self, class F>
  static void Fields(Self& self, F& f) {
    f("collectLowRandomAnimNumberForReplay", self.collectLowRandomAnimNumberForReplay);
    f("isCatchBool", self.isCatchBool);
  }
};
