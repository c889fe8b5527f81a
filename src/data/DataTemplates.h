#pragma once
// Registers the game-data templates with a runtime: "PF_BackendData" (the roster service). The
// application and tests call it before the roster is first used.
#include "platform/Runtime.h"

class DataTemplates {
 public:
  static void Register(platform::Runtime& runtime);
};
