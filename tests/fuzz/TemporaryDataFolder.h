#pragma once
// Points the data folder at a temporary folder for the rest of the process, once, so a fuzz target
// that reaches the preference stores never writes to the user's folder; the folder goes at exit.
#include "platform/DataFolder.h"
#include "platform/TempFolder.h"

namespace fuzz {

inline void UseTemporaryDataFolder() {
  static const testing_support::TempFolder folder;
  static const bool set = (platform::DataFolder::SetPath(folder.Path()), true);
  (void)set;
}

}  // namespace fuzz
