/*
 * Registers a template that adds a PF_BackendData component to the object it receives.
 */
#include "data/DataTemplates.h"

#include "data/PF_BackendData.h"

void DataTemplates::Register(platform::Runtime& runtime) {
  runtime.registry().AddTemplate(
      "PF_BackendData", [](platform::SceneObject& object) { object.AddComponent<PF_BackendData>(); });
}
