/*
 * Checks how controller JSON becomes an AnimatorController, in two steps: Parse on text in memory,
 * then Load on files below a resource root. One valid document serves as the base; the first test
 * reads it field by field, and most of the malformed cases are copies of it with a single change.
 * A failed parse has to give an empty result and log an error that names both the problem and the
 * source. The load test depends on its order, since it rewrites a file and switches the root to
 * show what is kept between calls.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/animation/AnimatorController.h"

using namespace platform;
using nlohmann::json;

namespace {

// The cases below address this document by index, so reordering a list or adding an entry in front
// changes what they break. The events of "Shot" stand out of time order, and two of them fall on
// 0.5 s, one given as frame 30 and one as a time, which gives the sorting check a tie to settle.
constexpr const char* kValid = R"({
  "parameters": [
    {"name": "Hit", "type": "trigger"},
    {"name": "Ready", "type": "bool", "default": true},
    {"name": "Variant", "type": "int", "default": 2},
    {"name": "Blend", "type": "float", "default": 0.25}
  ],
  "clips": [
    {"name": "Idle", "frames": 60},
    {"name": "Shot", "length": 1.0,
     "events": [{"time": 0.9, "method": "End"},
                {"frame": 30, "method": "Contact", "argument": 7},
                {"time": 0.0, "method": "Start", "argument": 0.5},
                {"time": 0.5, "method": "Second", "argument": "x"}],
     "rootMotion": {"displacement": [0, 0, -2], "curve": [[0.5, 0.25]]}}
  ],
  "layers": [
    {"name": "Base", "defaultState": "Shot",
     "states": [{"name": "Idle", "clip": "Idle", "loop": true},
                {"name": "Shot", "clip": "Shot", "speed": 1.5, "exit": "Idle"}],
     "transitions": [{"from": "Any", "to": "Shot", "conditions": [{"trigger": "Hit"},
                                                                  {"int": "Variant", "greater": 1}]}]}
  ]
})";

// Parses a fresh copy on each call, so one case's change never reaches another. A change must
// spell its path exactly: operator[] on a mutable json object inserts a missing key instead of
// failing, and the case would then test something else.
std::string Mutated(const std::function<void(json&)>& change) {
  json doc = json::parse(kValid);
  change(doc);
  return doc.dump();
}

}  // namespace

TEST(AnimatorControllerParse, ReadsTheWholeFormat) {
  const auto c = AnimatorController::Parse(kValid);
  ASSERT_TRUE(c);
  ASSERT_EQ(c->parameters().size(), 4u);
  EXPECT_TRUE(c->parameters()[1].initial.flag);
  EXPECT_EQ(c->parameters()[2].initial.integer, 2);
  EXPECT_FLOAT_EQ(c->parameters()[3].initial.number, 0.25f);
  // Parameters are found by their position in the declared list: "Variant" is the third, hence 2.
  EXPECT_EQ(c->FindParameter("Variant"), 2u);

  const auto& idle = c->clips()[0];
  EXPECT_FLOAT_EQ(idle.length, 1.0f);  // 60 frames at 60 a second
  const auto& shot = c->clips()[1];
  ASSERT_EQ(shot.events.size(), 4u);
  // Sorted by time; frames converted; arguments keep their JSON kind.
  EXPECT_EQ(shot.events[0].method, "Start");
  // std::get throws when the variant holds another type, so this checks the kind of the argument
  // as well as its value.
  EXPECT_EQ(std::get<float>(shot.events[0].argument), 0.5f);
  EXPECT_EQ(shot.events[1].method, "Contact");
  EXPECT_FLOAT_EQ(shot.events[1].time, 0.5f);
  EXPECT_EQ(std::get<int>(shot.events[1].argument), 7);
  EXPECT_EQ(shot.events[2].method, "Second");  // same time as Contact, later in the file
  EXPECT_EQ(std::get<std::string>(shot.events[2].argument), "x");
  EXPECT_EQ(shot.events[3].method, "End");
  ASSERT_TRUE(shot.rootMotion);
  EXPECT_EQ(shot.rootMotion->displacement, glm::vec3(0, 0, -2));

  const auto& layer = c->layers()[0];
  // States are referred to by index after parsing. "Shot" is listed second, so the default is 1,
  // and its exit "Idle" is 0.
  EXPECT_EQ(layer.defaultState, 1u);
  EXPECT_FLOAT_EQ(layer.states[1].speed, 1.5f);
  EXPECT_FALSE(layer.states[1].loop);
  EXPECT_EQ(layer.states[1].exit, 0u);
  EXPECT_TRUE(layer.states[0].loop);
  ASSERT_EQ(layer.transitions.size(), 1u);
  // "Any" is no state of the layer; it is stored as an empty source.
  EXPECT_FALSE(layer.transitions[0].from);
  EXPECT_EQ(layer.transitions[0].conditions.size(), 2u);
}

TEST(AnimatorControllerParse, RootMotionCurvePassesThroughItsPointsAndEnds) {
  AnimatorController::RootMotion linear;
  // Without curve points the fraction of the displacement equals the fraction of time.
  EXPECT_DOUBLE_EQ(linear.Fraction(0.3), 0.3);
  AnimatorController::RootMotion curved{{0, 0, 1}, {{0.5f, 0.25f}, {0.75f, 0.5f}}};
  // Between points the curve is linear, with (0, 0) and (1, 1) as implied ends. 0.625 lies halfway
  // from (0.5, 0.25) to (0.75, 0.5), giving 0.375; 0.875 lies halfway from there to (1, 1), giving
  // 0.75. Times outside 0 to 1 are clamped.
  const std::pair<double, double> table[] = {{-1, 0},       {0, 0},         {0.25, 0.125},
                                             {0.5, 0.25},   {0.625, 0.375}, {0.75, 0.5},
                                             {0.875, 0.75}, {1, 1},         {2, 1}};
  for (const auto& [t, fraction] : table) EXPECT_NEAR(curved.Fraction(t), fraction, 1e-6) << "t " << t;
}

TEST(AnimatorControllerParse, MalformedTextLogsAnErrorAndGivesNothing) {
  struct Case {
    const char* name;
    std::string text;
    const char* fragment;
  };
  // Indices follow the order in the text, not the sorted order: events[0] is "End" at 0.9, and
  // states[1] is "Shot". Each fragment is only a part of the message, enough to tell that the
  // intended check refused the text and not some other one.
  const std::vector<Case> cases = {
      {"not JSON", "{\"layers\": [", "not valid JSON"},
      {"deeply nested",
       "{\"clips\":" + std::string(100000, '[') + std::string(100000, ']') + ",\"a\":1,\"b\":2}",
       "nested deeper than 64"},
      {"not an object", "[1, 2]", "expected an object"},
      {"no layers", Mutated([](json& d) { d.erase("layers"); }), "\"layers\" must be a list"},
      {"empty layers", Mutated([](json& d) { d["layers"] = json::array(); }), "needs a layer"},
      {"misspelt key", Mutated([](json& d) { d["layers"][0]["states"][0]["loops"] = true; }),
       "unknown key \"loops\""},
      {"unknown clip", Mutated([](json& d) { d["layers"][0]["states"][0]["clip"] = "Nope"; }),
       "unknown clip \"Nope\""},
      {"unknown exit", Mutated([](json& d) { d["layers"][0]["states"][1]["exit"] = "Gone"; }),
       "unknown state \"Gone\""},
      {"unknown default", Mutated([](json& d) { d["layers"][0]["defaultState"] = "Gone"; }),
       "unknown state \"Gone\""},
      {"unknown transition target", Mutated([](json& d) { d["layers"][0]["transitions"][0]["to"] = "Gone"; }),
       "unknown state \"Gone\""},
      {"duplicate state", Mutated([](json& d) { d["layers"][0]["states"][1]["name"] = "Idle"; }),
       "duplicate name"},
      {"reserved state name", Mutated([](json& d) { d["layers"][0]["states"][0]["name"] = "Any"; }),
       "reserved"},
      {"duplicate parameter", Mutated([](json& d) { d["parameters"][1]["name"] = "Hit"; }), "duplicate name"},
      {"unknown parameter type", Mutated([](json& d) { d["parameters"][1]["type"] = "string"; }),
       "unknown type"},
      {"trigger with a default", Mutated([](json& d) { d["parameters"][0]["default"] = true; }),
       "no default"},
      {"int default with a fraction", Mutated([](json& d) { d["parameters"][2]["default"] = 1.5; }),
       "whole number"},
      {"condition on an undeclared parameter",
       Mutated([](json& d) { d["layers"][0]["transitions"][0]["conditions"][0]["trigger"] = "Miss"; }),
       "unknown parameter \"Miss\""},
      {"condition of the wrong type", Mutated([](json& d) {
         // A json initialiser made of pairs that start with a text becomes an object, so this is
         // {"int": "Ready", "equals": 1}. "Ready" is declared, but as a bool.
         d["layers"][0]["transitions"][0]["conditions"][1] = {{"int", "Ready"}, {"equals", 1}};
       }),
       "parameter \"Ready\" is not of type int"},
      {"two comparisons",
       Mutated([](json& d) { d["layers"][0]["transitions"][0]["conditions"][1]["less"] = 4; }),
       "one comparison"},
      {"no conditions",
       Mutated([](json& d) { d["layers"][0]["transitions"][0]["conditions"] = json::array(); }),
       "needs a condition"},
      {"bool without equals", Mutated([](json& d) {
         d["layers"][0]["transitions"][0]["conditions"][1] = {{"bool", "Ready"}};
       }),
       "\"equals\" must be true or false"},
      {"event after the clip's end", Mutated([](json& d) { d["clips"][1]["events"][0]["time"] = 1.5; }),
       "time outside the clip"},
      {"event with both time and frame", Mutated([](json& d) { d["clips"][1]["events"][0]["frame"] = 3; }),
       "either \"time\" or \"frame\""},
      {"event argument of a list",
       Mutated([](json& d) { d["clips"][1]["events"][0]["argument"] = json::array(); }),
       "must be a number or a text"},
      {"clip without a length", Mutated([](json& d) { d["clips"][0].erase("frames"); }),
       "either \"length\" or \"frames\""},
      {"clip of zero length", Mutated([](json& d) { d["clips"][0]["frames"] = 0; }), "below 1 ms"},
      {"length as text", Mutated([](json& d) { d["clips"][0]["frames"] = "60"; }), "must be a number"},
      {"negative state speed", Mutated([](json& d) { d["layers"][0]["states"][0]["speed"] = -1; }),
       "negative speed"},
      {"displacement of two numbers", Mutated([](json& d) {
         d["clips"][1]["rootMotion"]["displacement"] = {1, 2};
       }),
       "three numbers"},
      {"curve time at the end", Mutated([](json& d) {
         // These pairs start with numbers, so they stay a list of lists. The end point (1, 1) is
         // implied, and a listed time must lie strictly before it.
         d["clips"][1]["rootMotion"]["curve"] = {{0.5, 0.2}, {1.0, 1.0}};
       }),
       "inside (0, 1)"},
      {"curve times falling", Mutated([](json& d) {
         // Both times are inside (0, 1), so only their order is wrong.
         d["clips"][1]["rootMotion"]["curve"] = {{0.6, 0.2}, {0.4, 0.3}};
       }),
       "rise strictly"},
      {"loop flag as a number", Mutated([](json& d) { d["layers"][0]["states"][0]["loop"] = 1; }),
       "true or false"},
  };
  for (const Case& c : cases) {
    // A new capture for each case keeps an earlier case's message from satisfying a later check.
    LogCapture capture;
    EXPECT_FALSE(AnimatorController::Parse(c.text, "Animations/Broken")) << c.name;
    EXPECT_TRUE(capture.Contains(LogLevel::Error, c.fragment)) << c.name << ": " << c.fragment;
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Animations/Broken")) << c.name;
  }
}

TEST(AnimatorControllerLoad, LoadsByPathOncePerRootAndPath) {
  testing_support::TempFolder folder;
  std::filesystem::create_directories(folder.Path() / "Animations/Test");
  // The stream is a temporary, so the file is closed at the end of the statement and a following
  // Load sees the full text. Opening it again replaces the old content.
  const auto write = [&](const char* text) {
    std::ofstream(folder.Path() / "Animations/Test/Blink.json") << text;
  };
  write(kValid);
  Resources::SetRoot(folder.Path());

  const auto first = AnimatorController::Load("Animations/Test/Blink");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->layers()[0].name, "Base");
  write("broken");  // kept by path: the file is not read again
  // Compares pointers: the second call must hand back the same controller. Reading the file again
  // would fail, as "broken" is not JSON.
  EXPECT_EQ(AnimatorController::Load("Animations/Test/Blink"), first);

  LogCapture capture;
  EXPECT_FALSE(AnimatorController::Load("Animations/Test/Missing"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "\"Animations/Test/Missing\" not found"));
  EXPECT_FALSE(AnimatorController::Load("../Animations/Test/Blink"));

  testing_support::TempFolder other;  // another root reads its own file
  std::filesystem::create_directories(other.Path() / "Animations/Test");
  // Valid JSON, but without layers, so loading it must fail. If controllers were kept by path
  // alone, the one from the first root would come back here instead.
  std::ofstream(other.Path() / "Animations/Test/Blink.json") << "{}";
  Resources::SetRoot(other.Path());
  EXPECT_FALSE(AnimatorController::Load("Animations/Test/Blink"));
  // The quote before "Animations" matters: the capture also covers the "../Animations" call above,
  // whose path does not match this text.
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "animator controller \"Animations/Test/Blink\""));
}
