#pragma once
// A sound by its resource name and length; the desktop window's mixer loads the samples.
#include <string>

namespace platform {

struct AudioClip {
  std::string name;
  float length = 0;  // seconds
  friend bool operator==(const AudioClip&, const AudioClip&) = default;
};

}  // namespace platform
