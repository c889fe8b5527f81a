/*
 * Turns the JSON text of an animator controller into checked tables in which names have become
 * indexes. Load fetches the text and keeps finished controllers; Parse checks nesting and syntax,
 * then reads parameters, clips and layers in that order, because conditions and states look up
 * names read before them. The readers pass down a growing "where" text and throw Malformed through
 * Fail at the first fault, so a caller gets a whole controller or none. Fraction, Leaves and the
 * Find methods are queries on the finished data.
 */
#include "platform/animation/AnimatorController.h"

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <nlohmann/json.hpp>

#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace platform {

namespace {

using nlohmann::json;
using Names = std::map<std::string, std::size_t, std::less<>>;

// Thrown inside the reader only; Parse turns it into one logged error.
struct Malformed {
  // The full line for the log, already carrying the place of the fault.
  std::string message;
};

// Does not return, so a reader may use a checked pointer or value on the next line without an else
// branch.
[[noreturn]] void Fail(const std::string& where, const std::string& fault) {
  throw Malformed{fmt::format("{}: {}", where, fault)};
}

// Also proves that the value is an object, so most readers call it before they look up keys. A new
// key of the format has to be added to the list at the matching call, or files that use it are
// refused.
void CheckKeys(const json& value, std::initializer_list<std::string_view> allowed, const std::string& where) {
  if (!value.is_object()) Fail(where, "expected an object");
  for (const auto& item : value.items())
    if (std::find(allowed.begin(), allowed.end(), item.key()) == allowed.end())
      Fail(where, fmt::format("unknown key \"{}\"", item.key()));
}

// The pointer leads into the parsed tree, not to a copy. A key that holds JSON null still gives a
// pointer, and the typed readers then refuse its value.
const json* Find(const json& object, const char* key) {
  const auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

std::string Text(const json& object, const char* key, const std::string& where) {
  const json* value = Find(object, key);
  if (!value || !value->is_string()) Fail(where, fmt::format("\"{}\" must be a text", key));
  return value->get<std::string>();
}

// Nothing stands for an absent key only; a value of the wrong type fails and does not fall back to
// the caller's default.
std::optional<double> OptionalNumber(const json& object, const char* key, const std::string& where) {
  const json* value = Find(object, key);
  if (!value) return std::nullopt;
  if (!value->is_number()) Fail(where, fmt::format("\"{}\" must be a number", key));
  return value->get<double>();
}

bool OptionalFlag(const json& object, const char* key, bool fallback, const std::string& where) {
  const json* value = Find(object, key);
  if (!value) return fallback;
  if (!value->is_boolean()) Fail(where, fmt::format("\"{}\" must be true or false", key));
  return value->get<bool>();
}

// A number written as 1.0 is not an integer to the parser and fails. The value is read wide before
// the range check, so 3000000000 is refused and not cut down to an int.
int Integer(const json& value, const char* key, const std::string& where) {
  if (!value.is_number_integer()) Fail(where, fmt::format("\"{}\" must be a whole number", key));
  const auto wide = value.get<long long>();
  if (wide < INT_MIN || wide > INT_MAX) Fail(where, fmt::format("\"{}\" is out of range", key));
  return static_cast<int>(wide);
}

// Gives a reference, so loops run over the tree itself; the empty list is static because that
// reference outlives the call. An optional key may be absent, but if present it must still hold a
// list.
const json& List(const json& object, const char* key, bool required, const std::string& where) {
  static const json empty = json::array();
  const json* value = Find(object, key);
  if (!value && !required) return empty;
  if (!value || !value->is_array()) Fail(where, fmt::format("\"{}\" must be a list", key));
  return *value;
}

// Exactly one of a time in seconds and one in frames at 60 a second.
double Seconds(const json& object, const char* secondsKey, const char* framesKey, const std::string& where) {
  const auto seconds = OptionalNumber(object, secondsKey, where);
  const auto frames = OptionalNumber(object, framesKey, where);
  // Equal means both given or both absent, and either is an error.
  if (seconds.has_value() == frames.has_value())
    Fail(where, fmt::format("give either \"{}\" or \"{}\"", secondsKey, framesKey));
  // 45 frames give 45 / 60 = 0.75 seconds; a fraction of a frame is accepted too.
  return seconds ? *seconds : *frames / AnimatorController::kFramesPerSecond;
}

// Numbers each name by how many came before it. Callers add one name for each element they append,
// so the number is also the element's index in its vector; doing one without the other would shift
// the later lookups.
std::size_t AddName(Names& names, const std::string& name, const std::string& where) {
  if (name.empty()) Fail(where, "empty name");
  if (!names.emplace(name, names.size()).second) Fail(where, "duplicate name");
  return names.size() - 1;
}

std::size_t Lookup(const Names& names, const std::string& name, const char* kind, const std::string& where) {
  const auto it = names.find(name);
  if (it == names.end()) Fail(where, fmt::format("unknown {} \"{}\"", kind, name));
  return it->second;
}

// Places nest: from "main", a call for layer "Base" and one for state "Idle" give main: layer
// "Base": state "Idle".
std::string Within(const std::string& where, const char* kind, const std::string& name) {
  return fmt::format("{}: {} \"{}\"", where, kind, name);
}

AnimatorController::Parameter ReadParameter(const json& entry, const std::string& where) {
  CheckKeys(entry, {"name", "type", "default"}, where);
  AnimatorController::Parameter p;
  p.name = Text(entry, "name", where);
  // From here on errors can name the parameter; a missing name itself is reported against the
  // surrounding place.
  const std::string at = Within(where, "parameter", p.name);
  const std::string type = Text(entry, "type", at);
  const json* initial = Find(entry, "default");
  // Each branch touches only the field of `initial` that belongs to its type; the others keep
  // their defaults.
  if (type == "trigger") {
    p.type = AnimatorController::ParameterType::Trigger;
    if (initial) Fail(at, "a trigger has no default");
  } else if (type == "bool") {
    p.type = AnimatorController::ParameterType::Bool;
    p.initial.flag = OptionalFlag(entry, "default", false, at);
  } else if (type == "int") {
    p.type = AnimatorController::ParameterType::Int;
    if (initial) p.initial.integer = Integer(*initial, "default", at);
  } else if (type == "float") {
    p.type = AnimatorController::ParameterType::Float;
    p.initial.number = static_cast<float>(OptionalNumber(entry, "default", at).value_or(0.0));
  } else {
    Fail(at, fmt::format("unknown type \"{}\"", type));
  }
  return p;
}

AnimatorController::RootMotion ReadRootMotion(const json& entry, const std::string& where) {
  CheckKeys(entry, {"displacement", "curve"}, where);
  AnimatorController::RootMotion motion;
  const json& d = List(entry, "displacement", true, where);
  // The elements are checked before get<float>, which on a text would throw the library's own
  // exception, and Parse catches only Malformed.
  if (d.size() != 3 || !std::all_of(d.begin(), d.end(), [](const json& v) { return v.is_number(); }))
    Fail(where, "\"displacement\" must be three numbers");
  motion.displacement = {d[0].get<float>(), d[1].get<float>(), d[2].get<float>()};
  float lastTime = 0;
  for (const json& point : List(entry, "curve", false, where)) {
    if (!point.is_array() || point.size() != 2 || !point[0].is_number() || !point[1].is_number())
      Fail(where, "a curve point is [normalised time, fraction]");
    const glm::vec2 p{point[0].get<float>(), point[1].get<float>()};
    // lastTime starts at 0, so the first point must already lie above it; times 0.5, 0.2 or 0.3,
    // 0.3 fail. The test uses the narrowed floats, the same values Fraction divides by, so none of
    // its segments has zero width.
    if (p.x <= lastTime || p.x >= 1) Fail(where, "curve times must rise strictly inside (0, 1)");
    lastTime = p.x;
    motion.curve.push_back(p);
  }
  return motion;
}

AnimatorController::Event ReadEvent(const json& entry, float length, const std::string& where) {
  CheckKeys(entry, {"time", "frame", "method", "argument"}, where);
  AnimatorController::Event e;
  e.method = Text(entry, "method", where);
  const std::string at = Within(where, "event", e.method);
  e.time = static_cast<float>(Seconds(entry, "time", "frame", at));
  // Both sides were narrowed to float in the same way, so frame 45 of a 45-frame clip compares
  // 0.75 with 0.75 and is accepted.
  if (e.time < 0 || e.time > length) Fail(at, "time outside the clip");
  if (const json* arg = Find(entry, "argument")) {
    // Integers must be tested first, because is_number is true for them as well: 1 becomes an int,
    // 1.0 a float. An absent argument leaves the member's default.
    if (arg->is_number_integer())
      e.argument = Integer(*arg, "argument", at);
    else if (arg->is_number())
      e.argument = arg->get<float>();
    else if (arg->is_string())
      e.argument = arg->get<std::string>();
    else
      Fail(at, "\"argument\" must be a number or a text");
  }
  return e;
}

AnimatorController::Clip ReadClip(const json& entry, const std::string& where) {
  CheckKeys(entry, {"name", "length", "frames", "events", "rootMotion"}, where);
  AnimatorController::Clip clip;
  clip.name = Text(entry, "name", where);
  const std::string at = Within(where, "clip", clip.name);
  clip.length = static_cast<float>(Seconds(entry, "length", "frames", at));
  // The negated form would refuse a NaN too. The length has to be settled before the events are
  // read, since each is checked against it.
  if (!(clip.length >= AnimatorController::kMinClipLength)) Fail(at, "length below 1 ms");
  for (const json& e : List(entry, "events", false, at)) clip.events.push_back(ReadEvent(e, clip.length, at));
  // Stable, because a plain sort could swap events that share a time.
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const auto& a, const auto& b) { return a.time < b.time; });
  if (const json* motion = Find(entry, "rootMotion"))
    clip.rootMotion = ReadRootMotion(*motion, at + ": rootMotion");
  return clip;
}

