/*
 * Saves the running match as sealed JSON text and takes it up again. Both loads go through
 * ReadSavedMatch, which waits for a pending write, turns away files by a leftover mark or by size,
 * and passes the rest to Refusal for seal, JSON and content checks. The live match is written to
 * only after a file has passed, so a refused one leaves it as it was. Saving, loading and deleting
 * pick the file from MenuModesController::matchMode at the moment of the call, so the mode must be
 * set first.
 */
#include "data/GameSaveLoadSystem.h"

#include <system_error>

#include "data/PF_BackendData.h"
#include "data/SaveChecks.h"
#include "data/SavedMatchSeal.h"
#include "menus/MenuModesController.h"
#include "platform/DataFolder.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/PersistentFiles.h"
#include "platform/UtcTime.h"
#include "presentation/ActionReplayManager.h"

namespace {

// A five-day match saves about a megabyte; a file far past that is not one.
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{16} << 20;
constexpr const char* kReadingSuffix = ".reading";

// The faults shown in one log line; the rest are counted.
constexpr std::size_t kFaultsShown = 3;

// A name beside the file that no earlier set-aside file has.
std::filesystem::path FreeName(const std::filesystem::path& file) {
  const std::string base =
      file.string() + GameSaveLoadSystem::kSetAsideSuffix + "-" + platform::UtcTime::Now("%Y%m%dT%H%M%SZ");
  std::filesystem::path candidate = base;
  std::error_code error;
  // The stamp counts whole seconds, so a second file within one second gets "-2" and a third "-3".
  // symlink_status does not follow links, so a dangling link still counts as taken; a failed query
  // counts as free and ends the loop.
  for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(candidate, error)); ++n)
    candidate = base + "-" + std::to_string(n);
  return candidate;
}

// Copies out what the checks need from a roster that is already there. With none, Inconsistency
// passes a null roster to SaveChecks::Faults.
std::optional<SaveChecks::Roster> LiveRoster() {
  const PF_BackendData* roster = PF_BackendData::Get();
  if (!roster) return std::nullopt;
  return SaveChecks::RosterOf(*roster);
}

}  // namespace

// The enum value's name is part of the file name, so renaming a value leaves the saves already on
// disk unfound.
std::string GameSaveLoadSystem::SavedMatchFileName(MatchMode mode) {
  return std::string(EnumNames<MatchMode>::Name(mode)) + "MatchSaved.json";
}

std::optional<std::filesystem::path> GameSaveLoadSystem::SavedMatchPath(MatchMode mode) {
  return platform::DataFolder::File(SavedMatchFileName(mode));
}

void GameSaveLoadSystem::DeleteSavedMatch() {
  platform::PersistentFiles::DeleteInBackground(SavedMatchFileName(MenuModesController::matchMode));
}

bool GameSaveLoadSystem::SaveGame() {
  if (ActionReplayManager::Running()) return false;
  const std::string name = SavedMatchFileName(MenuModesController::matchMode);
  std::string text;
  // A saved match is a few hundred kilobytes, a five-day one about a megabyte: one allocation.
  text.reserve((std::size_t{1} << 20) + SavedMatchSeal::kSealSize);
  platform::Json::AppendText(text, SaveCurrentState());
  // True means the text was handed over or written, not that it has reached the disk; FinishSaving
  // tells that.
  if (platform::PersistentFiles::WriteAllTextInBackground(name, std::move(text), SavedMatchSeal::Seal)) return true;
  platform::Log::Error("the match could not be saved to {}; the previous save is kept", name);
  return false;
}

// The name comes from the current mode, so a change of mode after SaveGame would make this wait
// for another file.
bool GameSaveLoadSystem::FinishSaving() {
  return platform::PersistentFiles::FinishWriting(SavedMatchFileName(MenuModesController::matchMode));
}

std::optional<std::string> GameSaveLoadSystem::Inconsistency(const Save& save) {
  const auto roster = LiveRoster();
  const auto faults = SaveChecks::Faults(save, roster ? &*roster : nullptr);
  if (faults.empty()) return std::nullopt;
  std::string text;
  // Five faults give the first three joined by "; " and then " and 2 more".
  for (std::size_t i = 0; i < faults.size() && i < kFaultsShown; ++i) text += (i ? "; " : "") + faults[i];
  if (faults.size() > kFaultsShown) text += " and " + std::to_string(faults.size() - kFaultsShown) + " more";
  return text;
}

