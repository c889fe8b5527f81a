#pragma once
// The share sheet: a text the player passes on. In a window it goes to the clipboard (the window
// sets the clipboard); headless it is recorded, for tests to read.
#include <functional>
#include <string>
#include <vector>

#include "platform/RuntimeSystem.h"

namespace platform {

class Runtime;

class ShareSheet : public RuntimeSystem {
 public:
  // Puts the text where the player can paste it; false when that failed.
  using Clipboard = std::function<bool(const std::string&)>;

  explicit ShareSheet(Runtime&) {}
  // The live runtime's.
  static ShareSheet& Get();

  // False when the clipboard refused it.
  bool Share(const std::string& text);

  // The texts shared while no clipboard was set.
  const std::vector<std::string>& shared() const { return shared_; }
  void SetClipboard(Clipboard clipboard) { clipboard_ = std::move(clipboard); }

 private:
  std::vector<std::string> shared_;
  Clipboard clipboard_;
};

}  // namespace platform
