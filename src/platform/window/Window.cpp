/*
 * Joins an SDL window and its OpenGL context to the runtime: events go in as input, and the
 * runtime's state comes out as drawn frames. RunInRealTime polls, applies the screen's settings,
 * steps and presents in its own loop; under a script the frame hook calls OnScriptFrame, which
 * leaves the stepping to the script and presents when a frame is due. A left press goes either to
 * a widget, held in pressed_, or to the game, marked by pointerDown_, and its drag and release
 * follow the same way. The runtime holds callbacks into the window, which the destructor takes
 * back.
 */
#include "platform/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/Log.h"
#include "platform/Notifications.h"
#include "platform/Runtime.h"
#include "platform/ShareSheet.h"
#include "platform/UrlOpener.h"
#include "platform/input/Input.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/window/FrameHook.h"
#include "platform/window/Gl.h"
#include "platform/window/GlDrivers.h"

namespace platform::window {
namespace {

// The input's key names have no blanks: SDL's "Left Shift" is "LeftShift".
std::string KeyName(SDL_Keycode key) {
  std::string name = SDL_GetKeyName(key);
  std::erase(name, ' ');
  return name;
}

// The longest frame the runtime is given, so a stall (a dragged window) does not jump the game.
constexpr double kLongestFrame = 0.1;

}  // namespace

// Each failure fills in the error and undoes the steps before it in reverse order; once a Window
// exists, its destructor takes over that duty.
std::unique_ptr<Window> Window::Open(Runtime& runtime, glm::ivec2 size, std::string& error) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = std::string("SDL: ") + SDL_GetError();
    return nullptr;
  }
  // Without a display SDL falls back to drivers that show nothing: that is no window.
  if (const std::string driver = SDL_GetCurrentVideoDriver(); driver == "offscreen" || driver == "dummy") {
    error = "no display (SDL found only its " + driver + " video driver)";
    SDL_Quit();
    return nullptr;
  }
  // The attributes shape the window's pixel format and the context, so they have to be set before
  // either is created.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_Window* window = SDL_CreateWindow("Cricket", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    error = std::string("SDL window: ") + SDL_GetError();
    SDL_Quit();
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    error = std::string("OpenGL 3.3 core context: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    SDL_Quit();
    return nullptr;
  }
  SDL_GL_MakeCurrent(window, context);
  GlDrivers::KeepLoaded();
  try {
    return std::unique_ptr<Window>(new Window(runtime, window, context));
  } catch (const std::runtime_error& failure) {
    error = failure.what();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return nullptr;
  }
}