void GameSaveLoadSystem::SetAside(MatchMode mode, const std::string& reason) {
  const std::string name = SavedMatchFileName(mode);
  const auto path = SavedMatchPath(mode);
  const auto aside = path ? FreeName(*path) : std::filesystem::path();
  std::error_code error;
  if (path) std::filesystem::rename(*path, aside, error);
  // A missing path never reaches the rename and leaves error clear, so both are tested. The file
  // then stays under its own name and the next load meets it again.
  if (!path || error) {
    platform::Log::Error("the saved match {} cannot be taken up ({}) and could not be set aside", name,
                         reason);
    return;
  }
  platform::Log::Error("the saved match {} cannot be taken up ({}); it is kept as {} and a new match starts",
                       name, reason, aside.filename().string());
}

// Fills `save` even when it refuses, so the caller may use the record only when nothing is
// returned.
std::optional<std::string> GameSaveLoadSystem::Refusal(const std::string& text, MatchMode mode, Save& save) {
  const auto opened = SavedMatchSeal::Open(text);
  const std::string name = SavedMatchFileName(mode);
  if (opened.state == SavedMatchSeal::State::Unsealed && !text.empty())
    platform::Log::Warning(
        "the saved match {} has no checksum (written by hand or by an earlier build); its content is checked",
        name);
  const platform::Json::Rules strict{.everyMember = true, .maxText = SaveChecks::kMaxText};
  const auto read = platform::Json::FromText(opened.content, save, strict);
  std::optional<std::string> problem;
  // The order matters: the mode and the content are looked at only once the whole record was read,
  // since before that the fields of `save` mean nothing.
  if (text.empty())
    problem = "the file is empty";
  else if (!read.ok)
    problem = read.error;
  else if (save.matchModeSave != mode)
    problem = "it holds another kind of match";
  else
    problem = Inconsistency(save);
  switch (opened.state) {
    case SavedMatchSeal::State::Intact:
      if (problem) return *problem + "; its checksum matches, so the game wrote it so";
      platform::Log::Message("the saved match {} is as the game wrote it: its checksum matches", name);
      return std::nullopt;
    // Damage rarely leaves a whole record, an edit by hand rarely breaks one.
    case SavedMatchSeal::State::Changed:
      // `problem` is set whenever the read failed, so it can be dereferenced here. A changed file
      // is refused even if its content passes every check, hence the value_or below.
      if (!read.ok) return "it is damaged: " + *problem;
      return "it was edited after the game saved it: " + problem.value_or("its checksum does not match");
    case SavedMatchSeal::State::Unsealed:
      break;
  }
  return problem;
}

std::optional<Save> GameSaveLoadSystem::ReadSavedMatch(MatchMode mode) {
  const std::string name = SavedMatchFileName(mode);
  const std::string reading = name + kReadingSuffix;
  // A save still with the background writer must land first, or an older file would be read.
  platform::PersistentFiles::FinishWriting(name);
  if (platform::PersistentFiles::Exists(reading)) {
    // The mark goes before the file is set aside, so it cannot condemn the next save of this mode.
    // A mark with no save beside it is just cleared.
    platform::PersistentFiles::Delete(reading);
    if (platform::PersistentFiles::Exists(name)) {
      SetAside(mode, "an earlier attempt to take it up never finished");
      return std::nullopt;
    }
  }
  const auto path = SavedMatchPath(mode);
  std::error_code error;
  // A missing file is not a regular one, so it skips the size test and is reported by the read
  // below.
  if (path && std::filesystem::is_regular_file(*path, error) &&
      std::filesystem::file_size(*path, error) > kMaxFileBytes) {
    SetAside(mode, "the file is far larger than a saved match");
    return std::nullopt;
  }
  const auto text = platform::PersistentFiles::ReadAllText(name);
  if (!text) {
    platform::Log::Error("there is no saved match {} to take up; a new match starts", name);
    return std::nullopt;
  }
  // The roster the sides are checked against, loaded before the file's read is marked as begun.
  PF_BackendData::GetSharedInstance();
  // Should reading crash the game, the mark is left and the next attempt sets the file aside.
  platform::PersistentFiles::WriteAllText(reading, "");
  Save save;
  const auto refusal = Refusal(*text, mode, save);
  // Removed on both outcomes and before SetAside: a mark that outlives this call means that the
  // check never returned.
  platform::PersistentFiles::Delete(reading);
  if (refusal) {
    SetAside(mode, *refusal);
    return std::nullopt;
  }
  return save;
}

bool GameSaveLoadSystem::LoadGame() {
  const auto save = ReadSavedMatch(MenuModesController::matchMode);
  if (save) ReturnSavedState(*save);
  return save.has_value();
}

// Reads and checks the file in full, as LoadGame does again later. If it is refused here it has
// been renamed, and LoadGame then finds no save.
bool GameSaveLoadSystem::LoadMenuRelatedData() {
  const auto save = ReadSavedMatch(MenuModesController::matchMode);
  if (save) ReturnMenuRelatedSavedState(*save);
  return save.has_value();
}
