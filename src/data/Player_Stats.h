/*
 * Turns base keys into full store keys and reads or writes one value under each. The generic
 * accessors show the path: the caller names a base key, StatsKey composes the full one, and
 * CareerStore looks it up or stores to it. The record and typed calls further down give the same
 * values a fixed form, as text or as a number. Because the mode is looked up again on each access,
 * a read and the write that follows it must happen in the same mode, or a total from one mode
 * lands in another. The key lists hold bare base keys, which still need composing before they
 * reach the store.
 */
#pragma once
// The user's career totals and records, and his totals per team, in the encrypted store. Every
// key takes the current match mode's prefix (nothing in one-day mode, else "None", "T20" or
// "TestMatch"), read anew on each access, then the base key, then the team name for per-team
// values. The writers read a value, change it and write it back; the store adds nothing.
#include <array>
#include <string>
#include <string_view>

#include "data/CareerStore.h"

// Every member is static, so no object is needed and all callers act on the same stored values.
// The data members are leftovers of reads, not the totals themselves.
class Player_Stats {
 public:
  // Base keys (the operations below name their keys through these).
  static constexpr std::string_view key_matchesPlayed = "_matchesPlayed";
  // These strings are parts of stored keys: change one and the values already saved stay under the
  // old spelling, while reads look under the new one. The lists below spell the strings out again
  // instead of using these constants, so a change has to be made in both places.
  static constexpr std::string_view key_matchesWon = "_matchesWon";
  static constexpr std::string_view key_matchesLost = "_matchesLost";
  static constexpr std::string_view key_highestRunsScored = "_highestRunsScored";
  static constexpr std::string_view key_multiplayerMatchesPlayed = "_multiplayerMatchesPlayed";
  static constexpr std::string_view key_multiplayerMatchesWon = "_multiplayerMatchesWon";
  static constexpr std::string_view key_multiplayerMatchesLost = "_multiplayerMatchesLost";
  // Its typed property is text, while the one for _highestRunsScored is an int, so the two cannot
  // be read with the same value type.
  static constexpr std::string_view key_multiplayerHighestRunsScored = "_multiplayerHighestRunsScored";
  // Constant and string do not always share their wording: key_totalSixesHit is stored as
  // _allTimeSixesHit, key_fastest100 as _fastestCentury. Go through the constant rather than
  // guessing the key from its name.
  static constexpr std::string_view key_totalSixesHit = "_allTimeSixesHit";
  static constexpr std::string_view key_totalFoursHit = "_allTimeFoursHit";
  static constexpr std::string_view key_extrasScored = "_allTimeExtrasScored";
  static constexpr std::string_view key_extrasGiven = "_allTimeExtrasGiven";
  // The capital W counts: playerCareerStats has _wicketsScored with a small w, which is a
  // different string.
  static constexpr std::string_view key_wickets = "_WicketsScored";
  static constexpr std::string_view key_runsGiven = "_runsGiven";
  static constexpr std::string_view key_runsScored = "_runsScored";
  static constexpr std::string_view key_thirtiesScored = "_thirtiesScored";
  static constexpr std::string_view key_fiftiesScored = "_fiftiesScored";
  static constexpr std::string_view key_hundredsScored = "_hundredsScored";
  static constexpr std::string_view key_ballsDelivered = "_ballsDelivered";
  static constexpr std::string_view key_ballsPlayed = "_ballsPlayed";
  static constexpr std::string_view key_inningsPlayed = "_inningsPlayed";
  static constexpr std::string_view key_wicketsLost = "_wicketsLost";
  // The one value with a float property; the counters around it are ints.
  static constexpr std::string_view key_longestSixHit = "_longestSixHit";
  static constexpr std::string_view key_catchesExecuted = "_catchesExecuted";
  static constexpr std::string_view key_catchesDropped = "_catchesDropped";
  static constexpr std::string_view key_runoutsExecuted = "_runoutsExecuted";
  static constexpr std::string_view key_bestBattingFigures = "_bestBattingFigures";
  static constexpr std::string_view key_bestBowllingFigures = "_bestBowlingFigures";
  // Runs and wickets have keys of their own beside the combined record. They appear in none of the
  // lists below, so a walk over allKeys does not reach them; the same goes for the ball and player
  // name keys of the milestones.
  static constexpr std::string_view key_bestBowlingFiguresRuns = "_bestBowlingFiguresRuns";
  static constexpr std::string_view key_bestBowlingFiguresWickets = "_bestBowlingFiguresWickets";
  // Text in the balls+player+team form, so a thirty in 14 balls starts with 14. The _Balls and
  // _PlayerName keys are separate entries: writing this key through SetKeyValue leaves them as
  // they were.
  static constexpr std::string_view key_fastest30 = "_fastestThirty";
  static constexpr std::string_view key_fastest50 = "_fastestFifty";
  static constexpr std::string_view key_fastest100 = "_fastestCentury";
  static constexpr std::string_view key_fastest30_Balls = "_fastestThirtyBalls";
  static constexpr std::string_view key_fastest50_Balls = "_fastestFiftyBalls";
  static constexpr std::string_view key_fastest100_Balls = "_fastestCenturyBalls";
  static constexpr std::string_view key_fastest30_PlayerName = "_fastestThirtyPlName";
  static constexpr std::string_view key_fastest50_PlayerName = "_fastestFiftyPlName";
  static constexpr std::string_view key_fastest100_PlayerName = "_fastestCenturyPlName";
  // From here on the keys are meant to carry a team name as suffix, which GetKeyValue and
  // SetKeyValue take in their longer overloads. The typed properties of the same names have no
  // team parameter.
  static constexpr std::string_view key_matchesPlayedWRTTeam = "_matchesPlayedWRTTeam";
  static constexpr std::string_view key_matchesWonWRTTeam = "_matchesWonWRTTeam";
  static constexpr std::string_view key_matchesLostWRTTeam = "_matchesLostWRTTeam";
  static constexpr std::string_view key_highestRunsScoredWRTTeam = "_highestRunsScoredWRTTeam";
  static constexpr std::string_view key_multiplayerMatchesPlayedWRTTeam = "_multiplayerMatchesPlayedWRTTeam";
  static constexpr std::string_view key_multiplayerMatchesWonWRTTeam = "_multiplayerMatchesWonWRTTeam";
  static constexpr std::string_view key_multiplayerMatchesLostWRTTeam = "_multiplayerMatchesLostWRTTeam";
  static constexpr std::string_view key_multiplayerHighestRunsScoredWRTTeam =
      "_multiplayerHighestRunsScoredWRTTeam";