// What the layer readers need to resolve names. It holds references, so the controller being built
// and the clip names must stay in place while it is in use.
struct Context {
  const std::vector<AnimatorController::Parameter>& parameters;
  const Names& parameterNames;
  const Names& clipNames;
};

// The first of "trigger", "bool", "int" and "float" that is present picks the form. CheckKeys then
// refuses the other three, so an entry with both "trigger" and "bool" fails.
AnimatorController::Condition ReadCondition(const json& entry, const Context& context,
                                            const std::string& where) {
  using Test = AnimatorController::Condition::Test;
  using Type = AnimatorController::ParameterType;
  // Tested here because Find runs before the first CheckKeys.
  if (!entry.is_object()) Fail(where, "a condition must be an object");
  AnimatorController::Condition c;
  const auto parameter = [&](const char* key, Type type) {
    const std::string name = Text(entry, key, where);
    c.parameter = Lookup(context.parameterNames, name, "parameter", where);
    // A known name is not enough: {"bool": "Blend"} fails when Blend was declared as a float.
    if (context.parameters[c.parameter].type != type)
      Fail(where, fmt::format("parameter \"{}\" is not of type {}", name, key));
  };
  // Exactly one comparison among the given keys.
  const auto comparison = [&](std::initializer_list<std::pair<const char*, Test>> options) {
    const json* found = nullptr;
    for (const auto& [key, test] : options) {
      const json* value = Find(entry, key);
      if (!value) continue;
      // A range such as greater than 1 and less than 5 therefore takes two conditions in the
      // transition.
      if (found) Fail(where, "give one comparison");
      found = value;
      c.test = test;
      // The test decides which operand field is filled: "greater": 2 goes to `integer` for an int
      // parameter and to `number` for a float one.
      if (test == Test::IntEquals || test == Test::IntGreater || test == Test::IntLess)
        c.operand.integer = Integer(*value, key, where);
      else if (value->is_number())
        c.operand.number = value->get<float>();
      else
        Fail(where, fmt::format("\"{}\" must be a number", key));
    }
    if (!found) Fail(where, "missing comparison");
  };
  if (Find(entry, "trigger")) {
    CheckKeys(entry, {"trigger"}, where);
    parameter("trigger", Type::Trigger);
    c.test = Test::Trigger;
  } else if (Find(entry, "bool")) {
    CheckKeys(entry, {"bool", "equals"}, where);
    parameter("bool", Type::Bool);
    c.test = Test::BoolEquals;
    const json* equals = Find(entry, "equals");
    if (!equals || !equals->is_boolean()) Fail(where, "\"equals\" must be true or false");
    c.operand.flag = equals->get<bool>();
  } else if (Find(entry, "int")) {
    CheckKeys(entry, {"int", "equals", "greater", "less"}, where);
    parameter("int", Type::Int);
    comparison({{"equals", Test::IntEquals}, {"greater", Test::IntGreater}, {"less", Test::IntLess}});
  } else if (Find(entry, "float")) {
    CheckKeys(entry, {"float", "greater", "less"}, where);
    parameter("float", Type::Float);
    comparison({{"greater", Test::FloatGreater}, {"less", Test::FloatLess}});
  } else {
    Fail(where, "a condition names a \"trigger\", \"bool\", \"int\" or \"float\"");
  }
  return c;
}

