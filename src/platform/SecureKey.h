#pragma once
// The secret key of the encrypted preference store, and sealing with it (libsodium secretbox:
// XSalsa20-Poly1305). The key comes from CRICKET_SECURE_KEY (64 hex digits) when set, else from
// "secure.key" in the data folder (exactly 64 hex digits and an optional line end, a regular file
// of mode 0600), created with a random key on first use. No key is built into the code and the
// key is never logged.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

class SecureKey {
 public:
  static constexpr std::size_t kSize = 32;
  using Bytes = std::vector<unsigned char>;

  enum class IfMissing { Create, Refuse };
  // Nothing (and a fatal error) when the setting is malformed, the key file is damaged, is not a
  // regular file or cannot be created, or is missing and must not be created (values sealed under
  // the lost key would be overwritten). A key file that is there is never replaced.
  static std::optional<SecureKey> Load(const std::filesystem::path& folder, IfMissing ifMissing);
  static std::optional<SecureKey> FromHex(std::string_view hex);
  // A fresh random key, as written to a new key file.
  static std::optional<SecureKey> Random();

  SecureKey(const SecureKey&) = default;
  SecureKey& operator=(const SecureKey&) = default;
  ~SecureKey();

  // The nonces of one batch of seals: a random prefix drawn once, then a counter, so a batch
  // costs one draw and no nonce repeats under a key. The cipher turns key and prefix into the
  // key each value is encrypted with; with one prefix a batch derives it once.
  class Nonces {
   public:
    static constexpr std::size_t kPrefix = 16;
    Nonces(const Nonces&) = default;
    Nonces& operator=(const Nonces&) = default;
    ~Nonces();

   private:
    friend class SecureKey;
    Nonces() = default;
    std::array<unsigned char, kPrefix> prefix_{};
    std::uint64_t count_ = 0;
    std::array<unsigned char, kSize> subkey_{};
  };
  Nonces FreshNonces() const;

  // What a sealed value takes beyond its plain bytes: the nonce and the authenticator.
  static constexpr std::size_t kSealOverhead = 40;
  // Appends the batch's next nonce followed by the authenticated ciphertext: the bytes
  // crypto_secretbox_easy makes under that nonce.
  void Seal(std::span<const unsigned char> plain, Nonces& nonces, Bytes& out) const;
  // Nothing when the sealed bytes were altered, truncated or sealed under another key.
  std::optional<Bytes> Open(std::span<const unsigned char> sealed) const;

 private:
  SecureKey() = default;
  static bool SodiumReady();
  static std::optional<SecureKey> ReadKeyFile(int fd, const std::filesystem::path& file);
  static bool CreateFresh(const std::filesystem::path& file);
  std::string Hex() const;

  std::array<unsigned char, kSize> key_{};
};

}  // namespace platform
