/*
 * Finds a component's method by name and turns the loosely typed argument of a call into the type
 * that method takes. The wrappers made by AddConverted run Convert first and skip the method when
 * it gives false.
 */
#include "platform/MethodTable.h"

#include "platform/Log.h"

namespace platform {

const MethodTable::Method* MethodTable::Find(std::string_view name) const {
  const auto it = methods_.find(name);
  return it == methods_.end() ? nullptr : &it->second;
}

// The cast from float drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
bool MethodTable::Convert(const EventArg& arg, int& out, const std::string& name) {
  if (const auto* i = std::get_if<int>(&arg)) out = *i;
  else if (const auto* f = std::get_if<float>(&arg)) out = static_cast<int>(*f);
  else if (std::holds_alternative<std::string>(arg)) {
    Log::Warning("{}: expects a number, got a text", name);
    return false;
  }
  // An empty argument succeeds too and leaves out as it was, which is zero for AddConverted.
  return true;
}

bool MethodTable::Convert(const EventArg& arg, float& out, const std::string& name) {
  if (const auto* f = std::get_if<float>(&arg)) out = *f;
  else if (const auto* i = std::get_if<int>(&arg)) out = static_cast<float>(*i);
  else if (std::holds_alternative<std::string>(arg)) {
    Log::Warning("{}: expects a number, got a text", name);
    return false;
  }
  return true;
}

bool MethodTable::Convert(const EventArg& arg, std::string& out, const std::string& name) {
  if (const auto* s = std::get_if<std::string>(&arg)) out = *s;
  else if (!std::holds_alternative<std::monostate>(arg)) {
    Log::Warning("{}: expects a text, got a number", name);
    return false;
  }
  return true;
}

}  // namespace platform
