#pragma once
// The desktop window: SDL2 with an OpenGL 3.3 core context, resizable, drawing the game through
// FrameDrawer. The input's screen size follows the window's drawable size. A left press on a
// widget that takes taps (ui/HitTest.h) acts there on release (a slider follows the drag); any
// other press, its drags and release are touch 0 and mouse button 0; the other buttons and the
// keys go to the input as they are, but F12, which saves a screenshot into the screenshot folder.
// A text field released on takes the typing (text, Backspace) until a press elsewhere, Return,
// Tab or Escape; meanwhile no key reaches the game.
// Run in real time, each frame is as long as the display's refresh (vsync) and that time feeds
// the runtime; under a script, the runtime's frames show it at most at the refresh rate.
// The window is the desktop form of the platform's facilities: it applies the Screen's asked size
// (staying a window), target frame rate, vsync and sleep (the screen saver held off while the game
// asks the screen never to sleep), opens addresses through the desktop's opener, shares to the
// clipboard and shows the notifications that fall due on the desktop's notification service.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>

#include "platform/DesktopLauncher.h"
#include "platform/DesktopNotifications.h"
#include "platform/Handle.h"
#include "platform/Screen.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "platform/window/FrameDrawer.h"

struct SDL_Window;
union SDL_Event;

namespace platform {
class Runtime;
}

namespace platform::window {

class Window {
 public:
  // nullptr with the reason when no window can be opened (no display, no OpenGL 3.3).
  static std::unique_ptr<Window> Open(Runtime& runtime, glm::ivec2 size, std::string& error);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // Until the window is closed or stop() holds.
  void RunInRealTime(const std::function<bool()>& stop);
  // Draws the runtime's state now, writes it as PNG and shows it.
  std::optional<std::string> Screenshot(const std::string& path);
  FrameDrawer& drawer() { return *drawer_; }
  bool closed() const { return closed_; }
  // Where F12's screenshots go (screenshot-FRAME.png); none are taken until it is set.
  void SetScreenshotFolder(std::filesystem::path folder) { screenshotFolder_ = std::move(folder); }

 private:
  Window(Runtime& runtime, SDL_Window* window, void* context);

  glm::ivec2 DrawableSize() const;
  void FollowSize();
  // Handles the queued events; with `interactive` false only closing and resizing.
  void PollEvents(bool interactive);
  void HandleEvent(const SDL_Event& event);
  glm::vec2 ToScreen(int x, int y) const;
  void Press(glm::vec2 point);
  void Drag(glm::vec2 point);
  void Release(glm::vec2 point);
  // The text field typing goes to, until a press elsewhere, Return, Tab or Escape ends the edit.
  void Focus(ui::InputField* field);
  // True when the key went to the focused field.
  bool TypeKey(std::int32_t key);
  void Present();
  void OnScriptFrame();
  // What the game asked of the screen since the last frame.
  void ApplyScreen();
  // The time one frame is given: the target frame rate's, else the display's refresh.
  std::chrono::duration<double> FrameTime() const;
  void SaveScreenshot();

  Runtime& runtime_;
  SDL_Window* window_;
  void* context_;
  std::unique_ptr<FrameDrawer> drawer_;
  std::chrono::steady_clock::time_point lastPresent_;
  std::chrono::duration<double> refresh_{1.0 / 60.0};
  DesktopLauncher launcher_;
  DesktopNotifications notifications_;
  std::uint64_t appliedResolutions_ = 0;
  std::optional<int> appliedVSync_;
  std::optional<Screen::SleepTimeout> appliedSleep_;
  platform::Handle<ui::Selectable> pressed_;
  platform::Handle<ui::InputField> focused_;
  std::filesystem::path screenshotFolder_;
  bool pointerDown_ = false;
  bool closed_ = false;
  bool inRealTime_ = false;  // the loop polls and presents itself
};

}  // namespace platform::window
