#pragma once
// The account's script verbs:
//   type PATH TEXT   writes into a text field as a player typing there does: PATH is a shown,
//                    interactable input field (no spaces in it); TEXT, the rest of the line,
//                    replaces its text (nothing clears it) and the edit ends as when the player
//                    leaves the field.
//   settle SECONDS   runs the game in real time for SECONDS (0 to 30), then on until no request
//                    to the backend is in flight (30 s at most), so what the server answers has
//                    arrived before the next line, as it would for a person waiting.
namespace platform {
class Script;
}

void AddAccountVerbs(platform::Script& script);
