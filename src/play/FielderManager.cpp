/*
 * Loads the field presets, places the fielders by the chosen one, and keeps the field setter's
 * display and the replay record in step with it. OnCreate collects the fielders and fills
 * `availablFields`, which OnStart needs in order to place preset 0. Choices by index go through
 * SetField and the computer's choice through SetFieldFOrAI; both end in PlacePreset, which pairs
 * positions with fielders by their order in the lists. `fieldIndex` is where the setter's next and
 * previous steps start, while `FieldUnderUse` is the preset AdjustField applies again. The
 * remaining methods reset, switch, animate or dress the fielders as a group.
 */
#include "play/FielderManager.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "data/MatchData.h"
#include "data/PlayerCharacteristics.h"
#include "hud/GUIManager.h"
#include "match/Controller.h"
#include "menus/MenuModesController.h"
#include "multiplayer/PF_NetworkController.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/ui/Text.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingAnimationKeys.h"
#include "play/BattingShotSelection.h"
#include "play/BowlerCharacterstics.h"
#include "play/FielderAI.h"
#include "presentation/ActionReplayManager.h"

namespace {
// One run of numbered preset files, `first` to `last` inclusive, with a pointer to the member list
// that receives them.
struct PresetRange {
  const char* kind;
  int first, last;
  std::vector<FielderManager::FieldData> FielderManager::*list;
};

// The numbers run on from one kind to the next, so with all 15 files loaded a preset's index in
// `availablFields` equals its file number. A file left out moves the later ones down by one.
const PresetRange kStandardPresets[] = {
    {"powerplay", 0, 4, &FielderManager::powerPlayFieldsForStadium},
    {"moderate", 5, 8, &FielderManager::moderateFieldsForStadium},
    {"normal", 9, 14, &FielderManager::normalFieldsForStadium},
};

bool StrikerIsLefty() {
  const BattingShotSelection* pair = Controller::BattingPair();
  return pair && pair->StrikerIsLefty();
}

// Where the fielders face: the striker's animated model.
std::optional<glm::vec3> StrikerPosition() {
  const BattingShotSelection* pair = Controller::BattingPair();
  if (!pair || !pair->brControl || !pair->brControl->shotAnimator) return std::nullopt;
  return pair->brControl->shotAnimator->object().position();
}
}  // namespace

void FielderManager::OnCreate() {
  ClaimInstance();
  fielders.clear();
  // Only fielders enabled at this moment join the list, and their order decides who takes which
  // preset position.
  for (FielderAI* fielder : object().GetComponentsInChildren<FielderAI>())
    if (fielder->enabled()) fielders.push_back(fielder);
  GetFieldsFromJson(kStadium);
}

void FielderManager::OnStart() {
  ResetFieldPreset();
}

void FielderManager::ResetFieldPreset() {
  fieldIndex = 0;
  SetField(0, true);
}

// ---- Presets ----

std::optional<FielderManager::FieldData> FielderManager::ReadFieldData(const std::string& path) {
  // A missing file is an error here because the standard numbers are fixed. The test match presets
  // load their text separately, since there a missing file just marks the end.
  const std::optional<std::string> text = platform::Resources::LoadText(path);
  if (!text) {
    platform::Log::Error("field preset \"{}\" is missing; it is left out", path);
    return std::nullopt;
  }
  return ParseFieldData(path, *text);
}

std::optional<FielderManager::FieldData> FielderManager::ParseFieldData(const std::string& path,
                                                                        const std::string& text) {
  FieldData preset;
  if (const auto read = platform::Json::FromText(text, preset); !read.ok) {
    platform::Log::Error("field preset \"{}\" cannot be read ({}); it is left out", path, read.error);
    return std::nullopt;
  }
  // Positions are matched to fielders by index, so a short list would leave the last fielders
  // standing where they were.
  if (preset.fieldPositions.size() != kFieldPositions) {
    platform::Log::Error("field preset \"{}\" holds {} positions instead of {}; it is left out", path,
                         preset.fieldPositions.size(), kFieldPositions);
    return std::nullopt;
  }
  return preset;
}

