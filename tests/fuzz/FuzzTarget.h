#pragma once
// One fuzz target a file: CRICKET_FUZZ_TARGET(Name) { ... uses data, size ... }.
// Built with CRICKET_FUZZ_MAIN the body becomes libFuzzer's entry point; otherwise it is registered
// so the corpus replay test runs every file under tests/fuzz/corpus/<Name>/ through it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

namespace fuzz {

using Target = void (*)(const std::uint8_t* data, std::size_t size);

inline std::map<std::string, Target>& Targets() {
  static std::map<std::string, Target> targets;
  return targets;
}

struct Registration {
  Registration(const char* name, Target target) { Targets()[name] = target; }
};

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The text up to and with its first `count` line ends (all of it when it has fewer).
inline std::string_view FirstLines(std::string_view text, int count) {
  std::size_t end = 0;
  for (int i = 0; i < count && end != std::string_view::npos; ++i) {
    end = text.find('\n', end);
    if (end != std::string_view::npos) ++end;
  }
  return text.substr(0, end);
}

// A property the target checks: when it does not hold, that is a finding like a crash.
inline void Expect(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "fuzz: the property \"%s\" does not hold\n", property);
  std::abort();
}

}  // namespace fuzz

#ifdef CRICKET_FUZZ_MAIN
#define CRICKET_FUZZ_TARGET(Name)                                                   \
  static void Fuzz##Name(const std::uint8_t* data, std::size_t size);              \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
    Fuzz##Name(data, size);                                                         \
    return 0;                                                                       \
  }                                                                                 \
  static void Fuzz##Name(const std::uint8_t* data, std::size_t size)
#else
#define CRICKET_FUZZ_TARGET(Name)                                      \
  static void Fuzz##Name(const std::uint8_t* data, std::size_t size); \
  static const fuzz::Registration fuzzRegistration##Name{#Name, &Fuzz##Name}; \
  static void Fuzz##Name(const std::uint8_t* data, std::size_t size)
#endif
