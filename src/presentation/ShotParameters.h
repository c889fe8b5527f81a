#pragma once
// The replay record of a shot's launch: its direction, height and power, so a replay launches the
// struck ball the same way.
struct ShotParameters {
  float angle = 0;
  float height = 0;
  float speed = 0;

  template <class Self, class F>
  static void Fields(Self& self, F& f) {
    f("angle", self.angle);
    f("height", self.height);
    f("speed", self.speed);
  }
};
