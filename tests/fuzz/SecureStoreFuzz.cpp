// The encrypted store's reading of what is on disk: the first byte picks a damaged key file (the
// rest is its content) or sealed bytes to open under a fresh key. A damaged key file is refused;
// bytes that were not sealed under the key never open.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "fuzz/FuzzTarget.h"
#include "platform/SecureKey.h"
#include "platform/TempFolder.h"

namespace {

bool IsHexKey(std::string_view text) {
  if (text.size() == 2 * platform::SecureKey::kSize + 1 && text.back() == '\n') text.remove_suffix(1);
  if (text.size() != 2 * platform::SecureKey::kSize) return false;
  return text.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

void ReadKeyFile(std::string_view content) {
  const testing_support::TempFolder folder;
  const auto file = folder.Path() / "secure.key";
  std::ofstream(file, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
  ::chmod(file.c_str(), 0600);
  const auto key = platform::SecureKey::Load(folder.Path(), platform::SecureKey::IfMissing::Refuse);
  fuzz::Expect(key.has_value() == IsHexKey(content), "only a well-formed key file gives a key");
}

void OpenSealed(std::span<const unsigned char> sealed) {
  static const auto key = platform::SecureKey::Random();
  fuzz::Expect(!key->Open(sealed), "bytes not sealed under the key never open");
}

}  // namespace

CRICKET_FUZZ_TARGET(SecureStore) {
  if (size == 0) return;
  const std::span<const unsigned char> rest(data + 1, size - 1);
  if (data[0] % 2 == 0) ReadKeyFile(fuzz::Text(rest.data(), rest.size()));
  else OpenSealed(rest);
}
