#pragma once
// Touches, mouse buttons, keys and the screen size, injected by tests, scripts or a window.
//
// Frames: injected events queue up and apply at the next frame's BeginFrame, before any callback.
// A press injected between frames reads as "down" (and held) during the next frame, as held only
// after that, and its release reads as "up" (no longer held) during the frame it applies in. An
// edge lasts exactly one frame. A pointer, mouse button or key changes state at most once a frame:
// an event for one that was already pressed or released in this frame waits for the next frame,
// together with every event queued after it, so a press and release queued together make a tap of
// two frames and events keep their order. Moves of one pointer within a frame merge (the last wins).
//
// Mouse and touch: finger 0 and mouse button 0 are one pointer. Pressing either shows both a
// Began touch 0 and mouse button 0 down; a mouse move while it is held moves touch 0. Other
// fingers are touches only, other buttons (1 right, 2 middle) mouse buttons only. An ended touch
// is still counted in its Ended frame and is gone in the next.
//
// Positions are pixels with the origin at the bottom-left corner and y up, so a swipe towards the
// bottom of the screen decreases y. Key names are case-insensitive ("Space", "Escape", "LeftShift", "X");
// "Back", the device's back key, names Escape.
#include <array>
#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <vector>

#include "platform/RuntimeSystem.h"
#include "platform/input/Touch.h"

namespace platform {

class Runtime;

class Input : public RuntimeSystem {
 public:
  static constexpr int kMouseButtons = 3;

  explicit Input(Runtime& runtime);

  // The live runtime's input system.
  static Input& Get();

  // Injection: finger 0 and mouse button 0 together.
  void PressPointer(glm::vec2 position) { PressTouch(0, position); }
  void MovePointer(glm::vec2 position) { MoveTouch(0, position); }
  void ReleasePointer(glm::vec2 position) { ReleaseTouch(0, position); }
  void PressTouch(int finger, glm::vec2 position);
  void MoveTouch(int finger, glm::vec2 position);
  void ReleaseTouch(int finger, glm::vec2 position);
  // Button 0 presses or releases at the current mouse position.
  void PressMouseButton(int button);
  void ReleaseMouseButton(int button);
  void MoveMouse(glm::vec2 position) { MoveTouch(0, position); }
  void PressKey(const std::string& name);
  void ReleaseKey(const std::string& name);
  // Whether a keyboard has a key of that name, as the window names keys (any case).
  static bool KnownKey(const std::string& name);
  // Takes effect at once; a size below one pixel is refused with a warning.
  void SetScreenSize(int width, int height);

  // State of the current frame.
  bool MouseButtonDown(int button) const;
  bool MouseButtonHeld(int button) const;
  bool MouseButtonUp(int button) const;
  glm::vec2 mousePosition() const { return mousePosition_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  // In press order; an index out of range logs a warning and gives an ended touch of finger -1.
  Touch touch(int index) const;
  bool KeyDown(const std::string& name) const;
  bool KeyHeld(const std::string& name) const;
  bool KeyUp(const std::string& name) const;
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }

  // The same state on the live runtime, for game code.
  static bool GetMouseButtonDown(int button) { return Get().MouseButtonDown(button); }
  static bool GetMouseButton(int button) { return Get().MouseButtonHeld(button); }
  static bool GetMouseButtonUp(int button) { return Get().MouseButtonUp(button); }
  static glm::vec2 MousePosition() { return Get().mousePosition(); }
  static int TouchCount() { return Get().touchCount(); }
  static Touch GetTouch(int index) { return Get().touch(index); }
  static bool GetKeyDown(const std::string& name) { return Get().KeyDown(name); }
  static bool GetKey(const std::string& name) { return Get().KeyHeld(name); }
  static bool GetKeyUp(const std::string& name) { return Get().KeyUp(name); }
  static int ScreenWidth() { return Get().screenWidth(); }
  static int ScreenHeight() { return Get().screenHeight(); }

  void BeginFrame(float unscaledDeltaTime) override;

 private:
  enum class Device { Touch, Mouse, Key };
  enum class Kind { Press, Move, Release };
  struct Event {
    Device device;
    Kind kind;
    int id = 0;  // finger or mouse button
    glm::vec2 position{0.0f};
    std::string key;
  };
  struct ButtonState {
    bool held = false, down = false, up = false;
    // A change of held marks its edge for the frame.
    void Set(bool pressed) {
      if (held == pressed) return;
      held = pressed;
      (pressed ? down : up) = true;
    }
  };
  struct TouchState {
    Touch touch;
    glm::vec2 frameStart{0.0f};  // where the frame found it, for the movement
  };

  // What may change state once a frame; finger 0 and mouse button 0 share one.
  static std::string Target(const Event& event);
  static std::string KeyName(const std::string& name);
  TouchState* FindTouch(int finger);
  // Refuses, with a warning, a finger below 0, an unknown mouse button or an empty key name.
  void Queue(Event event);
  const ButtonState* FindMouseButton(int button) const;
  const ButtonState* FindKey(const std::string& name) const;

  void ClearEdges();
  void Apply(const Event& event);
  void ApplyTouch(Kind kind, int finger, glm::vec2 position);
  void ApplyMouseButton(int button, bool pressed) { mouse_[static_cast<std::size_t>(button)].Set(pressed); }

  std::vector<Event> queue_;
  std::array<ButtonState, kMouseButtons> mouse_{};
  glm::vec2 mousePosition_{0.0f};
  std::vector<TouchState> touches_;  // in press order
  std::map<std::string, ButtonState> keys_;
  int screenWidth_ = 1920, screenHeight_ = 1080;
};

}  // namespace platform
