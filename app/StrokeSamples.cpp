/*
 * Supplies the scene drawer with a callback that gives the bat samples of the chosen stroke, or
 * nothing when the batsman asked about is not playing it.
 */
#include "StrokeSamples.h"

#include "match/Controller.h"
#include "platform/SceneObject.h"
#include "platform/animation/Animator.h"
#include "play/BatsmanRunnerControl.h"
#include "play/BattingShotSelection.h"

platform::window::SceneDrawer::StrokeSamples StrokeSamples() {
  return [](const platform::SceneObject& batsman) -> std::optional<platform::window::BatSwing::Samples> {
    const BattingShotSelection* shots = Controller::BattingPair();
    if (!shots || !shots->brControl || &shots->brControl->object() != &batsman || !shots->bestShotVersion)
      return std::nullopt;
    const auto& version = *shots->bestShotVersion;
    const auto* animator = batsman.GetComponent<platform::Animator>();
    // A chosen version is not enough: the animator must be in the state named by its trigger, or
    // the samples would move the bat during another animation.
    if (!animator || animator->CurrentStateName() != version.TriggerName()) return std::nullopt;
    return platform::window::BatSwing::Samples{version.batPositions, version.batQuaternions, version.firstFrameStartPos,
                                               version.Fps()};
  };
}