  // The key lists the statistics screens walk.
  static constexpr std::array<std::string_view, 38> allKeys{"_matchesPlayed",
                                                            "_matchesWon",
                                                            "_matchesLost",
                                                            "_allTimeSixesHit",
                                                            "_allTimeFoursHit",
                                                            "_allTimeExtrasScored",
                                                            "_allTimeExtrasGiven",
                                                            "_WicketsScored",
                                                            "_runsGiven",
                                                            "_runsScored",
                                                            "_thirtiesScored",
                                                            "_fiftiesScored",
                                                            "_hundredsScored",
                                                            "_ballsDelivered",
                                                            "_ballsPlayed",
                                                            "_inningsPlayed",
                                                            "_wicketsLost",
                                                            "_catchesExecuted",
                                                            "_catchesDropped",
                                                            "_runoutsExecuted",
                                                            "_highestRunsScored",
                                                            "_multiplayerMatchesPlayed",
                                                            "_multiplayerMatchesWon",
                                                            "_multiplayerMatchesLost",
                                                            "_longestSixHit",
                                                            "_bestBattingFigures",
                                                            "_bestBowlingFigures",
                                                            "_fastestThirty",
                                                            "_fastestFifty",
                                                            "_fastestCentury",
                                                            "_multiplayerHighestRunsScored",
                                                            "_matchesPlayedWRTTeam",
                                                            "_matchesWonWRTTeam",
                                                            "_matchesLostWRTTeam",
                                                            "_highestRunsScoredWRTTeam",
                                                            "_multiplayerMatchesPlayedWRTTeam",
                                                            "_multiplayerMatchesWonWRTTeam",
                                                            "_multiplayerMatchesLostWRTTeam"};
  // The same 21 keys, in the same order, that open allKeys. Each has an int property, so one value
  // type serves the whole walk. The size is kept by hand: a further entry without raising 21 does
  // not compile, and raising it without an entry leaves an empty key at the end.
  static constexpr std::array<std::string_view, 21> catogory1{
      "_matchesPlayed",    "_matchesWon",          "_matchesLost",        "_allTimeSixesHit",
      "_allTimeFoursHit",  "_allTimeExtrasScored", "_allTimeExtrasGiven", "_WicketsScored",
      "_runsGiven",        "_runsScored",          "_thirtiesScored",     "_fiftiesScored",
      "_hundredsScored",   "_ballsDelivered",      "_ballsPlayed",        "_inningsPlayed",
      "_wicketsLost",      "_catchesExecuted",     "_catchesDropped",     "_runoutsExecuted",
      "_highestRunsScored"};
  // The first three have int properties and the fourth a text one, so a loop with a single value
  // type does not fit them all. In allKeys the fourth stands apart from the other three, after the
  // milestones.
  static constexpr std::array<std::string_view, 4> catogory2{
      "_multiplayerMatchesPlayed", "_multiplayerMatchesWon", "_multiplayerMatchesLost",
      "_multiplayerHighestRunsScored"};
  // A walk over these needs a team in hand, as each key stands for one value per team and mode:
  // with 3 teams the eight keys cover 24 values in each mode.
  static constexpr std::array<std::string_view, 8> catogory3{"_matchesPlayedWRTTeam",
                                                             "_matchesWonWRTTeam",
                                                             "_matchesLostWRTTeam",
                                                             "_highestRunsScoredWRTTeam",
                                                             "_multiplayerMatchesPlayedWRTTeam",
                                                             "_multiplayerMatchesWonWRTTeam",
                                                             "_multiplayerMatchesLostWRTTeam",
                                                             "_multiplayerHighestRunsScoredWRTTeam"};
  // The first seven entries of catogory3 in the same order, and also the last seven of allKeys.
  // Each list is a literal of its own, so a key added to one does not show up in the others.
  static constexpr std::array<std::string_view, 7> catogory4{"_matchesPlayedWRTTeam",
                                                             "_matchesWonWRTTeam",
                                                             "_matchesLostWRTTeam",
                                                             "_highestRunsScoredWRTTeam",
                                                             "_multiplayerMatchesPlayedWRTTeam",
                                                             "_multiplayerMatchesWonWRTTeam",
                                                             "_multiplayerMatchesLostWRTTeam"};
  // Value types are mixed: entries 0 to 8 have int properties, entry 9, _longestSixHit, a float
  // one, and entries 10 to 13 text ones. Moving an entry upsets any reader that picks the type by
  // position.
  static constexpr std::array<std::string_view, 14> careerInBatting{
      "_matchesPlayed",  "_inningsPlayed", "_allTimeSixesHit", "_allTimeFoursHit",   "_runsScored",
      "_thirtiesScored", "_fiftiesScored", "_hundredsScored",  "_ballsPlayed",       "_longestSixHit",
      "_fastestThirty",  "_fastestFifty",  "_fastestCentury",  "_bestBattingFigures"};
  // Entry 4 is a text record such as "24/3"; the other five are ints. _matchesPlayed opens the
  // batting and fielding lists too, and under the same mode and suffix all three lead to the same
  // stored value.
  static constexpr std::array<std::string_view, 6> careerInBowling{
      "_matchesPlayed", "_ballsDelivered",     "_WicketsScored",
      "_runsGiven",     "_bestBowlingFigures", "_allTimeExtrasGiven"};
  // Dropped catches come before executed ones here, the reverse of allKeys, so a position in one
  // list says nothing about the other.
  static constexpr std::array<std::string_view, 4> careerInFielding{"_matchesPlayed", "_catchesDropped",
                                                                    "_catchesExecuted", "_runoutsExecuted"};
  // Largely a vocabulary of its own: only eight of the twenty strings, _matchesPlayed and
  // _runsScored among them, equal a base key above. Some of the rest differ in case alone, as
  // _RunsGiven does from _runsGiven, so the constants cannot stand in for them. For the eight
  // shared strings, the suffix is what keeps a player's value apart from the user's total.
  static constexpr std::array<std::string_view, 20> playerCareerStats{
      "_matchesPlayed",      "_inningsPlayed",   "_allTimeSixesHit",  "_allTimeFoursHit", "_runsScored",
      "_thirtiesScored",     "_fiftiesScored",   "_centuriessScored", "_ballsfaced",      "_bestscore",
      "_nooftimesdismissed", "_ballsDelivered",  "_wicketsScored",    "_RunsGiven",       "_bestFigures",
      "_extrasGiven",        "_fiveWicketHauls", "_catches",          "_droppedCatches",  "_RunOutsExecuted"};

