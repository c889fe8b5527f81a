/*
 * Keeps a queue of timed points per ball. Sweep clears the seen marks that Record sets, so it
 * belongs after a frame's Record calls; a second sweep straight after would forget each ball.
 */
#include "platform/window/BallTrail.h"

#include <glm/geometric.hpp>

namespace platform::window {

std::vector<BallTrail::Mark> BallTrail::Record(const void* ball, double time, glm::vec3 at) {
  Track& track = tracks_[ball];
  track.seen = true;
  std::deque<Point>& points = track.points;
  if (!points.empty() && (time < points.back().time || glm::distance(at, points.back().at) > kJump)) points.clear();
  // A paused clock adds no points, and the queue is never empty from here on, so front() is valid.
  if (points.empty() || time > points.back().time) points.push_back({time, at});
  while (time - points.front().time > kSeconds) points.pop_front();
  std::vector<Mark> marks;
  marks.reserve(points.size());
  for (const Point& p : points) marks.push_back({p.at, static_cast<float>(1.0 - (time - p.time) / kSeconds)});
  return marks;
}

void BallTrail::Sweep() {
  for (auto it = tracks_.begin(); it != tracks_.end();) {
    if (it->second.seen) {
      it->second.seen = false;
      ++it;
    } else {
      it = tracks_.erase(it);
    }
  }
}

}  // namespace platform::window
