#pragma once
// Lets runtime facilities outside the core (physics, animation) deliver a component's callbacks.
#include "platform/Component.h"

namespace platform {

class ComponentCallbacks {
 public:
  static void ContactEnter(Component& c, const Contact& contact) { c.OnContactEnter(contact); }
  static void ContactExit(Component& c, const Contact& contact) { c.OnContactExit(contact); }
  static void TriggerEnter(Component& c, SceneObject& other) { c.OnTriggerEnter(other); }
  static void TriggerExit(Component& c, SceneObject& other) { c.OnTriggerExit(other); }
};

}  // namespace platform
