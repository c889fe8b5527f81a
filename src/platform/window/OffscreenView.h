#pragma once
// The game drawn off-screen at the input's screen size, by the window's own drawer: screenshots of
// a headless session and the drawing benchmark. Needs an OpenGL context from EGL (OffscreenContext).
#include <memory>
#include <optional>
#include <string>

#include "platform/window/FrameDrawer.h"
#include "platform/window/OffscreenContext.h"

namespace platform {
class Runtime;
}

namespace platform::window {

class OffscreenView {
 public:
  // nullptr with the reason when no context can be had.
  static std::unique_ptr<OffscreenView> Create(std::string& error);

  void Draw(const Runtime& runtime);
  // Waits until the drawing so far is done, as a shown frame would.
  static void Finish();
  std::optional<std::string> Screenshot(const Runtime& runtime, const std::string& path);
  FrameDrawer& drawer() { return *drawer_; }

 private:
  explicit OffscreenView(std::unique_ptr<OffscreenContext> context);

  // Declared first: the drawer's GL objects go while the context is still current.
  std::unique_ptr<OffscreenContext> context_;
  std::unique_ptr<FrameDrawer> drawer_;
};

}  // namespace platform::window
