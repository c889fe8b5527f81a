/*
 * Gives the game typed access to the secure part of the preferences, by passing each call on to
 * the shared PrefsStore with the space fixed to Secure. It keeps no state of its own, so
 * fallbacks, deletion and saving all follow the store's rules.
 */
#include "platform/SecurePrefs.h"

#include "platform/PrefsStore.h"

namespace platform {
namespace {

// Selects the entries that the keyed calls and DeleteAll work on; a call given another space would
// address different ones.
constexpr PrefsStore::Space kSpace = PrefsStore::Space::Secure;

}  // namespace

int SecurePrefs::GetInt(std::string_view key, int fallback) { return PrefsStore::Instance().GetInt(kSpace, key, fallback); }

void SecurePrefs::SetInt(std::string_view key, int value) { PrefsStore::Instance().Set(kSpace, key, value); }

void SecurePrefs::AddInt(std::string_view key, int delta, int fallback) {
  PrefsStore::Instance().AddInt(kSpace, key, delta, fallback);
}

float SecurePrefs::GetFloat(std::string_view key, float fallback) {
  return PrefsStore::Instance().GetFloat(kSpace, key, fallback);
}

void SecurePrefs::SetFloat(std::string_view key, float value) { PrefsStore::Instance().Set(kSpace, key, value); }

std::string SecurePrefs::GetString(std::string_view key, std::string_view fallback) {
  return PrefsStore::Instance().GetString(kSpace, key, fallback);
}

void SecurePrefs::SetString(std::string_view key, std::string_view value) {
  // Makes an owned string, so what is passed as the value does not point into the caller's text.
  PrefsStore::Instance().Set(kSpace, key, std::string(value));
}

bool SecurePrefs::HasKey(std::string_view key) { return PrefsStore::Instance().HasKey(kSpace, key); }

void SecurePrefs::DeleteKey(std::string_view key) { PrefsStore::Instance().DeleteKey(kSpace, key); }

void SecurePrefs::DeleteAll() { PrefsStore::Instance().DeleteAll(kSpace); }

// Takes no space, unlike the calls above: the request goes to the store as a whole.
bool SecurePrefs::Save() { return PrefsStore::Instance().Save(); }

}  // namespace platform
