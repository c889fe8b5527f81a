/*
 * The verb only sets a watcher going and returns at once; the leaving happens later, in the
 * watcher's frame callback, while the script's following lines run the game. It is refused unless
 * a match controller exists and the match is a networked one.
 */
#include "OnlineLeaveScriptVerbs.h"

#include <optional>
#include <string>

#include "match/MatchController.h"
#include "multiplayer/PF_NetworkController.h"
#include "platform/Component.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/Script.h"

namespace {

// Watches the match scene's frames; it goes with the scene.
class LeaveOnDecision : public platform::Component {
 protected:
  void OnFrame() override {
    const MatchController* match = MatchController::Get();
    // The winner's name holds the text "null" until one is declared. The flag keeps the room from
    // being left again on later frames.
    if (left_ || !match || match->WinnerIs == "null") return;
    left_ = true;
    platform::Log::Message("online-leave-on-decision: the winner is declared; the room is left");
    PF_NetworkController::LeaveRoom();
  }

 private:
  bool left_ = false;
};

std::optional<std::string> LeaveOnDecisionVerb(const std::string& args) {
  if (!args.empty()) return "online-leave-on-decision takes no arguments, got \"" + args + "\"";
  platform::Runtime& runtime = platform::Runtime::Current();
  if (!MatchController::Get() || !PF_NetworkController::MultiplayerMatch())
    return std::string("online-leave-on-decision: no networked match is being played");
  runtime.CreateObject("LeaveOnDecision").AddComponent<LeaveOnDecision>();
  return std::nullopt;
}

}  // namespace

void AddOnlineLeaveVerbs(platform::Script& script) {
  script.AddVerb("online-leave-on-decision", LeaveOnDecisionVerb);
}
