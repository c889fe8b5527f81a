#include "GameScenes.h"

#include "backend/BackendTemplates.h"
#include "data/DataTemplates.h"
#include "match/GameplayScene.h"
#include "match/MatchTemplates.h"
#include "menus/MenuScene.h"
#include "menus/SplashScene.h"
#include "presentation/PresentationTemplates.h"

void RegisterGameScenes(platform::Runtime& runtime) {
  BackendTemplates::Register(runtime);
  DataTemplates::Register(runtime);
  MatchTemplates::Register(runtime);
  PresentationTemplates::Register(runtime);
  GameplayScene::Register(runtime);
  MenuScene::Register(runtime);
  SplashScene::Register(runtime);
}
