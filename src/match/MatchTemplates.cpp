#include "match/MatchTemplates.h"

#include <string>
#include <string_view>

#include "match/MatchController.h"
#include "match/MatchSettings.h"
#include "match/Stadium.h"
#include "platform/SceneObject.h"
#include "presentation/StadiumProperties.h"

namespace {

// A stadium: its root named for it, with the floodlights the match settings switch.
void BuildStadium(platform::SceneObject& root, std::string_view name) {
  root.SetName(std::string(name));
  StadiumProperties& dressing = root.AddComponent<StadiumProperties>();
  dressing.PoleLights.push_back(&root.CreateChild("PoleLights"));
  dressing.SmallLights.push_back(&root.CreateChild("SmallLights"));
}

}  // namespace

void MatchTemplates::Register(platform::Runtime& runtime) {
  runtime.registry().AddTemplate(
      "PF_MatchManager", [](platform::SceneObject& object) { object.AddComponent<MatchController>(); });
  for (const auto& entry : EnumEntries<Stadium>::values)
    runtime.registry().AddTemplate(
        MatchSettings::StadiumTemplate(entry.first),
        [name = entry.second](platform::SceneObject& root) { BuildStadium(root, name); });
}
