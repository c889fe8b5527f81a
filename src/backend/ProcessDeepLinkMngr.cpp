/*
 * Turns a received link into a room code, a match mode and a flag that it waits. A launch link and
 * one arriving later take the same path through onDeepLinkActivated: Read judges the text without
 * changing any state, an accepted link is stored, and RaiseForScene decides by the current scene
 * whether it is acted on. A refused link leaves the earlier room, mode and flag as they were.
 */
#include "backend/ProcessDeepLinkMngr.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "menus/MenuScene.h"
#include "menus/SplashScene.h"
#include "multiplayer/PF_NetworkController.h"
#include "platform/DeepLinks.h"
#include "platform/DeploymentSettings.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace {

// Gives one part more than there are question marks, empty ones included: "a?b?" gives "a", "b"
// and "". The parts are views into url and last only as long as its text.
std::vector<std::string_view> SplitAtQuestionMarks(std::string_view url) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const auto mark = url.find('?', start);
    // For the last part mark is npos, and substr cuts the huge length off at the end of the text.
    parts.push_back(url.substr(start, mark - start));
    if (mark == std::string_view::npos) return parts;
    start = mark + 1;
  }
}

bool SevenDigits(std::string_view code) {
  return code.size() == ProcessDeepLinkMngr::kRoomCodeDigits &&
         std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A received link as the log shows it: short, and no byte that could forge a log line.
std::string Shown(std::string_view url) {
  std::string shown(url.substr(0, 120));
  // The cast is needed because isprint is undefined for a negative char, which bytes above 127 can
  // be.
  for (char& c : shown)
    if (!std::isprint(static_cast<unsigned char>(c))) c = '?';
  return url.size() > shown.size() ? shown + "..." : shown;
}

}  // namespace

ProcessDeepLinkMngr::Reading ProcessDeepLinkMngr::Read(std::string_view url, std::string_view address) {
  using Verdict = Reading::Verdict;
  const auto Refused = [](Verdict verdict) { return Reading{verdict, {}, {}, 0}; };
  // The length is tested before the split, so an oversized link costs no further work.
  if (url.size() > kMaxLinkBytes) return Refused(Verdict::TooLong);
  const auto parts = SplitAtQuestionMarks(url);
  if (parts.size() < 3) return Refused(Verdict::NoSeparators);
  if (parts[0] != address) return Refused(Verdict::WrongAddress);
  if (!SevenDigits(parts[1])) return Refused(Verdict::BadRoomCode);
  // An unknown word, even an empty one, is still accepted with mode -1, and parts after the third
  // are ignored.
  const int mode = parts[2] == kChallengeWord ? 1 : parts[2] == kVRWord ? 2 : -1;
  return {Verdict::Accepted, std::string(parts[1]), std::string(parts[2]), mode};
}

void ProcessDeepLinkMngr::OnCreate() {
  if (!ClaimKeptInstance()) return;
  // Only the claimed instance listens; another keeps linkListener_ at 0, which OnDestroy tests.
  linkListener_ = platform::DeepLinks::Get().deepLinkActivated.AddListener(
      [this](const std::string& url) { onDeepLinkActivated(url); });
  const std::string& launch = platform::DeepLinks::Get().absoluteURL();
  if (launch.empty()) {
    deeplinkURL = std::string(kNoLink);
    return;
  }
  platform::Log::Message("AbsoluteURL: {}", Shown(launch));
  onDeepLinkActivated(launch);
}

void ProcessDeepLinkMngr::OnDestroy() {
  if (linkListener_ && platform::Runtime::Exists())
    platform::DeepLinks::Get().deepLinkActivated.RemoveListener(linkListener_);
}

std::string ProcessDeepLinkMngr::Describe() const {
  return std::string("autoLink=") + (autoLink ? "true" : "false") +
         " matchMode=" + std::to_string(matchMode) + " matchID=\"" + matchID + "\"";
}

void ProcessDeepLinkMngr::onDeepLinkActivated(const std::string& url) {
  using Verdict = Reading::Verdict;
  const Reading reading = Read(url, platform::DeploymentSettings::Get().deepLinkAddress);
  if (reading.verdict == Verdict::TooLong) {
    platform::Log::Warning("a link of {} bytes was ignored", url.size());
    return;
  }
  // Even a refused link is kept here, except one that is too long.
  deeplinkURL = url;
  switch (reading.verdict) {
    case Verdict::NoSeparators:
      return;
    case Verdict::WrongAddress:
      platform::Log::Warning("the link \"{}\" is not the game's; it is ignored", Shown(url));
      return;
    case Verdict::BadRoomCode:
      platform::Log::Warning("the link \"{}\" has no seven-digit room code; it is ignored", Shown(url));
      return;
    default:
      break;
  }
  platform::Log::Message("link {} room {} mode {}", Shown(url), reading.roomCode, Shown(reading.modeWord));
  if (reading.matchMode < 0)
    platform::Log::Warning("the link's mode \"{}\" is not known", Shown(reading.modeWord));
  matchMode = reading.matchMode;
  matchID = reading.roomCode;
  RaiseForScene();
}

// On the start-up scene the menu acts on the link once it starts; the menu starts afresh with it,
// out of any room; during a match the link only waits.
void ProcessDeepLinkMngr::RaiseForScene() {
  const std::string& scene = runtime().sceneName();
  if (scene == SplashScene::kSceneName) {
    autoLink = true;
  } else if (scene == MenuScene::kSceneName) {
    // Raised before the reload, so the menu that starts afresh finds the link waiting.
    autoLink = true;
    PF_NetworkController::LeaveRoom();
    runtime().LoadScene(MenuScene::kSceneName);
  }
}
