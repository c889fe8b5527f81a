#pragma once
// A failure the game cannot go on from (no writable data folder, an unusable secure key, a missing
// data table): logged as an error where it happens and kept, so the executable stops with a
// non-zero exit and the first reason.
#include <optional>
#include <string>

#include "platform/Log.h"

namespace platform {

class FatalError {
 public:
  template <class... A>
  static void Raise(fmt::format_string<A...> f, A&&... args) {
    Keep(fmt::format(f, std::forward<A>(args)...));
  }
  // The first failure raised, if any.
  static const std::optional<std::string>& First();

 private:
  static void Keep(std::string reason);
};

}  // namespace platform
