#pragma once
// Calls a function at the start of every frame of the runtime, before any callback: how the
// window keeps showing a session that a script drives. A system (Runtime::GetSystem).
#include <functional>

#include "platform/RuntimeSystem.h"

namespace platform {
class Runtime;
}

namespace platform::window {

class FrameHook : public RuntimeSystem {
 public:
  explicit FrameHook(Runtime&) {}
  // An empty function clears it.
  void Set(std::function<void()> hook) { hook_ = std::move(hook); }
  void BeginFrame(float) override {
    if (hook_) hook_();
  }

 private:
  std::function<void()> hook_;
};

}  // namespace platform::window
