/*
 * Registers the sound service's builder under the template name that
 * `PF_SoundManager::GetInstance` relies on.
 */
#include "presentation/PresentationTemplates.h"

#include "platform/Runtime.h"
#include "presentation/PF_SoundManager.h"

void PresentationTemplates::Register(platform::Runtime& runtime) {
  runtime.registry().AddTemplate(PF_SoundManager::kTemplate, &PF_SoundManager::BuildTemplate);
}