Window::Window(Runtime& runtime, SDL_Window* window, void* context)
    : runtime_(runtime), window_(window), context_(context), drawer_(std::make_unique<FrameDrawer>()) {
  SDL_DisplayMode mode{};
  // A refresh rate of 0 means that SDL does not know it; the default of a sixtieth of a second
  // then stays.
  if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0 && mode.refresh_rate > 0)
    refresh_ = std::chrono::duration<double>(1.0 / mode.refresh_rate);
  FollowSize();
  lastPresent_ = std::chrono::steady_clock::now();
  // This callback and the launcher below capture the window's address, and the display is one of
  // its members, so they must not outlive it.
  runtime_.GetSystem<FrameHook>().Set([this] { OnScriptFrame(); });
  runtime_.GetSystem<UrlOpener>().SetLauncher([this](const UrlOpener::Command& command) { return launcher_.Start(command); });
  runtime_.GetSystem<ShareSheet>().SetClipboard([](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
  runtime_.GetSystem<Notifications>().SetDisplay(&notifications_);
  // What was asked before the window opened (the start-up's never-sleeping screen) holds at once.
  ApplyScreen();
}

Window::~Window() {
  // The systems are looked up without assuming that they still exist. The callbacks go first, so
  // that nothing calls into a window that is half taken down.
  if (FrameHook* hook = runtime_.FindSystem<FrameHook>()) hook->Set({});
  if (UrlOpener* opener = runtime_.FindSystem<UrlOpener>()) opener->SetLauncher({});
  if (ShareSheet* share = runtime_.FindSystem<ShareSheet>()) share->SetClipboard({});
  if (Notifications* notifications = runtime_.FindSystem<Notifications>()) notifications->SetDisplay(nullptr);
  // The drawer's OpenGL objects need the context to be freed, so it goes before the context does.
  drawer_.reset();
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

glm::ivec2 Window::DrawableSize() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  return {width, height};
}

void Window::FollowSize() {
  const glm::ivec2 size = DrawableSize();
  Input& input = runtime_.GetSystem<Input>();
  // A size of zero is ignored and the input keeps the last real one, so nothing is laid out on an
  // empty screen.
  if (size.x > 0 && size.y > 0 && (size.x != input.screenWidth() || size.y != input.screenHeight()))
    input.SetScreenSize(size.x, size.y);
}

void Window::RunInRealTime(const std::function<bool()>& stop) {
  // Turns OnScriptFrame away while this loop runs; otherwise a hook fired during a step would poll
  // and present a second time.
  inRealTime_ = true;
  auto last = std::chrono::steady_clock::now();
  while (!closed_ && !stop()) {
    PollEvents(true);
    ApplyScreen();
    launcher_.Reap();
    const auto now = std::chrono::steady_clock::now();
    // Measured from one frame's start to the next, so presenting and sleeping count too. After a
    // stall of 2 seconds the game advances by 0.1, and the rest is dropped, not caught up.
    const double frame = std::min(std::chrono::duration<double>(now - last).count(), kLongestFrame);
    last = now;
    runtime_.Step(frame);
    Present();
    // Where the driver does not wait for the refresh, the frame waits out the rest of it.
    const auto spent = std::chrono::steady_clock::now() - now;
    // With a target of 50 frames a second, a frame that took 5 ms sleeps for another 15; one that
    // overran does not sleep.
    if (const auto frameTime = FrameTime(); spent < frameTime) std::this_thread::sleep_for(frameTime - spent);
  }
  inRealTime_ = false;
}

std::optional<std::string> Window::Screenshot(const std::string& path) {
  const glm::ivec2 size = DrawableSize();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  drawer_->Draw(runtime_, size);
  // The pixels are read before the swap, since the back buffer's content is undefined after it.
  // The swap happens even if saving fails, and the reason is returned; an empty result means
  // success.
  glReadBuffer(GL_BACK);
  auto failure = FrameDrawer::SavePng(path, size);
  SDL_GL_SwapWindow(window_);
  lastPresent_ = std::chrono::steady_clock::now();
  return failure;
}

void Window::SaveScreenshot() {
  if (screenshotFolder_.empty()) return;
  // The name comes from the runtime's frame count, so two screenshots at the same count share one
  // file.
  const auto path = screenshotFolder_ / ("screenshot-" + std::to_string(runtime_.frameCount()) + ".png");
  if (auto failure = Screenshot(path.string())) Log::Warning("window: {}", *failure);
  else Log::Message("window: saved {}", path.string());
}

void Window::Present() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  drawer_->Draw(runtime_, DrawableSize());
  SDL_GL_SwapWindow(window_);
  lastPresent_ = std::chrono::steady_clock::now();
}

// A script steps the runtime as fast as it can; the window shows it at the refresh rate of the
// wall clock, and only closing and resizing are taken from the player meanwhile.
void Window::OnScriptFrame() {
  // In real time the loop does this work itself.
  if (inRealTime_) return;
  PollEvents(false);
  ApplyScreen();
  launcher_.Reap();
  // On a 60 Hz display without a target rate, a script running 1000 steps a second shows about one
  // in seventeen.
  if (std::chrono::steady_clock::now() - lastPresent_ >= FrameTime()) Present();
}

