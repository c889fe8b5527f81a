#pragma once
// The layout files of one canvas: Layouts/Styles.json and every Layouts/<folder>/<Screen>.json,
// read through the resources. "_root" lays out the canvas root itself and any path below it that
// the screen's own file does not match. Faults of the files are logged once when read and kept
// for the layout check; a faulty entry is left out, the rest applies.
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/LayoutSheet.h"

namespace platform::ui {

class LayoutSheets {
 public:
  static std::shared_ptr<const LayoutSheets> Load(std::string_view folder);

  const std::string& folder() const { return folder_; }
  const std::vector<std::string>& faults() const { return faults_; }
  // The entry for the object at `path` below the canvas root (empty for the root itself), or nullptr.
  const LayoutEntry* Match(std::span<const std::string_view> path) const;

 private:
  std::string folder_;
  std::map<std::string, LayoutSheet, std::less<>> screens_;
  const LayoutSheet* root_ = nullptr;
  std::vector<std::string> faults_;
};

}  // namespace platform::ui