void FielderManager::GetFieldsFromJson(const std::string& stadiumName) {
  availablFields.clear();
  for (const PresetRange& range : kStandardPresets) {
    std::vector<FieldData>& list = this->*range.list;
    list.clear();
    for (int n = range.first; n <= range.last; ++n) {
      auto preset =
          ReadFieldData("FieldGen/" + stadiumName + "_Field_" + range.kind + "_" + std::to_string(n));
      if (!preset) continue;
      // The copy for the kind's own list has to come first, because the next line moves the preset
      // away.
      list.push_back(*preset);
      availablFields.push_back(std::move(*preset));
    }
  }
  // In a test match the standard presets stay in their own lists but are no longer offered:
  // `availablFields` is emptied and refilled with test match presets alone.
  if (MenuModesController::matchMode != MatchMode::TestMatch) return;
  availablFields.clear();
  testMatchFieldsForStadium.clear();
  const std::string folder =
      "FieldGen/" + std::string(EnumNames<MatchMode>::Name(MatchMode::TestMatch)) + "/";
  for (int n = 0;; ++n) {
    const std::string path = folder + stadiumName + "_Field_testmatch_" + std::to_string(n);
    const std::optional<std::string> text = platform::Resources::LoadText(path);
    // The first missing number ends the search, so with files 0, 1 and 3 the last is never
    // reached. A file that exists but cannot be read is skipped without ending it.
    if (!text) break;
    auto preset = ParseFieldData(path, *text);
    if (!preset) continue;
    testMatchFieldsForStadium.push_back(*preset);
    availablFields.push_back(std::move(*preset));
  }
}

std::optional<std::string> FielderManager::FieldLabel(int fieldType, int index) {
  switch (fieldType) {
    case kDefensiveField:
      return "DEFENSIVE";
    case kPowerPlayField:
      return "POWERPLAY";
    case kNormalField:
      return "NORMAL";
    case kTestMatchField:
      // Indices count from 0 and labels from 1, so index 0 reads "FIELD SET 1".
      return "FIELD SET " + std::to_string(index + 1);
    default:
      return std::nullopt;
  }
}

// An empty result means the field may be used now. `percentDone` runs from 0 to 100, and the
// powerplay field is never refused.
std::optional<std::string> FielderManager::UnavailableMessage(int fieldType, float percentDone,
                                                              int totalOvers) {
  const bool powerPlay = fieldType == kPowerPlayField;
  const bool defensive = fieldType == kDefensiveField;
  // The cast drops the fraction: 20 overs give 16, and 12 overs give 9 from 9.6.
  const std::string defensiveMessage =
      "Available After " + std::to_string(static_cast<int>(static_cast<float>(totalOvers) * 0.8f)) + " Overs";
  // A fifth of two overs is no whole over, so this length has its own rule: powerplay only in the
  // first half, then every field, the defensive one included.
  if (totalOvers == 2) {
    if (percentDone < 50 && !powerPlay) return "Available After 1st Over";
    return std::nullopt;
  }
  // In a 20-over match with 10 percent done, a normal field answers "Available After 4 Overs" and
  // a defensive one "Available After 16 Overs".
  if (percentDone < 20 && !powerPlay) {
    if (defensive) return defensiveMessage;
    // Integer division gives at most 1 below 10 overs, hence the singular there.
    return "Available After " + std::to_string(totalOvers / 5) + (totalOvers < 10 ? " Over" : " Overs");
  }
  // The defensive field opens at exactly 80 percent; the others are free from 20 percent on.
  if (percentDone >= 20 && percentDone < 80 && defensive) return defensiveMessage;
  return std::nullopt;
}

// The distance is taken in three dimensions, so a difference in height counts too, and a spot
// exactly on the radius is outside.
bool FielderManager::IsInsideRing(glm::vec3 position, glm::vec3 centre) {
  return glm::distance(position, centre) < kRingRadius;
}

// ---- Placing the field ----

