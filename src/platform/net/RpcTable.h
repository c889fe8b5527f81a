#pragma once
// The remote calls one component class receives, by name, each with the argument types it takes
// (bool, int, float, std::string, glm::vec3, std::int64_t; by value or const reference). A call is made only when
// its arguments match those types one for one.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/net/NetTypes.h"

namespace platform {
class Component;
}

namespace platform::net {

template <class T>
struct NetTypeOf;
template <>
struct NetTypeOf<bool> : std::integral_constant<NetType, NetType::Bool> {};
template <>
struct NetTypeOf<std::int32_t> : std::integral_constant<NetType, NetType::Int> {};
template <>
struct NetTypeOf<float> : std::integral_constant<NetType, NetType::Float> {};
template <>
struct NetTypeOf<std::string> : std::integral_constant<NetType, NetType::String> {};
template <>
struct NetTypeOf<glm::vec3> : std::integral_constant<NetType, NetType::Vector3> {};
template <>
struct NetTypeOf<std::int64_t> : std::integral_constant<NetType, NetType::Int64> {};

class RpcTable {
 public:
  struct Entry {
    std::vector<NetType> signature;
    std::function<void(Component&, const std::vector<NetValue>&)> call;
    bool Accepts(const std::vector<NetValue>& args) const;
  };

  template <class T, class... A>
  void Add(std::string name, void (T::*method)(A...)) {
    Entry entry;
    entry.signature = {NetTypeOf<std::remove_cvref_t<A>>::value...};
    entry.call = [method](Component& c, const std::vector<NetValue>& args) {
      Call<T, std::remove_cvref_t<A>...>(static_cast<T&>(c), method, args, std::index_sequence_for<A...>{});
    };
    entries_[std::move(name)] = std::move(entry);
  }

  const Entry* Find(std::string_view name) const;

 private:
  template <class T, class... D, class M, std::size_t... I>
  static void Call(T& target, M method, [[maybe_unused]] const std::vector<NetValue>& args,
                   std::index_sequence<I...>) {
    (target.*method)(std::get<D>(args[I])...);
  }

  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace platform::net
