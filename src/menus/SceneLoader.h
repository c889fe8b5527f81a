#pragma once
// Passes a scene on: two seconds after it starts, loads the scene named by SceneName.
#include <string>

#include "platform/Component.h"

class SceneLoader : public platform::Component {
 public:
  static constexpr double kDelaySeconds = 2;

  std::string SceneName;

  void LoadScene();

 protected:
  void OnStart() override { Invoke("LoadScene", kDelaySeconds); }
  void RegisterMethods(platform::MethodTable& table) const override { table.Add("LoadScene", &SceneLoader::LoadScene); }
};
