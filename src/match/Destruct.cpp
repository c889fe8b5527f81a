/*
 * Destroys the parent of a touching object, so a toucher that has no parent is left alone.
 */
#include "match/Destruct.h"

#include "platform/Contact.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"

void Destruct::OnContactEnter(const platform::Contact& contact) {
  platform::SceneObject* other = contact.other;
  if (!other || other->tag() == kSparedTag) return;
  if (platform::SceneObject* parent = other->parent()) runtime().Destroy(*parent);
}
