#pragma once
// The authoring tool behind the shot data: on a batsman model in a development scene it plays one
// stroke clip in slow motion, samples the bat at a fixed rate of animation time while the stroke
// proper runs (between the clip's ShotStart and ShotEnd events), shows the sampled path and
// writes the record as one shot-data file "<Stroke>_<version>.txt" in the data folder. Nothing in
// the match uses it.
//
// A record with its own rate (`fpsOverride`) is clocked at that rate from the clip's start, so
// the whole stroke proper is sampled at it.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Handle.h"
#include "play/BattingShotSelection.h"

namespace platform {
class Animator;
}

class ShotRecorder : public platform::Component {
 public:
  BattingShotSelection::BattingShotName shotCat = BattingShotSelection::BattingShotName::LateCut;
  int shotVersion = 0;
  bool shotUnlocked = false;
  BattingShotSelection::BattingShotInformation battingShotInformation;
  platform::Animator* animator = nullptr;
  platform::SceneObject* bat = nullptr;
  bool start = false;
  bool shotStart = false;
  int fps = 120;
  float timePast = 0;
  int count = 0;
  // Template of the marker placed per sample; plain objects when empty.
  std::string batCollPrefab;
  platform::SceneObject* immediateParent = nullptr;
  std::vector<platform::Handle<platform::SceneObject>> swingList;
  std::vector<platform::Handle<platform::SceneObject>> swingListOrig;

  // Operator actions.
  void RecordFrames();
  void CreateBatSwing();
  // False when the file could not be written.
  bool SaveGeneratedSwingToFile() const;
  bool WriteStringToFile(const std::string& text) const;
  std::string FileName() const;

  // Events of the stroke clip.
  void EventStart();
  void ShotStart();
  void ShotCenter() {}
  void ShotEnd();

 protected:
  void OnFrame() override;
  void RegisterMethods(platform::MethodTable& table) const override;

 private:
  void TakeSample();
  platform::SceneObject& Marker(const char* name);
  void Clear(std::vector<platform::Handle<platform::SceneObject>>& objects);
};