  // The copies the typed getters below leave of the value they read last; nothing reads them.
  static inline int _matchesPlayed = 0, _matchesWon = 0, _matchesLost = 0, _allTimeSixesHit = 0,
                    _allTimeFoursHit = 0, _allTimeExtrasScored = 0, _allTimeExtrasGiven = 0,
                    _WicketsScored = 0, _runsGiven = 0, _runsScored = 0, _thirtiesScored = 0,
                    _fiftiesScored = 0, _hundredsScored = 0, _ballsDelivered = 0, _ballsPlayed = 0,
                    _inningsPlayed = 0, _wicketsLost = 0, _catchesExecuted = 0, _catchesDropped = 0,
                    _runoutsExecuted = 0, _highestRunsScored = 0, _multiplayerMatchesPlayed = 0,
                    _multiplayerMatchesWon = 0, _multiplayerMatchesLost = 0;
  // A copy reflects the mode in force at the read that left it, and goes stale once the mode
  // changes or SetKeyValue writes the key. Call the getter for a current value.
  static inline std::string _fastestThirty, _fastestFifty, _fastestCentury, _bestBowlingFigures,
      _bestBattingFigures, _multiplayerHighestRunsScored, _matchesPlayedWRTTeam, _matchesWonWRTTeam,
      _matchesLostWRTTeam, _highestRunsScoredWRTTeam, _multiplayerMatchesPlayedWRTTeam,
      _multiplayerMatchesWonWRTTeam, _multiplayerMatchesLostWRTTeam;
  // ReadInt and ReadString bind only to int and std::string copies, so this one cannot go through
  // either.
  static inline float _longestSixHit = 0;

