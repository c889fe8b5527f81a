#pragma once
// Receives the game's deep links, at launch and while it runs, and reads the room code and the
// match mode out of them. A link read on the start-up or the menu scene raises `autoLink`, which
// the menu and the network controller act on; one read during a match is only stored.
// A link is the deep-link address, "?", a seven-digit room code, "?", a mode word ("cm" or "vrm").
// Anything else is refused with a warning and never trusted further.
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/SingleInstance.h"
#include "platform/ui/Event.h"

class ProcessDeepLinkMngr : public platform::Component,
                            public platform::SingleInstance<ProcessDeepLinkMngr> {
 public:
  static constexpr std::string_view kNoLink = "[None]";
  static constexpr std::string_view kChallengeWord = "cm";
  static constexpr std::string_view kVRWord = "vrm";
  static constexpr std::size_t kRoomCodeDigits = 7;

  // The live manager, or nullptr.
  static ProcessDeepLinkMngr* Instance() { return Get(); }

  // The last link received; "[None]" when the game started without one.
  std::string deeplinkURL = std::string(kNoLink);
  // A link waits to be acted on.
  bool autoLink = false;
  // 1 challenge a friend, 2 versus a VR player, -1 another mode word; 0 before any link.
  int matchMode = 0;
  // The room code of the last link.
  std::string matchID = "1234567";

  // What a link says, read without trusting it.
  struct Reading {
    enum class Verdict { Accepted, NoSeparators, WrongAddress, BadRoomCode, TooLong };
    Verdict verdict = Verdict::NoSeparators;
    std::string roomCode;
    std::string modeWord;
    int matchMode = 0;
  };
  // Reads `url` against the deployment's deep-link `address`.
  static Reading Read(std::string_view url, std::string_view address);

  void onDeepLinkActivated(const std::string& url);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  platform::ui::ListenerId linkListener_ = 0;
};
