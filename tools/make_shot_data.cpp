// Writes the batting shot data from the shot catalogue: every stroke's recorded versions
// ("ShotsInformation/<Stroke>_<n>.json"), the special-shot list ("SpecialShots.plist") and the
// batsman's animation controller with one stroke clip per version ("Animations/Batsman.json").
//
// Each version is what the shot recorder would take from a stroke clip: the bat sampled at 30 a
// second from 0.367 s into the clip, the middle sample at the contact point half a second in. The bat's reference
// point swings on an arc of radius 0.8 m about the hands, 0.1 m a sample, through a contact point
// of a grid in front of the batsman (local frame: x off side, y up, z towards the bowler).
//
//   make_shot_data ASSETS_DIR
#include <cmath>
#include <filesystem>
#include <fstream>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Json.h"
#include "play/BattingShotSelection.h"

namespace {
namespace fs = std::filesystem;
using Selection = BattingShotSelection;
using Name = Selection::BattingShotName;
using Information = Selection::BattingShotInformation;

constexpr int kVersions = 8;
constexpr int kSamples = 9;
constexpr int kFirstFrame = 11;  // 0.367 s at 30 a second: the middle sample comes at 0.5 s
constexpr float kRadius = 0.8f;
constexpr float kStepPerSample = 0.1f;
constexpr float kClipLength = 1.2f;
// The bat meets the ball half a second into the clip; its hit event comes a tenth of a second
// before, early in the sampled swing. A late stroke is sped up, so the ball may by then be past the
// line where a delivery judged hit leaves play: the launch waits for the hit event all the same.
constexpr float kHitTime = 0.4f;
constexpr float kEndTime = 0.7f;
// Sold separately: the last two versions of each special stroke.
constexpr int kSoldVersions = 2;

// Contact points: lines from leg to wide of off, heights from the knee to above the head, depths
// from the back foot to well forward. Each stroke's versions take every height and depth.
const float kLines[] = {0.05f, 0.3f, 0.55f};
const float kHeights[] = {0.3f, 0.7f, 1.1f, 1.5f, 1.85f};
const float kDepths[] = {0.3f, 0.8f, 1.3f};

bool CrossBat(Name name) {
  switch (name) {
    case Name::LateCut: case Name::Cut: case Name::SquareCut: case Name::Pull: case Name::Hook:
    case Name::LegGlance: case Name::LateCutLoft: case Name::CutLoft: case Name::SweepWhileStanding:
    case Name::Sweep: case Name::ReverseSweep: case Name::SweetSweep: case Name::DeepBackwardPoint:
    case Name::DeepFineLegPull: case Name::SweepLoft: case Name::OneHandedCutLoft:
    case Name::OneHandHorizontalSlapLoft:
      return true;
    default:
      return false;
  }
}

float MidAngle(const Selection::BattingShot& shot) {
  float lo = std::min(shot.minAngle, shot.maxAngle), hi = std::max(shot.minAngle, shot.maxAngle);
  return (lo + hi) / 2;
}

glm::vec3 ContactPoint(int stroke, int version) {
  return glm::vec3(kLines[(version + stroke) % 3], kHeights[(version + 3 * stroke) % 5],
                   kDepths[(2 * version + stroke) % 3]);
}

// The rotation that turns the bat's forward axis (+z) onto the blade.
glm::quat BladeRotation(glm::vec3 blade) {
  const glm::vec3 from(0, 0, 1), to = glm::normalize(blade);
  const float c = glm::dot(from, to);
  if (c < -0.9999f) return glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0));
  const glm::vec3 axis = glm::cross(from, to);
  return glm::normalize(glm::quat(1 + c, axis.x, axis.y, axis.z));
}