  // The mode prefix followed by the base key and the suffix (a team or player name, if any).
  static std::string GetStatsSaveKey(std::string_view key, std::string_view suffix = {});
  // The same key in one buffer kept for reuse, as career keys are built on every ball; the view
  // holds until the next call.
  static std::string_view StatsKey(std::string_view key, std::string_view suffix = {});

  // T appears only in the result, so the caller has to name it, and it selects the CareerStore
  // read. It should be the type the writer used: int for a counter, float for the longest six,
  // text for a record.
  template <CareerValue T>
  static T GetKeyValue(std::string_view key) {
    // The view from StatsKey is consumed within this expression, before another key is built in
    // the reused buffer. If the call is ever split, no other key may be composed in between.
    return CareerStore::Get<T>(StatsKey(key));
  }
  template <CareerValue T>
  static T GetKeyValue(std::string_view key, std::string_view teamName) {
    // An empty teamName gives the same key as the overload above, which leaves the suffix at its
    // empty default. A caller with no team chosen therefore gets the value stored without a team,
    // and no error.
    return CareerStore::Get<T>(StatsKey(key, teamName));
  }
  // T is deduced from the value: 12 is passed to the store as an int, 12.5f as a float. The new
  // value replaces the old, so adding 4 to a stored 30 means passing 34.
  template <CareerInput T>
  static bool SetKeyValue(std::string_view key, const T& value) {
    // StatsKey rewrites its buffer before the store sees the value, so the value must not itself
    // be a view obtained from StatsKey.
    CareerStore::Set(StatsKey(key), value);
    // True on every path, so the result tells the caller nothing about what the store did.
    return true;
  }
  // The team goes in the middle and the value last. Leave the value out and the call picks the
  // shorter overload, which would take the team name as the value to store.
  template <CareerInput T>
  static bool SetKeyValue(std::string_view key, std::string_view teamName, const T& value) {
    CareerStore::Set(StatsKey(key, teamName), value);
    return true;
  }

  // Figures records "runs/wickets", default "0/0"; milestone records "balls+player+team",
  // default "-1+abc+def".
  static std::string GetBestBowlingFigures(std::string_view key);
  // The value is the whole record with the runs first: 3 wickets for 24 runs is "24/3".
  static bool SetBestBowlingFigures(std::string_view key, std::string_view value);
  static std::string GetHighestRunsWRTTeam(std::string_view key, std::string_view teamName);
  static bool SetHighestRunsWRTTeam(std::string_view key, std::string_view teamName, std::string_view value);
  static std::string GetFastetMileStone(std::string_view key);
  static void SetFastetMileStone(std::string_view key, std::string_view value);
  static void SetFastetMileStoneBalls(std::string_view key, int value);
  static int GetFastetMileStoneBallsOnly(std::string_view key);

