#include "platform/net/WireCodec.h"

#include <spdlog/fmt/fmt.h>

#include <bit>
#include <cmath>
#include <utility>

namespace platform::net {
namespace {

using namespace wire;

// Message kinds on the wire: each direction numbers its messages from its own base.
constexpr std::uint8_t kClientKindBase = 1;
constexpr std::uint8_t kServerKindBase = 128;

bool ValidUtf8(std::string_view s) {
  static constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  for (std::size_t i = 0; i < s.size();) {
    const auto lead = static_cast<unsigned char>(s[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    std::size_t length = 0;
    std::uint32_t code = 0;
    if ((lead & 0xE0) == 0xC0) length = 2, code = lead & 0x1F;
    else if ((lead & 0xF0) == 0xE0) length = 3, code = lead & 0x0F;
    else if ((lead & 0xF8) == 0xF0) length = 4, code = lead & 0x07;
    else return false;
    if (s.size() - i < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(s[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

class Writer {
 public:
  std::vector<std::uint8_t> bytes;

  void U8(std::uint8_t v) { bytes.push_back(v); }
  void U16(std::uint16_t v) {
    U8(static_cast<std::uint8_t>(v & 0xFF));
    U8(static_cast<std::uint8_t>(v >> 8));
  }
  void U32(std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) U8(static_cast<std::uint8_t>((v >> shift) & 0xFF));
  }
  void F32(float v) { U32(std::bit_cast<std::uint32_t>(v)); }
  void Bool(bool v) { U8(v ? 1 : 0); }
  void Str(std::string_view s) {
    U32(static_cast<std::uint32_t>(s.size()));
    bytes.insert(bytes.end(), s.begin(), s.end());
  }
  void Vec3(glm::vec3 v) {
    F32(v.x);
    F32(v.y);
    F32(v.z);
  }
  void Quat(glm::quat q) {
    F32(q.w);
    Vec3({q.x, q.y, q.z});
  }
  void Value(const NetValue& value) {
    U8(static_cast<std::uint8_t>(value.index()));
    std::visit([this](const auto& v) { Item(v); }, value);
  }
  void Values(const std::vector<NetValue>& values) {
    U8(static_cast<std::uint8_t>(values.size()));
    for (const NetValue& v : values) Value(v);
  }
  void Props(const PropertyTable& table) {
    U8(static_cast<std::uint8_t>(table.size()));
    for (const auto& [key, value] : table) {
      Str(key);
      Value(value);
    }
  }
  void OptionalName(const std::optional<std::string>& name) {
    Bool(name.has_value());
    if (name) Str(*name);
  }
  void OptionalFlag(std::optional<bool> flag) {
    Bool(flag.has_value());
    if (flag) Bool(*flag);
  }
  void Actor(int actor) { U16(static_cast<std::uint16_t>(actor)); }

 private:
  void Item(bool v) { Bool(v); }
  void Item(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
  void Item(float v) { F32(v); }
  void Item(const std::string& v) { Str(v); }
  void Item(glm::vec3 v) { Vec3(v); }
};

class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> data) : data_(data) {}

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  bool AtEnd() const { return pos_ == data_.size(); }
  void Fail(std::string why) {
    if (error_.empty()) error_ = std::move(why);
  }

  std::uint8_t U8() { return Need(1) ? data_[pos_++] : 0; }
  std::uint16_t U16() {
    const std::uint16_t low = U8();
    return static_cast<std::uint16_t>(low | (U8() << 8));
  }
  std::uint32_t U32() {
    std::uint32_t v = 0;
    for (int shift = 0; shift < 32; shift += 8) v |= static_cast<std::uint32_t>(U8()) << shift;
    return v;
  }
  float F32() {
    const float f = std::bit_cast<float>(U32());
    if (std::isfinite(f)) return f;
    Fail("a number is not finite");
    return 0.0f;
  }
  bool Bool() {
    const std::uint8_t b = U8();
    if (b > 1) Fail("a flag is neither 0 nor 1");
    return b == 1;
  }
  std::string Name(const char* what, bool allowEmpty = false) {
    std::string s = Bytes(kMaxName, what);
    if (ok() && !WireCodec::ValidName(s, allowEmpty)) Fail(fmt::format("{} is not a valid name", what));
    return s;
  }
  std::string Text(const char* what) {
    std::string s = Bytes(kMaxText, what);
    if (ok() && !ValidUtf8(s)) Fail(fmt::format("{} is not UTF-8 text", what));
    return s;
  }
  glm::vec3 Vec3() {
    const float x = F32(), y = F32(), z = F32();
    return {x, y, z};
  }
  glm::quat Quat() {
    const float w = F32();
    const glm::vec3 v = Vec3();
    return {w, v.x, v.y, v.z};
  }
  NetValue Value() {
    switch (const std::uint8_t type = U8(); static_cast<NetType>(type)) {
      case NetType::Bool: return Bool();
      case NetType::Int: return static_cast<std::int32_t>(U32());
      case NetType::Float: return F32();
      case NetType::String: return Text("a string value");
      case NetType::Vector3: return Vec3();
      default: Fail(fmt::format("unknown value type {}", type)); return false;
    }
  }
  std::vector<NetValue> Values() {
    const std::size_t count = Count8(kMaxValues, "values");
    std::vector<NetValue> out;
    for (std::size_t i = 0; i < count && ok(); ++i) out.push_back(Value());
    return out;
  }
  PropertyTable Props() {
    const std::size_t count = Count8(kMaxProperties, "properties");
    PropertyTable table;
    for (std::size_t i = 0; i < count && ok(); ++i) {
      std::string key = Name("a property key");
      NetValue value = Value();
      if (ok() && !table.emplace(std::move(key), std::move(value)).second) Fail("a property key repeats");
    }
    if (ok() && !WireCodec::ValidProperties(table)) Fail("the properties are too large");
    return table;
  }
  std::optional<std::string> OptionalName(const char* what, bool allowEmpty = false) {
    if (!Bool()) return std::nullopt;
    return Name(what, allowEmpty);
  }
  std::optional<bool> OptionalFlag() {
    if (!Bool()) return std::nullopt;
    return Bool();
  }
  // An actor number; 0 stands for the room where that is allowed.
  int Actor(bool allowRoom = false) {
    const int actor = U16();
    if (actor == 0 && !allowRoom) Fail("an actor number is 0");
    return actor;
  }
  std::uint32_t ViewId() {
    const std::uint32_t id = U32();
    if ((id >> 16) == 0 || (id & 0xFFFF) == 0) Fail("an object id is malformed");
    return id;
  }
  int PlayerCount(const char* what) {
    const int n = U8();
    if (n > kMaxRoomPlayers) Fail(fmt::format("{} is above {}", what, kMaxRoomPlayers));
    return n;
  }
  std::size_t Count16(std::size_t max, const char* what) { return Within(U16(), max, what); }
  template <class E>
  E Enum(int lowest, int highest, const char* what) {
    const int v = U8();
    if (v < lowest || v > highest) Fail(fmt::format("{} {} is unknown", what, v));
    return static_cast<E>(v);
  }

 private:
  std::size_t Count8(std::size_t max, const char* what) { return Within(U8(), max, what); }
  std::size_t Within(std::size_t n, std::size_t max, const char* what) {
    if (n <= max) return n;
    Fail(fmt::format("{} {} are more than {}", n, what, max));
    return 0;
  }
  bool Need(std::size_t n) {
    if (!ok()) return false;
    if (data_.size() - pos_ >= n) return true;
    Fail("the message ends early");
    return false;
  }
  std::string Bytes(std::size_t max, const char* what) {
    const std::uint32_t n = U32();
    if (ok() && n > max) Fail(fmt::format("{} is longer than {} bytes", what, max));
    if (!Need(n)) return {};
    std::string s(reinterpret_cast<const char*>(data_.data() + pos_), n);
    pos_ += n;
    return s;
  }

  std::span<const std::uint8_t> data_;
  std::size_t pos_ = 0;
  std::string error_;
};

// ---- Records shared by several messages ----

void Put(Writer& w, const ObjectSpawn& s) {
  w.U32(s.viewId);
  w.Str(s.templateName);
  w.Vec3(s.position);
  w.Quat(s.rotation);
}
void Take(Reader& r, ObjectSpawn& s) {
  s.viewId = r.ViewId();
  s.templateName = r.Name("a template name");
  s.position = r.Vec3();
  s.rotation = r.Quat();
}

void Put(Writer& w, const PlayerRecord& p) {
  w.Actor(p.actorNumber);
  w.Bool(p.isInactive);
  w.Props(p.properties);
}
void Take(Reader& r, PlayerRecord& p) {
  p.actorNumber = r.Actor();
  p.isInactive = r.Bool();
  p.properties = r.Props();
}

void Put(Writer& w, const RoomOptions& o) {
  w.Bool(o.isVisible);
  w.Bool(o.isOpen);
  w.U8(static_cast<std::uint8_t>(o.maxPlayers));
  w.U32(o.emptyRoomTtlMs);
}
void Take(Reader& r, RoomOptions& o) {
  o.isVisible = r.Bool();
  o.isOpen = r.Bool();
  o.maxPlayers = r.PlayerCount("the player limit");
  o.emptyRoomTtlMs = r.U32();
  if (o.emptyRoomTtlMs > kMaxEmptyRoomTtlMs) r.Fail("the empty-room time to live is too long");
}

void Put(Writer& w, const RoomInfo& i) {
  w.Str(i.name);
  w.U8(static_cast<std::uint8_t>(i.playerCount));
  w.U8(static_cast<std::uint8_t>(i.maxPlayers));
  w.Bool(i.isVisible);
  w.Bool(i.isOpen);
  w.Bool(i.removedFromList);
}
void Take(Reader& r, RoomInfo& i) {
  i.name = r.Name("a room name");
  i.playerCount = r.PlayerCount("the player count");
  i.maxPlayers = r.PlayerCount("the player limit");
  i.isVisible = r.Bool();
  i.isOpen = r.Bool();
  i.removedFromList = r.Bool();
}

// ---- Client to relay ----

void Put(Writer& w, const Hello& m) { w.Str(m.gameVersion); }
void Take(Reader& r, Hello& m) { m.gameVersion = r.Name("the game version"); }
void Put(Writer& w, const JoinLobby& m) { w.Str(m.lobby); }
void Take(Reader& r, JoinLobby& m) { m.lobby = r.Name("a lobby name", true); }
void Put(Writer&, const LeaveLobby&) {}
void Take(Reader&, LeaveLobby&) {}
void Put(Writer& w, const CreateRoom& m) {
  w.OptionalName(m.name);
  Put(w, m.options);
  w.OptionalName(m.lobby);
  w.Props(m.properties);
}
void Take(Reader& r, CreateRoom& m) {
  m.name = r.OptionalName("a room name");
  Take(r, m.options);
  m.lobby = r.OptionalName("a lobby name", true);
  m.properties = r.Props();
}
void Put(Writer& w, const JoinRoom& m) {
  w.Str(m.name);
  w.Props(m.properties);
}
void Take(Reader& r, JoinRoom& m) {
  m.name = r.Name("a room name");
  m.properties = r.Props();
}
void Put(Writer& w, const JoinRandomRoom& m) { w.Props(m.properties); }
void Take(Reader& r, JoinRandomRoom& m) { m.properties = r.Props(); }
void Put(Writer& w, const LeaveRoom& m) { w.Bool(m.becomeInactive); }
void Take(Reader& r, LeaveRoom& m) { m.becomeInactive = r.Bool(); }
void Put(Writer& w, const SetRoomFlags& m) {
  w.OptionalFlag(m.isVisible);
  w.OptionalFlag(m.isOpen);
}
void Take(Reader& r, SetRoomFlags& m) {
  m.isVisible = r.OptionalFlag();
  m.isOpen = r.OptionalFlag();
}
void Put(Writer& w, const SetPlayerProperties& m) { w.Props(m.changes); }
void Take(Reader& r, SetPlayerProperties& m) { m.changes = r.Props(); }
void Put(Writer& w, const CreateObject& m) {
  Put(w, m.spawn);
  w.Bool(m.roomOwned);
}
void Take(Reader& r, CreateObject& m) {
  Take(r, m.spawn);
  m.roomOwned = r.Bool();
}
void Put(Writer& w, const DestroyObject& m) { w.U32(m.viewId); }
void Take(Reader& r, DestroyObject& m) { m.viewId = r.ViewId(); }
void Put(Writer& w, const SendRpc& m) {
  w.U32(m.viewId);
  w.Str(m.method);
  w.U8(static_cast<std::uint8_t>(m.target));
  w.Values(m.args);
}
void Take(Reader& r, SendRpc& m) {
  m.viewId = r.ViewId();
  m.method = r.Name("a method name");
  m.target = r.Enum<RpcTarget>(0, 2, "call target");
  m.args = r.Values();
}
void Put(Writer& w, const SendEvent& m) {
  w.U8(m.code);
  w.U8(static_cast<std::uint8_t>(m.receivers));
  w.Values(m.content);
}
void Take(Reader& r, SendEvent& m) {
  m.code = r.U8();
  m.receivers = r.Enum<EventReceivers>(0, 1, "event receivers");
  m.content = r.Values();
}

// ---- Relay to client ----

void Put(Writer&, const Welcome&) {}
void Take(Reader&, Welcome&) {}
void Put(Writer& w, const Refused& m) { w.Str(m.reason); }
void Take(Reader& r, Refused& m) { m.reason = r.Text("the reason"); }
void Put(Writer& w, const LobbyJoined& m) { w.Str(m.lobby); }
void Take(Reader& r, LobbyJoined& m) { m.lobby = r.Name("a lobby name", true); }
void Put(Writer&, const LobbyLeft&) {}
void Take(Reader&, LobbyLeft&) {}
void Put(Writer& w, const RoomList& m) {
  w.Bool(m.complete);
  w.U16(static_cast<std::uint16_t>(m.rooms.size()));
  for (const RoomInfo& i : m.rooms) Put(w, i);
}
void Take(Reader& r, RoomList& m) {
  m.complete = r.Bool();
  const std::size_t count = r.Count16(kMaxListedRooms, "listed rooms");
  for (std::size_t i = 0; i < count && r.ok(); ++i) Take(r, m.rooms.emplace_back());
}
void Put(Writer& w, const RoomJoined& m) {
  w.Bool(m.created);
  w.Str(m.name);
  w.Str(m.lobby);
  w.Bool(m.isVisible);
  w.Bool(m.isOpen);
  w.U8(static_cast<std::uint8_t>(m.maxPlayers));
  w.Actor(m.masterActor);
  w.Actor(m.localActor);
  w.U16(static_cast<std::uint16_t>(m.players.size()));
  for (const PlayerRecord& p : m.players) Put(w, p);
}
void Take(Reader& r, RoomJoined& m) {
  m.created = r.Bool();
  m.name = r.Name("a room name");
  m.lobby = r.Name("a lobby name", true);
  m.isVisible = r.Bool();
  m.isOpen = r.Bool();
  m.maxPlayers = r.PlayerCount("the player limit");
  m.masterActor = r.Actor();
  m.localActor = r.Actor();
  const std::size_t count = r.Count16(kMaxRoomPlayers, "players");
  for (std::size_t i = 0; i < count && r.ok(); ++i) Take(r, m.players.emplace_back());
}
void Put(Writer& w, const OperationFailed& m) {
  w.U8(static_cast<std::uint8_t>(m.operation));
  w.U8(static_cast<std::uint8_t>(m.failure));
}
void Take(Reader& r, OperationFailed& m) {
  m.operation = r.Enum<Operation>(0, 2, "operation");
  m.failure = r.Enum<NetFailure>(1, 5, "failure");
}
void Put(Writer& w, const PlayerEntered& m) { Put(w, m.player); }
void Take(Reader& r, PlayerEntered& m) { Take(r, m.player); }
void Put(Writer& w, const PlayerLeft& m) {
  w.Actor(m.actorNumber);
  w.Bool(m.becameInactive);
}
void Take(Reader& r, PlayerLeft& m) {
  m.actorNumber = r.Actor();
  m.becameInactive = r.Bool();
}
void Put(Writer& w, const MasterChanged& m) { w.Actor(m.actorNumber); }
void Take(Reader& r, MasterChanged& m) { m.actorNumber = r.Actor(); }
void Put(Writer& w, const RoomFlags& m) {
  w.Bool(m.isVisible);
  w.Bool(m.isOpen);
}
void Take(Reader& r, RoomFlags& m) {
  m.isVisible = r.Bool();
  m.isOpen = r.Bool();
}
void Put(Writer& w, const PlayerProperties& m) {
  w.Actor(m.actorNumber);
  w.Props(m.changes);
}
void Take(Reader& r, PlayerProperties& m) {
  m.actorNumber = r.Actor();
  m.changes = r.Props();
}
void Put(Writer& w, const ObjectCreated& m) {
  w.Actor(m.owner);
  Put(w, m.spawn);
}
void Take(Reader& r, ObjectCreated& m) {
  m.owner = r.Actor(true);
  Take(r, m.spawn);
}
void Put(Writer& w, const ObjectDestroyed& m) { w.U32(m.viewId); }
void Take(Reader& r, ObjectDestroyed& m) { m.viewId = r.ViewId(); }
void Put(Writer& w, const RpcCall& m) {
  w.Actor(m.sender);
  w.U32(m.viewId);
  w.Str(m.method);
  w.Values(m.args);
}
void Take(Reader& r, RpcCall& m) {
  m.sender = r.Actor();
  m.viewId = r.ViewId();
  m.method = r.Name("a method name");
  m.args = r.Values();
}
void Put(Writer& w, const EventRaised& m) {
  w.Actor(m.sender);
  w.U8(m.code);
  w.Values(m.content);
}
void Take(Reader& r, EventRaised& m) {
  m.sender = r.Actor();
  m.code = r.U8();
  m.content = r.Values();
}
void Put(Writer&, const RoomLeft&) {}
void Take(Reader&, RoomLeft&) {}

// ---- Packets ----

template <std::uint8_t Base, class Variant>
std::vector<std::uint8_t> EncodePacket(const Variant& message) {
  Writer w;
  w.U8(kProtocolVersion);
  w.U8(static_cast<std::uint8_t>(Base + message.index()));
  w.U32(0);
  std::visit([&](const auto& m) { Put(w, m); }, message);
  const auto length = static_cast<std::uint32_t>(w.bytes.size() - kHeaderBytes);
  for (int i = 0; i < 4; ++i) w.bytes[2 + i] = static_cast<std::uint8_t>((length >> (8 * i)) & 0xFF);
  return std::move(w.bytes);
}

template <class Variant, std::size_t... I>
Variant TakeAlternative(Reader& r, std::size_t index, std::index_sequence<I...>) {
  Variant out;
  ((index == I ? (Take(r, out.template emplace<I>()), 0) : 0), ...);
  return out;
}

template <std::uint8_t Base, class Variant>
WireCodec::Decoded<Variant> DecodePacket(std::span<const std::uint8_t> packet, std::size_t maxBytes) {
  WireCodec::Decoded<Variant> out;
  if (packet.size() > maxBytes) {
    out.error = fmt::format("a packet of {} bytes is above the limit of {}", packet.size(), maxBytes);
    return out;
  }
  if (packet.size() < kHeaderBytes) {
    out.error = fmt::format("a packet of {} bytes is shorter than a header", packet.size());
    return out;
  }
  if (packet[0] != kProtocolVersion) {
    out.otherVersion = true;
    out.error = fmt::format("a packet of protocol version {} (this side speaks {})", packet[0], kProtocolVersion);
    return out;
  }
  Reader header(packet);
  header.U8();
  const std::uint8_t kind = header.U8();
  const std::uint32_t length = header.U32();
  if (length != packet.size() - kHeaderBytes) {
    out.error = fmt::format("a body length of {} in a packet of {} bytes", length, packet.size());
    return out;
  }
  constexpr std::size_t kKinds = std::variant_size_v<Variant>;
  if (kind < Base || static_cast<std::size_t>(kind - Base) >= kKinds) {
    out.error = fmt::format("unknown message kind {}", kind);
    return out;
  }
  Reader body(packet.subspan(kHeaderBytes));
  Variant message = TakeAlternative<Variant>(body, kind - Base, std::make_index_sequence<kKinds>{});
  if (body.ok() && !body.AtEnd()) body.Fail("bytes are left over");
  if (!body.ok()) {
    out.error = fmt::format("message kind {}: {}", kind, body.error());
    return out;
  }
  out.message = std::move(message);
  return out;
}

}  // namespace

std::vector<std::uint8_t> WireCodec::Encode(const ClientMessage& message) {
  return EncodePacket<kClientKindBase>(message);
}

std::vector<std::uint8_t> WireCodec::Encode(const ServerMessage& message) {
  return EncodePacket<kServerKindBase>(message);
}

WireCodec::Decoded<ClientMessage> WireCodec::DecodeClient(std::span<const std::uint8_t> packet) {
  return DecodePacket<kClientKindBase, ClientMessage>(packet, kMaxClientPacket);
}

WireCodec::Decoded<ServerMessage> WireCodec::DecodeServer(std::span<const std::uint8_t> packet) {
  return DecodePacket<kServerKindBase, ServerMessage>(packet, kMaxServerPacket);
}

bool WireCodec::ValidName(std::string_view name, bool allowEmpty) {
  if (name.empty()) return allowEmpty;
  if (name.size() > kMaxName) return false;
  for (const char c : name)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  return ValidUtf8(name);
}

bool WireCodec::ValidText(std::string_view text) { return text.size() <= kMaxText && ValidUtf8(text); }

bool WireCodec::ValidValue(const NetValue& value) {
  if (const auto* s = std::get_if<std::string>(&value)) return ValidText(*s);
  if (const auto* f = std::get_if<float>(&value)) return std::isfinite(*f);
  if (const auto* v = std::get_if<glm::vec3>(&value))
    return std::isfinite(v->x) && std::isfinite(v->y) && std::isfinite(v->z);
  return true;
}

bool WireCodec::ValidValues(const std::vector<NetValue>& values) {
  if (values.size() > kMaxValues) return false;
  for (const NetValue& v : values)
    if (!ValidValue(v)) return false;
  return true;
}

bool WireCodec::ValidProperties(const PropertyTable& table) {
  if (table.size() > kMaxProperties) return false;
  for (const auto& [key, value] : table)
    if (!ValidName(key) || !ValidValue(value)) return false;
  Writer w;
  w.Props(table);
  return w.bytes.size() <= kMaxPropertyBytes;
}

}  // namespace platform::net
