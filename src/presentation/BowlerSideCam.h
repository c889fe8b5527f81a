#pragma once
// The side camera of an introduction: framing the striker (`batsmanCam`), the umpire
// (`umpireCam`) or else the bowler of the moment, chosen each time it is shown, from a fixed
// offset, looking at him, from the moment it is enabled. A striker camera follows the strike when
// the batsmen change ends.
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/render/Camera.h"

class BowlerSideCam : public platform::Component {
 public:
  platform::Camera* cam = nullptr;
  platform::Handle<platform::SceneObject> target;
  bool batsmanCam = false;
  bool umpireCam = false;
  float xOffset = -5;
  float yOffset = 3;
  float zOffset = -9;

 protected:
  void OnEnable() override;
  void OnStart() override { cam = GetComponent<platform::Camera>(); }
  void OnFrame() override;

 private:
  static platform::SceneObject* Striker();
  platform::SceneObject* ChooseTarget() const;
  // At the target's offset, looking at it.
  void Frame();
};
