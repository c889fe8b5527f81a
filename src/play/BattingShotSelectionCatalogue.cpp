// The shot catalogue: the authored strokes, their recorded versions, the direction buckets and
// the special strokes sold in the locker room.
#include <algorithm>
#include <charconv>
#include <filesystem>
#include <map>
#include <optional>
#include <utility>

#include "economy/LockerRoomController.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/PlistValue.h"
#include "platform/PropertyList.h"
#include "platform/Resources.h"
#include "play/BattingInputManager.h"
#include "play/BattingShotSelection.h"
#include "presentation/ActionReplayManager.h"

using Name = BattingShotSelection::BattingShotName;

namespace {
// SeperateValidLoftedUnloftedShots reads bucket 2, so at least three buckets must exist.
constexpr int kMinBuckets = 3;

// Each stroke gets one shared object, which the catalogue, its original copy and the buckets then
// all point to.
BattingShotSelection::ShotList Shared(std::vector<BattingShotSelection::BattingShot> shots) {
  BattingShotSelection::ShotList list;
  list.reserve(shots.size());
  for (auto& shot : shots) list.push_back(std::make_shared<BattingShotSelection::BattingShot>(std::move(shot)));
  return list;
}

BattingShotSelection::ShotRef FirstNamed(const BattingShotSelection::ShotList& list, Name name) {
  // The first match wins when a stroke is listed twice. Entries are dereferenced unchecked, so the
  // lists must hold no null pointers.
  const auto found = std::find_if(list.begin(), list.end(), [name](const auto& shot) { return shot->shotName == name; });
  return found == list.end() ? nullptr : *found;
}

// A whole number written as a string (the property list's form); nothing otherwise.
std::optional<std::int64_t> WholeNumber(const platform::PlistValue& value) {
  if (value.IsInt()) return value.AsInt();
  const std::string& text = value.AsString();
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be a number: "12" gives 12, while "12a", " 12" and an empty string give
  // nothing.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}
}  // namespace

std::string_view BattingShotSelection::ShotNameText(BattingShotName name) {
  return EnumNames<BattingShotName>::Name(name);
}

std::string BattingShotSelection::BattingShotInformation::TriggerName() const {
  return std::string(ShotNameText(parentName)) + "_" + std::to_string(index);
}

bool BattingShotSelection::AngleInWindow(float angle, float lo, float hi) {
  // A window from 350 to 20 accepts 355 and 10 but not 180. Angles are not wrapped first, so they
  // must already lie in 0..360.
  if (hi < lo) return (angle >= lo && angle <= 360) || (angle >= 0 && angle <= hi);
  return angle >= lo && angle <= hi;
}

bool BattingShotSelection::LoadCatalogue(std::string_view resource) {
  const auto text = platform::Resources::LoadText(resource);
  if (!text) {
    platform::Log::Error("shot catalogue \"{}\" is missing", resource);
    return false;
  }
  // Parsed into a local and checked before any member changes, so a failed load keeps the old
  // catalogue intact.
  ShotCatalogue catalogue;
  const auto result = platform::Json::FromText(*text, catalogue);
  if (!result.ok) {
    platform::Log::Error("shot catalogue \"{}\": {}", resource, result.error);
    return false;
  }
  // The upper limit keeps each bucket at least one whole degree wide, since 360 / 361 would be 0
  // in integer division.
  if (catalogue.shotAngleDivider < kMinBuckets || catalogue.shotAngleDivider > 360) {
    platform::Log::Error("shot catalogue \"{}\": {} direction buckets", resource, catalogue.shotAngleDivider);
    return false;
  }
  battingShots = Shared(std::move(catalogue.battingShots));
  // The original list is replaced too, or LoadAllTheShots_Conditional would bring the old strokes
  // back. The buckets still hold the old strokes until SeperateValidLoftedUnloftedShots runs
  // again.
  battingShots_Original = battingShots;
  defenceShots = Shared(std::move(catalogue.defenceShots));
  specialShotsList = std::move(catalogue.specialShotsList);
  shotAngleDivider = catalogue.shotAngleDivider;
  return true;
}

std::optional<BattingShotSelection::BattingShotInformation> BattingShotSelection::LoadShotInformation(
    BattingShotName name, int version) {
  const std::string path = std::string(kShotsFolder) + std::string(ShotNameText(name)) + "_" + std::to_string(version);
  const auto text = platform::Resources::LoadText(path);
  // Not logged, because running out of numbered files is how LoadVersions finds the end.
  if (!text) return std::nullopt;
  BattingShotInformation information;
  const auto result = platform::Json::FromText(*text, information);
  if (!result.ok) {
    platform::Log::Error("shot data \"{}\": {}", path, result.error);
    return std::nullopt;
  }
  // The requested stroke overrides the name in the file, so TriggerName always starts with the
  // stroke it was loaded for.
  information.parentName = name;
  return information;
}

// The shot files do not change while the game runs: each stroke's versions are read once per
// assets folder, and every innings start after that copies them.
std::vector<BattingShotSelection::BattingShotInformation> BattingShotSelection::LoadVersions(BattingShotName name) {
  static std::map<std::pair<std::filesystem::path, BattingShotName>, std::vector<BattingShotInformation>> read;
  // A stroke without any files is remembered as well, as an empty list. Callers receive copies, so
  // erasing a version from a stroke does not affect this cache.
  auto [entry, fresh] = read.try_emplace({platform::Resources::Root(), name});
  if (!fresh) return entry->second;
  std::vector<BattingShotInformation>& versions = entry->second;
  // The list's size is the next version number. With files 0, 1 and 3 present, only 0 and 1 load;
  // a malformed file ends the list in the same way.
  while (auto version = LoadShotInformation(name, static_cast<int>(versions.size())))
    versions.push_back(std::move(*version));
  return versions;
}

void BattingShotSelection::LoadAllDefenseInformation() {
  for (const ShotRef& shot : defenceShots) shot->shotVariety = LoadVersions(shot->shotName);
}

void BattingShotSelection::SeperateValidLoftedUnloftedShots() {
  // Applies the minimum again because shotAngleDivider is a public member that can be set without
  // LoadCatalogue.
  const auto buckets = static_cast<std::size_t>(std::max(shotAngleDivider, kMinBuckets));
  loftedDividedShots.assign(buckets, {});
  unLoftedDividedShots.assign(buckets, {});
  // Eight buckets are 45 degrees wide, so bucket 2 covers 90 to 135.
  const float width = static_cast<float>(360 / static_cast<int>(buckets));
  for (const ShotRef& shot : battingShots) {
    // Buckets reflect the locks at this moment; a later lock change shows only after another call.
    if (!shot->unlocked) continue;
    for (std::size_t k = 0; k < buckets; ++k) {
      const float lo = width * static_cast<float>(k);
      // Both bucket edges are inclusive, so a stroke whose minAngle is 45 lands in buckets 0 and 1
      // when the width is 45.
      if (!AngleInWindow(shot->minAngle, lo, lo + width) && !AngleInWindow(shot->maxAngle, lo, lo + width)) continue;
      if (shot->loftSupported) loftedDividedShots[k].push_back(shot);
      if (shot->unloftSupported) unLoftedDividedShots[k].push_back(shot);
    }
  }
  view_loftedDividedShots = loftedDividedShots[2];
}

bool BattingShotSelection::IsSpecialShot(const BattingShot& shot) const {
  return std::find(specialShotsList.begin(), specialShotsList.end(), shot.shotName) != specialShotsList.end();
}

std::int32_t BattingShotSelection::Cast_GamePlayShots_To_MenuBattingShots(BattingShotName name) {
  using S = LockerRoomController::Shots;
  // Strokes without a case below, HelicopterShotLoft among them, map to the Helicopter item, so
  // the result means something only for special strokes.
  S item = S::Helicopter;
  switch (name) {
    case Name::SwitchHit: item = S::SwitchHit; break;
    case Name::AdvanceFineLegLoft: item = S::AdvanceLoftFineLeg; break;
    case Name::UpperCutBackLoft: item = S::SuperUppercut; break;
    case Name::OneHandHorizontalSlapLoft: item = S::StandAndDeliver; break;
    case Name::DilScoop: item = S::DilScoop; break;
    case Name::SweetSweep: item = S::SweetSweep; break;
    case Name::ReverseScoop: item = S::ReverseScoop; break;
    case Name::OffScoopLoft: item = S::OffScoop; break;
    case Name::OvertheHeadLoft: item = S::OverTheHead; break;
    default: break;
  }
  return static_cast<std::int32_t>(item);
}

void BattingShotSelection::SetLockStateOfSpecialShot(BattingShot& shot) const {
  const LockerRoomController* locker = LockerRoomController::GetInstance();
  // Without a locker room the stroke keeps the lock state it already had.
  if (!locker) return;
  shot.unlocked = locker->ShotBought(Cast_GamePlayShots_To_MenuBattingShots(shot.shotName));
}

void BattingShotSelection::LoadAllTheShots_Conditional(bool enableAllSpecialShots) {
  // Restores the list but not the strokes, which are shared with the original. Each one therefore
  // has its lock flag and versions set afresh below, undoing what an earlier special-shot list
  // removed.
  battingShots = battingShots_Original;
  for (const ShotRef& shot : battingShots) {
    if (IsSpecialShot(*shot)) SetLockStateOfSpecialShot(*shot);
    else shot->unlocked = true;
    shot->shotVariety = LoadVersions(shot->shotName);
    if (shot->shotVariety.empty()) platform::Log::Warning("stroke {} has no shot data", ShotNameText(shot->shotName));
  }
  const platform::PlistValue* list = SpecialShotList();
  // Without the list, special strokes keep the lock state just taken from the locker room, with
  // all their versions.
  if (!list) {
    platform::Log::Error("special-shot list \"{}\" is missing or malformed", kSpecialShotsResource);
    return;
  }
  ApplySpecialShotList(*list, enableAllSpecialShots);
}

// Every innings start of the match applies the list; it is read at the first.
const platform::PlistValue* BattingShotSelection::SpecialShotList() {
  if (!specialShotsRead_) {
    // Set before reading, so a missing or malformed list is not read again; later calls simply
    // return null.
    specialShotsRead_ = true;
    const auto text = platform::Resources::LoadText(kSpecialShotsResource);
    if (auto parsed = text ? platform::PropertyList::Parse(*text) : std::nullopt)
      specialShots_ = std::make_shared<const platform::PlistValue>(std::move(*parsed));
  }
  return specialShots_.get();
}

void BattingShotSelection::ApplySpecialShotList(const platform::PlistValue& list, bool enableAllSpecialShots) {
  const platform::PlistValue& entries = list.Get("specialShots");
  const LockerRoomController* locker = LockerRoomController::GetInstance();
  for (std::size_t e = 0; e < entries.Size(); ++e) {
    const platform::PlistValue& entry = entries.At(e);
    const auto position = WholeNumber(entry.Get("pIndex"));
    // pIndex is a position in battingShots, so reordering the catalogue changes which stroke an
    // entry means.
    if (!position || *position < 0 || *position >= static_cast<std::int64_t>(battingShots.size())) {
      platform::Log::Warning("special shot {}: pIndex is not a catalogue position", e);
      continue;
    }
    BattingShot& shot = *battingShots[static_cast<std::size_t>(*position)];
    // Overrides the lock state set from the locker room; from here on, purchases decide which
    // versions remain rather than whether the stroke is open.
    shot.unlocked = true;
    if (enableAllSpecialShots) continue;
    const platform::PlistValue& versions = entry.Get("cIndex");
    const platform::PlistValue& items = entry.Get("mIndex");
    const std::size_t listed = versions.Size();
    if (shot.shotVariety.size() < listed) {
      platform::Log::Warning("special shot {}: {} versions listed for {} loaded", ShotNameText(shot.shotName),
                             listed, shot.shotVariety.size());
      continue;
    }
    // Runs from last to first so that an erase does not shift versions still to be visited. With
    // cIndex 1 and 3, version 3 goes first; erasing 1 first would move it to 2. This relies on
    // cIndex being in ascending order.
    for (std::size_t b = listed; b-- > 0;) {
      const auto item = WholeNumber(items.At(b));
      // A version stays only if its item was bought. An unreadable mIndex or an absent locker room
      // counts as not bought.
      if (item && locker && locker->ShotBought(*item)) continue;
      const auto version = WholeNumber(versions.At(b));
      // Checked against the current size, which shrinks with each erase.
      if (!version || *version < 0 || *version >= static_cast<std::int64_t>(shot.shotVariety.size())) {
        platform::Log::Warning("special shot {}: cIndex {} is not a version", ShotNameText(shot.shotName), b);
        continue;
      }
      shot.shotVariety.erase(shot.shotVariety.begin() + static_cast<std::ptrdiff_t>(*version));
    }
  }
}

BattingShotSelection::ShotRef BattingShotSelection::GetBattingShot(BattingShotName name) const {
  // A replay searches both lists, since the live defence input says nothing about the recorded
  // stroke.
  if (ActionReplayManager::Running()) {
    if (ShotRef shot = FirstNamed(shotPool, name)) return shot;
    if (ShotRef shot = FirstNamed(defenceShots, name)) return shot;
  }
  const BattingInputManager* input = BattingInputManager::Instance();
  // Outside a replay the defence input picks one list and the other is not tried; with no input
  // manager the shot pool is used.
  return FirstNamed(input && input->defenceInput ? defenceShots : shotPool, name);
}
