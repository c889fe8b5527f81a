/*
 * Makes a player model look like a given player. SetListsIfCutSceneObject first sorts the model's
 * renderers into variant lists and kit parts; SetAllPlayerCharacteristics then reads the
 * appearance texts, shows one variant from each list and dresses the rest. The enumerators double
 * as indices into those lists, so the order of collection decides which variant a text selects.
 * MaterialsFor chooses the kit and body paths, and Dress puts them on the renderers.
 */
#include "data/PlayerCharacteristics.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <utility>

#include "data/CurrentMatchTeam.h"
#include "economy/LockerRoomController.h"
#include "match/MatchController.h"
#include "menus/MenuModesController.h"
#include "platform/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace {

using Style = CutSceneManager::CutSceneStyle;

// Matches the whole text with its case, so "Skin_dark" finds nothing. `out` is written only on a
// match.
template <class E, std::size_t N>
bool ParseName(const std::string& text, const std::array<std::pair<E, std::string_view>, N>& names, E& out) {
  for (const auto& [value, name] : names)
    if (text == name) {
      out = value;
      return true;
    }
  return false;
}

using Looks = PlayerCharacteristics;
constexpr std::array<std::pair<Looks::SkinTone, std::string_view>, 6> kSkinTones{{
    {Looks::SkinTone::skin_light, "skin_light"},
    {Looks::SkinTone::skin_medium, "skin_medium"},
    {Looks::SkinTone::skin_dark, "skin_dark"},
    {Looks::SkinTone::skin_light1, "skin_light1"},
    {Looks::SkinTone::skin_medium1, "skin_medium1"},
    {Looks::SkinTone::skin_dark1, "skin_dark1"},
}};
constexpr std::array<std::pair<Looks::HairType, std::string_view>, 4> kHairTypes{{
    {Looks::HairType::none, "none"},
    {Looks::HairType::hair_1, "hair_1"},
    {Looks::HairType::hair_2, "hair_2"},
    {Looks::HairType::hair_3, "hair_3"},
}};
constexpr std::array<std::pair<Looks::FacialType, std::string_view>, 4> kFacialTypes{{
    {Looks::FacialType::facial_0, "facial_0"},
    {Looks::FacialType::facial_1, "facial_1"},
    {Looks::FacialType::facial_2, "facial_2"},
    {Looks::FacialType::facial_3, "facial_3"},
}};

bool Contains(const std::string& name, std::string_view part) {
  return name.find(part) != std::string::npos;
}

// The lambda takes unsigned char because tolower is undefined for negative char values other than
// EOF.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The sign is tested before the cast, so HairType::none (-1) yields nullptr rather than a huge
// index.
template <class T>
T* At(const std::vector<T*>& list, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)] : nullptr;
}

bool Listed(const std::vector<platform::Renderer*>& list, const platform::Renderer* renderer) {
  return std::find(list.begin(), list.end(), renderer) != list.end();
}

}  // namespace

void PlayerCharacteristics::SetListsIfCutSceneObject() {
  // Past this point the lists are rebuilt. A model with AutoFillReferences off, outside the two
  // cut scenes, keeps the lists it was given.
  if (cutSceneLink != Style::cs_TeamsEntry && cutSceneLink != Style::cs_BowlingCelebrate && !AutoFillReferences) return;
  // Emptied so that a second call does not collect the same parts twice; kitObjects_MR and
  // ExtraKitObjects are left alone because the loop checks against them.
  hairList.clear();
  skinHeadList.clear();
  skinEyeList.clear();
  kitObjects.clear();
  for (platform::Renderer* renderer : object().GetComponentsInChildren<platform::Renderer>()) {
    // Parts set in the scene are not collected again.
    if (Listed(kitObjects_MR, renderer) || Listed(ExtraKitObjects, renderer)) continue;
    platform::SceneObject& part = renderer->object();
    const std::string& name = part.name();
    // The first matching test wins: a name with both "Body" and "Hair" is the body. Matching
    // respects case, and if several names contain "Body" the last one found becomes mainBody.
    if (Contains(name, "Body"))
      mainBody = renderer;
    else if (Contains(name, "Hair"))
      hairList.push_back(&part);
    else if (Contains(name, "Head"))
      skinHeadList.push_back(&part);
    else if (Contains(name, "Eyez"))
      skinEyeList.push_back(&part);
    else
      kitObjects.push_back(renderer);
  }
  // The second eye object is hidden and dropped, which moves the later ones down: of eyes a, b, c
  // the list keeps a, c, so index 1 now means c.
  if (cutSceneLink == Style::cs_TeamsEntry && skinEyeList.size() >= 2) {
    skinEyeList[1]->SetActive(false);
    skinEyeList.erase(skinEyeList.begin() + 1);
  }
  // After the swap, hair_1 (index 0) shows the second hair object found and hair_2 the first.
  if (hairList.size() >= 2) std::swap(hairList[0], hairList[1]);
}

