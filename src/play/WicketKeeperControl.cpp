#include "play/WicketKeeperControl.h"

#include "platform/SceneObject.h"

void WicketKeeperControl::EnableKeeper() {
  object().SetActive(true);
}

void WicketKeeperControl::DisableKeeper() {
  object().SetActive(false);
}
