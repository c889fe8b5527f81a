/*
 * Passes a text to the clipboard callback if one is set; otherwise appends it to a list, which
 * counts as success.
 */
#include "platform/ShareSheet.h"

#include "platform/Log.h"
#include "platform/Runtime.h"

namespace platform {

ShareSheet& ShareSheet::Get() { return Runtime::Current().GetSystem<ShareSheet>(); }

bool ShareSheet::Share(const std::string& text) {
  if (!clipboard_) {
    shared_.push_back(text);
    return true;
  }
  if (clipboard_(text)) return true;
  Log::Warning("share: the text could not be put on the clipboard");
  return false;
}

}  // namespace platform