void PlayerCharacteristics::ShowOnly(const std::vector<platform::SceneObject*>& list, int index) {
  // All variants go off before one comes on, so an index outside the list leaves the whole list
  // hidden.
  for (platform::SceneObject* variant : list)
    if (variant) variant->SetActive(false);
  if (platform::SceneObject* shown = At(list, index)) shown->SetActive(true);
}

void PlayerCharacteristics::SetAllPlayerCharacteristics(const std::shared_ptr<PF_Player>& shown) {
  // A null argument dresses the player already held again, for instance after the match mode or
  // kit has changed.
  if (shown) player = shown;
  if (!player) return;
  ParseName(player->skinTone, kSkinTones, skinTone);
  ParseName(player->hairType, kHairTypes, hairType);
  ParseName(player->facialType, kFacialTypes, facialType);
  const int tone = static_cast<int>(skinTone);
  ShowOnly(skinHeadList, tone);
  platform::SceneObject* head = At(skinHeadList, tone);
  // Only tones 0 to 2 pick an eye object; skin_medium1 (4) passes -1, which hides every listed eye
  // object.
  ShowOnly(skinEyeList, tone <= 2 ? tone : -1);
  ShowOnly(hairList, static_cast<int>(hairType));
  worn = MaterialsFor(player->teamName);
  Dress(worn, head);
}

PlayerCharacteristics::Materials PlayerCharacteristics::MaterialsFor(const std::string& team) {
  const std::string lower = Lower(team);
  // Test matches are decided first, so a custom kit has no effect in them. "India" gives
  // "TestMaterials/indiakit" here, while the last return keeps the case of the name.
  if (MenuModesController::matchMode == MatchMode::TestMatch)
    return {"TestMaterials/" + lower + "kit", "TestMaterials/" + lower + "body"};
  const MatchController* match = MatchController::Get();
  const bool usersSide = match && match->myTeam && Lower(match->myTeam->TeamName) == lower;
  LockerRoomController* locker = LockerRoomController::GetInstance();
  // The locker room lives in the menus; the match reads the kit it stored.
  const int kit = !usersSide ? -1 : locker ? locker->GetCurrentKit() : LockerRoomController::StoredKit();
  // A negative number means no custom kit; kit 2 gives "Materials/Super_kit_2" and
  // "Materials/Super_body_2".
  if (kit >= 0)
    return {"Materials/Super_kit_" + std::to_string(kit), "Materials/Super_body_" + std::to_string(kit)};
  return {"Materials/" + team + "kit", "Materials/" + team + "body"};
}

void PlayerCharacteristics::Dress(const Materials& materials, platform::SceneObject* head) {
  platform::Renderer* headRenderer = head ? head->GetComponent<platform::Renderer>() : nullptr;
  platform::Material skin;
  if (headRenderer) {
    const auto tone = static_cast<std::size_t>(skinTone);
    const auto face = static_cast<std::size_t>(facialType);
    // Both indices are checked, since the texture table may be shorter than the enumerations; the
    // head then keeps its texture.
    if (tone < facialMaterials.size() && face < facialMaterials[tone].materials.size())
      headRenderer->material().SetMainTexture(facialMaterials[tone].materials[face]);
    // Taken after the texture is set, so that the body's skin slot below gets the face's current
    // material.
    skin = headRenderer->material();
  }
  const platform::Material kit(materials.kit);
  const platform::Material body(materials.body);
  // Kit parts get as many copies of the kit material as the body has slots, and at least one: a
  // body with three slots means three copies on each part.
  const std::size_t slots = mainBody ? std::max<std::size_t>(mainBody->materialCount(), 1) : 1;
  for (auto* list : {&kitObjects, &kitObjects_MR})
    for (platform::Renderer* part : *list)
      if (part) part->SetMaterials(std::vector<platform::Material>(slots, kit));
  if (mainBody) {
    // A body with one slot wears only the body material. With more, slot 0 takes the skin and slot
    // 1 the body material, and any further slots keep what they had.
    if (mainBody->materialCount() <= 1)
      mainBody->SetMaterial(body);
    else {
      std::vector<platform::Material> slotsOfBody = mainBody->materials();
      slotsOfBody[0] = skin;
      slotsOfBody[1] = body;
      mainBody->SetMaterials(std::move(slotsOfBody));
    }
  }
  for (platform::Renderer* extra : ExtraKitObjects)
    if (extra) extra->SetMaterials({kit});
}
