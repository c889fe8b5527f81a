#pragma once
// Mesa's OpenGL drivers, which its EGL and GLX load for a context and unload with the display.
// Unloaded, a driver leaves the blocks its globals pointed to unreferenced, so a leak checker
// reports them at exit with stacks it can no longer name; kept, they are reachable as they were.
namespace platform::window {

class GlDrivers {
 public:
  // Keeps every driver loaded now in memory until the process ends. Call once a context exists.
  static void KeepLoaded();
};

}  // namespace platform::window