AnimatorController::Transition ReadTransition(const json& entry, const Names& states, const Context& context,
                                              const std::string& where) {
  CheckKeys(entry, {"from", "to", "allowSelf", "conditions"}, where);
  AnimatorController::Transition t;
  const std::string from = Text(entry, "from", where);
  const std::string to = Text(entry, "to", where);
  const std::string at = fmt::format("{}: transition \"{}\" to \"{}\"", where, from, to);
  // "Any" leaves `from` empty. It is compared before the lookup, so a state of that name could not
  // be addressed here, which is why ReadLayer reserves it.
  if (from != "Any") t.from = Lookup(states, from, "state", at);
  t.to = Lookup(states, to, "state", at);
  t.allowSelf = OptionalFlag(entry, "allowSelf", false, at);
  for (const json& c : List(entry, "conditions", true, at))
    t.conditions.push_back(ReadCondition(c, context, at));
  // List insists on the key but accepts an empty list, so that case is caught here.
  if (t.conditions.empty()) Fail(at, "a transition needs a condition");
  return t;
}

// One trigger among several conditions is enough, since all of them must hold before the
// transition fires.
bool TestsTrigger(const AnimatorController::Transition& t) {
  return std::any_of(t.conditions.begin(), t.conditions.end(),
                     [](const auto& c) { return c.test == AnimatorController::Condition::Test::Trigger; });
}