void FielderManager::PlacePreset(const FieldData& preset, bool identifyRing) {
  const bool lefty = StrikerIsLefty();
  const std::optional<glm::vec3> striker = StrikerPosition();
  // Spare positions or spare fielders are ignored, which keeps both lists within bounds.
  const std::size_t count = std::min(preset.fieldPositions.size(), fielders.size());
  for (std::size_t i = 0; i < count; ++i) {
    FielderAI* fielder = fielders[i];
    // An empty slot still uses up its position, so the fielders after it keep their own.
    if (!fielder) continue;
    const glm::vec3 spot = preset.fieldPositions[i];
    // The ring is judged on the spot as the preset gives it, before ForStriker takes account of a
    // left-hander.
    if (identifyRing) fielder->isInsideRing = IsInsideRing(spot, centerPoint);
    fielder->object().SetPosition(ForStriker(spot, lefty));
    // Read back after the move, so his home is the spot for the present striker and not the raw
    // preset value.
    fielder->defaultPosition = fielder->object().position();
    if (striker) fielder->RotateTowards(*striker);
  }
}

void FielderManager::SetField(int index, bool identifyRing) {
  // A bad index changes nothing at all: the fielders, the display, `FieldUnderUse` and the replay
  // record stay as they were.
  if (index < 0 || index >= static_cast<int>(availablFields.size())) {
    platform::Log::Warning("field preset {} is not among the {} available; the field stays", index,
                           availablFields.size());
    return;
  }
  const FieldData& preset = availablFields[static_cast<std::size_t>(index)];
  PlacePreset(preset, identifyRing);
  ShowFieldSetter(preset, index);
  FieldUnderUse = index;
  RecordForReplay(preset);
}

void FielderManager::ShowFieldSetter(const FieldData& preset, int index) {
  GUIManager* display = GUIManager::Instance();
  if (!display) return;
  if (auto label = FieldLabel(preset.fieldType, index); label && display->FieldTypeName)
    display->FieldTypeName->SetText(*label);
  // The overs limits below do not apply to test matches, so the OK button and the notice are left
  // untouched.
  if (MenuModesController::matchMode == MatchMode::TestMatch) return;
  const MatchData* board = MatchData::Instance();
  const MatchController* match = MatchController::Instance();
  // Without match data the innings counts as not begun, the strictest stage, in which only the
  // powerplay field is free.
  const float percent = board ? board->PercentageOversCompleted() : 0.0f;
  const auto message = UnavailableMessage(preset.fieldType, percent, match ? match->totalOvers : 0);
  // The notice's parent is switched rather than the text alone, so whatever surrounds the text
  // comes and goes with it.
  platform::SceneObject* frame =
      display->FieldAvailableAfter ? display->FieldAvailableAfter->object().parent() : nullptr;
  if (message) {
    if (display->FieldSetterOKBtn) display->FieldSetterOKBtn->SetActive(false);
    if (display->FieldAvailableAfter) display->FieldAvailableAfter->SetText(*message);
  } else if (display->FieldSetterOKBtn) {
    const PF_NetworkController* network = PF_NetworkController::Instance();
    // Even an available field cannot be confirmed by the side batting in a multiplayer match.
    display->FieldSetterOKBtn->SetActive(!(network && network->IsMultiplayerAndBatting()));
  }
  if (frame) frame->SetActive(message.has_value());
}

void FielderManager::RecordForReplay(const FieldData& preset) {
  if (ActionReplayManager* replay = ActionReplayManager::instance())
    replay->ball_parameters.fieldData = preset;
}

void FielderManager::NextFieldSetting() {
  if (availablFields.empty()) return;
  // Steps wrap around: with 15 presets 14 is followed by 0, and PreviousFieldSetting goes from 0
  // to 14.
  fieldIndex = fieldIndex + 1 >= static_cast<int>(availablFields.size()) ? 0 : fieldIndex + 1;
  SetField(fieldIndex, false);
}

void FielderManager::PreviousFieldSetting() {
  if (availablFields.empty()) return;
  fieldIndex = fieldIndex <= 0 ? static_cast<int>(availablFields.size()) - 1 : fieldIndex - 1;
  SetField(fieldIndex, false);
}

// The given preset is placed directly, so the field stands even if its id is not in the list; the
// id is needed only to bring the setter's indices into line.
void FielderManager::SetFieldFOrAI(const FieldData& fieldData) {
  RecordForReplay(fieldData);
  PlacePreset(fieldData, true);
  for (std::size_t i = 0; i < availablFields.size(); ++i) {
    if (availablFields[i].id != fieldData.id) continue;
    fieldIndex = FieldUnderUse = static_cast<int>(i);
    return;
  }
  platform::Log::Warning("the computer's field preset {} is not among the available; the setter keeps {}",
                         fieldData.id, fieldIndex);
}

