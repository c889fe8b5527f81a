#pragma once
// A timed routine: a coroutine owned by a component and resumed by the runtime.
//   Routine Fade() { co_await Wait::Seconds(1); ... co_await OtherRoutine(); }
// A routine may await another routine; it resumes when that one ends.
#include <coroutine>
#include <functional>
#include <utility>

namespace platform {

// What a suspended routine waits for.
struct WaitSpec {
  enum class Kind { NextFrame, ScaledSeconds, RealSeconds, PhysicsStep, Until };
  Kind kind = Kind::NextFrame;
  double seconds = 0;
  std::function<bool()> condition;
};

// Shared by the frames of one started routine and its awaited children.
struct RoutineRun {
  std::coroutine_handle<> leaf;
  WaitSpec wait;
  bool done = false;
};

class Routine {
 public:
  struct promise_type {
    RoutineRun* run = nullptr;
    std::coroutine_handle<> continuation;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    auto final_suspend() noexcept {
      struct Final {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
          auto& p = h.promise();
          if (p.continuation) return p.continuation;
          if (p.run) p.run->done = true;
          return std::noop_coroutine();
        }
        void await_resume() noexcept {}
      };
      return Final{};
    }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Runs the routine until its first wait; true while it has not ended.
  bool Begin(RoutineRun& run);

  // Awaiting a routine runs it as a child of the awaiting one.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept {
    handle_.promise().run = parent.promise().run;
    handle_.promise().continuation = parent;
    return handle_;
  }
  void await_resume() const noexcept {}

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// Awaitables of a routine.
class Wait {
 public:
  struct Awaiter {
    WaitSpec spec;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
      RoutineRun* run = h.promise().run;
      run->leaf = h;
      run->wait = std::move(spec);
    }
    void await_resume() const noexcept {}
  };

  // Scaled seconds; s <= 0 resumes on the next frame.
  static Awaiter Seconds(double s) { return {{WaitSpec::Kind::ScaledSeconds, s, {}}}; }
  // Real seconds, not affected by the time scale.
  static Awaiter RealSeconds(double s) { return {{WaitSpec::Kind::RealSeconds, s, {}}}; }
  static Awaiter NextFrame() { return {{WaitSpec::Kind::NextFrame, 0, {}}}; }
  // Resumes right after the next physics step.
  static Awaiter PhysicsStep() { return {{WaitSpec::Kind::PhysicsStep, 0, {}}}; }
  // Tested once a frame from the next frame on.
  static Awaiter Until(std::function<bool()> condition) {
    return {{WaitSpec::Kind::Until, 0, std::move(condition)}};
  }
};

}  // namespace platform
