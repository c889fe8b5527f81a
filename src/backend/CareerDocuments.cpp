/*
 * Carries career figures between the device's store and the backend's JSON documents, using the
 * same field tables in both directions. Filling writes stored figures into the dictionaries a
 * section already has; filing puts the document's values into the store and counts those it
 * refuses. Section picks the part of a document that belongs to a match mode, and the other
 * methods work on that part in place. A section's own totals are never read from the document but
 * summed from the store, so filing a user section stores the fields before it sums.
 */
#include "backend/CareerDocuments.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

#include "data/CareerStore.h"
#include "data/Player_Stats.h"
#include "economy/Currency.h"

namespace {

using Json = CareerDocuments::Json;

// A document field and the career key it stands for; `object` "" is the section (or the player).
struct Field {
  const char* object;
  const char* field;
  std::string_view key;
  // True for a value kept as a string, such as a player's name; the others are 32-bit whole
  // numbers.
  bool text = false;
};

// Each row serves both filling and filing, so a changed key moves where a figure is read and where
// it is stored. Keys must keep their exact spelling, or figures already on the device are no
// longer found. These are used with an empty suffix, which is all that separates a key such as
// "_inningsPlayed" here from the same key in the player table.
constexpr std::array kUserFields{
    Field{"singlePlayer", "total_matches_played", "_matchesPlayed"},
    Field{"singlePlayer", "total_matches_won", "_matchesWon"},
    Field{"singlePlayer", "total_matches_lost", "_matchesLost"},
    Field{"multiPlayer", "total_matches_played", "_multiplayerMatchesPlayed"},
    Field{"multiPlayer", "total_matches_won", "_multiplayerMatchesWon"},
    Field{"multiPlayer", "total_matches_lost", "_multiplayerMatchesLost"},
    Field{"batsman", "total_innings_played", "_inningsPlayed"},
    Field{"batsman", "total_six", "_allTimeSixesHit"},
    Field{"batsman", "total_four", "_allTimeFoursHit"},
    Field{"batsman", "total_run_scored", "_runsScored"},
    Field{"batsman", "thirty_scored", "_thirtiesScored"},
    Field{"batsman", "fifty_scored", "_fiftiesScored"},
    Field{"batsman", "hundred_scored", "_hundredsScored"},
    Field{"batsman", "ball_faced", "_ballsPlayed"},
    Field{"batsman", "no_dismissed", "_wicketsLost"},
    Field{"batsman", "best_batting_figures", "_bestBattingFigures"},
    Field{"batsman", "fastest_thirty", "_fastestThirtyBalls"},
    Field{"batsman", "fastest_thirty_player", "_fastestThirtyPlName", true},
    Field{"batsman", "fastest_fifty", "_fastestFiftyBalls"},
    Field{"batsman", "fastest_fifty_player", "_fastestFiftyPlName", true},
    Field{"batsman", "fastest_hundred", "_fastestCenturyBalls"},
    Field{"batsman", "fastest_hundred_player", "_fastestCenturyPlName", true},
    Field{"batsman", "longest_six_hit", "_longestSixHit"},
    Field{"bowler", "total_ball_bowled", "_ballsDelivered"},
    Field{"bowler", "total_wicket_taken", "_WicketsScored"},
    Field{"bowler", "total_run_given", "_runsGiven"},
    Field{"bowler", "best_bowling_figures", "_bestBowlingFiguresRuns"},
    Field{"bowler", "best_bowling_figures_wicket", "_bestBowlingFiguresWickets"},
    Field{"bowler", "total_extra_given", "_allTimeExtrasGiven"},
    Field{"fielder", "total_catches_taken", "_catchesExecuted"},
    Field{"fielder", "total_catches_dropped", "_catchesDropped"},
    Field{"fielder", "total_run_out_executed", "_runoutsExecuted"},
};

// The team's figures, each key followed by the team's name.
constexpr std::array kTeamFields{
    Field{"singlePlayer", "total_matches_played", "_matchesPlayedWRTTeam"},
    Field{"singlePlayer", "total_matches_won", "_matchesWonWRTTeam"},
    Field{"singlePlayer", "total_matches_lost", "_matchesLostWRTTeam"},
    Field{"multiPlayer", "total_matches_played", "_multiplayerMatchesPlayedWRTTeam"},
    Field{"multiPlayer", "total_matches_won", "_multiplayerMatchesWonWRTTeam"},
    Field{"multiPlayer", "total_matches_lost", "_multiplayerMatchesLostWRTTeam"},
};

// A player's figures, each key followed by the player's name.
constexpr std::array kPlayerFields{
    Field{"", "total_matches_played", "_matchesPlayed"},
    Field{"batsman", "total_innings_played", "_inningsPlayed"},
    Field{"batsman", "total_six", "_allTimeSixesHit"},
    Field{"batsman", "total_four", "_allTimeFoursHit"},
    Field{"batsman", "total_run_scored", "_runsScored"},
    Field{"batsman", "thirty_scored", "_thirtiesScored"},
    Field{"batsman", "fifty_scored", "_fiftiesScored"},
    Field{"batsman", "hundred_scored", "_centuriessScored"},
    Field{"batsman", "ball_faced", "_ballsfaced"},
    Field{"batsman", "no_dismissed", "_nooftimesdismissed"},
    Field{"batsman", "best_batting_figures", "_bestscore"},
    Field{"bowler", "total_ball_bowled", "_ballsDelivered"},
    Field{"bowler", "total_wicket_taken", "_wicketsScored"},
    Field{"bowler", "total_run_given", "_RunsGiven"},
    Field{"bowler", "best_bowling_figures", "_bestFiguresRuns"},
    Field{"bowler", "best_bowling_figures_wicket", "_bestFiguresWickets"},
    Field{"bowler", "total_extra_given", "_extrasGiven"},
    Field{"fielder", "total_catches_taken", "_catches"},
    Field{"fielder", "total_catches_dropped", "_droppedCatches"},
    Field{"fielder", "total_run_out_executed", "_RunOutsExecuted"},
};

// A player's figures the device does not keep per player; always sent, and filed, as 0.
constexpr std::array kPlayerZeros{"fastest_thirty", "fastest_fifty", "fastest_hundred", "longest_six_hit"};

// Each total is the single-player key plus the multiplayer key (with the same suffix).
struct Total {
  const char* field;
  std::string_view single;
  std::string_view multi;
};
// Written straight into the section, beside its dictionaries. With 12 single-player wins and 5
// multiplayer wins stored, "total_matches_won" becomes 17.
constexpr std::array kUserTotals{Total{"total_matches_won", "_matchesWon", "_multiplayerMatchesWon"},
                                 Total{"total_matches_lost", "_matchesLost", "_multiplayerMatchesLost"},
                                 Total{"total_matches_played", "_matchesPlayed", "_multiplayerMatchesPlayed"}};
constexpr std::array kTeamTotals{
    Total{"total_matches_played", "_matchesPlayedWRTTeam", "_multiplayerMatchesPlayedWRTTeam"},
    Total{"total_matches_won", "_matchesWonWRTTeam", "_multiplayerMatchesWonWRTTeam"},
    Total{"total_matches_lost", "_matchesLostWRTTeam", "_multiplayerMatchesLostWRTTeam"}};

// The named dictionary of the section, the section itself for "", or nullptr.
Json* Part(Json& section, const char* name) {
  if (!*name) return &section;
  auto found = section.find(name);
  // A missing dictionary and a value of another type both give nullptr; nothing is created here,
  // so callers leave out the fields of a part the document lacks.
  return found != section.end() && found->is_object() ? &*found : nullptr;
}

int StoredInt(std::string_view key, std::string_view suffix) {
  return CareerStore::Get<int>(Player_Stats::StatsKey(key, suffix));
}

// The sum as a 32-bit figure, held at its limit rather than wrapped.
int Sum(int a, int b) {
  // Widened before adding, since int overflow is undefined: 2147483647 and 1 make 2147483648 here,
  // which is then held at 2147483647.
  const std::int64_t sum = std::int64_t{a} + b;
  return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                   std::numeric_limits<std::int32_t>::max()));
}

