#pragma once
// The parts of a countdown's span as its labels write them: whole days, then hours, minutes and
// seconds within the day, all signed like the span; each part of at least two digits, a
// negative one with its sign before them ("-05").
#include <chrono>
#include <cstdint>
#include <string>

struct CountDownParts {
  std::int64_t days = 0, hours = 0, minutes = 0, seconds = 0;

  static CountDownParts Of(std::chrono::system_clock::duration span);
  static std::string TwoDigits(std::int64_t part);
};
