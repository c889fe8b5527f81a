#include "platform/DeviceIdentifier.h"

#include <sodium.h>

#include <array>
#include <fstream>

#include "platform/Log.h"

namespace platform {

namespace {

constexpr std::string_view kMachineIdFile = "/etc/machine-id";
constexpr std::string_view kApplicationKey = "cricket device identifier";

std::string Hex(const unsigned char* bytes, std::size_t size) {
  std::string out(size * 2 + 1, '\0');
  sodium_bin2hex(out.data(), out.size(), bytes, size);
  out.pop_back();
  return out;
}

std::string Make() {
  std::array<unsigned char, 16> id{};
  if (sodium_init() < 0) {
    Log::Error("the device identifier cannot be made");
    return std::string(32, '0');
  }
  std::string machine;
  std::ifstream(std::string(kMachineIdFile)) >> machine;
  if (machine.empty()) {
    Log::Warning("{} is missing: the device identifier changes with each run", kMachineIdFile);
    randombytes_buf(id.data(), id.size());
    return Hex(id.data(), id.size());
  }
  crypto_generichash(id.data(), id.size(), reinterpret_cast<const unsigned char*>(machine.data()),
                     machine.size(), reinterpret_cast<const unsigned char*>(kApplicationKey.data()),
                     kApplicationKey.size());
  return Hex(id.data(), id.size());
}

}  // namespace

const std::string& DeviceIdentifier::Get() {
  static const std::string identifier = Make();
  return identifier;
}

}  // namespace platform
