#include "presentation/CutSceneManager.h"

#include "platform/SceneObject.h"
#include "presentation/CutSceneScript.h"

void CutSceneManager::OnCreate() {
  ClaimInstance();
  DisableAllCutScenes();
}

void CutSceneManager::EnableCutScene(CutSceneStyle sceneStyle) {
  DisableAllCutScenes();
  currentCutScene = sceneStyle;
  const auto index = static_cast<std::size_t>(sceneStyle);
  if (index < cutScenes.size() && cutScenes[index]) cutScenes[index]->object().SetActive(true);
}

void CutSceneManager::DisableAllCutScenes() {
  for (CutSceneScript* scene : cutScenes)
    if (scene) scene->object().SetActive(false);
  if (cutsceneCanvas) cutsceneCanvas->SetActive(false);
  currentCutScene = CutSceneStyle::cs_None;
}
