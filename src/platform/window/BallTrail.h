#pragma once
// The last quarter second of each ball's path, for the fading trail drawn behind it in flight.
// A ball that jumps further than it can fly in a frame (put back for the next delivery, a replay)
// or whose clock goes back starts a new trail; balls not seen in a frame are forgotten.
#include <deque>
#include <glm/vec3.hpp>
#include <map>
#include <vector>

namespace platform::window {

class BallTrail {
 public:
  static constexpr double kSeconds = 0.25;
  static constexpr float kJump = 4.0f;

  struct Mark {
    glm::vec3 at;
    float fade;  // 1 now, falling to 0 at kSeconds old
  };

  // Adds where the ball (any stable key) is at the time; its trail, oldest first, ending here.
  std::vector<Mark> Record(const void* ball, double time, glm::vec3 at);
  // Forgets the balls not recorded since the last sweep.
  void Sweep();

 private:
  struct Point {
    double time;
    glm::vec3 at;
  };
  struct Track {
    std::deque<Point> points;
    bool seen = false;
  };
  std::map<const void*, Track> tracks_;
};

}  // namespace platform::window
