/*
 * Gives static access to the plain space of the shared PrefsStore. Calls on keys are forwarded
 * with kSpace, and no state is kept here. Save names no space, because it covers the whole store.
 */
#include "platform/PlainPrefs.h"

#include "platform/PrefsStore.h"

namespace platform {
namespace {

// This constant alone ties the class to its space; a new method working on keys has to pass it
// too.
constexpr PrefsStore::Space kSpace = PrefsStore::Space::Plain;

}  // namespace

int PlainPrefs::GetInt(std::string_view key, int fallback) { return PrefsStore::Instance().GetInt(kSpace, key, fallback); }

void PlainPrefs::SetInt(std::string_view key, int value) { PrefsStore::Instance().Set(kSpace, key, value); }

float PlainPrefs::GetFloat(std::string_view key, float fallback) {
  return PrefsStore::Instance().GetFloat(kSpace, key, fallback);
}

void PlainPrefs::SetFloat(std::string_view key, float value) { PrefsStore::Instance().Set(kSpace, key, value); }

std::string PlainPrefs::GetString(std::string_view key, std::string_view fallback) {
  return PrefsStore::Instance().GetString(kSpace, key, fallback);
}

void PlainPrefs::SetString(std::string_view key, std::string_view value) {
  // The store is given a string of its own, so the caller's buffer need not outlive the call.
  PrefsStore::Instance().Set(kSpace, key, std::string(value));
}

bool PlainPrefs::HasKey(std::string_view key) { return PrefsStore::Instance().HasKey(kSpace, key); }

void PlainPrefs::DeleteKey(std::string_view key) { PrefsStore::Instance().DeleteKey(kSpace, key); }

void PlainPrefs::DeleteAll() { PrefsStore::Instance().DeleteAll(kSpace); }

bool PlainPrefs::Save() { return PrefsStore::Instance().Save(); }

}  // namespace platform
