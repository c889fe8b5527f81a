#pragma once
// Quitting the application, as the quit prompt's yes or a script's `quit` asks: the run loops (the
// real-time loop, the window's, a script's) end after the current frame or command, and the
// executable then leaves as on any clean end: the preference stores saved and every write of the
// background writer finished.
#include "platform/RuntimeSystem.h"

namespace platform {

class Runtime;

class ApplicationQuit : public RuntimeSystem {
 public:
  explicit ApplicationQuit(Runtime&) {}

  // Asks the live runtime to quit.
  static void Quit();
  // Whether the live runtime was asked to quit (false without a runtime).
  static bool Requested();

  void Request() { requested_ = true; }
  bool requested() const { return requested_; }

 private:
  bool requested_ = false;
};

}  // namespace platform