void Window::ApplyScreen() {
  const Screen& screen = runtime_.GetSystem<Screen>();
  // The count of requests is compared, not the size, so a window the player has resized since
  // keeps its size until the game asks again.
  if (screen.resolutionRequests() != appliedResolutions_ && screen.requestedResolution()) {
    appliedResolutions_ = screen.resolutionRequests();
    // The asked size is the drawable's, in pixels; the window is sized in its own units.
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const glm::ivec2 drawable = DrawableSize();
    const auto& asked = *screen.requestedResolution();
    // On a dense display a window 800 units wide may have 1600 pixels, a ratio of 0.5; asking for
    // 1920 pixels then sets 960 units. Adding 0.5 rounds to the nearest unit.
    const double sx = drawable.x > 0 ? static_cast<double>(width) / drawable.x : 1.0;
    const double sy = drawable.y > 0 ? static_cast<double>(height) / drawable.y : 1.0;
    SDL_SetWindowSize(window_, static_cast<int>(asked.width * sx + 0.5), static_cast<int>(asked.height * sy + 0.5));
    FollowSize();
  }
  // The applied values start out empty and so differ from any setting, which makes the first call
  // apply them. The value is noted before the attempt, so an unavailable vsync is reported once
  // and not every frame.
  if (appliedVSync_ != screen.vSyncCount()) {
    appliedVSync_ = screen.vSyncCount();
    // Without it (a virtual display) frames are paced by the clock alone.
    if (SDL_GL_SetSwapInterval(*appliedVSync_) != 0) Log::Message("window: vsync {} is not available", *appliedVSync_);
  }
  if (appliedSleep_ != screen.sleepTimeout()) {
    appliedSleep_ = screen.sleepTimeout();
    if (*appliedSleep_ == Screen::SleepTimeout::NeverSleep) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
  }
}

// A target of 50 gives 20 ms; zero or a negative target means the display's own pace.
std::chrono::duration<double> Window::FrameTime() const {
  const int target = runtime_.GetSystem<Screen>().targetFrameRate();
  return target > 0 ? std::chrono::duration<double>(1.0 / target) : refresh_;
}

void Window::PollEvents(bool interactive) {
  SDL_Event event;
  // The queue is emptied in either mode: input that arrives under a script is dropped, not kept
  // for later, and a quit does not stop the events behind it from being handled.
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) closed_ = true;
    else if (event.type == SDL_WINDOWEVENT) FollowSize();
    else if (interactive) HandleEvent(event);
  }
}

// Converts window units with y downwards to drawable pixels with y upwards. With a window of 800
// by 600 and a drawable of 1600 by 1200, (100, 50) becomes (200, 1100). The top row would give
// 1200 and is clamped to 1199, the last pixel.
glm::vec2 Window::ToScreen(int x, int y) const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  const glm::ivec2 drawable = DrawableSize();
  const float sx = width > 0 ? static_cast<float>(drawable.x) / static_cast<float>(width) : 1.0f;
  const float sy = height > 0 ? static_cast<float>(drawable.y) / static_cast<float>(height) : 1.0f;
  const glm::vec2 point(static_cast<float>(x) * sx, static_cast<float>(drawable.y) - static_cast<float>(y) * sy);
  return glm::clamp(point, glm::vec2(0.0f), glm::vec2(drawable) - 1.0f);
}

void Window::HandleEvent(const SDL_Event& event) {
  Input& input = runtime_.GetSystem<Input>();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) Press(ToScreen(event.button.x, event.button.y));
      else input.PressMouseButton(event.button.button == SDL_BUTTON_RIGHT ? 1 : 2);
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) Release(ToScreen(event.button.x, event.button.y));
      else input.ReleaseMouseButton(event.button.button == SDL_BUTTON_RIGHT ? 1 : 2);
      break;
    case SDL_MOUSEMOTION:
      Drag(ToScreen(event.motion.x, event.motion.y));
      break;
    case SDL_KEYDOWN:
      // The order matters: F12 works even during typing, then a focused field takes the key, and
      // what is left reaches the game once per press, without the keyboard's repeats.
      if (event.key.keysym.sym == SDLK_F12) SaveScreenshot();
      else if (TypeKey(event.key.keysym.sym)) break;
      else if (!event.key.repeat) input.PressKey(KeyName(event.key.keysym.sym));
      break;
    case SDL_TEXTINPUT:
      if (ui::InputField* field = focused_.get()) field->Append(event.text.text);
      break;
    case SDL_KEYUP:
      // Releases are passed on even during typing, so a key that was held when the edit began does
      // not stay down for the game.
      input.ReleaseKey(KeyName(event.key.keysym.sym));
      break;
    default:
      break;
  }
}

