#include "GameScenes.h"

#include "PlaceholderSplash.h"
#include "data/DataTemplates.h"
#include "match/GameplayScene.h"
#include "match/MatchTemplates.h"
#include "menus/MenuScene.h"
#include "presentation/PresentationTemplates.h"

void RegisterGameScenes(platform::Runtime& runtime) {
  DataTemplates::Register(runtime);
  MatchTemplates::Register(runtime);
  PresentationTemplates::Register(runtime);
  GameplayScene::Register(runtime);
  MenuScene::Register(runtime);
  RegisterPlaceholderSplash(runtime);
}
