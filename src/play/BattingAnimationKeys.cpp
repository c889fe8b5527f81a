#include "play/BattingAnimationKeys.h"

#include <glm/vec3.hpp>

#include "match/BallAfterHit.h"
#include "match/Controller.h"
#include "platform/SceneObject.h"
#include "platform/physics/Rigidbody.h"

void BattingAnimationKeys::BallsDestroy() {
  const Controller* controller = Controller::Instance();
  BallAfterHit* struck = controller ? controller->ballAfterHit : nullptr;
  if (!struck) return;
  if (auto* body = struck->GetComponent<platform::Rigidbody>()) {
    body->SetVelocity(glm::vec3(0.0f));
    body->SetAngularVelocity(glm::vec3(0.0f));
  }
  platform::SceneObject& ball = struck->object();
  (ball.parent() ? *ball.parent() : ball).SetActive(false);
}
