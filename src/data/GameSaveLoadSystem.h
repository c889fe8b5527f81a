#pragma once
// The saved-match store: one file per match mode in the persistent data folder. So far only where
// the file lives and its removal, which the display's quit and restart ask for.
#include <filesystem>
#include <optional>
#include <string>

#include "menus/MatchMode.h"
#include "platform/Component.h"
#include "platform/SingleInstance.h"

class GameSaveLoadSystem : public platform::Component, public platform::SingleInstance<GameSaveLoadSystem> {
 public:
  static GameSaveLoadSystem* Instance() { return Get(); }

  // The mode's value name followed by "MatchSaved.json".
  static std::string SavedMatchFileName(MatchMode mode);
  // The mode's file in the data folder; nothing when the entry is unusable (a link out of the folder).
  static std::optional<std::filesystem::path> SavedMatchPath(MatchMode mode);
  // Removes the current mode's file; a missing file is not an error.
  static void DeleteSavedMatch();

 protected:
  void OnCreate() override { ClaimKeptInstance(); }
};
