#include "data/GameSaveLoadSystem.h"

#include <system_error>

#include "menus/MenuModesController.h"
#include "platform/DataFolder.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/PersistentFiles.h"
#include "presentation/ActionReplayManager.h"

namespace {

template <class E>
bool Within(E value, E first, E last) {
  return value >= first && value <= last;
}

std::optional<std::string> SideProblem(const CurrentMatchTeam& side, const char* which) {
  const std::string name = which;
  if (side.Playing11.size() != 11) return name + " does not have eleven players";
  for (const auto& player : side.Playing11)
    if (!player || player->playerName.empty()) return name + " has a player without a name";
  if (side.WicketsLost < 0 || side.WicketsLost > 10) return name + " has lost " + std::to_string(side.WicketsLost) + " wickets";
  if (side.BallsFaced < 0 || side.RunsScored < 0) return name + " has a negative score";
  return std::nullopt;
}

}  // namespace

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

bool GameSaveLoadSystem::SaveGame() {
  if (ActionReplayManager::Running()) return false;
  const std::string name = SavedMatchFileName(MenuModesController::matchMode);
  std::string text;
  // A saved match is a few hundred kilobytes, a five-day one about a megabyte: one allocation.
  text.reserve(std::size_t{1} << 20);
  platform::Json::AppendText(text, SaveCurrentState());
  if (platform::PersistentFiles::WriteAllText(name, text)) return true;
  platform::Log::Error("the match could not be saved to {}; the previous save is kept", name);
  return false;
}

std::optional<std::string> GameSaveLoadSystem::Inconsistency(const Save& save) {
  using MC = MatchController;
  if (!Within(save.difficultySave, MC::MatchDifficulty::Easy, MC::MatchDifficulty::Expert) ||
      !Within(save.stadiumSave, Stadium::QBW, Stadium::Harare) ||
      !Within(save.pitchSave, MC::PitchCondition::Dry, MC::PitchCondition::Green) ||
      !Within(save.dayTimeSave, MC::DayTime::Day, MC::DayTime::DaynNight) ||
      !Within(save.myinningTypeSave, MC::InningType::None, MC::InningType::Bowling) ||
      !Within(save.matchTypeSave, MC::MatchTypes::None, MC::MatchTypes::ChallangeAFriend) ||
      !Within(save.currentInningSave, MC::InningNumber::FirstInning, MC::InningNumber::FourthInning) ||
      !Within(save.currentSessionSave, MC::SessionNumber::FirstSession, MC::SessionNumber::ThirdSession) ||
      !Within(save.overEndFlowSave, GUIMenuBlockers::OverEndFlow::none, GUIMenuBlockers::OverEndFlow::isBatting__Out) ||
      !Within(save.matchModeSave, MatchMode::ODI, MatchMode::TestMatch))
    return std::string("a setting is outside its choices");
  if (save.totalOverSave <= 0) return std::string("the match has no overs");
  if (save.oversSave < 0 || save.oversSave > save.totalOverSave) return std::string("the overs bowled are beyond the match");
  if (save.overBallsSave < 0 || save.overBallsSave > 6) return std::string("the over has more than six balls");
  if (auto problem = SideProblem(save.myteamSave, "the user's side")) return problem;
  if (auto problem = SideProblem(save.enemyteamSave, "the opponent's side")) return problem;
  const int limitedBalls = save.totalOverSave * 6;
  if (save.matchModeSave != MatchMode::TestMatch &&
      (save.myteamSave.BallsFaced > limitedBalls || save.enemyteamSave.BallsFaced > limitedBalls))
    return std::string("a side has faced more balls than the match has");
  const auto onCard = [](int index) { return index >= -1 && index <= 10; };
  if (save.matchDataBattingCardEntryPosSave < 0 || save.matchDataBattingCardEntryPosSave > 10 ||
      !onCard(save.matchdataBowlerIndexSave) || !onCard(save.matchDatacurrentBowlerTestMatchSave))
    return std::string("a card position is not one of the eleven");
  if (save.fieldManagerFieldUnderUseSave < 0 || save.PerBallFullOverDataSave.size() > 64)
    return std::string("the field or the over's balls are out of range");
  return std::nullopt;
}

void GameSaveLoadSystem::SetAside(MatchMode mode, const std::string& reason) {
  const auto path = SavedMatchPath(mode);
  std::error_code error;
  if (path) std::filesystem::rename(*path, path->string() + kSetAsideSuffix, error);
  if (!path || error) {
    platform::Log::Error("the saved match {} cannot be taken up ({}) and could not be set aside", SavedMatchFileName(mode),
                         reason);
    return;
  }
  platform::Log::Error("the saved match {} cannot be taken up ({}); it is kept as {}{} and a new match starts",
                       SavedMatchFileName(mode), reason, SavedMatchFileName(mode), kSetAsideSuffix);
}

std::optional<Save> GameSaveLoadSystem::ReadSavedMatch(MatchMode mode) {
  const std::string name = SavedMatchFileName(mode);
  const auto text = platform::PersistentFiles::ReadAllText(name);
  if (!text) {
    platform::Log::Error("there is no saved match {} to take up; a new match starts", name);
    return std::nullopt;
  }
  Save save;
  const auto read = platform::Json::FromText(*text, save);
  if (!read.ok) {
    SetAside(mode, text->empty() ? std::string("the file is empty") : read.error);
    return std::nullopt;
  }
  if (save.matchModeSave != mode) {
    SetAside(mode, "it holds another kind of match");
    return std::nullopt;
  }
  if (const auto problem = Inconsistency(save)) {
    SetAside(mode, *problem);
    return std::nullopt;
  }
  return save;
}

bool GameSaveLoadSystem::LoadGame() {
  const auto save = ReadSavedMatch(MenuModesController::matchMode);
  if (save) ReturnSavedState(*save);
  return save.has_value();
}

bool GameSaveLoadSystem::LoadMenuRelatedData() {
  const auto save = ReadSavedMatch(MenuModesController::matchMode);
  if (save) ReturnMenuRelatedSavedState(*save);
  return save.has_value();
}
