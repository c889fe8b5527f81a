// The client's network objects and the remote calls sent through them.
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/net/NetClient.h"
#include "platform/net/NetworkView.h"
#include "platform/net/WireCodec.h"

namespace platform::net {
namespace {
// The lower 16 bits of a view id count the objects one player made in the room.
constexpr std::uint32_t kMaxViewSerial = 0xFFFF;
}  // namespace

SceneObject* NetClient::Instantiate(const std::string& templateName, glm::vec3 position, glm::quat rotation) {
  return Spawn(templateName, position, rotation, false);
}

SceneObject* NetClient::InstantiateRoomObject(const std::string& templateName, glm::vec3 position, glm::quat rotation) {
  return Spawn(templateName, position, rotation, true);
}

// Makes the object here at once, then tells the relay, without waiting for an answer. All checks
// come before the serial is raised, so a refused request uses up no id.
SceneObject* NetClient::Spawn(const std::string& templateName, glm::vec3 position, glm::quat rotation, bool roomOwned) {
  if (!InRoomFor("creating a network object")) return nullptr;
  const char* refusal = nullptr;
  if (roomOwned && !IsMasterClient()) refusal = "only the master client creates room objects";
  else if (!WireCodec::ValidName(templateName) || !runtime_.registry().FindTemplate(templateName))
    refusal = "no template has that name";
  else if (!WireCodec::ValidValue(position) || !WireCodec::ValidValues({rotation.w, rotation.x, rotation.y, rotation.z}))
    refusal = "its pose is not finite";
  else if (lastViewSerial_ == kMaxViewSerial) refusal = "this player has made as many objects as a room allows";
  if (refusal) {
    Log::Warning("network: object of template \"{}\" not made: {}", templateName, refusal);
    return nullptr;
  }
  // The actor number fills the upper bits and the serial the lower 16: actor 3's first object gets
  // 3 * 65536 + 1 = 196609. The limit check above keeps the serial from running into the actor's
  // bits. Room objects take their ids from the same count.
  const wire::ObjectSpawn spawn{(static_cast<std::uint32_t>(localActor_) << 16) | ++lastViewSerial_, templateName,
                                position, rotation};
  SceneObject* made = Build(spawn, roomOwned ? 0 : localActor_);
  Send(wire::CreateObject{spawn, roomOwned});
  return made;
}

// The template's object, placed and given its view before any of its creation callbacks run.
SceneObject* NetClient::Build(const wire::ObjectSpawn& spawn, int owner) {
  // Stays null when the runtime makes no object, and then no view is registered.
  SceneObject* made = nullptr;
  runtime_.Build([&] {
    made = runtime_.Instantiate(spawn.templateName);
    if (!made) return;
    made->SetPosition(spawn.position);
    made->SetRotation(spawn.rotation);
    NetworkView* view = made->GetComponent<NetworkView>();
    // A template may bring its own view; one is added only when it has none.
    if (!view) view = &made->AddComponent<NetworkView>();
    view->Bind(*this, spawn.viewId, owner, spawn.templateName);
    views_[spawn.viewId] = view;
  });
  return made;
}

bool NetClient::Destroy(NetworkView& view) {
  if (!InRoomFor("ending a network object")) return false;
  if (view.client() != this) {
    Log::Warning("network: \"{}\" is not a network object of this client", view.object().Path());
    return false;
  }
  if (!view.IsMine()) {
    Log::Warning("network: \"{}\" not ended: only its owner, or the master client for a room object, may",
                 view.object().Path());
    return false;
  }
  // The id is read for the message and for the map before Unbind, and the object goes last.
  Send(wire::DestroyObject{view.viewId()});
  views_.erase(view.viewId());
  view.Unbind();
  runtime_.Destroy(view.object());
  return true;
}

// Gives nullptr for an id not registered here, which callers must test.
NetworkView* NetClient::FindView(std::uint32_t viewId) const {
  const auto it = views_.find(viewId);
  return it == views_.end() ? nullptr : it->second;
}

// The object went by other means (a scene load): the others keep their copies.
void NetClient::Forget(const NetworkView& view) {
  // The pointer is compared as well as the id, so a view can remove only its own entry and never
  // that of another view under the same id.
  if (const auto it = views_.find(view.viewId()); it != views_.end() && it->second == &view) views_.erase(it);
}

bool NetClient::SendRpc(const NetworkView& view, const std::string& method, RpcTarget target, std::vector<NetValue> args) {
  if (!InRoomFor("a remote call")) return false;
  // Comparing pointers also catches a view that is no longer registered or that belongs to another
  // client, even if its id matches one here.
  if (FindView(view.viewId()) != &view) {
    Log::Warning("network: call \"{}\" not sent: \"{}\" is not a network object of this client", method,
                 view.object().Path());
    return false;
  }
  if (!WireCodec::ValidName(method) || !WireCodec::ValidValues(args)) {
    Log::Warning("network: call \"{}\" not sent: its name or arguments are invalid or too long", method);
    return false;
  }
  // Nothing is called locally here, and whether the object receives this method is not checked;
  // Deliver decides that on the client where the call arrives.
  return Send(wire::SendRpc{view.viewId(), method, target, std::move(args)});
}

}  // namespace platform::net
