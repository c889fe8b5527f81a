/*
 * Turns injected touch, mouse and key events into a state that stays the same for a whole frame.
 * The Press, Move and Release methods only queue; BeginFrame clears the last frame's edges and
 * applies queued events in order, and the queries read the result. Finger 0 and mouse button 0 are
 * one pointer, so either one moves both the touch list and the button. Key names pass through
 * KeyName on the way in and in queries, so both sides meet at the same entry.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "platform/Log.h"
#include "platform/Runtime.h"

namespace platform {

Input::Input(Runtime&) {}

Input& Input::Get() { return Runtime::Current().GetSystem<Input>(); }

// ---- Injection ----

void Input::PressTouch(int finger, glm::vec2 position) { Queue({Device::Touch, Kind::Press, finger, position, {}}); }

void Input::MoveTouch(int finger, glm::vec2 position) { Queue({Device::Touch, Kind::Move, finger, position, {}}); }

void Input::ReleaseTouch(int finger, glm::vec2 position) {
  Queue({Device::Touch, Kind::Release, finger, position, {}});
}

// No position travels with a button; button 0 acts at the last known mouse position.
void Input::PressMouseButton(int button) { Queue({Device::Mouse, Kind::Press, button, {}, {}}); }

void Input::ReleaseMouseButton(int button) { Queue({Device::Mouse, Kind::Release, button, {}, {}}); }

void Input::PressKey(const std::string& name) { Queue({Device::Key, Kind::Press, 0, {}, KeyName(name)}); }

void Input::ReleaseKey(const std::string& name) { Queue({Device::Key, Kind::Release, 0, {}, KeyName(name)}); }

// Bad ids and empty key names are dropped here, because Apply does not check them again.
void Input::Queue(Event event) {
  if (event.device == Device::Touch && event.id < 0) {
    Log::Warning("input: no finger {}", event.id);
    return;
  }
  if (event.device == Device::Mouse && (event.id < 0 || event.id >= kMouseButtons)) {
    Log::Warning("input: no mouse button {}", event.id);
    return;
  }
  if (event.device == Device::Key && event.key.empty()) {
    Log::Warning("input: a key needs a name");
    return;
  }
  queue_.push_back(std::move(event));
}

void Input::SetScreenSize(int width, int height) {
  // A refused size leaves the old one in place.
  if (width < 1 || height < 1) {
    Log::Warning("input: refused screen size {}x{}", width, height);
    return;
  }
  screenWidth_ = width;
  screenHeight_ = height;
}

// ---- Queries ----

bool Input::MouseButtonDown(int button) const {
  // Null for a button outside the range, which then reads as not pressed.
  const ButtonState* state = FindMouseButton(button);
  return state && state->down;
}

bool Input::MouseButtonHeld(int button) const {
  const ButtonState* state = FindMouseButton(button);
  return state && state->held;
}

bool Input::MouseButtonUp(int button) const {
  const ButtonState* state = FindMouseButton(button);
  return state && state->up;
}

// The index is a position in this frame's list, not a finger id, and a finger's index can change
// between frames as ended touches are dropped.
Touch Input::touch(int index) const {
  if (index < 0 || index >= touchCount()) {
    Log::Warning("input: no touch {} of {}", index, touchCount());
    return {};
  }
  return touches_[static_cast<std::size_t>(index)].touch;
}

bool Input::KeyDown(const std::string& name) const {
  const ButtonState* key = FindKey(name);
  return key && key->down;
}

bool Input::KeyHeld(const std::string& name) const {
  const ButtonState* key = FindKey(name);
  return key && key->held;
}

bool Input::KeyUp(const std::string& name) const {
  const ButtonState* key = FindKey(name);
  return key && key->up;
}

// ---- Frames ----

void Input::BeginFrame(float) {
  ClearEdges();
  std::set<std::string> changed;
  std::size_t applied = 0;
  for (; applied < queue_.size(); ++applied) {
    const Event& event = queue_[applied];
    std::string target = Target(event);
    // A press or release closes its target for this frame. Press and release of "a" queued
    // together take two frames, so a quick tap is still seen as down and then up. Stopping, and
    // not skipping, keeps later events of other targets in order behind it.
    if (changed.contains(target)) break;
    // Moves do not close the target, so several moves and a final release fit into one frame; a
    // move after a press waits for the next.
    if (event.kind != Kind::Move) changed.insert(std::move(target));
    Apply(event);
  }
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(applied));
}

void Input::ClearEdges() {
  for (ButtonState& button : mouse_) button.down = button.up = false;
  // A released key leaves the map at the frame after its release, which ends its up edge.
  std::erase_if(keys_, [](const auto& entry) { return !entry.second.held; });
  for (auto& [name, key] : keys_) key.down = false;
  // Must come before the loop below, which would turn an ended touch into a stationary one that
  // never leaves.
  std::erase_if(touches_, [](const TouchState& t) { return t.touch.phase == TouchPhase::Ended; });
  for (TouchState& t : touches_) {
    t.touch.phase = TouchPhase::Stationary;
    t.touch.deltaPosition = glm::vec2(0.0f);
    // Later moves measure their delta from here.
    t.frameStart = t.touch.position;
  }
}

// The key under which BeginFrame counts changes. Button 0 and finger 0 share "pointer" because
// they change the same state; the prefixes keep the other devices apart.
std::string Input::Target(const Event& event) {
  switch (event.device) {
    case Device::Key: return "key:" + event.key;
    case Device::Mouse: return event.id == 0 ? "pointer" : "mouse" + std::to_string(event.id);
    case Device::Touch: return event.id == 0 ? "pointer" : "touch" + std::to_string(event.id);
  }
  return {};
}

void Input::Apply(const Event& event) {
  const bool pressed = event.kind == Kind::Press;
  switch (event.device) {
    case Device::Key: keys_[event.key].Set(pressed); return;
    case Device::Mouse:
      // Button 0 goes through the touch path, and ApplyTouch sets the button itself, so both stay
      // in step.
      if (event.id == 0) ApplyTouch(event.kind, 0, mousePosition_);
      else ApplyMouseButton(event.id, pressed);
      return;
    case Device::Touch: ApplyTouch(event.kind, event.id, event.position); return;
  }
}

void Input::ApplyTouch(Kind kind, int finger, glm::vec2 position) {
  // Done before the lookup, so the mouse position follows even when no touch is down.
  if (finger == 0) mousePosition_ = position;
  TouchState* state = FindTouch(finger);
  if (kind == Kind::Press) {
    if (state) {
      Log::Warning("input: finger {} is already down", finger);
      return;
    }
    touches_.push_back({{finger, position, glm::vec2(0.0f), TouchPhase::Began}, position});
    if (finger == 0) ApplyMouseButton(0, true);
    return;
  }
  if (!state) {
    if (kind == Kind::Release) Log::Warning("input: finger {} is not down", finger);
    return;  // a move without a press is the mouse hovering
  }
  Touch& touch = state->touch;
  touch.position = position;
  // Taken from the frame's start, not the last event: from x = 10, moves to 14 and 17 give 7.
  touch.deltaPosition = position - state->frameStart;
  if (kind == Kind::Release) {
    // The touch stays in the list, readable as ended, until ClearEdges removes it.
    touch.phase = TouchPhase::Ended;
    if (finger == 0) ApplyMouseButton(0, false);
    return;
  }
  // Moves that come back to the starting point, such as 10 to 14 to 10, count as stationary.
  touch.phase = touch.deltaPosition == glm::vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
}

// The pointer leads into touches_ and is good only until a touch is added or removed.
Input::TouchState* Input::FindTouch(int finger) {
  const auto found =
      std::find_if(touches_.begin(), touches_.end(), [&](const TouchState& t) { return t.touch.fingerId == finger; });
  return found == touches_.end() ? nullptr : &*found;
}

const Input::ButtonState* Input::FindMouseButton(int button) const {
  if (button < 0 || button >= kMouseButtons) return nullptr;
  return &mouse_[static_cast<std::size_t>(button)];
}

const Input::ButtonState* Input::FindKey(const std::string& name) const {
  const auto found = keys_.find(KeyName(name));
  return found == keys_.end() ? nullptr : &found->second;
}

// The set is built once, on the first call. Blanks in the argument are not removed, so "Left
// Shift" is unknown while "LeftShift" is known.
bool Input::KnownKey(const std::string& name) {
  // SDL's names without their blanks, lower-cased.
  static const std::set<std::string> kKeys = [] {
    std::set<std::string> keys{"return",      "escape",  "backspace", "tab",       "space",      "delete",
                               "insert",      "home",    "end",       "pageup",    "pagedown",   "left",
                               "right",       "up",      "down",      "leftshift", "rightshift", "leftctrl",
                               "rightctrl",   "leftalt", "rightalt",  "leftgui",   "rightgui",   "capslock",
                               "keypadenter", "-",       "=",         "[",         "]",          "\\",
                               ";",           "'",       ",",         ".",         "/",          "`"};
    for (char c = 'a'; c <= 'z'; ++c) keys.insert(std::string(1, c));
    for (int digit = 0; digit <= 9; ++digit) {
      keys.insert(std::to_string(digit));
      keys.insert("keypad" + std::to_string(digit));
    }
    for (int f = 1; f <= 12; ++f) keys.insert("f" + std::to_string(f));
    return keys;
  }();
  return kKeys.contains(KeyName(name));
}

std::string Input::KeyName(const std::string& name) {
  std::string lower = name;
  // The unsigned char matters: std::tolower is undefined for negative values, which a plain char
  // can hold.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // A keyboard's back key is its Escape.
  return lower == "back" ? "escape" : lower;
}

}  // namespace platform
