#pragma once
// Registers the match templates with a runtime: "PF_MatchManager" (the persistent match
// controller). The application and tests call it before the controller is first used.
#include "platform/Runtime.h"

class MatchTemplates {
 public:
  static void Register(platform::Runtime& runtime);
};
