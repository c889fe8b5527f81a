/*
 * Builds the identifier once, on the first Get, and keeps it in a function-local static, so later
 * calls return the same string. Make initialises libsodium before anything is hashed or drawn at
 * random, then hashes the machine id or falls back to random bytes.
 */
#include "platform/DeviceIdentifier.h"

#include <sodium.h>

#include <array>
#include <fstream>

#include "platform/Log.h"

namespace platform {

namespace {

constexpr std::array<const char*, 2> kMachineIdFiles{"/etc/machine-id", "/var/lib/dbus/machine-id"};
// Part of the hash: changing this key or kIdentifierBytes gives each machine a new identifier.
constexpr std::string_view kApplicationKey = "cricket device identifier";
constexpr std::size_t kIdentifierBytes = 16;

std::string Hex(const unsigned char* bytes, std::size_t size) {
  // sodium_bin2hex also writes a terminating NUL, so 16 bytes need room for 33 characters; the NUL
  // is then removed.
  std::string out(size * 2 + 1, '\0');
  sodium_bin2hex(out.data(), out.size(), bytes, size);
  out.pop_back();
  return out;
}

std::string MachineId() {
  for (const char* file : kMachineIdFiles) {
    std::string machine;
    // Extraction drops the trailing newline, and an unreadable file leaves the string empty, so
    // the next one is tried.
    std::ifstream(file) >> machine;
    if (!machine.empty()) return machine;
  }
  return {};
}

std::string Make() {
  if (sodium_init() < 0) {
    Log::Error("the device identifier cannot be made");
    return std::string(kIdentifierBytes * 2, '0');
  }
  const std::string machine = MachineId();
  if (!machine.empty()) return DeviceIdentifier::Derive(machine);
  Log::Warning("{} is missing: the device identifier changes with each run", kMachineIdFiles.front());
  std::array<unsigned char, kIdentifierBytes> id{};
  randombytes_buf(id.data(), id.size());
  return Hex(id.data(), id.size());
}

}  // namespace

std::string DeviceIdentifier::Derive(std::string_view machineId) {
  std::array<unsigned char, kIdentifierBytes> id{};
  crypto_generichash(id.data(), id.size(), reinterpret_cast<const unsigned char*>(machineId.data()), machineId.size(),
                     reinterpret_cast<const unsigned char*>(kApplicationKey.data()), kApplicationKey.size());
  return Hex(id.data(), id.size());
}

const std::string& DeviceIdentifier::Get() {
  static const std::string identifier = Make();
  return identifier;
}

}  // namespace platform
