/*
 * Checks and keeps the display settings the game asks for, without touching a display itself. A
 * resolution or frame rate that is refused leaves the previous one in place, while vsync and
 * quality are brought into range. The current size is not stored here: it is read from the same
 * runtime's Input on each call, so a requested resolution does not show in it by itself.
 */
#include "platform/Screen.h"

#include <algorithm>
#include <array>

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/input/Input.h"

namespace platform {

Screen::Screen(Runtime& runtime) : runtime_(runtime) {}

Screen& Screen::Get() { return Runtime::Current().GetSystem<Screen>(); }

int Screen::width() const { return runtime_.GetSystem<Input>().screenWidth(); }

int Screen::height() const { return runtime_.GetSystem<Input>().screenHeight(); }

void Screen::SetResolution(int width, int height, bool fullScreen) {
  if (width < kMinSide || height < kMinSide || width > kMaxSide || height > kMaxSide) {
    Log::Warning("screen: a resolution of {}x{} is refused (each side {} to {} pixels)", width, height, kMinSide,
                 kMaxSide);
    return;
  }
  requestedResolution_ = Resolution{width, height, fullScreen};
  // Counts a repeat of the same resolution too, which comparing the stored values would miss.
  ++resolutionRequests_;
}

void Screen::SetTargetFrameRate(int framesPerSecond) {
  if (framesPerSecond > kMaxFrameRate) {
    Log::Warning("screen: a target frame rate of {} is refused (at most {})", framesPerSecond, kMaxFrameRate);
    return;
  }
  targetFrameRate_ = framesPerSecond > 0 ? framesPerSecond : kPlatformDefaultFrameRate;
}

// A count of 2 is kept as 1, and a negative one as 0.
void Screen::SetVSyncCount(int count) { vSyncCount_ = count > 0 ? 1 : 0; }

void Screen::SetQualityLevel(int level) {
  const int clamped = std::clamp(level, 0, kQualityLevels - 1);
  if (clamped != level) Log::Warning("screen: quality level {} is out of range; {} is used", level, clamped);
  qualityLevel_ = clamped;
}

std::string_view Screen::QualityName(int level) {
  // Needs one name per level: raising kQualityLevels alone would leave the added level's name
  // empty.
  static constexpr std::array<std::string_view, kQualityLevels> kNames{"Low", "Medium", "High"};
  return kNames[static_cast<std::size_t>(std::clamp(level, 0, kQualityLevels - 1))];
}

}  // namespace platform
