#pragma once
// Registers the backend's templates with a runtime: "Singleton/QBWPFBackEnd" (the REST client).
#include "platform/Runtime.h"

class BackendTemplates {
 public:
  static void Register(platform::Runtime& runtime);
};
