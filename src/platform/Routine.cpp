/*
 * Starts a coroutine, destroys its frame when the owner is replaced or ends, and logs what its
 * body throws.
 */
#include "platform/Routine.h"

#include <exception>

#include "platform/Log.h"

namespace platform {

// The exception ends here: the coroutine goes on to its final suspend, so an awaiting parent
// resumes as after a normal end.
void Routine::promise_type::unhandled_exception() {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::Error("a timed routine ended by an exception: {}", e.what());
  } catch (...) {
    Log::Error("a timed routine ended by an unknown exception");
  }
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::Begin(RoutineRun& run) {
  if (!handle_) return false;
  handle_.promise().run = &run;
  run.leaf = handle_;
  handle_.resume();
  return !run.done;
}

}  // namespace platform
