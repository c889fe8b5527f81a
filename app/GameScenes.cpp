#include "GameScenes.h"

#include "backend/BackendTemplates.h"
#include "data/DataTemplates.h"
#include "match/GameplayScene.h"
#include "match/MatchTemplates.h"
#include "menus/MenuScene.h"
#include "menus/SplashScene.h"
#include "multiplayer/CricketCommunicationsManager.h"
#include "multiplayer/RTM_MatchSynchronizer.h"
#include "multiplayer/VRMultiplayerSettings.h"
#include "platform/SceneRegistry.h"
#include "presentation/PresentationTemplates.h"

void RegisterGameScenes(platform::Runtime& runtime) {
  BackendTemplates::Register(runtime);
  DataTemplates::Register(runtime);
  MatchTemplates::Register(runtime);
  PresentationTemplates::Register(runtime);
  RTM_MatchSynchronizer::RegisterTemplate(runtime);
  CricketCommunicationsManager::RegisterTemplate(runtime);
  GameplayScene::Register(runtime);
  MenuScene::Register(runtime);
  SplashScene::Register(runtime);

  // Until the VR bowling scene is registered, the VR match loads an empty scene of that name.
  if (!runtime.registry().FindScene(VRMultiplayerSettings::kVRSceneName))
    runtime.registry().AddScene(VRMultiplayerSettings::kVRSceneName, [](platform::Runtime&) {});
}
