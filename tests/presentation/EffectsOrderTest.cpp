// What a person sees and hears of overs played live, frame by frame: each camera switch and flight,
// and every clip the sound service plays on each of its channels, in order. The record is kept in
// tests/presentation/data; a change that moves who calls the cameras or the sound must leave it as
// it is, since the order of these effects within a frame is part of how a ball plays.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "match/LiveInnings.h"
#include "platform/audio/AudioSource.h"
#include "presentation/CameraManager.h"
#include "presentation/PF_SoundManager.h"

namespace {

using testing_support::LiveInnings;

// Reads the cameras and the sound service's channels after each frame and writes down what changed.
class EffectsRecorder {
 public:
  void Frame(long frame) {
    if (const CameraManager* cameras = CameraManager::Instance()) {
      const Camera now{static_cast<int>(cameras->currentCameraStyle), cameras->inTransition,
                       static_cast<int>(cameras->nextCam)};
      if (now != camera_) {
        out_ << frame << " camera " << now.style << (now.flying ? " flying to " + std::to_string(now.next) : "")
             << "\n";
        camera_ = now;
      }
    }
    const PF_SoundManager* sound = PF_SoundManager::Get();
    if (!sound) return;
    Channel(frame, "sfx", sound->sfxPlayer, 0);
    Channel(frame, "sfx2", sound->sfxPlayer2, 1);
    Channel(frame, "commentary", sound->commentaryPlayer, 2);
    Channel(frame, "music", sound->musicPlayer, 3);
  }
  std::string Text() const { return out_.str(); }

 private:
  struct Camera {
    int style = -1;
    bool flying = false;
    int next = -1;
    bool operator==(const Camera&) const = default;
  };

  void Channel(long frame, const char* name, const platform::AudioSource* source, std::size_t index) {
    if (!source) return;
    const auto& log = source->log();
    for (std::size_t& seen = seen_[index]; seen < log.size(); ++seen)
      out_ << frame << " " << name << " " << log[seen].clip << (log[seen].oneShot ? " once" : "") << "\n";
  }

  Camera camera_;
  std::size_t seen_[4] = {0, 0, 0, 0};
  std::ostringstream out_;
};

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The first line where two records part, for the failure message.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  std::istringstream a(expected), b(actual);
  std::string left, right;
  for (int line = 1;; ++line) {
    const bool moreLeft = static_cast<bool>(std::getline(a, left)), moreRight = static_cast<bool>(std::getline(b, right));
    if (!moreLeft && !moreRight) return "none";
    if (left != right || moreLeft != moreRight)
      return "line " + std::to_string(line) + ": expected \"" + (moreLeft ? left : "<end>") + "\", got \"" +
             (moreRight ? right : "<end>") + "\"";
  }
}

// Five overs on the game's own scene, from the first ball's release: the cameras' cuts and flights,
// the deliveries' and strokes' sounds, the crowd and the commentary all come in the frames and the
// order they always did.
TEST(EffectsOrder, FiveLiveOversSwitchCamerasAndPlaySoundsAsRecorded) {
  LiveInnings innings(1);
  ASSERT_TRUE(innings.Start("India", "New Zealand")) << innings.error;
  EffectsRecorder recorder;
  long frame = 0;
  const double start = innings.runtime.time();
  while (innings.Batting().BallsFaced < 30 && !innings.InningsOver()) {
    innings.Step();
    recorder.Frame(frame++);
    ASSERT_LT(innings.runtime.time() - start, 600) << innings.Describe();
  }

  const std::filesystem::path kept =
      std::filesystem::path(CRICKET_SOURCE_DIR) / "tests/presentation/data/five-live-overs-effects.txt";
  const std::string actual = recorder.Text();
  const std::string expected = FileText(kept);
  if (actual != expected) {
    const std::filesystem::path written = std::filesystem::temp_directory_path() / "five-live-overs-effects.txt";
    std::ofstream(written) << actual;
    FAIL() << "the effects differ from " << kept << " at " << FirstDifference(expected, actual)
           << "; this run's record is in " << written;
  }
}

}  // namespace
