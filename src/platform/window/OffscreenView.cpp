/*
 * Ties the off-screen context to the frame drawer: each Draw takes the screen size afresh from the
 * runtime's input, fits the target to it and draws there. A screenshot is one such draw followed
 * by a read-back of the same framebuffer.
 */
#include "platform/window/OffscreenView.h"

#include <stdexcept>

#include "platform/Runtime.h"
#include "platform/input/Input.h"
#include "platform/window/Gl.h"

namespace platform::window {
namespace {

glm::ivec2 ScreenOf(const Runtime& runtime) {
  const Input* input = runtime.FindSystem<Input>();
  // Without an input system the size is 1920x1080, the same as the target Create starts with.
  return input ? glm::ivec2(input->screenWidth(), input->screenHeight()) : glm::ivec2(1920, 1080);
}

}  // namespace

OffscreenView::OffscreenView(std::unique_ptr<OffscreenContext> context)
    : context_(std::move(context)), drawer_(std::make_unique<FrameDrawer>()) {}

std::unique_ptr<OffscreenView> OffscreenView::Create(std::string& error) {
  auto context = OffscreenContext::Create(glm::ivec2(1920, 1080), error);
  if (!context) return nullptr;
  // Building the drawer compiles shaders, which throws when one fails; the context, already moved
  // into the view, is torn down during the unwinding.
  try {
    return std::unique_ptr<OffscreenView>(new OffscreenView(std::move(context)));
  } catch (const std::runtime_error& failure) {
    error = failure.what();
    return nullptr;
  }
}

void OffscreenView::Draw(const Runtime& runtime) {
  const glm::ivec2 size = ScreenOf(runtime);
  context_->Bind(size);
  drawer_->Draw(runtime, size);
}

void OffscreenView::Finish() { glFinish(); }

std::optional<std::string> OffscreenView::Screenshot(const Runtime& runtime, const std::string& path) {
  Draw(runtime);
  return FrameDrawer::SavePng(path, context_->size());
}

}  // namespace platform::window
