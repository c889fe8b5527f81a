#pragma once
// Screenshots of the moments of a played match, each the first time it comes: the line-up, the
// toss, bowling, a stroke in flight, a catch, a boundary's banner, a wicket's banner, the over
// summary, a scorecard, pause, the innings break and the match complete. The pause and the
// scorecard are opened and closed again by taps, as a person would; while a panel settles before
// its picture, the player holds back from answering it. Drawn off-screen by the window's drawer.
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

class Controller;

namespace platform {
class Runtime;
namespace window {
class OffscreenView;
}
}  // namespace platform

class PlaytestShots {
 public:
  // Taps the widget at the path if it is shown; false otherwise.
  using Tap = std::function<bool(const std::string& path)>;

  explicit PlaytestShots(std::filesystem::path folder);
  ~PlaytestShots();
  PlaytestShots(const PlaytestShots&) = delete;
  PlaytestShots& operator=(const PlaytestShots&) = delete;

  // Looks at the frame just played. True while the player must leave the screen alone.
  bool Look(const platform::Runtime& runtime, const Tap& tap);
  // The match's last picture, once its result shows; true while it is still settling.
  bool Finish(const platform::Runtime& runtime);
  // The moments not met, and why drawing failed if it did.
  std::vector<std::string> Missing() const;
  const std::string& error() const { return error_; }

 private:
  // A panel being waited on: frames left before its picture, then taps to go on.
  struct Settling {
    std::string moment;
    int frames = 0;
    std::vector<std::string> afterwards;  // taps after the picture, one a frame
    int failedTaps = 0;
  };

  bool Wanted(const std::string& moment) const { return !taken_.count(moment); }
  void Shoot(const platform::Runtime& runtime, const std::string& moment);
  void Settle(std::string moment, std::vector<std::string> afterwards = {});
  bool Step(const platform::Runtime& runtime, const Tap& tap);
  void LookAtPanels(const platform::Runtime& runtime);
  void LookAtPlay(const platform::Runtime& runtime, const Tap& tap);
  // A ball in the air by a fielder is drawn each frame, kept once the catch is taken.
  void LookAtCatch(const platform::Runtime& runtime, const Controller& delivery);

  std::filesystem::path folder_;
  std::unique_ptr<platform::window::OffscreenView> view_;
  std::set<std::string> taken_;
  std::vector<Settling> queue_;
  std::string error_;
  bool catchDrawn_ = false;  // this ball's picture by a fielder is on disk
};
