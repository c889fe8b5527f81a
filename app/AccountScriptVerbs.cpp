#include "AccountScriptVerbs.h"

#include <optional>
#include <string>

#include "platform/Runtime.h"
#include "platform/SceneObject.h"
#include "platform/Script.h"
#include "platform/ui/InputField.h"

namespace {

std::optional<std::string> Type(const std::string& args) {
  const auto space = args.find(' ');
  const std::string path = args.substr(0, space);
  const std::string text = space == std::string::npos ? std::string() : args.substr(space + 1);
  if (path.empty()) return std::string("type needs a path and a text");
  platform::SceneObject* object = platform::Runtime::Current().Find(path);
  if (!object) return "type " + path + ": no such object";
  auto* field = object->GetComponent<platform::ui::InputField>();
  if (!field) return "type " + path + ": not a text field";
  if (!object->activeInHierarchy() || !field->interactable()) return "type " + path + ": the field is not shown";
  field->SetText(text);
  field->EndEdit();
  return std::nullopt;
}

}  // namespace

void AddAccountVerbs(platform::Script& script) { script.AddVerb("type", Type); }
