/*
 * Reads the styles and all screen files of a folder into one shared, read-only set, then answers
 * lookups from the screen's sheet first and the root sheet second.
 */
#include "platform/ui/LayoutSheets.h"

#include <fmt/format.h>

#include "platform/Log.h"
#include "platform/Resources.h"

namespace platform::ui {

std::shared_ptr<const LayoutSheets> LayoutSheets::Load(std::string_view folder) {
  auto sheets = std::make_shared<LayoutSheets>();
  sheets->folder_ = folder;
  const std::string directory = fmt::format("Layouts/{}", folder);
  const std::vector<std::string> names = Resources::List(directory, ".json");
  // Returns before the styles are read, so a folder without layouts reports no style faults.
  if (names.empty()) return sheets;
  LayoutStyles styles;
  if (const auto text = Resources::LoadText("Layouts/Styles"))
    styles = LayoutSheet::ParseStyles(*text, "Layouts/Styles.json", sheets->faults_);
  for (const std::string& name : names) {
    const std::string file = fmt::format("{}/{}.json", directory, name);
    const auto text = Resources::LoadText(fmt::format("{}/{}", directory, name));
    if (!text) continue;
    LayoutSheet sheet = LayoutSheet::Parse(*text, file, styles, sheets->faults_);
    if (!sheet.screen().empty() && sheet.screen() != name)
      sheets->faults_.push_back(fmt::format("{}: screen: \"{}\" differs from the file's name", file, sheet.screen()));
    // Keyed by the file's name even when its "screen" member differs; that is only a fault.
    sheets->screens_.emplace(name, std::move(sheet));
  }
  // The pointer aims into this object's own map, so a copy of the object would still point at the
  // original's sheet.
  if (auto root = sheets->screens_.find("_root"); root != sheets->screens_.end()) sheets->root_ = &root->second;
  for (const std::string& fault : sheets->faults_) Log::Error("layout: {}", fault);
  return sheets;
}

const LayoutEntry* LayoutSheets::Match(std::span<const std::string_view> path) const {
  if (!path.empty()) {
    // For "Shop/Buy" the Shop sheet is asked for "Buy", then the root sheet for the full
    // "Shop/Buy".
    if (auto screen = screens_.find(path.front()); screen != screens_.end() && &screen->second != root_)
      if (const LayoutEntry* entry = screen->second.Match(path.subspan(1))) return entry;
  }
  return root_ ? root_->Match(path) : nullptr;
}

}  // namespace platform::ui
