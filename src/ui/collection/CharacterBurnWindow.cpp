/*
 * Shows one burned card: Preload stores the screens manager and the card, and Load turns that card
 * into texts, picture, age and rarity. Preload therefore has to come before Load, which would
 * otherwise show a default card. The buttons and their listeners come from the base class.
 */
#include "ui/collection/CharacterBurnWindow.h"

#include "content/library/CharRarityLibrary.h"
#include "content/library/CharacterLibrary.h"
#include "content/library/LocaleLibrary.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Text.h"
#include "ui/cards/RarityLabel.h"
#include "ui/collection/CardWindowPicture.h"

namespace kestrune::ui {

void CharacterBurnWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<CharacterBurnWindow>("CharacterBurnWindow");
}

void CharacterBurnWindow::Preload(ScreensManager* screensManager,
                                  const CharactersData::Character& character) {
    SetScreensManager(screensManager);
    // The window keeps its own copy, so it can still show the card after the list it came from has
    // dropped it.
    _character = character;
}

void CharacterBurnWindow::Load() {
    Window::Load();
    const LocaleLibData* locale = CardWindowPicture::Locale();
    if (locale != nullptr) {
        ShowTexts(*locale, locale->windows.characterBurn.title,
                  locale->windows.characterBurn.description);
    }
    ShowPicture(_character.CurrentGeneration ? _character.CurrentGeneration->Image : "");
    _age->SetText(CardWindowPicture::AgeText(_character.Age));
    CharacterLibrary* characters = CharacterLibrary::Instance();
    // The rarity takes two lookups, from LibId to the library item and from there to the rarity; a
    // miss in either leaves the label untouched.
    const CharacterLibItem* libItem =
        characters != nullptr ? characters->GetItem(_character.LibId) : nullptr;
    CharRarityLibrary* rarities = CharRarityLibrary::Instance();
    const CharRarityLibItem* rarity = libItem != nullptr && rarities != nullptr
                                          ? rarities->GetItemByType(libItem->Rarity())
                                          : nullptr;
    if (rarity != nullptr) _rarity->SetRarity(*rarity);
}

void CharacterBurnWindow::Bind(engine::Binder& binder) {
    CharacterBurnNoticeWindow::Bind(binder);
    binder.Reference("_age", _age);
    binder.Reference("_rarity", _rarity);
}

}  // namespace kestrune::ui
