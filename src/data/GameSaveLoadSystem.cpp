#include "data/GameSaveLoadSystem.h"

#include <system_error>

#include "menus/MenuModesController.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"

std::string GameSaveLoadSystem::SavedMatchFileName(MatchMode mode) {
  return std::string(EnumNames<MatchMode>::Name(mode)) + "MatchSaved.json";
}

std::optional<std::filesystem::path> GameSaveLoadSystem::SavedMatchPath(MatchMode mode) {
  return platform::DataFolder::File(SavedMatchFileName(mode));
}

void GameSaveLoadSystem::DeleteSavedMatch() {
  const auto path = SavedMatchPath(MenuModesController::matchMode);
  if (!path) return;
  std::error_code error;
  std::filesystem::remove(*path, error);
  if (error) platform::Log::Error("could not remove the saved match {}: {}", path->string(), error.message());
}
