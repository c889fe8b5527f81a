/*
 * Files two templates in the runtime's registry under the names their component classes declare;
 * each builder adds that one component to the object it is handed.
 */
#include "backend/BackendTemplates.h"

#include "backend/GSVManager.h"
#include "backend/QBWPFBackend.h"

void BackendTemplates::Register(platform::Runtime& runtime) {
  runtime.registry().AddTemplate(std::string(QBWPFBackend::TEMPLATE_NAME),
                                 [](platform::SceneObject& object) { object.AddComponent<QBWPFBackend>(); });
  runtime.registry().AddTemplate(std::string(GSVManager::TEMPLATE_NAME),
                                 [](platform::SceneObject& object) { object.AddComponent<GSVManager>(); });
}
