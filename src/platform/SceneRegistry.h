#pragma once
// Scene builders and object templates by name. A scene builder creates the scene's objects; a
// template builder fills in a new object, which then remembers its template so it can be copied.
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {

class Runtime;
class SceneObject;

struct Template {
  std::string name;
  std::function<void(SceneObject&)> build;
};

class SceneRegistry {
 public:
  using SceneBuilder = std::function<void(Runtime&)>;

  void AddScene(const std::string& name, SceneBuilder builder);
  const SceneBuilder* FindScene(const std::string& name) const;

  void AddTemplate(const std::string& name, std::function<void(SceneObject&)> build);
  std::shared_ptr<const Template> FindTemplate(const std::string& name) const;

 private:
  std::map<std::string, SceneBuilder> scenes_;
  std::map<std::string, std::shared_ptr<const Template>> templates_;
};

}  // namespace platform