template <std::size_t N>
void Fill(Json& section, const std::array<Field, N>& fields, std::string_view suffix) {
  // Fields are added or overwritten inside a dictionary that exists, whatever they held before.
  for (const Field& f : fields) {
    Json* part = Part(section, f.object);
    if (!part) continue;
    if (f.text)
      (*part)[f.field] = CareerStore::Get<std::string>(Player_Stats::StatsKey(f.key, suffix));
    else
      (*part)[f.field] = StoredInt(f.key, suffix);
  }
}

template <std::size_t N>
void FillTotals(Json& section, const std::array<Total, N>& totals, std::string_view suffix) {
  // Both halves come from the store and not from the section, so the store must be up to date
  // before this runs.
  for (const Total& t : totals) section[t.field] = Sum(StoredInt(t.single, suffix), StoredInt(t.multi, suffix));
}

// The value as a 32-bit int, or none when it is not an integer or lies out of range. A number
// parsed as floating point is refused even when it is whole, so 12 is taken and 12.0 is not.
std::optional<int> WholeNumber(const Json& value) {
  // Unsigned values go first because the integer test below accepts them too, and one above the
  // signed 64-bit range would wrap: 18446744073709551615 would read as -1 and pass the range
  // check.
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
    return static_cast<int>(number);
  }
  if (!value.is_number_integer()) return std::nullopt;
  const auto number = value.get<std::int64_t>();
  if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<int>(number);
}

