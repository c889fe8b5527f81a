// The window's drawing of one frame of the Gameplay scene mid-ball (the 3D scene, the widget
// trees and the fade) at 1280x720 and 1920x1080, off-screen on Mesa's software renderer; waits for each frame
// to be done. Setting up the match and the first frame (which compiles the shaders and loads the
// pictures and glyphs) are not timed.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "match/LiveInnings.h"
#include "platform/input/Input.h"
#include "platform/window/OffscreenView.h"

namespace {

using testing_support::LiveInnings;

void BM_WindowDrawGameplay(benchmark::State& state) {
  std::string refusal;
  auto view = platform::window::OffscreenView::Create(refusal);
  if (!view) {
    state.SkipWithError(("no OpenGL context: " + refusal).c_str());
    return;
  }
  LiveInnings innings(1);
  if (!innings.Start("India", "New Zealand")) {
    state.SkipWithError(innings.error.c_str());
    return;
  }
  innings.runtime.GetSystem<platform::Input>().SetScreenSize(static_cast<int>(state.range(0)),
                                                             static_cast<int>(state.range(1)));
  // Into the first ball, with the bowler, the runners and the field about.
  innings.runtime.RunFor(3.0);
  innings.runtime.GetSystem<platform::Input>().SetScreenSize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  view->Draw(innings.runtime);
  platform::window::OffscreenView::Finish();
  for (auto _ : state) {
    view->Draw(innings.runtime);
    platform::window::OffscreenView::Finish();
  }
  state.counters["texture_MiB"] = static_cast<double>(view->drawer().widgets().textures().bytes()) / (1 << 20);
}
BENCHMARK(BM_WindowDrawGameplay)->Args({1280, 720})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

}  // namespace
