#pragma once
// The presentation's templates: the sound service, made on first use and kept across scenes.
namespace platform {
class Runtime;
}

class PresentationTemplates {
 public:
  static void Register(platform::Runtime& runtime);
};
