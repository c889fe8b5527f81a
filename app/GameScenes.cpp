#include "GameScenes.h"

#include "backend/BackendTemplates.h"
#include "data/DataTemplates.h"
#include "match/GameplayScene.h"
#include "match/MatchTemplates.h"
#include "menus/MenuScene.h"
#include "menus/SplashScene.h"
#include "multiplayer/RTM_MatchSynchronizer.h"
#include "presentation/PresentationTemplates.h"

void RegisterGameScenes(platform::Runtime& runtime) {
  BackendTemplates::Register(runtime);
  DataTemplates::Register(runtime);
  MatchTemplates::Register(runtime);
  PresentationTemplates::Register(runtime);
  RTM_MatchSynchronizer::RegisterTemplate(runtime);
  GameplayScene::Register(runtime);
  MenuScene::Register(runtime);
  SplashScene::Register(runtime);
}
