/*
 * Captures the bat's path during one stroke and turns it into a shot record that can be shown and
 * saved. RecordFrames triggers the clip, whose events then drive the rest: EventStart empties the
 * record and starts the clock, ShotStart lets OnFrame take samples, and ShotEnd closes the record.
 * Poses are stored relative to immediateParent, and CreateBatSwing turns them back into world
 * poses with the same parent. Saving writes the record as it stands, so it belongs after ShotEnd.
 */
#include "play/ShotRecorder.h"

#include "platform/Json.h"
#include "platform/MethodTable.h"
#include "platform/PersistentFiles.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/animation/Animator.h"

namespace {
// At 60 drawn frames a second, each frame then advances the clock by 1/600 s, so a sample at 120 a
// second falls due about every fifth frame. At full speed one frame would span two samples, while
// OnFrame counts at most one.
constexpr float kSlowMotion = 0.1f;
}

void ShotRecorder::RegisterMethods(platform::MethodTable& table) const {
  table.Add("EventStart", &ShotRecorder::EventStart);
  table.Add("ShotStart", &ShotRecorder::ShotStart);
  table.Add("ShotCenter", &ShotRecorder::ShotCenter);
  table.Add("ShotEnd", &ShotRecorder::ShotEnd);
}

std::string ShotRecorder::FileName() const {
  return std::string(BattingShotSelection::ShotNameText(shotCat)) + "_" + std::to_string(shotVersion) + ".txt";
}

void ShotRecorder::RecordFrames() {
  if (animator)
    animator->SetTrigger(std::string(BattingShotSelection::ShotNameText(shotCat)) + "_" + std::to_string(shotVersion));
  Clear(swingListOrig);
}

void ShotRecorder::EventStart() {
  // The time scale applies to the whole runtime and stays slow until ShotEnd sets it back to 1, so
  // a clip needs both events.
  runtime().SetTimeScale(kSlowMotion);
  // A record with its own rate is clocked at it from the clip's start, so its frame numbers and
  // sample times agree from the first sample of the stroke on.
  if (battingShotInformation.fpsOverride > 0) fps = battingShotInformation.fpsOverride;
  start = true;
  timePast = 0;
  count = 0;
  BattingShotSelection::BattingShotInformation& record = battingShotInformation;
  record.parentName = shotCat;
  record.index = shotVersion;
  record.unlocked = shotUnlocked;
  record.batPositions.clear();
  record.batRotation.clear();
  record.batQuaternions.clear();
}

void ShotRecorder::ShotStart() {
  shotStart = true;
  // The next tick raises count before sampling. If this is 40 and ShotEnd comes at 100, ticks 41
  // to 100 give 60 samples, which is the playFramesCount worked out there.
  battingShotInformation.firstFrameStartPos = count;
}

void ShotRecorder::ShotEnd() {
  battingShotInformation.playFramesCount = count - battingShotInformation.firstFrameStartPos;
  start = false;
  shotStart = false;
  battingShotInformation.centerFrame = battingShotInformation.firstFrameStartPos;
  runtime().SetTimeScale(1);
}

void ShotRecorder::OnFrame() {
  if (!start) return;
  timePast += runtime().deltaTime();
  // Tick n falls due n / fps seconds after EventStart. Comparing with the total time, rather than
  // restarting a timer per tick, keeps rounding from adding up.
  if (timePast < static_cast<float>(count) / static_cast<float>(fps)) return;
  ++count;
  if (shotStart) TakeSample();
}

void ShotRecorder::TakeSample() {
  if (!bat) return;
  const glm::quat parentRotation = immediateParent ? immediateParent->rotation() : glm::quat(1, 0, 0, 0);
  const glm::vec3 position = immediateParent ? immediateParent->InverseTransformPoint(bat->position()) : bat->position();
  const glm::vec3 euler = glm::degrees(glm::eulerAngles(bat->rotation()));
  battingShotInformation.batPositions.push_back(position);
  battingShotInformation.batRotation.push_back(glm::inverse(parentRotation) * euler);
  // The inverse parent rotation makes this local; CreateBatSwing multiplies by the parent's
  // rotation to undo it.
  battingShotInformation.batQuaternions.push_back(glm::inverse(parentRotation) * bat->rotation());
  platform::SceneObject& copy = Marker("BatCopy");
  copy.SetPosition(bat->position());
  copy.SetRotation(bat->rotation());
  swingListOrig.emplace_back(copy);
}

void ShotRecorder::CreateBatSwing() {
  Clear(swingList);
  const BattingShotSelection::BattingShotInformation& record = battingShotInformation;
  const std::size_t samples = std::min(record.batPositions.size(), record.batQuaternions.size());
  for (std::size_t i = 0; i < samples; ++i) {
    platform::SceneObject& marker = Marker("BatMarker");
    marker.SetPosition(immediateParent ? immediateParent->TransformPoint(record.batPositions[i]) : record.batPositions[i]);
    marker.SetRotation((immediateParent ? immediateParent->rotation() : glm::quat(1, 0, 0, 0)) * record.batQuaternions[i]);
    swingList.emplace_back(marker);
  }
}

bool ShotRecorder::SaveGeneratedSwingToFile() const {
  return WriteStringToFile(platform::Json::ToText(battingShotInformation));
}

bool ShotRecorder::WriteStringToFile(const std::string& text) const {
  return platform::PersistentFiles::WriteAllText(FileName(), text);
}

platform::SceneObject& ShotRecorder::Marker(const char* name) {
  // A template that cannot be instantiated falls through to a plain object, so callers get a valid
  // reference either way.
  if (!batCollPrefab.empty())
    if (platform::SceneObject* made = runtime().Instantiate(batCollPrefab)) return *made;
  return runtime().CreateObject(name);
}

void ShotRecorder::Clear(std::vector<platform::Handle<platform::SceneObject>>& objects) {
  // A handle whose object has already gone gives null and is simply dropped with the rest.
  for (const auto& handle : objects)
    if (platform::SceneObject* target = handle.get()) runtime().Destroy(*target);
  objects.clear();
}
