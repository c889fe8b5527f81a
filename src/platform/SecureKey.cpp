#include "platform/SecureKey.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kKeyFile = "secure.key";
static_assert(SecureKey::kSize == crypto_secretbox_KEYBYTES);

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Small on purpose: a key file is 65 bytes; anything much larger is not one.
std::optional<std::string> ReadSmallFile(const fs::path& file) {
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string text(256, '\0');
  ssize_t size = ::read(fd, text.data(), text.size());
  ::close(fd);
  if (size < 0) return std::nullopt;
  text.resize(static_cast<size_t>(size));
  return text;
}

void TightenMode(const fs::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0 || (info.st_mode & 077) == 0) return;
  Log::Warning("secure store: {} was readable by others; restricting it to its owner", file.string());
  ::chmod(file.c_str(), 0600);
}

// Writes the new key beside the final name, then links it into place, so the key file appears
// whole and with its mode, and a key another process created meanwhile is never replaced.
bool CreateKeyFile(const fs::path& file, std::string_view hex) {
  std::string temp = file.string() + ".XXXXXX";
  int fd = ::mkstemp(temp.data());  // mode 0600
  if (fd < 0) return false;
  std::string text = std::string(hex) + "\n";
  bool ok = ::fchmod(fd, 0600) == 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
            ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  sodium_memzero(text.data(), text.size());
  ok = ok && (::link(temp.c_str(), file.c_str()) == 0 || errno == EEXIST);
  ::unlink(temp.c_str());
  return ok;
}

}  // namespace

bool SecureKey::SodiumReady() {
  static const bool ready = sodium_init() >= 0;
  if (!ready) Log::Error("secure store: libsodium failed to start");
  return ready;
}

SecureKey::~SecureKey() { sodium_memzero(key_.data(), key_.size()); }

std::optional<SecureKey> SecureKey::FromHex(std::string_view hex) {
  if (!SodiumReady()) return std::nullopt;
  SecureKey key;
  size_t length = 0;
  const char* end = nullptr;
  hex = TrimBlanks(hex);
  if (sodium_hex2bin(key.key_.data(), key.key_.size(), hex.data(), hex.size(), nullptr, &length, &end) != 0 ||
      length != kSize || end != hex.data() + hex.size()) {
    return std::nullopt;
  }
  return key;
}

std::optional<SecureKey> SecureKey::Random() {
  if (!SodiumReady()) return std::nullopt;
  SecureKey key;
  randombytes_buf(key.key_.data(), key.key_.size());
  return key;
}

std::string SecureKey::Hex() const {
  std::string hex(kSize * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), key_.data(), key_.size());
  hex.pop_back();
  return hex;
}

std::optional<SecureKey> SecureKey::Load(const fs::path& folder) {
  if (const char* setting = std::getenv("CRICKET_SECURE_KEY"); setting != nullptr && *setting != '\0') {
    auto key = FromHex(setting);
    if (!key) Log::Error("secure store: CRICKET_SECURE_KEY must be 64 hexadecimal digits; secure values are unavailable");
    return key;
  }
  const fs::path file = folder / kKeyFile;
  std::error_code error;
  if (!fs::exists(file, error)) {
    auto fresh = Random();
    std::string hex = fresh ? fresh->Hex() : std::string();
    bool created = fresh && CreateKeyFile(file, hex);
    sodium_memzero(hex.data(), hex.size());
    if (!created) {
      Log::Error("secure store: cannot create {}: {}", file.string(), std::strerror(errno));
      return std::nullopt;
    }
  }
  TightenMode(file);
  auto text = ReadSmallFile(file);
  auto key = text ? FromHex(*text) : std::nullopt;
  if (text) sodium_memzero(text->data(), text->size());
  if (!key) Log::Error("secure store: {} is unreadable or damaged; secure values are unavailable", file.string());
  return key;
}

SecureKey::Bytes SecureKey::Seal(std::span<const unsigned char> plain) const {
  Bytes sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size());
  unsigned char* nonce = sealed.data();
  randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, plain.data(), plain.size(), nonce, key_.data());
  return sealed;
}

std::optional<SecureKey::Bytes> SecureKey::Open(std::span<const unsigned char> sealed) const {
  constexpr size_t kOverhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
  if (sealed.size() < kOverhead) return std::nullopt;
  Bytes plain(sealed.size() - kOverhead);
  const unsigned char* nonce = sealed.data();
  if (crypto_secretbox_open_easy(plain.data(), nonce + crypto_secretbox_NONCEBYTES,
                                 sealed.size() - crypto_secretbox_NONCEBYTES, nonce, key_.data()) != 0) {
    return std::nullopt;
  }
  return plain;
}

}  // namespace platform
