#include "backend/ProcessDeepLinkMngr.h"

#include <algorithm>

#include "menus/MenuScene.h"
#include "menus/SplashScene.h"
#include "multiplayer/PF_NetworkController.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace {

constexpr std::size_t kMaxLink = 256;

}  // namespace

void ProcessDeepLinkMngr::OnCreate() { ClaimKeptInstance(); }

void ProcessDeepLinkMngr::OnDestroy() {}

ProcessDeepLinkMngr::Reading ProcessDeepLinkMngr::Read(std::string_view url, std::string_view address) {
  Reading reading;
  if (url.size() > kMaxLink) {
    reading.verdict = Reading::Verdict::TooLong;
    return reading;
  }
  const std::size_t first = url.find('?');
  const std::size_t second = first == std::string_view::npos ? first : url.find('?', first + 1);
  if (second == std::string_view::npos) return reading;
  if (!address.empty() && url.substr(0, first) != address) {
    reading.verdict = Reading::Verdict::WrongAddress;
    return reading;
  }
  const std::size_t third = url.find('?', second + 1);
  reading.roomCode = std::string(url.substr(first + 1, second - first - 1));
  reading.modeWord = std::string(url.substr(second + 1, third == std::string_view::npos ? third : third - second - 1));
  const bool digits = reading.roomCode.size() == kRoomCodeDigits &&
                      std::all_of(reading.roomCode.begin(), reading.roomCode.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digits) {
    reading.verdict = Reading::Verdict::BadRoomCode;
    return reading;
  }
  reading.verdict = Reading::Verdict::Accepted;
  reading.matchMode = reading.modeWord == kChallengeWord ? 1 : reading.modeWord == kVRWord ? 2 : -1;
  return reading;
}

void ProcessDeepLinkMngr::onDeepLinkActivated(const std::string& url) {
  deeplinkURL = url.substr(0, kMaxLink);
  const Reading reading = Read(url, {});
  if (reading.verdict != Reading::Verdict::Accepted) {
    platform::Log::Warning("deep link refused: {}", deeplinkURL);
    return;
  }
  platform::Log::Message("deep link {}: room {}, mode {}", deeplinkURL, reading.roomCode, reading.modeWord);
  matchMode = reading.matchMode;
  matchID = reading.roomCode;
  const std::string& scene = runtime().sceneName();
  if (scene == SplashScene::kSceneName) {
    autoLink = true;
  } else if (scene == MenuScene::kSceneName) {
    autoLink = true;
    PF_NetworkController::LeaveRoom();
    runtime().LoadScene(MenuScene::kSceneName);
  }
}
