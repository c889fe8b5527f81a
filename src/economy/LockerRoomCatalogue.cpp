/*
 * Turns the locker room's JSON text into lists whose slots follow the enumerations, and gathers a
 * fault line for what it cannot use. Load fetches the text, Parse walks the three lists and then
 * the team colours, and ReadItem checks one entry at a time. A bad entry costs its own slot and no
 * other, so callers must expect empty slots. Load logs the faults after parsing and returns the
 * catalogue whether or not there were some.
 */
#include "economy/LockerRoomCatalogue.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "economy/Kits.h"
#include "economy/LockerRoomController.h"
#include "match/Stadium.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace {

using Value = platform::Json::Value;
using Item = LockerRoomCatalogue::Item;

// The key names of each list, in the order of its enumeration.
template <class E>
std::vector<std::string_view> KeysOf() {
  // A name's position here becomes its slot in the list, so the entries of EnumNames must stand in
  // the order of the enumeration's values, counted from 0.
  std::vector<std::string_view> keys;
  for (const auto& [value, name] : EnumEntries<E>::values) keys.push_back(name);
  return keys;
}

std::vector<std::string_view> KeysOf(std::string_view list) {
  if (list == "kits") return KeysOf<Kits>();
  if (list == "stadiums") return KeysOf<Stadium>();
  // A name other than the first two falls through to the shots, as it does in List.
  return KeysOf<LockerRoomController::Shots>();
}

const Value* Member(const Value& entry, const char* name) {
  const auto found = entry.find(name);
  return found == entry.end() ? nullptr : &*found;
}

std::optional<std::string> Text(const Value& entry, const char* name) {
  const Value* member = Member(entry, name);
  // An empty string counts as absent, so an entry with "name": "" is refused like one without a
  // name.
  if (!member || !member->is_string() || member->get_ref<const std::string&>().empty()) return std::nullopt;
  return member->get<std::string>();
}

// A flag that is not given reads false.
std::optional<bool> Flag(const Value& entry, const char* name) {
  const Value* member = Member(entry, name);
  if (!member) return false;
  // A value of another type, such as "true" in quotes, gives nullopt and not false, which lets
  // ReadItem refuse the entry.
  if (!member->is_boolean()) return std::nullopt;
  return member->get<bool>();
}

std::optional<platform::Color> Colour(const Value& entry, const char* name) {
  const auto text = Text(entry, name);
  return text ? LockerRoomCatalogue::ParseColour(*text) : std::nullopt;
}

// The item an entry describes, or what is wrong with it.
std::optional<Item> ReadItem(const Value& entry, bool withColours, std::string& fault) {
  Item item;
  const Value* price = Member(entry, "price");
  const auto name = Text(entry, "name"), picture = Text(entry, "picture"), currency = Text(entry, "currency");
  const auto bought = Flag(entry, "bought"), equiped = Flag(entry, "equiped");
  // The first failing test names the fault. Inside the price test the order matters too: the type
  // is checked before the number is read.
  if (!name) fault = "no name";
  else if (!picture) fault = "no picture";
  else if (!price || !price->is_number_integer() || price->get<std::int64_t>() < 0 || price->get<std::int64_t>() > 1'000'000)
    fault = "the price is not a whole number from 0 to 1000000";
  else if (!currency || (*currency != "balls" && *currency != "trophies"))
    fault = "the currency is neither \"balls\" nor \"trophies\"";
  else if (!bought || !equiped) fault = "\"bought\" and \"equiped\" must be true or false";
  if (!fault.empty()) return std::nullopt;
  item.name = *name;
  item.picture = *picture;
  // The range test above keeps the price within an int.
  item.price = static_cast<int>(price->get<std::int64_t>());
  item.inTrophies = *currency == "trophies";
  item.bought = *bought;
  item.equiped = *equiped;
  if (withColours) {
    const auto shirt = Colour(entry, "shirt"), trim = Colour(entry, "trim");
    if (!shirt || !trim) {
      fault = "a kit needs \"shirt\" and \"trim\" colours as #RRGGBB";
      return std::nullopt;
    }
    item.shirt = *shirt;
    item.trim = *trim;
  }
  return item;
}

}  // namespace

// The lists get their full length at once, all slots empty. Even when Parse gives up early, an
// enumeration value can therefore index its list.
LockerRoomCatalogue::LockerRoomCatalogue()
    : kits(KeysOf("kits").size()), stadiums(KeysOf("stadiums").size()), shots(KeysOf("shots").size()) {}

std::vector<std::optional<Item>>& LockerRoomCatalogue::List(std::string_view name) {
  return name == "kits" ? kits : name == "stadiums" ? stadiums : shots;
}

const std::vector<std::optional<Item>>& LockerRoomCatalogue::List(std::string_view name) const {
  return name == "kits" ? kits : name == "stadiums" ? stadiums : shots;
}

