#pragma once
// Callable methods of one component class by name: the targets of delayed calls and animation events.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class Component;

// The optional argument of an animation event or a call by name.
using EventArg = std::variant<std::monostate, int, float, std::string>;

class MethodTable {
 public:
  using Method = std::function<void(Component&, const EventArg&)>;

  template <class T>
  void Add(std::string name, void (T::*method)()) {
    methods_[std::move(name)] = [method](Component& c, const EventArg&) { (static_cast<T&>(c).*method)(); };
  }
  template <class T>
  void Add(std::string name, void (T::*method)(int)) {
    AddConverted<T, int>(std::move(name), method);
  }
  template <class T>
  void Add(std::string name, void (T::*method)(float)) {
    AddConverted<T, float>(std::move(name), method);
  }
  template <class T>
  void Add(std::string name, void (T::*method)(const std::string&)) {
    AddConverted<T, std::string>(std::move(name), method);
  }

  const Method* Find(std::string_view name) const;

 private:
  template <class T, class A, class M>
  void AddConverted(std::string name, M method) {
    methods_[name] = [method, name](Component& c, const EventArg& arg) {
      A value{};
      if (Convert(arg, value, name)) (static_cast<T&>(c).*method)(value);
    };
  }
  // Numbers convert between int and float; a text never becomes a number or the reverse.
  static bool Convert(const EventArg& arg, int& out, const std::string& name);
  static bool Convert(const EventArg& arg, float& out, const std::string& name);
  static bool Convert(const EventArg& arg, std::string& out, const std::string& name);

  std::map<std::string, Method, std::less<>> methods_;
};

}  // namespace platform