  // Fields of the records; a malformed record reads as its default's field.
  static int GetRunsofHighestRunsWRTTeam(std::string_view key, std::string_view teamName);
  // For "187/6" the getter above gives 187 and this one 6. With no record both give 0, the same as
  // for a real 0/0.
  static int GetWicketsofHighestRunsWRTTeam(std::string_view key, std::string_view teamName);
  static int GetBowlerBestFigureRuns();
  // Before the first record both fields read 0. Compared on runs alone, that 0 would beat 24, so a
  // test for better figures has to look at the wickets first.
  static int GetBowlerBestFigureWickets();
  // Gives the count at the front of the record, 14 for one that starts "14+". The default gives
  // -1, which is lower than any real count, so a test for fewer balls must first treat -1 as no
  // record.
  static int GetFastetMileStoneBalls(std::string_view key);

  // Typed properties: the getter reads (0, 0 or "" when absent), the setter stores.
  static int MatchesPlayed();
  // Replaces the total. One more match is MatchesPlayed(MatchesPlayed() + 1): a stored 7 is read
  // and 8 written.
  static void MatchesPlayed(int value);
  static int MatchesWon();
  static void MatchesWon(int value);
  static int MatchesLost();
  static void MatchesLost(int value);
  static int TotalSixexHit();
  static void TotalSixexHit(int value);
  static int TotalFoursHit();
  static void TotalFoursHit(int value);
  static int ExtrasScored();
  static void ExtrasScored(int value);
  static int ExtrasGiven();
  static void ExtrasGiven(int value);
  static int Wickets();
  static void Wickets(int value);
  static int RunsGiven();
  static void RunsGiven(int value);
  static int RunsScored();
  static void RunsScored(int value);
  static int Thirties();
  static void Thirties(int value);
  static int Fifties();
  static void Fifties(int value);
  static int Centuries();
  static void Centuries(int value);
  static int BallsDelivered();
  static void BallsDelivered(int value);
  static int BallsPlayed();
  static void BallsPlayed(int value);
  static int InningsPlayed();
  static void InningsPlayed(int value);
  static int WicketsLost();
  static void WicketsLost(int value);
  static int Catches();
  static void Catches(int value);
  static int CatchesDropped();
  static void CatchesDropped(int value);
  static int RunoutsExecuted();
  static void RunoutsExecuted(int value);
  static int HighestRunsScored();
  static void HighestRunsScored(int value);
  static int MultiplayerMatchesPlayed();
  static void MultiplayerMatchesPlayed(int value);
  static int MultiplayerMatchesWon();
  static void MultiplayerMatchesWon(int value);
  static int MultiplayerMatchesLost();
  static void MultiplayerMatchesLost(int value);
  // Returned by value, so the text outlives later reads. When nothing is stored this gives "",
  // where GetFastetMileStone gives a default with all three fields; code that splits the record is
  // better served by the latter.
  static std::string FastestThirtyPlayed();
  static void FastestThirtyPlayed(std::string_view value);
  static std::string FastestFiftyPlayed();
  static void FastestFiftyPlayed(std::string_view value);
  static std::string FastestCenteuryPlayed();
  static void FastestCenteuryPlayed(std::string_view value);
  // Here too an absent record is "", not the "0/0" that GetBestBowlingFigures returns.
  static std::string BestBowllingFigure();
  static void BestBowllingFigure(std::string_view value);
  static std::string BestBattingFigure();
  static void BestBattingFigure(std::string_view value);
  static std::string MultiplayerHighestRunsScored();
  static void MultiplayerHighestRunsScored(std::string_view value);
  static std::string MatchesPlayedWRTTeam();
  static void MatchesPlayedWRTTeam(std::string_view value);
  static std::string MatchesWonWRTTeam();
  static void MatchesWonWRTTeam(std::string_view value);
  static std::string MatchesLostWRTTeam();
  static void MatchesLostWRTTeam(std::string_view value);
  static std::string HighestRunsScoredWRTTeam();
  static void HighestRunsScoredWRTTeam(std::string_view value);
  static std::string MultiplayerMatchesPlayedWRTTeam();
  static void MultiplayerMatchesPlayedWRTTeam(std::string_view value);
  static std::string MultiplayerMatchesWonWRTTeam();
  static void MultiplayerMatchesWonWRTTeam(std::string_view value);
  static std::string MultiplayerMatchesLostWRTTeam();
  static void MultiplayerMatchesLostWRTTeam(std::string_view value);
  static float LongestSixHit();
  // A whole number passed here is converted to float first, while SetKeyValue given 84 would
  // deduce int.
  static void LongestSixHit(float value);

 private:
  // The reference lets each int getter pass its own static member, which receives the value read
  // as well as the caller.
  static int ReadInt(std::string_view key, int& copy);
  static std::string ReadString(std::string_view key, std::string& copy);
};
