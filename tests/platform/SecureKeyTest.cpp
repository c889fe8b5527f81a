#include "platform/SecureKey.h"

#include <gtest/gtest.h>
#include <sodium.h>

#include <array>
#include <string>
#include <vector>

namespace platform {
namespace {

using Bytes = SecureKey::Bytes;

constexpr const char* kKeyHex = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";

std::array<unsigned char, SecureKey::kSize> RawKey() {
  std::array<unsigned char, SecureKey::kSize> raw{};
  sodium_hex2bin(raw.data(), raw.size(), kKeyHex, 64, nullptr, nullptr, nullptr);
  return raw;
}

Bytes Pattern(size_t size) {
  Bytes bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<unsigned char>(i * 7 + 3);
  return bytes;
}

// The lengths around the cipher's 32-byte first block and its 64-byte blocks.
const std::vector<size_t> kLengths = {0, 1, 31, 32, 33, 63, 64, 95, 96, 97, 200, 1000};

// Values sealed before and after the batch's key was derived once must be the same bytes, so
// files written by either read in the other.
TEST(SecureKey, SealsExactlyWhatSecretboxMakesUnderTheSameNonce) {
  const auto key = SecureKey::FromHex(kKeyHex);
  ASSERT_TRUE(key);
  const auto raw = RawKey();
  auto nonces = key->FreshNonces();
  for (const size_t length : kLengths) {
    SCOPED_TRACE(length);
    const Bytes plain = Pattern(length);
    Bytes sealed = {0xAA};  // appends after what is there
    key->Seal(plain, nonces, sealed);
    ASSERT_EQ(sealed.size(), 1 + SecureKey::kSealOverhead + length);
    const unsigned char* nonce = sealed.data() + 1;
    Bytes expected(crypto_secretbox_MACBYTES + length);
    crypto_secretbox_easy(expected.data(), plain.data(), length, nonce, raw.data());
    EXPECT_EQ(Bytes(sealed.begin() + 1 + crypto_secretbox_NONCEBYTES, sealed.end()), expected);
    EXPECT_EQ(key->Open(std::span(sealed).subspan(1)), plain);
  }
}

TEST(SecureKey, OpensSecretboxesAndRefusesAlteredOnes) {
  const auto key = SecureKey::FromHex(kKeyHex);
  ASSERT_TRUE(key);
  const auto raw = RawKey();
  for (const size_t length : kLengths) {
    SCOPED_TRACE(length);
    const Bytes plain = Pattern(length);
    Bytes sealed(SecureKey::kSealOverhead + length);
    randombytes_buf(sealed.data(), crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(sealed.data() + crypto_secretbox_NONCEBYTES, plain.data(), length, sealed.data(), raw.data());
    EXPECT_EQ(key->Open(sealed), plain);
    sealed.back() ^= 0x01;
    EXPECT_FALSE(key->Open(sealed));
  }
}

}  // namespace
}  // namespace platform
