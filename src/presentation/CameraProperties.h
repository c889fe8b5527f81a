#pragma once
// How one replay view starts and what it eases towards: field of view and depth under its point.
struct CameraProperties {
  float initialFOV = 40;
  float finalFOV = 30;
  float changeSpeed_FOV = 1;
  float initialZPos = 0;
  float finalZpos = 0;
  float changeSpeed_ZPos = 1;

  template <class Self, class F>
  static void Fields(Self& self, F& f) {
    f("initialFOV", self.initialFOV);
    f("finalFOV", self.finalFOV);
    f("changeSpeed_FOV", self.changeSpeed_FOV);
    f("initialZPos", self.initialZPos);
    f("finalZpos", self.finalZpos);
    f("changeSpeed_ZPos", self.changeSpeed_ZPos);
  }
};
