/*
 * Turns messages into packets and back, and holds the limits that names, texts, values and
 * property tables must keep. A packet is a version byte, a kind byte, a four-byte body length and
 * the body, with numbers sent low byte first. Encoding visits the message's Fields with a Writer,
 * which checks nothing, so a sender has to test its data with the Valid functions first. Decoding
 * checks the header, picks the message type from the kind and runs the same Fields with a Reader,
 * which remembers the first error. A message is handed out only when its body was read without
 * error and to its last byte.
 */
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
// The kind is this base plus the message's index in its variant, so reordering a variant's
// alternatives changes the protocol. The gap between the bases lets a packet sent in the wrong
// direction fail as an unknown kind.
constexpr std::uint8_t kServerKindBase = 128;

// Bytes of a sequence with this lead byte (0: not a lead byte), and the lead's share of the code.
std::pair<std::size_t, std::uint32_t> Lead(unsigned char lead) {
  // The mask keeps the length marker and the other bits begin the code: 0xE2 matches the
  // three-byte form and yields {3, 2}.
  if ((lead & 0xE0) == 0xC0) return {2, lead & 0x1Fu};
  if ((lead & 0xF0) == 0xE0) return {3, lead & 0x0Fu};
  if ((lead & 0xF8) == 0xF0) return {4, lead & 0x07u};
  return {0, 0};
}

