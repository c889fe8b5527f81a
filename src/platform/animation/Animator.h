#pragma once
// Plays an AnimatorController on its object: per-layer current state and clip time, parameters,
// timed events calling the object's registered methods, and optional root motion. The
// AnimationSystem advances every live animator once a frame, in creation order, by the scaled frame
// time x `speed` x the state's speed.
//
// One advance of a layer:
// - Transitions are tried before every stretch of clip time: at the start (also when no time passes,
//   so a trigger shows in the state name at once), after each event and after each change of state.
//   Changes thus chain within one frame, up to 32 (more is a fault in the data: one warning, and the
//   layer goes on next frame). A non-looping clip that ends goes to its exit state (a transition that
//   its end events enable comes first), or else holds its last frame.
// - A change of state in the middle of an advance (transition, exit, Play from an event) carries the
//   rest of the frame's time into the new state, so a long frame never loses events.
// - Events fire in time order when the clip time passes them: an event at t fires when the time
//   moves over [t0, t1) with t0 <= t < t1, and the events at a clip's very end fire when it gets there
//   (a looping clip then wraps to 0 and its events fire again). Entering a state at time 0 therefore
//   fires its time-0 events on the first advance that moves time.
// - `speed` is read again after every event, so an event that changes it affects the rest of the frame.
// - An event calls its method on every component of the object that registered it (disabled ones
//   included, as delayed calls go on for them); when none has it, one warning. After each call the
//   advance stops if the animator was destroyed, disabled, deactivated or given a new controller.
// - Root motion (with `applyRootMotion`): the object moves by the clip's displacement, rotated by the
//   object's world rotation, in step with the clip time, reaching start + displacement at the clip's end.
// Disabling keeps parameters; enabling again returns every layer to its default state at time 0.
// Triggers stay set until a transition that tests them fires, or ResetTrigger. Layers advance in
// order, so a trigger consumed by one layer is gone for the layers after it. Setting, reading or
// resetting a parameter the controller does not declare (or of another type) logs a warning.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/animation/AnimatorController.h"

namespace platform {

class AnimationSystem;

class Animator : public Component {
 public:
  // Joins the current runtime's AnimationSystem.
  Animator();
  explicit Animator(std::shared_ptr<const AnimatorController> controller);
  ~Animator() override;

  float speed = 1.0f;  // 0 or below: no time passes
  // Advances by the real frame time, as a loading screen does over a game held at time scale 0.
  bool unscaledTime = false;
  bool applyRootMotion = false;

  // Parameters to their defaults, every layer to its default state at time 0.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  bool GetBool(std::string_view name) const;  // a trigger reads as whether it is set
  int GetInteger(std::string_view name) const;
  float GetFloat(std::string_view name) const;

  // Jumps to a state; normalizedTime in clip lengths (clamped to [0, 1] for a non-looping clip).
  // An unknown state or layer logs a warning and changes nothing.
  void Play(std::string_view state, int layer = 0, float normalizedTime = 0);

  int layerCount() const { return static_cast<int>(layers_.size()); }
  // Empty and 0 without a controller or for an unknown layer.
  const std::string& CurrentStateName(int layer = 0) const;
  // Clip time / clip length; for a looping state the whole part counts the completed loops.
  float NormalizedTime(int layer = 0) const;
  bool IsInState(std::string_view name, int layer = 0) const;

  std::string Describe() const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AnimationSystem;

  struct LayerState {
    std::size_t state = 0;
    double time = 0;  // clip seconds
    int loops = 0;
    std::size_t nextEvent = 0;
    std::uint64_t entries = 0;  // state entries so far: bounds the changes within one advance
  };

  void Advance(float deltaTime);
  // False when the whole advance must stop (destroyed, disabled, layers reset).
  bool AdvanceLayer(std::size_t layer, double seconds);
  bool TryTransition(std::size_t layer);
  bool Holds(const AnimatorController::Condition& condition) const;
  bool Fires(const AnimatorController::Transition& transition) const;
  // The first transition, in file order, that may leave the layer's state and whose conditions hold.
  const AnimatorController::Transition* FirstFiring(std::size_t layer) const;
  // Sets or clears a trigger, keeping count of the set ones.
  void Latch(std::size_t parameter, bool set);
  void Enter(std::size_t layer, std::size_t state, double clipTime, int loops = 0);
  void MoveTo(std::size_t layer, double clipTime);
  bool Fire(const AnimatorController::Clip& clip, const AnimatorController::Event& event);
  void ResetLayers();

  const AnimatorController::State& StateOf(std::size_t layer) const;
  const AnimatorController::Clip& ClipOf(std::size_t layer) const;
  const LayerState* FindLayer(int layer) const;
  // The parameter's index when it exists with that type (a trigger also passes as a bool when
  // triggerToo); else one warning.
  std::optional<std::size_t> ParameterIndex(std::string_view name, AnimatorController::ParameterType type,
                                            bool triggerToo = false) const;

  AnimationSystem* system_;
  std::shared_ptr<const AnimatorController> controller_;
  std::vector<AnimatorController::Value> values_;
  std::vector<LayerState> layers_;
  std::size_t setTriggers_ = 0;  // none set: a layer tries only its untriggered transitions
  std::uint64_t epoch_ = 0;  // grows on every reset of the layers
  bool rewindOnEnable_ = false;
};

}  // namespace platform