Information MakeVersion(const Selection::BattingShot& shot, int stroke, int version) {
  const float a = glm::radians(MidAngle(shot));
  const glm::vec3 along(std::cos(a), 0, std::sin(a));
  // The bat comes through towards the bowler as well as along the shot's line.
  glm::vec3 swing = along + glm::vec3(0, 0, 0.6f);
  if (glm::length(swing) < 1e-3f) swing = glm::vec3(0, 0, 1);
  swing = glm::normalize(swing);
  const glm::vec3 contact = ContactPoint(stroke, version);
  glm::vec3 out(0, -1, 0);
  if (CrossBat(shot.shotName)) {
    out = glm::normalize(glm::vec3(swing.z, 0, -swing.x));
    if (glm::dot(out, glm::vec3(contact.x, 0, contact.z)) < 0) out = -out;
  }
  const glm::vec3 pivot = contact - kRadius * out;
  Information info;
  info.parentName = shot.shotName;
  info.index = version;
  info.unlocked = true;
  info.firstFrameStartPos = kFirstFrame;
  info.centerFrame = kFirstFrame;
  info.playFramesCount = kSamples;
  info.fpsOverride = -1;
  const float dTheta = kStepPerSample / kRadius;
  for (int i = 0; i < kSamples; ++i) {
    const float theta = static_cast<float>(i - kSamples / 2) * dTheta;
    const glm::vec3 blade = std::cos(theta) * out + std::sin(theta) * swing;
    const glm::quat q = BladeRotation(blade);
    info.batPositions.push_back(pivot + kRadius * blade);
    info.batQuaternions.push_back(q);
    info.batRotation.push_back(glm::degrees(glm::eulerAngles(q)));
  }
  return info;
}

