#include "ui/collection/CharacterBurnWindow.h"

#include "content/library/CharRarityLibrary.h"
#include "content/library/CharacterLibrary.h"
#include "content/library/LocaleLibrary.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/cards/CharacterLoader.h"
#include "ui/cards/RarityLabel.h"
#include "ui/collection/CardWindowPicture.h"
#include "ui/framework/ScreensManager.h"

namespace kestrune::ui {

void CharacterBurnWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<CharacterBurnWindow>("CharacterBurnWindow");
}

void CharacterBurnWindow::Preload(ScreensManager* screensManager,
                                  const CharactersData::Character& character) {
    _screensManager = screensManager;
    _character = character;
}

void CharacterBurnWindow::Load() {
    Window::Load();
    const LocaleLibData* locale = CardWindowPicture::Locale();
    if (locale != nullptr) {
        _title->SetText(locale->windows.characterBurn.title);
        _description->SetText(locale->windows.characterBurn.description);
        _collectionBtn->SetText(locale->windows.characterMutationProgress.collectionBtn);
    }
    CardWindowPicture::Load(
        *_characterLoader, _characterImage,
        _character.CurrentGeneration ? _character.CurrentGeneration->Image : "");
    _age->SetText(CardWindowPicture::AgeText(_character.Age));
    CharacterLibrary* characters = CharacterLibrary::Instance();
    const CharacterLibItem* libItem =
        characters != nullptr ? characters->GetItem(_character.LibId) : nullptr;
    CharRarityLibrary* rarities = CharRarityLibrary::Instance();
    const CharRarityLibItem* rarity = libItem != nullptr && rarities != nullptr
                                          ? rarities->GetItemByType(libItem->Rarity())
                                          : nullptr;
    if (rarity != nullptr) _rarity->SetRarity(*rarity);
}

void CharacterBurnWindow::HideToCollection() {
    Hide(nullptr);
    if (_screensManager != nullptr) {
        _screensManager->SwitchToCollections(SlideDirection::None,
                                             ICollectionsScreen::ECollectionTab::Characters);
    }
}

void CharacterBurnWindow::Dispose() {
    Window::Dispose();
    if (_characterLoader) _characterLoader->Dispose();
}

void CharacterBurnWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_description", _description);
    binder.Reference("_closeBtn", _closeBtn);
    binder.Reference("_collectionBtn", _collectionBtn);
    binder.Reference("_characterImage", _characterImage);
    binder.Reference("_characterLoader", _characterLoader);
    binder.Reference("_age", _age);
    binder.Reference("_rarity", _rarity);
}

void CharacterBurnWindow::AttachListeners() {
    _closeHandle = _closeBtn->AddListener([this] { HideToCollection(); });
    _collectionHandle = _collectionBtn->AddListener([this] { HideToCollection(); });
}

void CharacterBurnWindow::DetachListeners() {
    _closeBtn->RemoveListener(_closeHandle);
    _collectionBtn->RemoveListener(_collectionHandle);
}

}  // namespace kestrune::ui
