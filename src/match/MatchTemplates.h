#pragma once
// Registers the match templates with a runtime: "PF_MatchManager" (the persistent match
// controller) and one stadium per `Stadium` value under MatchSettings::StadiumTemplate (a root
// named for the stadium, with its pole lights and small lights). The application and tests call
// it before the controller is first used.
#include "platform/Runtime.h"

class MatchTemplates {
 public:
  static void Register(platform::Runtime& runtime);
};
