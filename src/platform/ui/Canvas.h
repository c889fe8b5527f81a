#pragma once
// The root of a widget tree: a screen's panels and widgets are objects below it. A root canvas is
// laid out by the layout files of its folder (assets/Layouts/<folder>/): a scene's builder names
// the scene, else the folder is the canvas object's name, read when first laid out. An overlay
// canvas (the ad banner) sits over whatever screen is up, and the screens make room for it.
#include <memory>
#include <string_view>

#include "platform/ui/LayoutSheets.h"
#include "platform/ui/Widget.h"

namespace platform::ui {

class Canvas : public Widget {
 public:
  // Reads the folder's files now.
  void SetLayoutFolder(std::string_view folder) { sheets_ = LayoutSheets::Load(folder); }
  const LayoutSheets& layout() const {
    if (!sheets_) sheets_ = LayoutSheets::Load(object().name());
    return *sheets_;
  }
  bool overlay() const { return overlay_; }
  void SetOverlay(bool overlay) { overlay_ = overlay; }

 private:
  bool overlay_ = false;
  mutable std::shared_ptr<const LayoutSheets> sheets_;
};

}  // namespace platform::ui