bool Write(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

std::string SpecialShotsPlist(const Selection::ShotCatalogue& catalogue) {
  std::ostringstream xml;
  xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      << "<plist version=\"1.0\">\n<dict>\n\t<key>specialShots</key>\n\t<array>\n";
  for (std::size_t p = 0; p < catalogue.battingShots.size(); ++p) {
    const Name name = catalogue.battingShots[p].shotName;
    if (std::find(catalogue.specialShotsList.begin(), catalogue.specialShotsList.end(), name) ==
        catalogue.specialShotsList.end())
      continue;
    const int item = Selection::Cast_GamePlayShots_To_MenuBattingShots(name);
    xml << "\t\t<dict>\n\t\t\t<key>pIndex</key>\n\t\t\t<string>" << p << "</string>\n\t\t\t<key>cIndex</key>\n\t\t\t<array>\n";
    for (int v = kVersions - kSoldVersions; v < kVersions; ++v) xml << "\t\t\t\t<string>" << v << "</string>\n";
    xml << "\t\t\t</array>\n\t\t\t<key>mIndex</key>\n\t\t\t<array>\n";
    for (int v = kVersions - kSoldVersions; v < kVersions; ++v) xml << "\t\t\t\t<string>" << item << "</string>\n";
    xml << "\t\t\t</array>\n\t\t</dict>\n";
  }
  xml << "\t</array>\n</dict>\n</plist>\n";
  return xml.str();
}

nlohmann::ordered_json Trigger(const std::string& name) {
  return {{"name", name}, {"type", "trigger"}};
}

nlohmann::ordered_json Event(float time, const char* method) {
  return {{"time", time}, {"method", method}};
}

// Running between the wickets: each state is entered from any other by the trigger of its name
// ("TakeRun" starts "Run"); reaching the crease slows into the follow-through run.
void AddRunning(nlohmann::ordered_json& parameters, nlohmann::ordered_json& clips, nlohmann::ordered_json& states,
                nlohmann::ordered_json& transitions) {
  using J = nlohmann::ordered_json;
  struct Running {
    const char* trigger;
    const char* state;
    float length;
    bool loop;
  };
  const Running running[] = {{"TakeRun", "Run", 0.7f, true},         {"ReachCrease", "ReachCrease", 0.4f, false},
                             {"WalkBack", "WalkBack", 1.0f, true},    {"RunnerIdle", "RunnerIdle", 1.0f, true},
                             {"OnCrease", "OnCrease", 1.0f, true},    {"BackToCrease", "BackToCrease", 1.0f, true}};
  for (const Running& r : running) {
    parameters.push_back(Trigger(r.trigger));
    clips.push_back({{"name", r.state}, {"length", r.length}});
    J state{{"name", r.state}, {"clip", r.state}};
    if (r.loop) {
      state["loop"] = true;
    } else {
      state["exit"] = "Run";
    }
    states.push_back(state);
    transitions.push_back({{"from", "Any"}, {"to", r.state}, {"conditions", J::array({{{"trigger", r.trigger}}})}});
  }
}

std::string BatsmanController(const std::vector<std::string>& strokes) {
  using J = nlohmann::ordered_json;
  J parameters = J::array({{{"name", "IdleToMove"}, {"type", "bool"}, {"default", false}}, Trigger("Idle"),
                           Trigger("IdleAfterShotPlay"), Trigger("Advance")});
  J clips = J::array({{{"name", "Idle"}, {"length", 1.0}}, {{"name", "Shuffle"}, {"length", 0.5}},
                      {{"name", "Advance"},
                       {"length", 0.8},
                       {"events", J::array({Event(0.05f, "InitiateAdvanceMovement"), Event(0.73333335f, "AdvanceComplete"),
                                            Event(0.8f, "ResetAnimatorSpeed")})}}});
  J states = J::array({{{"name", "Idle"}, {"clip", "Idle"}, {"loop", true}},
                       {{"name", "Shuffle"}, {"clip", "Shuffle"}, {"loop", true}},
                       {{"name", "Advance"}, {"clip", "Advance"}, {"exit", "Idle"}}});
  J transitions = J::array({
      {{"from", "Idle"}, {"to", "Shuffle"}, {"conditions", J::array({{{"bool", "IdleToMove"}, {"equals", true}}})}},
      {{"from", "Shuffle"}, {"to", "Idle"}, {"conditions", J::array({{{"bool", "IdleToMove"}, {"equals", false}}})}},
      {{"from", "Any"}, {"to", "Idle"}, {"conditions", J::array({{{"trigger", "IdleAfterShotPlay"}}})}},
      {{"from", "Any"}, {"to", "Idle"}, {"conditions", J::array({{{"trigger", "Idle"}}})}},
      {{"from", "Any"}, {"to", "Advance"}, {"conditions", J::array({{{"trigger", "Advance"}}})}},
  });
  AddRunning(parameters, clips, states, transitions);
  for (const std::string& stroke : strokes) {
    parameters.push_back(Trigger(stroke));
    clips.push_back({{"name", stroke},
                     {"length", kClipLength},
                     {"events", J::array({Event(0, "EventStart"), Event(kHitTime, "ShotStart"), Event(kEndTime, "ShotEnd")})}});
    states.push_back({{"name", stroke}, {"clip", stroke}, {"exit", "Idle"}});
    transitions.push_back({{"from", "Any"}, {"to", stroke}, {"conditions", J::array({{{"trigger", stroke}}})}});
  }
  const J controller{{"parameters", parameters},
                     {"clips", clips},
                     {"layers", J::array({{{"name", "Base"},
                                           {"defaultState", "Idle"},
                                           {"states", states},
                                           {"transitions", transitions}}})}};
  return controller.dump(1) + "\n";
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_shot_data ASSETS_DIR\n";
    return 2;
  }
  const fs::path root = argv[1];
  std::ifstream in(root / "DataFiles" / "ShotCatalogue.json", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Selection::ShotCatalogue catalogue;
  if (const auto result = platform::Json::FromText(text, catalogue); !result.ok) {
    std::cerr << "ShotCatalogue.json: " << result.error << "\n";
    return 1;
  }
  const fs::path folder = root / "ShotsInformation";
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::vector<std::string> strokes;
  int stroke = 0;
  for (const auto* list : {&catalogue.battingShots, &catalogue.defenceShots}) {
    for (const Selection::BattingShot& shot : *list) {
      for (int v = 0; v < kVersions; ++v) {
        const Information info = MakeVersion(shot, stroke, v);
        strokes.push_back(info.TriggerName());
        if (!Write(folder / (info.TriggerName() + ".json"), platform::Json::ToText(info) + "\n")) return 1;
      }
      ++stroke;
    }
  }
  if (!Write(root / "SpecialShots.plist", SpecialShotsPlist(catalogue))) return 1;
  if (!Write(root / "Animations" / "Batsman.json", BatsmanController(strokes))) return 1;
  std::cout << strokes.size() << " versions of " << stroke << " strokes\n";
  return 0;
}
