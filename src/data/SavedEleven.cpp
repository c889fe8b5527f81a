#include "data/SavedEleven.h"

#include <optional>

#include "data/PF_Constants.h"
#include "data/PlayerMaker.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/SecurePrefs.h"

namespace {

constexpr char kSeparator = '*';
// How many "*"s a damaged record may have lost inside its names before it is given up.
constexpr std::size_t kMaxJoined = 8;
// Roster names are short; a record with a name far longer is damaged.
constexpr std::size_t kMaxName = 128;

std::vector<std::string_view> Pieces(std::string_view text) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0;;) {
    const auto end = text.find(kSeparator, start);
    pieces.push_back(
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return pieces;
    start = end + 1;
  }
}

std::optional<SingleplayerName> Parse(std::string_view piece) {
  std::string error;
  auto json = platform::Json::Parse(piece, error);
  if (!json || !json->is_object()) return std::nullopt;
  SingleplayerName record;
  if (!platform::Json::FromJson(*json, record, error, {.maxText = kMaxName})) return std::nullopt;
  if (record.playerName.empty() || record.teamName.empty()) return std::nullopt;
  return record;
}

bool Blank(std::string_view piece) {
  return piece.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

SingleplayerName SavedEleven::RecordOf(const PF_Player& player) {
  return SingleplayerName(player.playerName, player._playerAttributes.playerLevel,
                          player._playerAttributes.slotNumber, player.teamName, player.DisplayThisName);
}

std::string SavedEleven::Encode(const std::vector<SingleplayerName>& records) {
  std::string text;
  for (const auto& record : records) {
    // In JSON text a "*" can only stand inside a string, where its escape means the same.
    for (char c : platform::Json::ToText(record)) {
      if (c == kSeparator)
        text += "\\u002a";
      else
        text += c;
    }
    text += kSeparator;
  }
  return text;
}

// A piece that does not parse may be the front of a record that an unescaped "*" split: it is
// joined with the pieces after it until the whole parses. Failing that, it alone is skipped.
std::vector<SingleplayerName> SavedEleven::Decode(std::string_view text) {
  const auto pieces = Pieces(text);
  std::vector<SingleplayerName> records;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (Blank(pieces[i])) continue;
    std::optional<SingleplayerName> record;
    std::size_t last = i;
    for (std::size_t j = i; j < pieces.size() && j <= i + kMaxJoined && !record; ++j) {
      const auto joined =
          text.substr(pieces[i].data() - text.data(), pieces[j].data() + pieces[j].size() - pieces[i].data());
      record = Parse(joined);
      last = j;
    }
    if (!record) {
      platform::Log::Warning("saved eleven: a damaged record is skipped");
      continue;
    }
    records.push_back(std::move(*record));
    i = last;
  }
  return records;
}

void SavedEleven::Store(const PlayerList& eleven) {
  std::vector<SingleplayerName> records;
  for (const auto& player : eleven)
    if (player) records.push_back(RecordOf(*player));
  platform::SecurePrefs::DeleteKey(PF_Constants::TOP_ELEVEN_DATA);
  platform::SecurePrefs::SetString(PF_Constants::TOP_ELEVEN_DATA, Encode(records));
}

PlayerList SavedEleven::Restore() {
  PlayerList eleven;
  if (!platform::SecurePrefs::HasKey(PF_Constants::TOP_ELEVEN_DATA)) return eleven;
  const PlayerMaker* maker = PlayerMaker::GetSharedInstance();
  if (!maker) {
    platform::Log::Warning("saved eleven: no player maker to rebuild it");
    return eleven;
  }
  for (const auto& record : Decode(platform::SecurePrefs::GetString(PF_Constants::TOP_ELEVEN_DATA))) {
    auto player = maker->MakeAplayer(record.playerName, record.playerLevel, record.playerSlotNum,
                                     record.teamName, record.DisplayThisName);
    if (player)
      eleven.push_back(std::move(player));
    else
      platform::Log::Warning("saved eleven: \"{}\" of \"{}\" is not in the roster", record.playerName,
                             record.teamName);
  }
  return eleven;
}
