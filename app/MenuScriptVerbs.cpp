/*
 * Loads the menu scene, steps the runtime until its main menu exists, and then confirms the team
 * if one was named.
 */
#include "MenuScriptVerbs.h"

#include <optional>
#include <string>

#include "data/PF_BackendData.h"
#include "data/PF_Team.h"
#include "menus/GameMenuManager.h"
#include "menus/MenuScene.h"
#include "platform/Runtime.h"
#include "platform/Script.h"

namespace {

std::optional<std::string> OpenMenu(const std::string& team) {
  std::shared_ptr<PF_Team> squad;
  // The team is looked up before the load, so an unknown name fails with the current scene still
  // in place.
  if (!team.empty()) {
    PF_BackendData* roster = PF_BackendData::GetSharedInstance();
    if (!roster) return std::string("menu: the roster cannot be loaded");
    squad = roster->GetTeamData(team);
    if (!squad) return "menu: no team \"" + team + "\"";
  }
  platform::Runtime& runtime = platform::Runtime::Current();
  runtime.LoadScene(MenuScene::kSceneName);
  // The load, then the menu's first frame, which opens its home screen.
  runtime.Step();
  runtime.Step();
  GameMenuManager* menu = GameMenuManager::instance();
  if (!menu) return std::string("menu: the menu scene has no main menu");
  // Has to follow the two steps, since the menu object comes with the loaded scene.
  if (squad) menu->ConfirmDefaultTeam(team);
  return std::nullopt;
}

}  // namespace

void AddMenuVerbs(platform::Script& script) {
  script.AddVerb("menu", OpenMenu);
}
