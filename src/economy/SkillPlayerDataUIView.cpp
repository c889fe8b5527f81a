/*
 * Turns a player's slot, the current card and the selection into a Look, then paints it on the
 * entry's widgets. LookFor decides without touching a widget, so SetType and SetLook share one
 * rule; SetType also picks the role icon and always passes "not selected".
 */
#include "economy/SkillPlayerDataUIView.h"

#include "data/PF_Player.h"
#include "economy/LockerRoomController.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
// Gives -1 without a locker room, and then a player with any card counts as taken.
int CurrentCard() {
  const LockerRoomController* locker = LockerRoomController::GetInstance();
  return locker ? locker->currentSkillIndex : -1;
}
}  // namespace

SkillPlayerDataUIView::Look SkillPlayerDataUIView::LookFor(int slot, int current, bool selected) {
  Look look;
  // Taken wins over selected: slot 3 with current card 5 is red either way, while slot 5 or -1
  // goes on to the free or chosen look.
  if (slot >= 0 && slot != current) {
    look.colour = kTaken;
    look.clickable = false;
    return look;
  }
  look.clickable = !selected;
  look.selected = selected;
  look.colour = selected ? kChosen : kFree;
  look.caption = selected ? platform::Color::Black() : platform::Color::White();
  return look;
}

void SkillPlayerDataUIView::SetType(const PF_Player& player) {
  if (playerType) {
    // The first match wins, so the all-rounder test must stay ahead of the single roles. With no
    // role the icon stays as it was.
    const std::string* icon = player.IsAllRounder() ? &allRounder
                              : player.isBatsman    ? &batsman
                              : player.isBowler     ? &bowler
                              : player.isWicketKeeper ? &wicketKeeper
                                                      : nullptr;
    if (icon) playerType->SetSprite(*icon);
  }
  Apply(LookFor(player._playerAttributes.slotNumber, CurrentCard(), false));
}

void SkillPlayerDataUIView::SetLook(const PF_Player& player, bool selected) {
  Apply(LookFor(player._playerAttributes.slotNumber, CurrentCard(), selected));
}

void SkillPlayerDataUIView::Apply(const Look& look) {
  if (auto* image = object().GetComponent<platform::ui::Image>()) image->SetColor(look.colour);
  // A taken entry's button is switched off, so it reads red rather than chosen; the chosen one
  // refuses taps the way a picked tab does.
  if (auto* button = object().GetComponent<platform::ui::Button>()) {
    button->SetEnabled(look.clickable || look.selected);
    button->SetInteractable(!look.selected);
  }
  // The caption is found by position, so it must remain child 1 of the entry.
  if (platform::SceneObject* caption = object().GetChild(1))
    if (auto* text = caption->GetComponent<platform::ui::Text>()) text->SetColor(look.caption);
}
