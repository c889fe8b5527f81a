#include "match/MatchTemplates.h"

#include "match/MatchController.h"

void MatchTemplates::Register(platform::Runtime& runtime) {
  runtime.registry().AddTemplate(
      "PF_MatchManager", [](platform::SceneObject& object) { object.AddComponent<MatchController>(); });
}
