// The editor's customisation screen (the confirmed eleven's players given names of the user's
// own, with a 3D preview), the alternating colours of its lists and the statistics screens' way back.
#include <algorithm>
#include <cctype>

#include "data/PlayerCharacteristics.h"
#include "data/PlayerEntryReferences.h"
#include "data/TeamFlags.h"
#include "economy/LockerRoomController.h"
#include "hud/ScreenParts.h"
#include "menus/GameMenuManager.h"
#include "platform/Runtime.h"
#include "platform/SceneObject.h"

namespace {

using Object = platform::SceneObject;
using platform::Color;

constexpr Color kCaptainOnWhite{80, 0, 255, 255};
constexpr Color kCaptainOnClear{255, 255, 0, 255};

// Accepts null, so an entry that lacks one of its texts still gets the rest coloured.
void Paint(platform::ui::Text* text, Color colour) {
  if (text) text->SetColor(colour);
}

// Even entries on white with dark ink, odd ones see-through with light ink; the captain's name
// in its own colour on each.
void Outlook(const std::vector<Object*>& entries, bool withBowlerType) {
  // The colour goes by position in the vector, not by child index: entries 0, 2 and 4 are white.
  // An entry that is skipped for want of references still uses up its position, so the ones after
  // it keep their colours.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    PlayerEntryReferences* refs = entries[i] ? entries[i]->GetComponent<PlayerEntryReferences>() : nullptr;
    if (!refs) continue;
    const bool even = i % 2 == 0;
    const Color ink = even ? Color::Black() : Color::White();
    if (refs->parentImage) refs->parentImage->SetColor(even ? Color::White() : Color::Clear());
    Paint(refs->Type, ink);
    // The captain is known by the "(c)" in the entry's text, not from the player's record, so the
    // texts must be written before the colours are set.
    const bool captain = refs->isCaptain && refs->isCaptain->text().find("(c)") != std::string::npos;
    const Color name = captain ? (even ? kCaptainOnWhite : kCaptainOnClear) : ink;
    // Both texts take the captain's colour, as the captain's text repeats the name in front of the
    // mark.
    Paint(refs->isCaptain, name);
    Paint(refs->name, name);
    if (withBowlerType) Paint(refs->Bowl, ink);
    // The strength text isn't among the entry's references, so it is looked up by the name of its
    // child object.
    if (Object* strength = entries[i]->Find(GameMenuManager::kStrengthPart)) Paint(strength->GetComponent<platform::ui::Text>(), ink);
  }
}

