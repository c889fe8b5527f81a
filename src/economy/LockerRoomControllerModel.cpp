// The locker room's preview batsman: where he stands, what he wears and plays, and the previews
// that dress him or play a shot before the item dialog opens.
#include <algorithm>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "economy/LockerRoomController.h"
#include "hud/ScreenParts.h"
#include "menus/GameMenuManager.h"
#include "menus/PopUpsManager.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"

namespace {

void Wear(platform::Renderer* renderer, const platform::Material& material) {
  if (renderer) renderer->SetMaterial(material);
}

}  // namespace

void LockerRoomController::PlaceModel(glm::vec3 position, glm::vec3 colliderSize, bool lowered) {
  models.position = position;
  models.colliderSize = colliderSize;
  models.lowered = lowered;
  if (batsmen) {
    batsmen->SetLocalPosition(position);
    batsmen->SetLocalRotation(glm::quat(glm::radians(glm::vec3(0.0f, 270.0f, 0.0f))));
  }
  Selected3dBatsman();
  models.shown = true;
  ScreenParts::Show(camera3d, true);
}

void LockerRoomController::Show3dModels() { PlaceModel({0.0f, -0.879f, 3.042f}, {2.0f, 2.0f, 4.0f}, false); }

void LockerRoomController::Show3dModelsWithDifferentPositionWithLowerY() {
  const platform::Camera* camera = camera3d ? camera3d->GetComponent<platform::Camera>() : nullptr;
  const platform::Screen& screen = platform::Screen::Get();
  const float x = camera ? GetWorldPositionForCamera({static_cast<float>(screen.width()), static_cast<float>(screen.height())}, *camera).x
                         : 0.0f;
  PlaceModel({x - 0.8f, -1.3371f, 3.394f}, {1.0f, 1.0f, 1.0f}, true);
}

void LockerRoomController::Hide3dModels() {
  models.shown = false;
  ScreenParts::Show(camera3d, false);
}

glm::vec3 LockerRoomController::GetWorldPositionForCamera(glm::vec2 screenPosition, const platform::Camera& camera) {
  const platform::Camera::Ray ray = camera.ScreenPointToRay(screenPosition);
  // Parallel to the plane: the ray's own start is the nearest there is.
  if (ray.direction.z == 0.0f) return ray.origin;
  return ray.origin + ray.direction * (-ray.origin.z / ray.direction.z);
}

void LockerRoomController::Dress(const CustomKit& kit) {
  if (!skinnedMeshContainers.empty()) {
    const SkinnedMeshContainer& model = skinnedMeshContainers.front();
    Wear(model.body, kit.body);
    for (platform::Renderer* part : {model.gloves, model.helmet, model.pads, model.shoes}) Wear(part, kit.kit);
  }
  if (batsmanPicture) batsmanPicture->SetSprite(kit.picture);
}

void LockerRoomController::Selected3dBatsman() {
  const GameMenuManager* menu = GameMenuManager::instance();
  const auto team = menu ? std::find(teamNames.begin(), teamNames.end(), menu->SelectedTeamName) : teamNames.end();
  if (team == teamNames.end()) return;
  const auto j = static_cast<std::size_t>(team - teamNames.begin());
  ScreenParts::Show(batsmen, true);
  currentBatsman = 0;
  const int kit = GetCurrentKit();
  const CustomKit* wearing = kit >= 0 ? (static_cast<std::size_t>(kit) < customKits.size() ? &customKits[static_cast<std::size_t>(kit)] : nullptr)
                                      : (j < allTeamRealKits.size() ? &allTeamRealKits[j] : nullptr);
  if (!wearing) {
    platform::Log::Warning("locker room: no looks for kit {} of {}", kit, menu->SelectedTeamName);
    return;
  }
  Dress(*wearing);
  currentTempKit = *wearing;
}

void LockerRoomController::Selected3dBatsman(const std::string& selectedTeam) {
  const auto team = std::find(teamNames.begin(), teamNames.end(), selectedTeam);
  const auto j = static_cast<std::size_t>(team - teamNames.begin());
  if (team == teamNames.end() || j >= allTeamRealKits.size()) return;
  ScreenParts::Show(batsmen, true);
  currentBatsman = 0;
  Dress(allTeamRealKits[j]);
  currentTempKit = allTeamRealKits[j];
}

void LockerRoomController::SetKitBackToNormal() {
  // Nothing to go back to before he was first dressed.
  if (!currentTempKit.body.name().empty()) Dress(currentTempKit);
}

void LockerRoomController::PlayFancyAnimation() {
  models.fancyIdle = true;
  ++models.showcaseAnimations;
}

void LockerRoomController::ShowShotAnimation(int animIndex) {
  if (animIndex < 0 || static_cast<std::size_t>(animIndex) >= animationNames.size()) return;
  animationName = animationNames[static_cast<std::size_t>(animIndex)];
  models.shotTriggers.push_back(animationName);
}

void LockerRoomController::ShowShotAnimationA() {
  if (!animationName.empty()) models.shotTriggers.push_back(animationName);
}

void LockerRoomController::HideBat() {
  models.batHidden = true;
  ScreenParts::Show(bat, false);
}

void LockerRoomController::ShowBat() {
  models.batHidden = false;
  ScreenParts::Show(bat, true);
}

void LockerRoomController::PreviewKit(int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= kits.size()) return;
  // A try-on: what he wore stays in currentTempKit for SetKitBackToNormal.
  if (static_cast<std::size_t>(i) < customKits.size()) Dress(customKits[static_cast<std::size_t>(i)]);
  OpenItemDialog(kits[static_cast<std::size_t>(i)], i, true);
  Invoke("PlayFancyAnimation", 0.1);
}

void LockerRoomController::OpenItemDialog(const ShopItem& item, int i, bool kit) {
  PopUpsManager* hub = PopUpsManager::Instance();
  if (!hub) return;
  hub->OpenEmptyPopUpManager(kit ? item.name : PreviewName(item.name), i, kit ? 1 : 0, item.bought, item.purchaseWithTrophy,
                             item.purchaseWithTrophy ? item.priceInTrophy : item.priceInBalls);
  ScreenParts::ShowWidget(hub->itemPicture, !kit);
  ScreenParts::ShowWidget(hub->itemWearer, kit);
  if (!kit && hub->itemPicture && item.itemImage) hub->itemPicture->SetSprite(item.itemImage->sprite());
  if (kit && hub->itemWearer && static_cast<std::size_t>(i) < customKits.size())
    hub->itemWearer->SetSprite(customKits[static_cast<std::size_t>(i)].picture);
}

void LockerRoomController::PreviewShot(int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= shots.size()) return;
  ShowShotAnimation(i);
  OpenItemDialog(shots[static_cast<std::size_t>(i)], i, false);
}