std::optional<platform::Color> LockerRoomCatalogue::ParseColour(std::string_view text) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  std::uint8_t parts[4] = {0, 0, 0, 255};
  // Reads two hex digits per turn. "#FF8000" takes three turns and gives 255, 128, 0, with alpha
  // left at 255; a text of nine characters takes a fourth turn for the alpha.
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    const char* first = text.data() + 1 + i * 2;
    const auto [end, error] = std::from_chars(first, first + 2, parts[i], 16);
    // The end is compared as well, because from_chars accepts "1G" by stopping after the first
    // digit.
    if (error != std::errc() || end != first + 2) return std::nullopt;
  }
  return platform::Color{parts[0], parts[1], parts[2], parts[3]};
}

LockerRoomCatalogue LockerRoomCatalogue::Parse(std::string_view text) {
  LockerRoomCatalogue catalogue;
  std::string error;
  const std::optional<Value> document = platform::Json::Parse(text, error);
  if (!document || !document->is_object()) {
    catalogue.faults.push_back("not a JSON object" + (error.empty() ? std::string() : ": " + error));
    return catalogue;
  }
  for (const char* listName : kLists) {
    const Value* list = Member(*document, listName);
    if (!list || !list->is_array()) {
      catalogue.faults.push_back(std::string(listName) + ": missing or not a list");
      // A missing list is reported once, without a further line for each of its keys, and the
      // other lists are still read.
      continue;
    }
    const std::vector<std::string_view> keys = KeysOf(listName);
    std::vector<std::optional<Item>>& items = catalogue.List(listName);
    // Becomes true at the first equipped item that was read; items without the flag leave it
    // alone.
    bool equipedOne = false;
    for (std::size_t at = 0; at < list->size(); ++at) {
      const Value& entry = (*list)[at];
      const std::string where = std::string(listName) + "[" + std::to_string(at) + "]";
      const auto key = entry.is_object() ? Text(entry, "key") : std::nullopt;
      const auto known = key ? std::find(keys.begin(), keys.end(), *key) : keys.end();
      if (known == keys.end()) {
        catalogue.faults.push_back(where + ": no key naming an item of the list");
        continue;
      }
      // The key decides the slot, not the position in the file: "HellFire" goes to kits[2]
      // wherever it stands.
      std::optional<Item>& slot = items[static_cast<std::size_t>(known - keys.begin())];
      std::string fault;
      // The comparison is between pointers, which works because listName is itself taken from
      // kLists. It is true for the kits alone, the list that needs colours. For a filled slot the
      // entry is not read, so the first readable entry for a key wins.
      std::optional<Item> item = slot ? std::nullopt : ReadItem(entry, listName == kLists[0], fault);
      if (slot) fault = "a second entry for the key";
      if (!item) {
        catalogue.faults.push_back(where + " (" + *key + "): " + fault);
        continue;
      }
      // One worn item a list: a later one is shipped unworn.
      if (item->equiped && std::exchange(equipedOne, true)) {
        catalogue.faults.push_back(where + " (" + *key + "): a second equipped item, shipped unequipped");
        item->equiped = false;
      }
      slot = std::move(item);
    }
    // Runs after the whole list, so an entry refused above adds a second line here unless another
    // entry filled its slot.
    for (std::size_t k = 0; k < keys.size(); ++k)
      if (!items[k]) catalogue.faults.push_back(std::string(listName) + ": no entry for " + std::string(keys[k]));
  }
  const Value* teams = Member(*document, "teamKits");
  if (teams && teams->is_array())
    for (const Value& entry : *teams) {
      const auto team = entry.is_object() ? Text(entry, "team") : std::nullopt;
      const auto shirt = team ? Colour(entry, "shirt") : std::nullopt, trim = team ? Colour(entry, "trim") : std::nullopt;
      if (team && shirt && trim) catalogue.teamKits.push_back({*team, *shirt, *trim});
      else catalogue.faults.push_back("teamKits: an entry without a team and its two colours");
    }
  else
    catalogue.faults.push_back("teamKits: missing or not a list");
  return catalogue;
}

LockerRoomCatalogue LockerRoomCatalogue::Load() {
  const std::optional<std::string> text = platform::Resources::LoadText(kResource);
  LockerRoomCatalogue catalogue = text ? Parse(*text) : LockerRoomCatalogue();
  if (!text) catalogue.faults.push_back("the file is missing");
  for (const std::string& fault : catalogue.faults) platform::Log::Error("locker room catalogue \"{}\": {}", kResource, fault);
  return catalogue;
}

// The pointer leads into teamKits and lasts no longer than that vector stays unchanged. If a team
// is listed twice, the first entry counts.
const LockerRoomCatalogue::TeamKit* LockerRoomCatalogue::TeamKitOf(std::string_view team) const {
  for (const TeamKit& kit : teamKits)
    if (kit.team == team) return &kit;
  return nullptr;
}