// Placing the same preset again moves the fielders to suit the striker now batting, left- or
// right-handed. During a replay this must not happen, because SetField would also write to the
// replay's record.
void FielderManager::AdjustField() {
  if (PF_NetworkController::MultiplayerMatch() || ActionReplayManager::Running()) return;
  SetField(FieldUnderUse, false);
}

void FielderManager::ResetFielders() {
  for (FielderAI* fielder : fielders) {
    if (!fielder) continue;
    // The reset comes first because it stops pending collects and catches, which could otherwise
    // break into the idle state.
    fielder->ResetPosition();
    fielder->GoToIdle();
  }
}

const PF_Player* FielderManager::CurrentBowlerPlayer() {
  const Controller* controller = Controller::Instance();
  if (!controller) return nullptr;
  // A negative index turns into a huge unsigned one, so the single size check below rejects it as
  // well.
  const auto index = static_cast<std::size_t>(controller->currentBowlerIndex);
  const BowlerCharacterstics* skills =
      index < controller->bowlerCharacteristics.size() ? controller->bowlerCharacteristics[index] : nullptr;
  return skills ? skills->bowlerPlayerData.get() : nullptr;
}

FielderAI* FielderManager::CurrentBowlerFielder() {
  const Controller* controller = Controller::Instance();
  const platform::SceneObject* bowler = controller ? controller->GetCurrentBowlerObject() : nullptr;
  return bowler ? bowler->GetComponentInChildren<FielderAI>(true) : nullptr;
}

void FielderManager::SetFielderActive(FielderAI& fielder, bool on) {
  // For the bowler only the fielding component is switched. His object stays active, so his other
  // components are not shut down with it.
  if (fielder.isBowler) {
    fielder.SetEnabled(on);
    return;
  }
  fielder.object().SetActive(on);
}

void FielderManager::EnableAllFielders(bool exceptBowler) {
  // If no bowler is found this is null and nobody is left out.
  const FielderAI* bowler = exceptBowler ? CurrentBowlerFielder() : nullptr;
  for (FielderAI* fielder : fielders)
    if (fielder && fielder != bowler) SetFielderActive(*fielder, true);
}

void FielderManager::DisableAllFielders(bool exceptBowler) {
  const FielderAI* bowler = exceptBowler ? CurrentBowlerFielder() : nullptr;
  for (FielderAI* fielder : fielders)
    if (fielder && fielder != bowler) SetFielderActive(*fielder, false);
}

void FielderManager::SetIdleAnimationStateOfAllFielders() {
  for (std::size_t i = 0; i < std::min(fielders.size(), kFieldPositions); ++i)
    if (fielders[i]) fielders[i]->SetIdleAnimationStateOfCurrentFielder();
}

void FielderManager::SetStraightIdleAnimationStateOfAllFielders() {
  for (std::size_t i = 0; i < std::min(fielders.size(), kFieldPositions); ++i)
    if (fielders[i]) fielders[i]->SetStraightIdleAnimationStateOfCurrentFielder();
}

void FielderManager::SetFieldersPlayerCharacterstics(const PlayerList& players) {
  const PF_Player* bowler = CurrentBowlerPlayer();
  std::size_t k = 0;
  for (FielderAI* fielder : fielders) {
    if (!fielder || k >= players.size()) break;
    auto* looks = fielder->object().GetComponentInChildren<PlayerCharacteristics>(true);
    if (!looks) continue;
    // The fielder who already looks like the bowler is passed over without using up an entry: if
    // he is second of three, the first gets `players[0]` and the third `players[1]`. When the
    // players run out, the remaining fielders keep their looks.
    if (bowler && looks->player && looks->player->playerName == bowler->playerName) continue;
    looks->SetAllPlayerCharacteristics(players[k++]);
  }
}

// Players are matched by name, so of two fielders with the same name the first in the list is
// returned. The result is null when nobody on the field has that name.
platform::SceneObject* FielderManager::GetFielderTransform(const PF_Player& player) const {
  for (FielderAI* fielder : fielders) {
    const PlayerCharacteristics* looks = fielder ? fielder->MyCharacteristics : nullptr;
    if (looks && looks->player && looks->player->playerName == player.playerName) return &fielder->object();
  }
  return nullptr;
}
