/*
 * Loads at once when called; the delay comes from OnStart's Invoke.
 */
#include "menus/SceneLoader.h"

#include "platform/Runtime.h"

void SceneLoader::LoadScene() { runtime().LoadScene(SceneName); }
