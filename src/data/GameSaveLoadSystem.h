#pragma once
// The saved-match store: one file per match mode in the persistent data folder, holding the running
// single-player match as one `Save` record so it can be taken up again at the gate or ball where it
// stood. Writes replace the file atomically, so a crash leaves the previous save whole, and seal it
// with a checksum. A file that cannot be read, does not describe a possible match, was changed
// after it was sealed or crashed an earlier read is reported and set aside (renamed with
// kSetAsideSuffix and the time, never deleted) rather than loaded; the caller then starts afresh.
#include <filesystem>
#include <optional>
#include <string>

#include "data/Save.h"
#include "menus/MatchMode.h"
#include "platform/Component.h"
#include "platform/SingleInstance.h"

class GameSaveLoadSystem : public platform::Component, public platform::SingleInstance<GameSaveLoadSystem> {
 public:
  static constexpr const char* kSetAsideSuffix = ".unreadable";

  static GameSaveLoadSystem* Instance() { return Get(); }

  // The mode's value name followed by "MatchSaved.json".
  static std::string SavedMatchFileName(MatchMode mode);
  // The mode's file in the data folder; nothing when the entry is unusable (a link out of the folder).
  static std::optional<std::filesystem::path> SavedMatchPath(MatchMode mode);
  // Removes the current mode's file, after a save of it being written (one still waiting is
  // dropped); a missing file is not an error.
  static void DeleteSavedMatch();

  // Writes the running match to the current mode's file, replacing it: the text is made here, and
  // sealed and written on the background writer's thread when there is one. Nothing while a
  // replay plays.
  // False (with an error logged, the previous file kept) when nothing was handed over or written.
  static bool SaveGame();
  // Waits for the current mode's save still being written; false when it did not reach the disk.
  static bool FinishSaving();
  static Save SaveCurrentState();
  // Reads the current mode's file and restores the whole match from it. False, with the reason
  // logged and a damaged file set aside, when there is no usable save; nothing is changed then.
  static bool LoadGame();
  static void ReturnSavedState(const Save& save);
  // The part the menus need before the match scene loads: the sides, overs and settings.
  static bool LoadMenuRelatedData();
  static void ReturnMenuRelatedSavedState(const Save& save);

  // The mode's save, read and checked; see LoadGame for a file that is missing or damaged.
  static std::optional<Save> ReadSavedMatch(MatchMode mode);
  // Why `save` cannot be a saved match (a field out of its range, a side not of eleven roster
  // players, overs beyond the match); nothing when it can. The sides are checked against the
  // roster when one is loaded.
  static std::optional<std::string> Inconsistency(const Save& save);

 protected:
  void OnCreate() override { ClaimKeptInstance(); }

 private:
  static void SetAside(MatchMode mode, const std::string& reason);
  // Why the file's text cannot be taken up, with `save` read from it; nothing when it can.
  static std::optional<std::string> Refusal(const std::string& text, MatchMode mode, Save& save);
};
