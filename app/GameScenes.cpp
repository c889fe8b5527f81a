/*
 * Passes one runtime to each registration in turn: first the templates of the backend, data,
 * match, presentation and multiplayer parts, then the four scenes. Keep that order when adding to
 * it, so that templates are known before any scene is registered.
 */
#include "GameScenes.h"

#include "backend/BackendTemplates.h"
#include "data/DataTemplates.h"
#include "match/GameplayScene.h"
#include "match/MatchTemplates.h"
#include "menus/MenuScene.h"
#include "menus/SplashScene.h"
#include "multiplayer/CricketCommunicationsManager.h"
#include "multiplayer/RTM_MatchSynchronizer.h"
#include "multiplayer/VR_GamePlayScene.h"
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
  VR_GamePlayScene::Register(runtime);
}
