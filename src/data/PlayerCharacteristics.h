#pragma once
// The appearance of a player model. Given a player, it shows the head, eye and hair variants his
// appearance keys name, puts his facial texture on the head, and dresses the kit and body in his
// team's materials (a five-day match's test kit, or the user's custom kit for the user's side).
// The variants are the model's renderers, collected by the names of their objects: "Body" the
// main body, "Hair", "Head" and "Eyez" the variants, anything else a kit part.
//
// Choices made here:
// - An appearance text that names no value keeps the field as it was; an index outside a list
//   shows nothing from that list.
// - Materials are named by their resource path ("Materials/Indiakit"); the renderers carry them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/PF_Player.h"
#include "platform/Component.h"
#include "presentation/CutSceneManager.h"

namespace platform {
class Renderer;
class SceneObject;
}  // namespace platform

class PlayerCharacteristics : public platform::Component {
 public:
  enum class SkinTone : std::int32_t {
    skin_light = 0,
    skin_medium = 1,
    skin_dark = 2,
    skin_light1 = 3,
    skin_medium1 = 4,
    skin_dark1 = 5
  };
  enum class HairType : std::int32_t { none = -1, hair_1 = 0, hair_2 = 1, hair_3 = 2 };
  enum class FacialType : std::int32_t { facial_0 = 0, facial_1 = 1, facial_2 = 2, facial_3 = 3 };
  // Per skin tone, the facial textures (resource paths) indexed by FacialType.
  struct SkinToneFacial {
    std::vector<std::string> materials;
  };

  SkinTone skinTone = SkinTone::skin_light;
  HairType hairType = HairType::none;
  FacialType facialType = FacialType::facial_1;
  std::shared_ptr<PF_Player> player;
  std::vector<platform::SceneObject*> hairList;
  std::vector<platform::SceneObject*> skinHeadList;
  std::vector<platform::SceneObject*> skinEyeList;
  std::vector<platform::Renderer*> kitObjects;
  std::vector<platform::Renderer*> kitObjects_MR;
  platform::Renderer* mainBody = nullptr;
  std::vector<platform::Renderer*> ExtraKitObjects;
  std::vector<SkinToneFacial> facialMaterials;
  CutSceneManager::CutSceneStyle cutSceneLink = CutSceneManager::CutSceneStyle::cs_None;
  bool AutoFillReferences = true;

  // Collects the variants and kit parts from the model's active renderers (cut-scene models of
  // the teams' entry and the bowling celebration, and any model that fills its own references).
  void SetListsIfCutSceneObject();
  // Dresses the model as `shown` (or as the player it shows when given none).
  void SetAllPlayerCharacteristics(const std::shared_ptr<PF_Player>& shown);

  // The kit and body materials for a player of `team` (match mode and custom kit considered).
  struct Materials {
    std::string kit, body;
  };
  static Materials MaterialsFor(const std::string& team);
  // What the last SetAllPlayerCharacteristics dressed him in, also where he has no renderers.
  Materials worn;

 protected:
  void OnCreate() override { SetListsIfCutSceneObject(); }

 private:
  void ShowOnly(const std::vector<platform::SceneObject*>& list, int index);
  void Dress(const Materials& materials, platform::SceneObject* head);
};