void Window::Focus(ui::InputField* field) {
  ui::InputField* old = focused_.get();
  // Focusing the same field again must not end its edit.
  if (old == field) return;
  if (old) {
    old->SetFocused(false);
    old->EndEdit();
  }
  focused_ = field;
  if (field) field->SetFocused(true);
}

// While a field has the focus the keys type into it, and none reaches the game.
bool Window::TypeKey(std::int32_t key) {
  ui::InputField* field = focused_.get();
  // A field that is gone or hidden gives up the focus, and the key goes on to the game.
  if (!field || !field->object().activeInHierarchy()) {
    Focus(nullptr);
    return false;
  }
  if (key == SDLK_BACKSPACE) field->DeleteLast();
  // The key that ends the edit still counts as taken, so an Escape that leaves a field does not
  // also act in the game. Letters do nothing here, as their text arrives through SDL_TEXTINPUT.
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_TAB || key == SDLK_ESCAPE) Focus(nullptr);
  return true;
}

void Window::Press(glm::vec2 point) {
  // A press anywhere ends the edit of a field; a press on one starts it again on release.
  Focus(nullptr);
  // The fading screen takes the press: nothing is pressed, and its release does nothing.
  if (ui::HitTest::Faded()) return;
  const glm::vec2 screen(DrawableSize());
  // The layout is worked out afresh for each press, so the hit matches where the widgets stand
  // now.
  if (const auto target = ui::HitTest::Find(ui::WidgetLayout::LayOut(runtime_, screen), point)) {
    if (!target->widget) return;  // a modal's backdrop
    pressed_ = target->widget;
    // A slider moves as soon as it is touched; the others act on release.
    if (dynamic_cast<ui::Slider*>(target->widget)) ui::HitTest::Operate(*target, point);
    return;
  }
  pointerDown_ = true;
  runtime_.GetSystem<Input>().PressPointer(point);
}

void Window::Drag(glm::vec2 point) {
  Input& input = runtime_.GetSystem<Input>();
  // A press that began on the game stays with it, even when the pointer passes over a widget.
  if (pointerDown_) return input.MovePointer(point);
  ui::Selectable* pressed = pressed_.get();
  if (!pressed || !dynamic_cast<ui::Slider*>(pressed)) return;
  const glm::vec2 screen(DrawableSize());
  // The slider may have moved since the press, so its present box is looked up; if it is no longer
  // placed, the drag does nothing.
  for (const ui::PlacedObject& placed : ui::WidgetLayout::LayOut(runtime_, screen))
    if (placed.object == &pressed->object()) ui::HitTest::Operate({pressed, placed.rect}, point);
}

void Window::Release(glm::vec2 point) {
  if (pointerDown_) {
    pointerDown_ = false;
    runtime_.GetSystem<Input>().ReleasePointer(point);
    return;
  }
  ui::Selectable* pressed = pressed_.get();
  // Cleared before anything acts, so each way out below leaves no widget pressed.
  pressed_ = {};
  if (!pressed || dynamic_cast<ui::Slider*>(pressed)) return;
  const glm::vec2 screen(DrawableSize());
  const auto target = ui::HitTest::Find(ui::WidgetLayout::LayOut(runtime_, screen), point);
  // Letting go elsewhere cancels the tap; the release must find the very widget that was pressed.
  if (!target || target->widget != pressed) return;
  ui::HitTest::Operate(*target, point);
  if (auto* field = dynamic_cast<ui::InputField*>(pressed); field && field->interactable()) Focus(field);
}

}  // namespace platform::window
