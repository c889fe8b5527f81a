// Any text read by the asset readers, the first byte picking which: animator controllers, the shot
// catalogue, one shot's data, a field preset, the sound template's content and the replay views.
// Resources are read from a temporary assets folder the input is written into; a reader refuses
// what is malformed and never crashes.
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/FuzzTarget.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/TempFolder.h"
#include "platform/animation/AnimatorController.h"
#include "play/BattingShotSelection.h"
#include "play/FielderManager.h"
#include "presentation/PF_SoundManager.h"
#include "presentation/ReplayCameraData.h"

namespace {

enum class Reader { Animator, Catalogue, ShotData, FieldPreset, Sound, ReplayViews, Count };

// The input as the resource `path` (without extension) of a fresh assets folder.
void WriteResource(const std::filesystem::path& root, const std::string& path, std::string_view text) {
  const auto file = root / (path + ".json");
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

// Points the resources at a temporary folder while one input runs.
class TemporaryAssets {
 public:
  TemporaryAssets() : before_(platform::Resources::Root()) { platform::Resources::SetRoot(Folder()); }
  ~TemporaryAssets() { platform::Resources::SetRoot(before_); }
  TemporaryAssets(const TemporaryAssets&) = delete;
  TemporaryAssets& operator=(const TemporaryAssets&) = delete;

  static const std::filesystem::path& Folder() {
    static const testing_support::TempFolder folder;
    return folder.Path();
  }

 private:
  std::filesystem::path before_;
};

const std::filesystem::path& AssetsRoot() { return TemporaryAssets::Folder(); }

void ReadCatalogue(std::string_view text) {
  WriteResource(AssetsRoot(), BattingShotSelection::kCatalogueResource, text);
  platform::Runtime runtime;
  auto& shots = runtime.CreateObject("Shots").AddComponent<BattingShotSelection>();
  if (!shots.LoadCatalogue()) return;
  fuzz::Expect(shots.shotAngleDivider > 0 && shots.shotAngleDivider <= 360, "a read catalogue has its buckets");
}

void ReadShotData(std::string_view text) {
  const auto name = BattingShotSelection::BattingShotName{};
  WriteResource(AssetsRoot(), std::string(BattingShotSelection::kShotsFolder) +
                                  std::string(BattingShotSelection::ShotNameText(name)) + "_0", text);
  (void)BattingShotSelection::LoadShotInformation(name, 0);
}

void ReadSound(std::string_view text) {
  WriteResource(AssetsRoot(), PF_SoundManager::kContent, text);
  platform::Runtime runtime;
  runtime.registry().AddTemplate(PF_SoundManager::kTemplate, &PF_SoundManager::BuildTemplate);
  (void)PF_SoundManager::GetInstance();
}

}  // namespace

CRICKET_FUZZ_TARGET(Assets) {
  if (size == 0) return;
  const auto reader = static_cast<Reader>(data[0] % static_cast<int>(Reader::Count));
  const std::string_view text = fuzz::Text(data + 1, size - 1);
  const TemporaryAssets assets;
  std::string error;
  switch (reader) {
    case Reader::Animator: {
      const auto controller = platform::AnimatorController::Parse(text, "fuzz");
      if (controller) (void)controller->parameters();
      break;
    }
    case Reader::Catalogue: ReadCatalogue(text); break;
    case Reader::ShotData: ReadShotData(text); break;
    case Reader::FieldPreset: {
      const auto preset = FielderManager::ParseFieldData("fuzz", std::string(text));
      if (preset) fuzz::Expect(preset->fieldPositions.size() == FielderManager::kFieldPositions, "a preset places nine");
      break;
    }
    case Reader::Sound: ReadSound(text); break;
    case Reader::ReplayViews: (void)ReplayCameraData::Read(text, error); break;
    case Reader::Count: break;
  }
}
