#pragma once
// The `type` script verb: writes into a text field as a player typing there does.
//   type PATH TEXT
// PATH is a shown, interactable input field (no spaces in it); TEXT is the rest of the line, which
// replaces the field's text (nothing clears it), and the edit ends as when the player leaves it.
namespace platform {
class Script;
}

void AddAccountVerbs(platform::Script& script);
