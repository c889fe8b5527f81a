// The controller's steps of the phone-against-VR mode: the start screen's states and the channel.
#include "multiplayer/PF_NetworkController.h"
#include "multiplayer/VRMultiplayerSettings.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/net/NetClient.h"

// Exactly one channel per VR room from this phone: made by the side that joins, or by the master
// when the other side enters.
void PF_NetworkController::ShowVRStart(bool otherEntered) {
  const bool master = IsMaster();
  const int state = !master ? 1 : otherEntered ? 2 : 0;
  if (VRMultiplayerSettings* vr = vrMultiplayerSettings()) vr->ShowStartMatchScreen(RoomName(), state);
  if (master == otherEntered) SpawnCommunicationChannel();
}

void PF_NetworkController::SpawnCommunicationChannel() {
  platform::SceneObject* made = Client().Instantiate(dataManagerTemplate);
  CricketCommunicationsManager* channel = made ? made->GetComponent<CricketCommunicationsManager>() : nullptr;
  if (made && !channel) platform::Log::Warning("multiplayer: template \"{}\" holds no message channel", dataManagerTemplate);
  cricketCommunicationScript = channel;
}