// Well-formed UTF-8: no stray continuation, no overlong form, no surrogate, nothing past U+10FFFF.
bool ValidUtf8(std::string_view s) {
  // Indexed by sequence length: the smallest code that needs that many bytes. The bytes C0 80
  // decode to 0, below 0x80, and so count as overlong.
  static constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  for (std::size_t i = 0; i < s.size();) {
    const auto lead = static_cast<unsigned char>(s[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    auto [length, code] = Lead(lead);
    // Since i is below the size, the subtraction cannot wrap, and the check keeps the loop below
    // from reading past the end.
    if (length == 0 || s.size() - i < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(s[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      // Each continuation byte adds six bits: E2 82 AC goes from 2 to 130 to 8364, which is
      // U+20AC.
      code = (code << 6) | (next & 0x3Fu);
    }
    // The upper bound is needed because Lead also accepts 0xF5 to 0xF7, whose codes start at
    // 0x140000.
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

// Every message has one list of fields (Fields below), walked by the writer to write it and by
// the reader to read and check it, so the two cannot disagree. A field call names what it is.
class Writer {
 public:
  // Makes Field const for the writer and selects the branch List compiles.
  static constexpr bool kWrites = true;
  std::vector<std::uint8_t> bytes;

  void Flag(bool v) { Byte(v ? 1 : 0); }
  void Code(std::uint8_t v) { Byte(v); }
  void Number(std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>((v >> shift) & 0xFF));
  }
  // The unnamed parameters are what the reader needs for its checks and messages; they are here so
  // that one Fields body compiles for both.
  void Name(const std::string& s, const char*, bool = false) { Str(s); }
  void Text(const std::string& s, const char*) { Str(s); }
  // Sixteen bits travel, so an actor number has to lie within 0 to 65535 to arrive unchanged.
  void Actor(int actor, bool = false) { Word(static_cast<std::uint16_t>(actor)); }
  void ViewId(std::uint32_t id) { Number(id); }
  void PlayerCount(int n, const char*) { Byte(static_cast<std::uint8_t>(n)); }
  void Vec3(glm::vec3 v) {
    Float(v.x);
    Float(v.y);
    Float(v.z);
  }
  // The parts go out by name, w first, so the bytes do not depend on how glm lays out a
  // quaternion. Reader::Quat takes them in the same order.
  void Quat(glm::quat q) {
    Float(q.w);
    Vec3({q.x, q.y, q.z});
  }
  // The count is one byte, so the list has to be within the limit ValidValues checks before it
  // gets here.
  void Values(const std::vector<NetValue>& values) {
    Byte(static_cast<std::uint8_t>(values.size()));
    for (const NetValue& v : values) Value(v);
  }
  void Props(const PropertyTable& table) {
    Byte(static_cast<std::uint8_t>(table.size()));
    for (const auto& [key, value] : table) {
      Str(key);
      Value(value);
    }
  }
  void OptionalName(const std::optional<std::string>& name, const char*, bool = false) {
    Flag(name.has_value());
    if (name) Str(*name);
  }
  // Unset is the single byte 0, while false is 1 then 0, so the two stay distinct.
  void OptionalFlag(std::optional<bool> flag) {
    Flag(flag.has_value());
    if (flag) Flag(*flag);
  }
  template <class E>
  void Enum(E v, int, int, const char*) {
    Byte(static_cast<std::uint8_t>(v));
  }
  void Count(std::size_t n) { Word(static_cast<std::uint16_t>(n)); }
  // Conditions are enforced on reading alone; a value that breaks one is still written and the
  // receiver refuses the packet.
  void Require(bool, const char*) {}

 private:
  void Byte(std::uint8_t v) { bytes.push_back(v); }
  void Word(std::uint16_t v) {
    Byte(static_cast<std::uint8_t>(v & 0xFF));
    Byte(static_cast<std::uint8_t>(v >> 8));
  }
  void Float(float v) { Number(std::bit_cast<std::uint32_t>(v)); }
  void Str(std::string_view s) {
    Number(static_cast<std::uint32_t>(s.size()));
    bytes.insert(bytes.end(), s.begin(), s.end());
  }
  // The type byte is the variant index, which Reader::Value reads as a NetType. The alternatives
  // of NetValue therefore have to keep the order of the NetType values.
  void Value(const NetValue& value) {
    Byte(static_cast<std::uint8_t>(value.index()));
    std::visit([this](const auto& v) { Item(v); }, value);
  }
  void Item(bool v) { Flag(v); }
  void Item(std::int32_t v) { Number(static_cast<std::uint32_t>(v)); }
  void Item(float v) { Float(v); }
  void Item(const std::string& v) { Str(v); }
  void Item(glm::vec3 v) { Vec3(v); }
  // Goes through unsigned so that shifting a negative number is plain bit work; the low half is
  // sent first.
  void Item(std::int64_t v) {
    const auto bits = static_cast<std::uint64_t>(v);
    Number(static_cast<std::uint32_t>(bits));
    Number(static_cast<std::uint32_t>(bits >> 32));
  }
};

// Reads a body field by field without a check after each. Once an error is set, Need refuses every
// further read, so bytes come back as 0 and strings empty while Fields runs on to its end. What
// was filled in by then is meaningless and must be thrown away unless ok() holds.
class Reader {
 public:
  static constexpr bool kWrites = false;
  explicit Reader(std::span<const std::uint8_t> data) : data_(data) {}

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  bool AtEnd() const { return pos_ == data_.size(); }
  void Fail(std::string why) {
    // The first reason is kept, because later ones may come merely from the zeros read after it.
    if (error_.empty()) error_ = std::move(why);
  }

  void Flag(bool& out) { out = Flag(); }
  void Code(std::uint8_t& out) { out = Byte(); }
  void Number(std::uint32_t& out) { out = Number(); }
  void Name(std::string& out, const char* what, bool allowEmpty = false) {
    out = Str(kMaxName, what);
    // Without the ok() test, the empty string left by a failed read would be checked as if it had
    // been sent.
    if (ok() && !WireCodec::ValidName(out, allowEmpty)) Fail(fmt::format("{} is not a valid name", what));
  }
  void Text(std::string& out, const char* what) {
    out = Str(kMaxText, what);
    if (ok() && !ValidUtf8(out)) Fail(fmt::format("{} is not UTF-8 text", what));
  }
  // 0 stands for the room where that is allowed.
  void Actor(int& out, bool allowRoom = false) {
    out = Word();
    if (out == 0 && !allowRoom) Fail("an actor number is 0");
  }
  void ViewId(std::uint32_t& out) {
    out = Number();
    // Both halves of an id must be nonzero: 0x00010001 passes, 0x00010000 does not.
    if ((out >> 16) == 0 || (out & 0xFFFF) == 0) Fail("an object id is malformed");
  }
  void PlayerCount(int& out, const char* what) {
    out = Byte();
    if (out > kMaxRoomPlayers) Fail(fmt::format("{} is above {}", what, kMaxRoomPlayers));
  }
  void Vec3(glm::vec3& out) {
    out.x = Float();
    out.y = Float();
    out.z = Float();
  }
  void Quat(glm::quat& out) {
    out.w = Float();
    out.x = Float();
    out.y = Float();
    out.z = Float();
  }
  void Values(std::vector<NetValue>& out) {
    // A count over the limit comes back as 0, so the loop does not run on a refused number.
    const std::size_t count = Within(Byte(), kMaxValues, "values");
    for (std::size_t i = 0; i < count && ok(); ++i) out.push_back(Value());
  }
  void Props(PropertyTable& out) {
    const std::size_t count = Within(Byte(), kMaxProperties, "properties");
    for (std::size_t i = 0; i < count && ok(); ++i) {
      std::string key;
      Name(key, "a property key");
      NetValue value = Value();
      // emplace leaves the table alone when the key is already there, so a repeat is reported
      // instead of one value silently winning.
      if (ok() && !out.emplace(std::move(key), std::move(value)).second) Fail("a property key repeats");
    }
    // Each entry may pass alone while the table as a whole is over its byte limit.
    if (ok() && !WireCodec::ValidProperties(out)) Fail("the properties are too large");
  }
  void OptionalName(std::optional<std::string>& out, const char* what, bool allowEmpty = false) {
    if (!Flag()) return out.reset();
    // emplace creates the string inside the optional and Name fills it in place.
    Name(out.emplace(), what, allowEmpty);
  }
  void OptionalFlag(std::optional<bool>& out) {
    if (!Flag()) return out.reset();
    out = Flag();
  }
  template <class E>
  void Enum(E& out, int lowest, int highest, const char* what) {
    const int v = Byte();
    if (v < lowest || v > highest) Fail(fmt::format("{} {} is unknown", what, v));
    // The cast happens even for an unknown value; that does no harm because the error keeps the
    // message from being handed out.
    out = static_cast<E>(v);
  }
  std::size_t Count(std::size_t max, const char* what) { return Within(Word(), max, what); }
  void Require(bool holds, const char* why) {
    if (!holds) Fail(why);
  }

 private:
  // Every read passes through here before touching data_. Comparing with what is left, rather than
  // adding n to pos_, cannot overflow, since pos_ never passes the size.
  bool Need(std::size_t n) {
    if (!ok()) return false;
    if (data_.size() - pos_ >= n) return true;
    Fail("the message ends early");
    return false;
  }
  std::uint8_t Byte() { return Need(1) ? data_[pos_++] : 0; }
  std::uint16_t Word() {
    const std::uint16_t low = Byte();
    return static_cast<std::uint16_t>(low | (Byte() << 8));
  }
  std::uint32_t Number() {
    std::uint32_t v = 0;
    // The bytes 10 27 00 00 give 0x10 | 0x2700, which is 10000.
    for (int shift = 0; shift < 32; shift += 8) v |= static_cast<std::uint32_t>(Byte()) << shift;
    return v;
  }
  float Float() {
    const float f = std::bit_cast<float>(Number());
    // NaN and infinity are refused here, so no position, rotation or float value in a decoded
    // message can hold one.
    if (std::isfinite(f)) return f;
    Fail("a number is not finite");
    return 0.0f;
  }
  bool Flag() {
    const std::uint8_t b = Byte();
    // Accepting other nonzero bytes as true would give one message several encodings.
    if (b > 1) Fail("a flag is neither 0 nor 1");
    return b == 1;
  }
  std::string Str(std::size_t max, const char* what) {
    const std::uint32_t n = Number();
    // The length is tested against the limit and then against the bytes left before the string is
    // built, so a huge claimed length allocates nothing.
    if (ok() && n > max) Fail(fmt::format("{} is longer than {} bytes", what, max));
    if (!Need(n)) return {};
    std::string s(reinterpret_cast<const char*>(data_.data() + pos_), n);
    pos_ += n;
    return s;
  }
  NetValue Value() {
    // Keeps the raw byte beside the cast so that the default case can name an unknown type.
    switch (const std::uint8_t type = Byte(); static_cast<NetType>(type)) {
      case NetType::Bool: return Flag();
      case NetType::Int: return static_cast<std::int32_t>(Number());
      case NetType::Float: return Float();
      case NetType::String: {
        std::string s;
        Text(s, "a string value");
        return s;
      }
      case NetType::Vector3: {
        glm::vec3 v;
        Vec3(v);
        return v;
      }
      case NetType::Int64: {
        // The low half is read in its own statement because the operands of | may be evaluated in
        // either order, which could swap the halves.
        const std::uint64_t low = Number();
        return static_cast<std::int64_t>(low | (static_cast<std::uint64_t>(Number()) << 32));
      }
      // The returned false merely fills the result; the error is what counts.
      default: Fail(fmt::format("unknown value type {}", type)); return false;
    }
  }
  // Returns 0 for a count over the limit, so callers can loop on the result without a test of
  // their own.
  std::size_t Within(std::size_t n, std::size_t max, const char* what) {
    if (n <= max) return n;
    Fail(fmt::format("{} {} are more than {}", n, what, max));
    return 0;
  }

  // A view and not a copy: the packet has to outlive the reader.
  std::span<const std::uint8_t> data_;
  std::size_t pos_ = 0;
  std::string error_;
};

// The message as the walker sees it: read-only to the writer.
template <class IO, class T>
using Field = std::conditional_t<IO::kWrites, const T, T>;

// ---- Records shared by several messages ----

template <class IO>
void Fields(IO& io, Field<IO, ObjectSpawn>& s) {
  // The order of these calls is the byte order on the wire, so moving, adding or removing one in
  // any Fields makes both sides incompatible with peers built before it.
  io.ViewId(s.viewId);
  io.Name(s.templateName, "a template name");
  io.Vec3(s.position);
  io.Quat(s.rotation);
}

template <class IO>
void Fields(IO& io, Field<IO, PlayerRecord>& p) {
  io.Actor(p.actorNumber);
  io.Flag(p.isInactive);
  io.Props(p.properties);
}

template <class IO>
void Fields(IO& io, Field<IO, RoomOptions>& o) {
  io.Flag(o.isVisible);
  io.Flag(o.isOpen);
  io.PlayerCount(o.maxPlayers, "the player limit");
  io.Number(o.emptyRoomTtlMs);
  // Checked after the number is read; the writer lets a longer time through and the receiver
  // refuses it.
  io.Require(o.emptyRoomTtlMs <= kMaxEmptyRoomTtlMs, "the empty-room time to live is too long");
}

template <class IO>
void Fields(IO& io, Field<IO, RoomInfo>& i) {
  io.Name(i.name, "a room name");
  io.PlayerCount(i.playerCount, "the player count");
  io.PlayerCount(i.maxPlayers, "the player limit");
  io.Flag(i.isVisible);
  io.Flag(i.isOpen);
  io.Flag(i.removedFromList);
}

// A two-byte count and then the records. The reader appends an empty record and fills it in place,
// stopping at the first error, so a large count with a short body does not grow the list to that
// count.
template <class IO, class Items>
void List(IO& io, Items& items, std::size_t max, const char* what) {
  if constexpr (IO::kWrites) {
    io.Count(items.size());
    for (const auto& item : items) Fields(io, item);
  } else {
    const std::size_t count = io.Count(max, what);
    for (std::size_t i = 0; i < count && io.ok(); ++i) Fields(io, items.emplace_back());
  }
}

// ---- Client to relay ----

template <class IO>
void Fields(IO& io, Field<IO, Hello>& m) {
  io.Name(m.gameVersion, "the game version");
}
template <class IO>
void Fields(IO& io, Field<IO, JoinLobby>& m) {
  // The true allows an empty lobby name, which would be refused elsewhere as a bad name.
  io.Name(m.lobby, "a lobby name", true);
}
template <class IO>
void Fields(IO&, Field<IO, LeaveLobby>&) {}
template <class IO>
void Fields(IO& io, Field<IO, CreateRoom>& m) {
  // No name at all is valid and arrives as an unset optional, but a name that is present must not
  // be empty. For the lobby below, unset and empty are both valid and stay distinct.
  io.OptionalName(m.name, "a room name");
  Fields(io, m.options);
  io.OptionalName(m.lobby, "a lobby name", true);
  io.Props(m.properties);
}
template <class IO>
void Fields(IO& io, Field<IO, JoinRoom>& m) {
  io.Name(m.name, "a room name");
  io.Props(m.properties);
}
template <class IO>
void Fields(IO& io, Field<IO, JoinRandomRoom>& m) {
  io.Props(m.properties);
}
template <class IO>
void Fields(IO& io, Field<IO, LeaveRoom>& m) {
  io.Flag(m.becomeInactive);
}
template <class IO>
void Fields(IO& io, Field<IO, SetRoomFlags>& m) {
  // Each flag may be left unset, so a message can carry one without saying anything about the
  // other.
  io.OptionalFlag(m.isVisible);
  io.OptionalFlag(m.isOpen);
}
template <class IO>
void Fields(IO& io, Field<IO, SetPlayerProperties>& m) {
  io.Props(m.changes);
}
template <class IO>
void Fields(IO& io, Field<IO, CreateObject>& m) {
  Fields(io, m.spawn);
  io.Flag(m.roomOwned);
}
template <class IO>
void Fields(IO& io, Field<IO, DestroyObject>& m) {
  io.ViewId(m.viewId);
}
template <class IO>
void Fields(IO& io, Field<IO, SendRpc>& m) {
  io.ViewId(m.viewId);
  io.Name(m.method, "a method name");
  // The bounds are the enum's lowest and highest values; a new target is refused as unknown until
  // the upper one is raised. The same holds for the other Enum calls.
  io.Enum(m.target, 0, 2, "call target");
  io.Values(m.args);
}
template <class IO>
void Fields(IO& io, Field<IO, SendEvent>& m) {
  io.Code(m.code);
  io.Enum(m.receivers, 0, 1, "event receivers");
  io.Values(m.content);
}

// ---- Relay to client ----

template <class IO>
void Fields(IO&, Field<IO, Welcome>&) {}
template <class IO>
void Fields(IO& io, Field<IO, Refused>& m) {
  // Text and not a name, so the reason may be empty or contain line breaks.
  io.Text(m.reason, "the reason");
}
template <class IO>
void Fields(IO& io, Field<IO, LobbyJoined>& m) {
  io.Name(m.lobby, "a lobby name", true);
}
template <class IO>
void Fields(IO&, Field<IO, LobbyLeft>&) {}
template <class IO>
void Fields(IO& io, Field<IO, RoomList>& m) {
  io.Flag(m.complete);
  List(io, m.rooms, kMaxListedRooms, "listed rooms");
}
template <class IO>
void Fields(IO& io, Field<IO, RoomJoined>& m) {
  io.Flag(m.created);
  io.Name(m.name, "a room name");
  io.Name(m.lobby, "a lobby name", true);
  io.Flag(m.isVisible);
  io.Flag(m.isOpen);
  io.PlayerCount(m.maxPlayers, "the player limit");
  // Neither actor may be 0, so a room without a master cannot be described to a joining client.
  io.Actor(m.masterActor);
  io.Actor(m.localActor);
  // The list has the same bound as the player limit, so the number of records cannot exceed
  // kMaxRoomPlayers.
  List(io, m.players, kMaxRoomPlayers, "players");
}
template <class IO>
void Fields(IO& io, Field<IO, OperationFailed>& m) {
  io.Enum(m.operation, 0, 2, "operation");
  // Starts at 1, so a failure code of 0 is refused. A failure added after TooManyAttempts needs
  // this bound moved.
  io.Enum(m.failure, 1, static_cast<int>(NetFailure::TooManyAttempts), "failure");
}
template <class IO>
void Fields(IO& io, Field<IO, PlayerEntered>& m) {
  Fields(io, m.player);
}
template <class IO>
void Fields(IO& io, Field<IO, PlayerLeft>& m) {
  io.Actor(m.actorNumber);
  io.Flag(m.becameInactive);
}
template <class IO>
void Fields(IO& io, Field<IO, MasterChanged>& m) {
  io.Actor(m.actorNumber);
}
template <class IO>
void Fields(IO& io, Field<IO, RoomFlags>& m) {
  io.Flag(m.isVisible);
  io.Flag(m.isOpen);
}
template <class IO>
void Fields(IO& io, Field<IO, PlayerProperties>& m) {
  io.Actor(m.actorNumber);
  io.Props(m.changes);
}
template <class IO>
void Fields(IO& io, Field<IO, ObjectCreated>& m) {
  // Owner 0 is allowed here and means that the object belongs to the room.
  io.Actor(m.owner, true);
  Fields(io, m.spawn);
}
template <class IO>
void Fields(IO& io, Field<IO, ObjectDestroyed>& m) {
  io.ViewId(m.viewId);
}
template <class IO>
void Fields(IO& io, Field<IO, RpcCall>& m) {
  io.Actor(m.sender);
  io.ViewId(m.viewId);
  io.Name(m.method, "a method name");
  io.Values(m.args);
}
template <class IO>
void Fields(IO& io, Field<IO, EventRaised>& m) {
  io.Actor(m.sender);
  io.Code(m.code);
  io.Values(m.content);
}
template <class IO>
void Fields(IO&, Field<IO, RoomLeft>&) {}

// ---- Packets ----

template <std::uint8_t Base, class Variant>
std::vector<std::uint8_t> EncodePacket(const Variant& message) {
  Writer w;
  w.Code(kProtocolVersion);
  w.Code(static_cast<std::uint8_t>(Base + message.index()));
  // Holds the place of the body length, which is known only after the fields are written.
  w.Number(0);
  std::visit([&](const auto& m) { Fields(w, m); }, message);
  const auto length = static_cast<std::uint32_t>(w.bytes.size() - kHeaderBytes);
  // Patches the length in after the version and kind bytes, low byte first as Reader::Number
  // expects. A JoinLobby with an empty name has a body of 4 bytes, its string length, so 4 is
  // written here.
  for (int i = 0; i < 4; ++i) w.bytes[2 + i] = static_cast<std::uint8_t>((length >> (8 * i)) & 0xFF);
  // A member of a local is not moved on return by itself; without the move the bytes would be
  // copied.
  return std::move(w.bytes);
}

// Turns the run-time index into a type: the fold goes over every index, and the one that matches
// creates its alternative and reads its fields. An index out of range would give back the
// untouched first alternative, so the caller checks it beforehand.
template <class Variant, std::size_t... I>
Variant TakeAlternative(Reader& r, std::size_t index, std::index_sequence<I...>) {
  Variant out;
  ((index == I ? (Fields(r, out.template emplace<I>()), 0) : 0), ...);
  return out;
}

// Each check relies on those before it: the size makes the header readable, and the version has to
// match before the layout of the rest means anything. Every failure returns with error set and
// message left as it was constructed.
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
    // Set apart from other errors so that a caller can tell a peer of another version from a
    // damaged packet.
    out.otherVersion = true;
    out.error = fmt::format("a packet of protocol version {} (this side speaks {})", packet[0], kProtocolVersion);
    return out;
  }
  Reader header(packet);
  std::uint8_t version = 0, kind = 0;
  std::uint32_t length = 0;
  header.Code(version);
  header.Code(kind);
  header.Number(length);
  // The length must match exactly. The subtraction cannot wrap, as shorter packets were turned
  // away above.
  if (length != packet.size() - kHeaderBytes) {
    out.error = fmt::format("a body length of {} in a packet of {} bytes", length, packet.size());
    return out;
  }
  constexpr std::size_t kKinds = std::variant_size_v<Variant>;
  // Bounds the index for TakeAlternative. With the server's base of 128, kind 130 is index 2 and
  // kind 5 is refused.
  if (kind < Base || static_cast<std::size_t>(kind - Base) >= kKinds) {
    out.error = fmt::format("unknown message kind {}", kind);
    return out;
  }
  Reader body(packet.subspan(kHeaderBytes));
  Variant message = TakeAlternative<Variant>(body, kind - Base, std::make_index_sequence<kKinds>{});
  // Surplus bytes mean that the sides disagree about the fields, even if each one read looked
  // valid.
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

// Each direction has its own size limit as well as its own kinds, so a packet must be decoded by
// the function for the side that sent it.
WireCodec::Decoded<ClientMessage> WireCodec::DecodeClient(std::span<const std::uint8_t> packet) {
  return DecodePacket<kClientKindBase, ClientMessage>(packet, kMaxClientPacket);
}

WireCodec::Decoded<ServerMessage> WireCodec::DecodeServer(std::span<const std::uint8_t> packet) {
  return DecodePacket<kServerKindBase, ServerMessage>(packet, kMaxServerPacket);
}

// Used on both sides, by senders before encoding and by Reader::Name. The limit counts bytes, not
// characters.
bool WireCodec::ValidName(std::string_view name, bool allowEmpty) {
  if (name.empty()) return allowEmpty;
  if (name.size() > kMaxName) return false;
  for (const char c : name)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  return ValidUtf8(name);
}

// Unlike a name, a text may be empty and may contain control characters.
bool WireCodec::ValidText(std::string_view text) { return text.size() <= kMaxText && ValidUtf8(text); }

// Booleans and integers have no invalid values, so strings, floats and vectors are the ones to
// test.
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
  // Measures the table by encoding it, so the limit covers exactly what is sent, count byte
  // included. One key "a" with the value true takes 8 bytes: 1 for the count, 4 and 1 for the key,
  // 1 for the type and 1 for the flag.
  Writer w;
  w.Props(table);
  return w.bytes.size() <= kMaxPropertyBytes;
}

}  // namespace platform::net
