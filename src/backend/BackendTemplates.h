#pragma once
// Registers the backend's templates with a runtime: "Singleton/QBWPFBackEnd" (the REST client) and
// "Singleton/GSVManager" (the game services).
#include "platform/Runtime.h"

class BackendTemplates {
 public:
  static void Register(platform::Runtime& runtime);
};