// An animator without a set trigger tries only these, instead of every transition of the layer.
void IndexUntriggered(AnimatorController::Layer& layer) {
  // Every state gets a list, even an empty one, so the table can be indexed by state.
  layer.untriggered.assign(layer.states.size(), {});
  for (std::size_t i = 0; i < layer.transitions.size(); ++i) {
    const auto& t = layer.transitions[i];
    if (TestsTrigger(t)) continue;
    // With states Idle (0) and Run (1), a transition from "Any" to Run that tests a bool goes into
    // the list of state 0 only; with allowSelf it goes into both.
    for (std::size_t state = 0; state < layer.states.size(); ++state)
      if (AnimatorController::Leaves(t, state)) layer.untriggered[state].push_back(i);
  }
}

// The order matters: all states are read first, then exits, the default state and the transitions
// are resolved against them, and the index is built last from the complete lists.
AnimatorController::Layer ReadLayer(const json& entry, const Context& context, const std::string& where) {
  CheckKeys(entry, {"name", "defaultState", "states", "transitions"}, where);
  AnimatorController::Layer layer;
  layer.name = Text(entry, "name", where);
  const std::string at = Within(where, "layer", layer.name);
  Names states;
  // Exit names wait here, parallel to layer.states, because a state may exit to one that is listed
  // after it.
  std::vector<std::optional<std::string>> exits;
  for (const json& s : List(entry, "states", true, at)) {
    CheckKeys(s, {"name", "clip", "speed", "loop", "exit"}, at);
    AnimatorController::State state;
    state.name = Text(s, "name", at);
    const std::string in = Within(at, "state", state.name);
    if (state.name == "Any") Fail(in, "\"Any\" is reserved");
    AddName(states, state.name, in);
    state.clip = Lookup(context.clipNames, Text(s, "clip", in), "clip", in);
    state.speed = static_cast<float>(OptionalNumber(s, "speed", in).value_or(1.0));
    // A speed of 0 is allowed.
    if (!(state.speed >= 0)) Fail(in, "negative speed");
    state.loop = OptionalFlag(s, "loop", false, in);
    exits.push_back(Find(s, "exit") ? std::optional(Text(s, "exit", in)) : std::nullopt);
    layer.states.push_back(std::move(state));
  }
  // This also makes the default index 0 valid when the entry names no default state.
  if (layer.states.empty()) Fail(at, "a layer needs a state");
  for (std::size_t i = 0; i < exits.size(); ++i)
    if (exits[i])
      layer.states[i].exit = Lookup(states, *exits[i], "state", Within(at, "state", layer.states[i].name));
  if (Find(entry, "defaultState"))
    layer.defaultState = Lookup(states, Text(entry, "defaultState", at), "state", at);
  for (const json& t : List(entry, "transitions", false, at))
    layer.transitions.push_back(ReadTransition(t, states, context, at));
  IndexUntriggered(layer);
  return layer;
}

}  // namespace

