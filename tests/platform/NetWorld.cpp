/*
 * Turns what a client reports and what remote calls do into lines of text that tests can compare.
 * Journal receives the client's callbacks and appends lines in the order they come, keeping some
 * payloads as well for closer checks. Probe is a component that remote calls land on; it records
 * them in itself and, through Write, in the journal registered for its client, so callbacks and
 * calls share one order.
 */
#include "platform/NetWorld.h"

#include <algorithm>
#include <spdlog/fmt/fmt.h>

#include "platform/SceneObject.h"

using namespace platform::net;

namespace testing_support {

bool Journal::Has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

// Returns the lines added after `mark` and moves it to the end: with 5 lines and a mark of 3, it
// returns 2 and sets 5. The min keeps the range valid when `lines` has become shorter than the
// mark.
std::vector<std::string> Journal::Since(std::size_t& mark) const {
  std::vector<std::string> out(lines.begin() + static_cast<std::ptrdiff_t>(std::min(mark, lines.size())), lines.end());
  mark = lines.size();
  return out;
}

void Journal::OnDisconnected(DisconnectCause cause) {
  disconnects.push_back(cause);
  lines.push_back(fmt::format("disconnected: {}", CauseName(cause)));
}

void Journal::OnRoomListUpdate(const std::vector<RoomInfo>& rooms) {
  lastList = rooms;
  // One line per room, so an empty list leaves no line and shows up in `lastList` alone.
  for (const RoomInfo& r : rooms)
    lines.push_back(fmt::format("list {} {}/{}{}{}{}", r.name, r.playerCount, r.maxPlayers, r.isOpen ? "" : " closed",
                                r.isVisible ? "" : " hidden", r.removedFromList ? " removed" : ""));
}

void Journal::OnPlayerEnteredRoom(const Player& p) { lines.push_back(fmt::format("entered {}", p.actorNumber)); }

void Journal::OnPlayerLeftRoom(const Player& p) {
  lines.push_back(fmt::format("left {}{}", p.actorNumber, p.isInactive ? " inactive" : ""));
}

void Journal::OnMasterClientSwitched(const Player& p) { lines.push_back(fmt::format("master {}", p.actorNumber)); }

void Journal::OnPlayerPropertiesUpdate(const Player& p, const PropertyTable& changes) {
  for (const auto& [key, value] : changes) lines.push_back(fmt::format("property {} {}", p.actorNumber, key));
}

void Journal::OnRoomFlagsChanged(const Room& room) {
  lines.push_back(fmt::format("flags{}{}", room.isVisible ? " visible" : "", room.isOpen ? " open" : ""));
}

void Journal::OnEvent(const NetEvent& e) {
  events.push_back(e);
  lines.push_back(fmt::format("event {} from {}", e.code, e.sender));
}

void Journal::Failed(const char* what, NetFailure f, const std::string& message) {
  failures.emplace_back(f, message);
  lines.push_back(fmt::format("{} failed: {}", what, message));
}

void Probe::RegisterTemplate(platform::Runtime& runtime) {
  runtime.registry().AddTemplate("Probe", [](platform::SceneObject& o) { o.AddComponent<Probe>(); });
}

// Without a view, or without a journal for the view's client, nothing is written. The view id is
// printed in hex, as in "note 5 on 20001".
void Probe::Write(const std::string& line) const {
  const NetworkView* view = networkView();
  if (!view) return;
  if (const auto it = journals.find(view->client()); it != journals.end())
    it->second->lines.push_back(fmt::format("{} on {:x}", line, view->viewId()));
}

void Probe::OnCreate() { Write(fmt::format("made by {}", networkView() ? networkView()->ownerActor() : -1)); }

void Probe::Note(int n) {
  notes.push_back(n);
  Write(fmt::format("note {}", n));
}

void Probe::Sync(int si, float fill, glm::vec3 pitch, const std::string& text, bool flag) {
  calls.push_back(fmt::format("sync {} {} {},{},{} {} {}", si, fill, pitch.x, pitch.y, pitch.z, text, flag));
  Write(calls.back());
}

void Probe::Bulk(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                 const std::string& e, const std::string& f, const std::string& g, const std::string& h) {
  // The total length stands for all eight texts: eight of 1000 characters are noted as 8000.
  Note(static_cast<int>(a.size() + b.size() + c.size() + d.size() + e.size() + f.size() + g.size() + h.size()));
}

void Probe::RegisterRpcs(RpcTable& table) const {
  table.Add("Note", &Probe::Note);
  table.Add("Sync", &Probe::Sync);
  table.Add("Bulk", &Probe::Bulk);
}

}  // namespace testing_support