std::string UpperCase(std::string text) {
  // The parameter is unsigned char because std::toupper is undefined for negative values, which a
  // plain char can hold. The text is changed byte by byte, so letters that take several bytes
  // aren't handled as letters.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

void GameMenuManager::UpdateActiveSquadChildsOutlook(const std::vector<Object*>& entries) { Outlook(entries, true); }

void GameMenuManager::UpdateSelectedElevenOutLook() { Outlook(listOfSelectedElevenChilds, false); }

void GameMenuManager::PlayerCustomizationScreenActive() {
  // The flag is lowered first, so if it is up after Def_TeamSelectionDone, that call raised it. If
  // it stays down the method leaves before it has touched the menu state or any panel.
  allowToEditTeam = false;
  Def_TeamSelectionDone();
  if (!allowToEditTeam) return;
  CurrentMenuState = MenuState::DefaultTeamSelection;
  // The screen stands in for the squad panel, which would show through it.
  ScreenParts::Show(def_PlayerPanel, false);
  ScreenParts::Show(PlayerCustomizationScreen_GO, true);
  // The first of the eleven is the default, and it stands when there is no entry to select. Child
  // 0 is the template the entries are cloned from, so child 1 is the first player's entry.
  if (!myTopEleven.empty()) CurrentPlayerUnderCustomization = myTopEleven.front();
  if (customizationPerPlayerParent && customizationPerPlayerParent->GetChild(1))
    SelectPlayerToCustomize(*customizationPerPlayerParent->GetChild(1));
  ScreenParts::Show(PlayerCustomizationCam, true);
}

void GameMenuManager::AddPlayersInCustomizationScreen() {
  if (CustomizePlayerScreenSelectedCountryImg)
    CustomizePlayerScreenSelectedCountryImg->SetSprite(TeamFlags::Rectangular(SelectedTeamName));
  ScreenParts::Write(CustomizePlayerScreenSelectedCountryText, UpperCase(SelectedTeamName));
  Object* parent = customizationPerPlayerParent;
  // Emptied before the early return below, so the list holds no pointers to entries that are about
  // to be destroyed.
  CustomizationEntries.clear();
  if (!parent || !parent->GetChild(0)) return;
  while (parent->childCount() > 1) runtime().Destroy(*parent->GetChild(parent->childCount() - 1));
  for (const auto& player : myTopEleven) {
    if (!player) continue;
    Object* entry = runtime().Instantiate(*parent->GetChild(0), parent);
    if (!entry) continue;
    entry->SetName("Entry_" + player->playerName);
    FillElevenEntry(*entry, *player);
    // The template's edit mark may be showing, so each clone starts with it hidden; selecting an
    // entry brings it back.
    ScreenParts::Show(entry->Find(kEditMarkPart), false);
    // The handler passes the entry itself, and SelectPlayerToCustomize works out its position at
    // the time of the click.
    ScreenParts::OnClick(entry, [this, entry] { SelectPlayerToCustomize(*entry); });
    entry->SetActive(true);
    CustomizationEntries.push_back(entry);
  }
  // Colours depend on the position in the finished list, so they are set once, after the loop.
  UpdateActiveSquadChildsOutlook(CustomizationEntries);
}

void GameMenuManager::SelectPlayerToCustomize(Object& entry) {
  // The child index doubles as the link to the player: with the template at 0, the entry at index
  // 3 stands for myTopEleven[2].
  const std::size_t position = entry.siblingIndex();
  // The index is kept instead of a pointer because a save destroys and rebuilds the entries; the
  // delayed methods find the new entry at the same place.
  PlayerEntryToBeCusomized = static_cast<int>(position);
  if (Object* parent = entry.parent())
    for (std::size_t i = 1; i < parent->childCount(); ++i) {
      Object& other = *parent->GetChild(i);
      // The chosen entry can't be clicked again until another one is chosen.
      if (auto* button = other.GetComponent<platform::ui::Button>()) button->SetInteractable(&other != &entry);
      ScreenParts::Show(other.Find(kEditMarkPart), false);
    }
  // Found by its name, so this string must match the method. The marks were all hidden just above,
  // and the delayed call shows the one at the index stored by then, so two quick selections end
  // with the later one marked.
  Invoke("editsignactiveAfterward", 0.05);
  // Index 0 is the template and has no player. With eleven players, 1 to 11 are accepted; anything
  // else leaves the current player as it was.
  if (position == 0 || position > myTopEleven.size()) return;
  CurrentPlayerUnderCustomization = myTopEleven[position - 1];
  ScreenParts::Write(playerCustomizeNameText, CurrentPlayerUnderCustomization->DisplayThisName);
  // The preview is the locker room's model, asked for as the statistics screen asks for it.
  if (LockerRoomController* locker = LockerRoomController::GetInstance()) locker->Show3dModelsWithDifferentPositionWithLowerY();
  if (playerTobeDisplayed) playerTobeDisplayed->SetAllPlayerCharacteristics(CurrentPlayerUnderCustomization);
  // Text typed for the previous player is dropped without setting off the field's change handlers.
  if (PlayerCustomizedNameInputField) PlayerCustomizedNameInputField->SetTextWithoutNotify({});
}

void GameMenuManager::editsignactiveAfterward() {
  if (customizationPerPlayerParent)
    if (Object* entry = customizationPerPlayerParent->GetChild(static_cast<std::size_t>(PlayerEntryToBeCusomized)))
      ScreenParts::Show(entry->Find(kEditMarkPart), true);
}

// The entries make way for the pop-up and its refusals until a name is saved or dropped.
void GameMenuManager::OpenCustomizeplayerNamePopUpScreen() {
  ScreenParts::Show(customizationPerPlayerParent, false);
  ScreenParts::Show(CustomizeplayerNamePopUp, true);
  ScreenParts::Show(PlayerCustomizationCam, false);
}

// Puts the entries and the preview back. The typed text reaches the player only in
// SaveCustomizedPlayerDetails, so there is nothing to undo on the player here.
void GameMenuManager::DiscardCustomizedPlayerDetails() {
  if (PlayerCustomizedNameInputField) PlayerCustomizedNameInputField->SetTextWithoutNotify({});
  ScreenParts::Show(CustomizeplayerNamePopUp, false);
  ScreenParts::Show(customizationPerPlayerParent, true);
  ScreenParts::Show(PlayerCustomizationCam, true);
}

void GameMenuManager::SaveCustomizedPlayerDetails() {
  if (!CurrentPlayerUnderCustomization || !PlayerCustomizedNameInputField) return;
  const std::string name = PlayerCustomizedNameInputField->text();
  // A null result means the name is accepted. "empty" opens the request for a name, and any other
  // refusal opens the notice that the name exists.
  if (const char* refusal = RenameRefusal(myTopEleven, *CurrentPlayerUnderCustomization, name)) {
    ScreenParts::Show(CustomizeplayerNamePopUp, false);
    // Wrapped in a string_view to compare the characters; two bare pointers would compare
    // addresses.
    ScreenParts::Show(std::string_view(refusal) == "empty" ? PleaseEnterNamePopup : NameAlreadyExistPopup, true);
    return;
  }
  // Only the display names change. playerName stays, because SelectDefTeam and
  // GetPlayerIndexByName match players by it.
  CurrentPlayerUnderCustomization->playerUserDefinedDisplayName = name;
  CurrentPlayerUnderCustomization->DisplayThisName = name;
  ScreenParts::Write(playerCustomizeNameText, name);
  CustomizedPlayerInTeam = true;
  // Must follow the change of name, since the entries are filled from the players. It also
  // destroys the entry that was selected, which is why the selection is made again at the end.
  AddPlayersInCustomizationScreen();
  PlayerCustomizedNameInputField->SetTextWithoutNotify({});
  ScreenParts::Show(CustomizeplayerNamePopUp, false);
  ScreenParts::Show(customizationPerPlayerParent, true);
  // The squad rows carry the display name too, so all five lists are filled again.
  SquadFillingInMenu(allPlayerInTeamList);
  UpdateActiveSquadChildsOutlook(CustomizationEntries);
  ScreenParts::Show(PlayerCustomizationCam, true);
  // Also called by name. It selects the rebuilt entry at the stored index, which restores the
  // preview, the edit mark and the disabled button.
  Invoke("SelectPlayertoCustomizeAgain", 0.1);
}

void GameMenuManager::SelectPlayertoCustomizeAgain() {
  if (customizationPerPlayerParent)
    if (Object* entry = customizationPerPlayerParent->GetChild(static_cast<std::size_t>(PlayerEntryToBeCusomized)))
      SelectPlayerToCustomize(*entry);
  UpdateActiveSquadChildsOutlook(CustomizationEntries);
}

void GameMenuManager::PlayerCustomizationDone() {
  ScreenParts::Show(PlayerCustomizationScreen_GO, false);
  ScreenParts::Show(def_PlayerPanel, true);
  // The eleven's rows in the squad panel were written before any renaming, so their texts are
  // brought up to date as the panel returns.
  UpdatePlaying11AfterCustomization();
  ScreenParts::Show(PlayerCustomizationCam, false);
  if (LockerRoomController* locker = LockerRoomController::GetInstance()) locker->Hide3dModels();
  UpdateSquadActiveLists();
}

void GameMenuManager::UpdatePlaying11AfterCustomization() {
  if (!def_MyTopElevenDataRoot) return;
  // Child i belongs to player i - 1, as child 0 is the template. The loop stops at the shorter of
  // the two: twelve children and eleven players give i from 1 to 11.
  for (std::size_t i = 1; i < def_MyTopElevenDataRoot->childCount() && i - 1 < myTopEleven.size(); ++i) {
    PlayerEntryReferences* refs = def_MyTopElevenDataRoot->GetChild(i)->GetComponent<PlayerEntryReferences>();
    if (!refs) continue;
    const PF_Player& player = *myTopEleven[i - 1];
    ScreenParts::Write(refs->name, player.DisplayThisName);
    // The captain's name appears a second time in this text, so it has to change together with the
    // name above.
    if (player.isCaptain) ScreenParts::Write(refs->isCaptain, player.DisplayThisName + " (c)");
  }
}

void GameMenuManager::BackScreenFromPlayerStats() {
  if (PreviousState != MenuState::None) {
    // Takes the remembered state and clears it in one step, so a second press of back goes to the
    // main menu.
    CurrentMenuState = std::exchange(PreviousState, MenuState::None);
    return;
  }
  CurrentMenuState = MenuState::OnMainMenuScreen;
}
