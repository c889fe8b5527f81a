#pragma once
// A facility the runtime drives at fixed points of each frame (physics, animation, replies).
// Systems are created on first use with Runtime::GetSystem<T>() and outlive the scene objects.

namespace platform {

class RuntimeSystem {
 public:
  virtual ~RuntimeSystem() = default;
  // At the start of each frame, before any callback: per-frame state such as input edges.
  virtual void BeginFrame(float /*unscaledDeltaTime*/) {}
  // Inside each physics step, after the components' OnPhysicsStep.
  virtual void Simulate(float /*fixedDeltaTime*/) {}
  // Each frame, after the frame callbacks and before the late ones.
  virtual void Animate(float /*deltaTime*/) {}
  // Each frame, after routines and delayed calls: hands replies to the main thread.
  virtual void Pump() {}
};

}  // namespace platform
