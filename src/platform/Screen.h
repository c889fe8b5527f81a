#pragma once
// The screen the game draws on: its size (the input's, which a window keeps to its drawable size),
// asked resolutions, the target frame rate, vsync, the quality level and whether the screen may
// sleep. Headless it keeps what was asked, for tests to read; a window applies the resolution's
// size (it stays a window: full screen is the player's to choose on a desktop), the frame rate,
// vsync and sleep at its next frame (the quality level is the drawing's to read).
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/RuntimeSystem.h"

namespace platform {

class Runtime;

class Screen : public RuntimeSystem {
 public:
  // The display's own rate (the refresh, with vsync).
  static constexpr int kPlatformDefaultFrameRate = -1;
  static constexpr int kMaxFrameRate = 1000;
  static constexpr int kMinSide = 64, kMaxSide = 16384;
  // Quality levels 0 Low, 1 Medium, 2 High.
  static constexpr int kQualityLevels = 3;

  enum class SleepTimeout { NeverSleep, SystemSetting };
  struct Resolution {
    int width = 0, height = 0;
    bool fullScreen = false;
    bool operator==(const Resolution&) const = default;
  };

  explicit Screen(Runtime& runtime);
  // The live runtime's.
  static Screen& Get();

  int width() const;
  int height() const;

  // A side outside kMinSide..kMaxSide is refused with a warning.
  void SetResolution(int width, int height, bool fullScreen);
  // The last resolution asked for, and a count of the requests, so a window applies each once.
  const std::optional<Resolution>& requestedResolution() const { return requestedResolution_; }
  std::uint64_t resolutionRequests() const { return resolutionRequests_; }

  int targetFrameRate() const { return targetFrameRate_; }
  // kPlatformDefaultFrameRate, or 1..kMaxFrameRate frames a second; 0 and other negatives mean the
  // default, above the top is refused with a warning.
  void SetTargetFrameRate(int framesPerSecond);

  // 0: frames are not held to the display's refresh; 1: each waits for it.
  int vSyncCount() const { return vSyncCount_; }
  void SetVSyncCount(int count);

  int qualityLevel() const { return qualityLevel_; }
  // A level outside 0..kQualityLevels-1 is clamped into it, with a warning.
  void SetQualityLevel(int level);
  static std::string_view QualityName(int level);

  SleepTimeout sleepTimeout() const { return sleepTimeout_; }
  void SetSleepTimeout(SleepTimeout timeout) { sleepTimeout_ = timeout; }

 private:
  Runtime& runtime_;
  std::optional<Resolution> requestedResolution_;
  std::uint64_t resolutionRequests_ = 0;
  int targetFrameRate_ = kPlatformDefaultFrameRate;
  int vSyncCount_ = 1;
  int qualityLevel_ = kQualityLevels - 1;
  SleepTimeout sleepTimeout_ = SleepTimeout::SystemSetting;
};

}  // namespace platform
