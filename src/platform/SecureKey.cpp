#include "platform/SecureKey.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/FatalError.h"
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

// A key file is the key's hex digits and a line end; anything much larger is not one.
constexpr size_t kHexDigits = SecureKey::kSize * 2;
constexpr size_t kMaxKeyFile = 4096;

struct FileDescriptor {
  int fd;
  ~FileDescriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// Never through a symbolic link, and never waiting on a pipe in the file's place.
int OpenKeyFile(const fs::path& file) {
  return ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
}

// The whole file; nothing when it is larger than kMaxKeyFile or cannot be read.
std::optional<std::string> ReadWhole(int fd) {
  std::array<char, 512> buffer{};
  std::string text;
  text.reserve(kMaxKeyFile + buffer.size());  // no copies of the key left behind by growing
  bool whole = false;
  while (!whole && text.size() <= kMaxKeyFile) {
    const ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    text.append(buffer.data(), static_cast<size_t>(n));
    whole = n == 0;
  }
  sodium_memzero(buffer.data(), buffer.size());
  if (whole && text.size() <= kMaxKeyFile) return text;
  sodium_memzero(text.data(), text.size());
  return std::nullopt;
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

std::optional<SecureKey> SecureKey::Load(const fs::path& folder, IfMissing ifMissing) {
  if (const char* setting = std::getenv("CRICKET_SECURE_KEY"); setting != nullptr && *setting != '\0') {
    auto key = FromHex(setting);
    if (!key)
      FatalError::Raise(
          "secure store: CRICKET_SECURE_KEY must be 64 hexadecimal digits; secure values are unavailable");
    return key;
  }
  const fs::path file = folder / kKeyFile;
  FileDescriptor key{OpenKeyFile(file)};
  if (key.fd < 0 && errno == ENOENT) {
    if (ifMissing == IfMissing::Refuse) {
      FatalError::Raise(
          "secure store: {} is missing while the preferences hold sealed values; they are kept unread, "
          "and no secure value is saved until the key file is back",
          file.string());
      return std::nullopt;
    }
    if (!CreateFresh(file)) {
      FatalError::Raise("secure store: cannot create {}: {}", file.string(), std::strerror(errno));
      return std::nullopt;
    }
    key.fd = OpenKeyFile(file);
  }
  if (key.fd < 0) {
    FatalError::Raise("secure store: cannot open {}: {}; secure values are unavailable", file.string(),
                      std::strerror(errno));
    return std::nullopt;
  }
  return ReadKeyFile(key.fd, file);
}

std::optional<SecureKey> SecureKey::ReadKeyFile(int fd, const fs::path& file) {
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    FatalError::Raise("secure store: {} is not a regular file; secure values are unavailable", file.string());
    return std::nullopt;
  }
  if ((info.st_mode & 077) != 0) {
    Log::Warning("secure store: {} was readable by others; restricting it to its owner", file.string());
    ::fchmod(fd, 0600);
  }
  auto text = ReadWhole(fd);
  std::string_view hex = text ? std::string_view(*text) : std::string_view();
  if (hex.ends_with('\n')) hex.remove_suffix(1);
  auto key = hex.size() == kHexDigits ? FromHex(hex) : std::nullopt;
  if (text) sodium_memzero(text->data(), text->size());
  if (!key) {
    FatalError::Raise(
        "secure store: {} is unreadable or does not hold exactly a key of {} hexadecimal digits; "
        "it is kept, and secure values are unavailable",
        file.string(), kHexDigits);
  }
  return key;
}

bool SecureKey::CreateFresh(const fs::path& file) {
  auto fresh = Random();
  std::string hex = fresh ? fresh->Hex() : std::string();
  const bool created = fresh && CreateKeyFile(file, hex);
  sodium_memzero(hex.data(), hex.size());
  return created;
}

SecureKey::Nonces::~Nonces() { sodium_memzero(subkey_.data(), subkey_.size()); }

SecureKey::Nonces SecureKey::FreshNonces() const {
  Nonces nonces;
  randombytes_buf(nonces.prefix_.data(), nonces.prefix_.size());
  crypto_core_hsalsa20(nonces.subkey_.data(), nonces.prefix_.data(), key_.data(), nullptr);
  return nonces;
}

// XSalsa20-Poly1305 as secretbox builds it: HSalsa20 of key and the nonce's first 16 bytes gives
// a Salsa20 key (the batch's), used with the nonce's last 8 bytes. The stream's first 32 bytes
// key Poly1305, the bytes after them encrypt the value, and the authenticator covers the ciphertext.
// Salsa20's blocks are made one by one from the core function (the nonce's last 8 bytes and the
// block's number, little-endian): for a value of a few dozen bytes that takes half the time of
// the library's stream call, which is set up for long streams.
void SecureKey::Seal(std::span<const unsigned char> plain, Nonces& nonces, Bytes& out) const {
  static_assert(Nonces::kPrefix + sizeof nonces.count_ == crypto_secretbox_NONCEBYTES);
  static_assert(kSealOverhead == crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES);
  static_assert(crypto_core_hsalsa20_OUTPUTBYTES == kSize && crypto_core_salsa20_KEYBYTES == kSize);
  constexpr std::size_t kAuthKey = crypto_onetimeauth_poly1305_KEYBYTES;
  constexpr std::size_t kStreamNonce = crypto_secretbox_NONCEBYTES - Nonces::kPrefix;
  const std::size_t at = out.size();
  out.resize(at + kSealOverhead + plain.size());
  unsigned char* nonce = out.data() + at;
  std::memcpy(nonce, nonces.prefix_.data(), Nonces::kPrefix);
  const std::uint64_t count = nonces.count_++;
  for (std::size_t i = 0; i < sizeof count; ++i) nonce[Nonces::kPrefix + i] = static_cast<unsigned char>(count >> (8 * i));
  unsigned char* mac = nonce + crypto_secretbox_NONCEBYTES;
  unsigned char* cipher = mac + crypto_secretbox_MACBYTES;

  std::array<unsigned char, crypto_core_salsa20_INPUTBYTES> input{};  // stream nonce, block number
  std::copy_n(nonce + Nonces::kPrefix, kStreamNonce, input.data());
  std::array<unsigned char, crypto_core_salsa20_OUTPUTBYTES> block{};
  std::array<unsigned char, kAuthKey> authKey{};
  std::size_t done = 0;
  for (std::uint64_t number = 0;; ++number) {
    for (std::size_t i = 0; i < sizeof number; ++i) input[kStreamNonce + i] = static_cast<unsigned char>(number >> (8 * i));
    crypto_core_salsa20(block.data(), input.data(), nonces.subkey_.data(), nullptr);
    std::size_t from = 0;
    if (number == 0) {
      std::copy_n(block.data(), kAuthKey, authKey.data());
      from = kAuthKey;
    }
    const std::size_t size = std::min(block.size() - from, plain.size() - done);
    for (std::size_t i = 0; i < size; ++i) cipher[done + i] = plain[done + i] ^ block[from + i];
    done += size;
    if (done == plain.size()) break;
  }
  crypto_onetimeauth_poly1305(mac, cipher, plain.size(), authKey.data());
  sodium_memzero(block.data(), block.size());
  sodium_memzero(authKey.data(), authKey.size());
}

std::optional<SecureKey::Bytes> SecureKey::Open(std::span<const unsigned char> sealed) const {
  if (sealed.size() < kSealOverhead) return std::nullopt;
  Bytes plain(sealed.size() - kSealOverhead);
  const unsigned char* nonce = sealed.data();
  if (crypto_secretbox_open_easy(plain.data(), nonce + crypto_secretbox_NONCEBYTES,
                                 sealed.size() - crypto_secretbox_NONCEBYTES, nonce, key_.data()) != 0) {
    return std::nullopt;
  }
  return plain;
}

}  // namespace platform
