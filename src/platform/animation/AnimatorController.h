#pragma once
// An animation controller asset: parameters, clips (length, timed events, root motion) and layers
// of states joined by transitions. Immutable once parsed; animators share one through a pointer.
//
// JSON format (unknown keys are errors, so a misspelt key never passes silently):
//   {
//     "parameters": [                                   // optional
//       {"name": "Run", "type": "trigger"},
//       {"name": "FielderReadyToCatch", "type": "bool", "default": false},
//       {"name": "CollectBallLowAnimNum", "type": "int", "default": 1},
//       {"name": "Blend", "type": "float", "default": 0.5}
//     ],
//     "clips": [
//       {"name": "Collect_Low_1", "frames": 45,          // or "length": seconds; 60 frames a second
//        "events": [{"frame": 30, "method": "BallCollected"},          // or "time": seconds
//                   {"frame": 45, "method": "CollectComplete", "argument": 1}]},
//       {"name": "RunUp", "length": 2.5,
//        "rootMotion": {"displacement": [0, 0, -18],     // metres over the clip, in the object's frame
//                       "curve": [[0.5, 0.35]]}}         // optional, see below
//     ],
//     "layers": [
//       {"name": "Base", "defaultState": "Idle",         // default state: optional, else the first
//        "states": [
//          {"name": "Idle", "clip": "Idle", "loop": true},
//          {"name": "Collect_Low", "clip": "Collect_Low_1", "speed": 1, "exit": "Idle"}
//        ],
//        "transitions": [
//          {"from": "Any", "to": "Run", "conditions": [{"trigger": "Run"}]},
//          {"from": "Idle", "to": "Wait", "conditions": [{"bool": "FielderReadyToCatch", "equals": true}]},
//          {"from": "Any", "to": "Collect_Low", "allowSelf": true,
//           "conditions": [{"trigger": "Collect_Low"}, {"int": "CollectBallLowAnimNum", "equals": 1}]}
//        ]}
//     ]
//   }
// - State: "speed" (>= 0, default 1) multiplies the animator's speed; "loop" defaults to false;
//   "exit" is where a non-looping state goes when its clip ends (without one it holds its last frame).
// - Event: a time within [0, length]; "argument" is an int (a JSON integer), a float (a JSON number
//   with a fraction or exponent) or a string. Events of one clip fire in time order, ties in file order.
// - Condition: {"trigger": name}; {"bool": name, "equals": b}; {"int": name, "equals"|"greater"|"less": n};
//   {"float": name, "greater"|"less": x}. The parameter must be declared with that type. A transition
//   needs at least one condition and fires when all hold; the triggers it tests are then consumed.
// - Transitions are tried in file order; "from": "Any" applies in every state but does not re-enter
//   the state it leads to unless "allowSelf" is true. A transition enters its state at time 0.
// - Root motion: the fraction of the displacement reached follows the curve's (normalised time,
//   fraction) points between the implied ends (0, 0) and (1, 1), linearly in between; without a curve it
//   is linear. Curve times must rise strictly inside (0, 1).
// - Clip lengths must be at least 1 ms; names of parameters, clips, layers and states in a layer are unique.
#include <cstddef>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/MethodTable.h"

namespace platform {

class AnimatorController {
 public:
  static constexpr double kFramesPerSecond = 60.0;
  static constexpr float kMinClipLength = 0.001f;

  enum class ParameterType { Trigger, Bool, Int, Float };

  // A parameter's value; a trigger's latch is `flag`.
  struct Value {
    bool flag = false;
    int integer = 0;
    float number = 0;
  };

  struct Parameter {
    std::string name;
    ParameterType type = ParameterType::Trigger;
    Value initial;
  };

  struct Event {
    float time = 0;  // seconds from the clip's start
    std::string method;
    EventArg argument;
  };

  struct RootMotion {
    glm::vec3 displacement{0.0f};
    std::vector<glm::vec2> curve;  // interior (normalised time, fraction) points
    // The fraction of the displacement reached at normalised time t in [0, 1].
    double Fraction(double t) const;
  };

  struct Clip {
    std::string name;
    float length = 1;
    std::vector<Event> events;  // sorted by time
    std::optional<RootMotion> rootMotion;
  };

  struct State {
    std::string name;
    std::size_t clip = 0;
    float speed = 1;
    bool loop = false;
    std::optional<std::size_t> exit;
  };

  struct Condition {
    enum class Test { Trigger, BoolEquals, IntEquals, IntGreater, IntLess, FloatGreater, FloatLess };
    Test test = Test::Trigger;
    std::size_t parameter = 0;
    Value operand;
  };

  struct Transition {
    std::optional<std::size_t> from;  // none: from any state
    std::size_t to = 0;
    bool allowSelf = false;
    std::vector<Condition> conditions;
  };

  struct Layer {
    std::string name;
    std::vector<State> states;
    std::size_t defaultState = 0;
    std::vector<Transition> transitions;
    // Per state, in file order, the transitions that may leave it testing no trigger: the only ones
    // that can fire while no trigger is set.
    std::vector<std::vector<std::size_t>> untriggered;
    std::optional<std::size_t> FindState(std::string_view name) const;
  };

  // Malformed text logs one error naming `source` and the fault, and gives nothing.
  static std::optional<AnimatorController> Parse(std::string_view text,
                                                 std::string_view source = "animator controller");
  // A resource path without extension ("Animations/Fielder"), parsed once per assets root and path
  // and shared from then on; nullptr when missing or malformed (a failure is not remembered).
  static std::shared_ptr<const AnimatorController> Load(std::string_view path);

  // Whether the transition may fire in that state (its "from", or any other unless it allows self).
  static bool Leaves(const Transition& t, std::size_t state);

  const std::vector<Parameter>& parameters() const { return parameters_; }
  const std::vector<Clip>& clips() const { return clips_; }
  const std::vector<Layer>& layers() const { return layers_; }
  std::optional<std::size_t> FindParameter(std::string_view name) const;

 private:
  std::vector<Parameter> parameters_;
  std::vector<Clip> clips_;
  std::vector<Layer> layers_;
  std::map<std::string, std::size_t, std::less<>> parameterIndex_;
};

}  // namespace platform