double AnimatorController::RootMotion::Fraction(double t) const {
  // Without the clamp a t above 1 would run on past the full displacement.
  t = std::clamp(t, 0.0, 1.0);
  glm::dvec2 from{0.0, 0.0};
  for (const glm::vec2& point : curve) {
    const glm::dvec2 to(point);
    if (t <= to.x) return from.y + (to.y - from.y) * (t - from.x) / (to.x - from.x);
    from = to;
  }
  // The last segment runs to the implied end. Without a curve `from` is still (0, 0) and the
  // result is t itself.
  return from.y + (1.0 - from.y) * (t - from.x) / (1.0 - from.x);
}

// allowSelf counts only when there is no `from`: a transition from a named state to that same
// state applies without it.
bool AnimatorController::Leaves(const Transition& t, std::size_t state) {
  return t.from ? *t.from == state : t.to != state || t.allowSelf;
}

std::optional<std::size_t> AnimatorController::Layer::FindState(std::string_view name) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return i;
  return std::nullopt;
}

// The map's std::less<> compares across string types, so the view is looked up without building a
// string.
std::optional<std::size_t> AnimatorController::FindParameter(std::string_view name) const {
  const auto it = parameterIndex_.find(name);
  if (it == parameterIndex_.end()) return std::nullopt;
  return it->second;
}

std::optional<AnimatorController> AnimatorController::Parse(std::string_view text, std::string_view source) {
  const std::string where(source);
  // Measured on the raw text, so a tree deeper than the limit is never built.
  if (Json::NestingDepth(text) > Json::kMaxDepth) {
    Log::Error("{}: nested deeper than {}", where, Json::kMaxDepth);
    return std::nullopt;
  }
  // The last argument turns the parser's exceptions off; a syntax error comes back as a discarded
  // value instead.
  const json root = json::parse(text.begin(), text.end(), nullptr, false);
  if (root.is_discarded()) {
    Log::Error("{}: not valid JSON", where);
    return std::nullopt;
  }
  try {
    CheckKeys(root, {"parameters", "clips", "layers"}, where);
    AnimatorController controller;
    for (const json& p : List(root, "parameters", false, where)) {
      controller.parameters_.push_back(ReadParameter(p, where));
      AddName(controller.parameterIndex_, controller.parameters_.back().name,
              Within(where, "parameter", controller.parameters_.back().name));
    }
    Names clipNames;
    for (const json& c : List(root, "clips", true, where)) {
      controller.clips_.push_back(ReadClip(c, where));
      AddName(clipNames, controller.clips_.back().name, Within(where, "clip", controller.clips_.back().name));
    }
    const Context context{controller.parameters_, controller.parameterIndex_, clipNames};
    // Kept only to refuse empty and duplicate layer names; the numbers it holds are not used.
    Names layerNames;
    for (const json& l : List(root, "layers", true, where)) {
      controller.layers_.push_back(ReadLayer(l, context, where));
      AddName(layerNames, controller.layers_.back().name,
              Within(where, "layer", controller.layers_.back().name));
    }
    if (controller.layers_.empty()) Fail(where, "a controller needs a layer");
    return controller;
  } catch (const Malformed& fault) {
    // The partly filled controller has already been destroyed on leaving the try block.
    Log::Error("{}", fault.message);
    return std::nullopt;
  }
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view path) {
  static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache;
  // Without the root in the key, a change of Resources::Root would keep giving the controllers of
  // the old one.
  const std::string key = (Resources::Root() / std::string(path)).string();
  if (const auto it = cache.find(key); it != cache.end()) return it->second;
  const auto text = Resources::LoadText(path);
  if (!text) {
    Log::Error("animator controller \"{}\" not found", path);
    return nullptr;
  }
  auto parsed = Parse(*text, fmt::format("animator controller \"{}\"", path));
  if (!parsed) return nullptr;
  auto shared = std::make_shared<const AnimatorController>(std::move(*parsed));
  // Reached on success only, so a failed path is read and reported again at the next call.
  cache.emplace(key, shared);
  return shared;
}

}  // namespace platform
