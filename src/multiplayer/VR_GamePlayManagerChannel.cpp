// What the VR side reports, heard on the channel's shared events while the desk is enabled.
#include "multiplayer/PF_NetworkController.h"
#include "multiplayer/VR_GamePlayManager.h"
#include "platform/Log.h"

namespace {

// Adds the listener and keeps the way to remove it.
template <class Event, class F>
void Listen(Event& event, std::vector<std::function<void()>>& listeners, F listener) {
  const platform::ui::ListenerId id = event.AddListener(std::move(listener));
  listeners.push_back([&event, id] { event.RemoveListener(id); });
}

}  // namespace

// The end panels are final: a late report from the VR side leaves them up.
bool VR_GamePlayManager::AtAnEnd() const { return activePanel >= AllUIPanels::matchComplete_Panel; }

VR_GamePlayManager::Comms* VR_GamePlayManager::Channel() const {
  return networkController ? networkController->GetCricketCommScript() : nullptr;
}

void VR_GamePlayManager::SubscribeChannel() {
  UnsubscribeChannel();
  std::vector<std::function<void()>>& on = channelListeners_;
  Listen(Comms::OnStreamURLReceived, on,
         [](const std::string& url) { platform::Log::Message("VR stream at {}", url); });
  Listen(Comms::OnBatsmanHandednessReceived, on,
         [this](Comms::BatsmanHandedness h) { ShowBatsman(h != Comms::BatsmanHandedness::LeftHanded); });
  Listen(Comms::OnRunsDataReceived, on, [this](int, int totalRuns) {
    total_score = totalRuns;
    RefreshScoreCard();
  });
  Listen(Comms::OnOutDataReceived, on, [this](Comms::OutType, int totalOuts) {
    total_outs = totalOuts;
    RefreshScoreCard();
  });
  Listen(Comms::OnOversDataReceived, on, [this](int overPassed, int ballsPlayedInOver) {
    overs_passed = overPassed;
    total_balls = ballsPlayedInOver;
    RefreshScoreCard();
    if (ballsPlayedInOver == 0 && !AtAnEnd()) ShowSelectBowlerPanel();
  });
  Listen(Comms::OnNextBall, on, [this] {
    if (activePanel != AllUIPanels::selectBowler_panel && !AtAnEnd()) ShowGamePlayPanel();
  });
  Listen(Comms::OnMatchEnd, on, [this](Comms::MatchOverType) {
    if (!AtAnEnd()) ShowMatchCompletePanel();
  });
}

void VR_GamePlayManager::UnsubscribeChannel() {
  for (const std::function<void()>& remove : channelListeners_) remove();
  channelListeners_.clear();
}