// Stores each field the section holds with a value of its kind; the number of values of another kind.
template <std::size_t N>
int File(Json& section, const std::array<Field, N>& fields, std::string_view suffix) {
  int skipped = 0;
  for (const Field& f : fields) {
    Json* part = Part(section, f.object);
    auto found = part ? part->find(f.field) : Json::iterator();
    // An absent part or field keeps its stored value and does not count as skipped. The part is
    // tested first, because without one the iterator above belongs to no container and must not be
    // compared.
    if (!part || found == part->end()) continue;
    if (f.text) {
      // Text over the byte limit is refused whole, not cut; the stored text stays and the field
      // counts as skipped.
      const bool fits = found->is_string() && found->get_ref<const std::string&>().size() <= CareerDocuments::kMaxTextBytes;
      if (fits) CareerStore::Set(Player_Stats::StatsKey(f.key, suffix), found->get_ref<const std::string&>());
      skipped += !fits;
      continue;
    }
    const std::optional<int> number = WholeNumber(*found);
    if (number) CareerStore::Set(Player_Stats::StatsKey(f.key, suffix), *number);
    skipped += !number;
  }
  return skipped;
}

// Each player of the section's "players_data" by its "name"; entries without one are left alone.
template <class Step>
void ForEachPlayer(Json& section, Step step) {
  auto players = section.find("players_data");
  if (players == section.end() || !players->is_array()) return;
  for (Json& player : *players) {
    if (!player.is_object()) continue;
    auto name = player.find("name");
    // The name becomes part of a store key, so it is held to the same byte limit as filed text.
    if (name == player.end() || !name->is_string() || name->get_ref<const std::string&>().size() > CareerDocuments::kMaxTextBytes)
      continue;
    // The step gets its own copy of the name and may write into the player's object meanwhile.
    step(player, name->get<std::string>());
  }
}

// Changes the document only, not the store, and does nothing for a player without a "batsman"
// dictionary.
void ZeroMilestones(Json& player) {
  if (Json* batsman = Part(player, "batsman"))
    for (const char* field : kPlayerZeros) (*batsman)[field] = 0;
}

}  // namespace

// ODI figures sit at the top of the document itself, while those of another mode sit in a
// dictionary under that mode's name. A document that is no object, or lacks that dictionary, gives
// nullptr. The result points into the document, so it lasts no longer than the document does.
CareerDocuments::Json* CareerDocuments::Section(Json& document, MatchMode mode) {
  if (!document.is_object()) return nullptr;
  if (mode == MatchMode::ODI) return &document;
  auto found = document.find(std::string(EnumNames<MatchMode>::Name(mode)));
  return found != document.end() && found->is_object() ? &*found : nullptr;
}

void CareerDocuments::FillUserSection(Json& section) {
  Fill(section, kUserFields, {});
  FillTotals(section, kUserTotals, {});
}

// Writes the two stored balances under their currency names; neither filing method here reads them
// back.
void CareerDocuments::FillWallet(Json& section) {
  section[std::string(Currency::kBalls)] = Currency::Stored(Currency::kBalls);
  section[std::string(Currency::kTrophies)] = Currency::Stored(Currency::kTrophies);
}

void CareerDocuments::FillTeamSection(Json& section, std::string_view teamName) {
  FillTotals(section, kTeamTotals, teamName);
  Fill(section, kTeamFields, teamName);
  ForEachPlayer(section, [](Json& player, const std::string& name) {
    // The suffix is the player's name without the team's, so players of one name in two teams
    // share the same figures.
    Fill(player, kPlayerFields, name);
    ZeroMilestones(player);
  });
}

int CareerDocuments::FileUserSection(Json& section) {
  const int skipped = File(section, kUserFields, {});
  // Runs after File so that the totals agree with what was stored, whatever totals the document
  // brought. Suppose 3 multiplayer wins are stored and the document holds 12 single-player wins
  // and the text "5" for multiplayer: 12 is stored, the text is skipped, and the total becomes 12
  // + 3 = 15.
  FillTotals(section, kUserTotals, {});
  return skipped;
}

// Returns the refused values of the team and its players together. One bad value does not stop the
// rest from being stored, so a count above zero means a partly filed section.
int CareerDocuments::FileTeamSection(Json& section, std::string_view teamName) {
  int skipped = File(section, kTeamFields, teamName);
  ForEachPlayer(section, [&skipped](Json& player, const std::string& name) {
    skipped += File(player, kPlayerFields, name);
    ZeroMilestones(player);
  });
  return skipped;
}
