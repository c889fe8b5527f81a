/*
 * Keeps scene builders and templates in two maps by name; adding a name again replaces its entry,
 * and looking up an unknown name gives null.
 */
#include "platform/SceneRegistry.h"

namespace platform {

void SceneRegistry::AddScene(const std::string& name, SceneBuilder builder) {
  scenes_[name] = std::move(builder);
}

const SceneRegistry::SceneBuilder* SceneRegistry::FindScene(const std::string& name) const {
  const auto it = scenes_.find(name);
  // The pointer leads into the map, so a later AddScene under the same name changes the builder
  // behind it.
  return it == scenes_.end() ? nullptr : &it->second;
}

void SceneRegistry::AddTemplate(const std::string& name, std::function<void(SceneObject&)> build) {
  templates_[name] = std::make_shared<const Template>(Template{name, std::move(build)});
}

std::shared_ptr<const Template> SceneRegistry::FindTemplate(const std::string& name) const {
  const auto it = templates_.find(name);
  return it == templates_.end() ? nullptr : it->second;
}

}  // namespace platform
