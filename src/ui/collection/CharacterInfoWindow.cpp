/*
 * Copies either kind of card record into one flat _card and fills the window from that copy, so
 * Load need not ask which record came in. Preload must run before Load, because Load reads _card
 * for the rarity lookup, texts, picture and modifier slots. The description arrives separately:
 * LoadDescription asks a cache layer for the card's content record and FillDescription writes the
 * text when the request ends, whether it succeeded or not. The look button goes back to the full
 * record kept by Preload, since the preview takes that and not the flat copy.
 */
#include "ui/collection/CharacterInfoWindow.h"

#include "content/cache/CacheContainer.h"
#include "content/cache/CharacterJson.h"
#include "content/cache/FileCacheLayer.h"
#include "content/library/CharRarityLibrary.h"
#include "content/library/CharacterLibrary.h"
#include "content/library/LocaleLibrary.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "player/SettingsController.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/cards/CharacterLevel.h"
#include "ui/cards/CharacterLoader.h"
#include "ui/cards/RarityLabel.h"
#include "ui/collection/CardWindowPicture.h"
#include "ui/collection/SlotItem.h"
#include "ui/framework/WindowsManager.h"

#include <fmt/format.h>

#include <utility>

namespace kestrune::ui {

void CharacterInfoWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<CharacterInfoWindow>("CharacterInfoWindow");
}

void CharacterInfoWindow::Preload(std::shared_ptr<UiFactory> uiFactory,
                                  kestrune::ShareController* shareController,
                                  const ResponseChar& character, const std::string& openFrom) {
    _uiFactory = std::move(uiFactory);
    _shareController = shareController;
    _openFrom = openFrom;
    // The whole record is kept as well as the flat copy, because OnLook hands it to the preview.
    _character = character;
    _card.libId = character.libId;
    _card.level = character.level;
    _card.name = character.name;
    _card.age = character.age;
    _card.baseImage = character.baseImage;
    _card.image = character.currentGeneration.image;
    // A reply without modifiers becomes an empty list, so Load creates no slots for it.
    _card.mods = character.currentGeneration.modifiers.value_or(std::vector<std::int32_t>{});
}

void CharacterInfoWindow::Preload(std::shared_ptr<UiFactory> uiFactory,
                                  kestrune::ShareController* shareController,
                                  const CharactersData::Character& character,
                                  const std::string& openFrom) {
    _uiFactory = std::move(uiFactory);
    _shareController = shareController;
    _openFrom = openFrom;
    // Stored even when a server record is already present. In that case _card keeps the server's
    // values and OnLook also picks the server record, so the window and its preview show the same
    // card.
    _characterData = character;
    // The server record wins when both are set.
    if (_character) return;
    _card.libId = character.LibId;
    _card.level = character.Level;
    _card.name = character.Name;
    _card.age = character.Age;
    _card.baseImage = character.BaseImage;
    // A card without a current generation gets an empty image name and no modifiers; the level,
    // name, age and base image above do not depend on it.
    _card.image = character.CurrentGeneration ? character.CurrentGeneration->Image : "";
    _card.mods = character.CurrentGeneration ? character.CurrentGeneration->Mods
                                             : std::vector<std::int32_t>{};
}

void CharacterInfoWindow::Load() {
    Window::Load();
    const LocaleLibData* locale = CardWindowPicture::Locale();
    if (locale != nullptr) {
        _title->SetText(locale->windows.charInfo.title);
        _titleModifiers->SetText(locale->windows.charInfo.titleModifiers);
    }
    CharacterLibrary* characters = CharacterLibrary::Instance();
    const CharacterLibItem* libItem =
        characters != nullptr ? characters->GetItem(_card.libId) : nullptr;
    // A card the library lacks shows as Common, as the card records read it.
    const ECharacterRarityType rarity =
        libItem != nullptr ? libItem->Rarity() : ECharacterRarityType::Common;
    _level->SetLevel(_card.level);
    _level->SetRarity(rarity);
    CharRarityLibrary* rarities = CharRarityLibrary::Instance();
    const CharRarityLibItem* rarityItem =
        rarities != nullptr ? rarities->GetItemByType(rarity) : nullptr;
    // Without a record for this rarity the label keeps whatever it showed before.
    if (rarityItem != nullptr) _rarity->SetRarity(*rarityItem);

    _name->SetText(_card.name);
    _description->SetText("");
    // Runs after the name is set, because a content record that arrives may replace that name with
    // its own.
    LoadDescription();
    CardWindowPicture::Load(*_characterLoader, _characterImage, _card.image);
    for (const std::int32_t modifierId : _card.mods) {
        SlotItem* slot = engine::Instantiate(*_slotTemplate, _slotsParent.get());
        // The template is kept inactive, so each copy has to be switched on before it can be seen.
        slot->gameObject()->SetActive(true);
        if (_uiFactory) slot->Init(*_uiFactory);
        slot->SetModifier(modifierId, nullptr);
        _slots.emplace_back(slot);
    }
    _age->SetText(CardWindowPicture::AgeText(_card.age));
}

// Finishes at once for a card without a base image and otherwise later, through the layer's
// callbacks. Both ways end in FillDescription, so the age line appears even when no record can be
// had.
void CharacterInfoWindow::LoadDescription() {
    // The age line stands first; the record's description follows it when a record comes.
    if (_card.baseImage.empty()) {
        FillDescription(nullptr);
        return;
    }
    auto layer = caching::FileCacheLayer::Create(caching::CacheContainer::Player);
    const engine::Ref<CharacterInfoWindow> self(this);
    // The request can outlast the window, so the callback checks that the window is still there
    // before writing. It holds the layer weakly, because the layer keeps this callback and a
    // strong pointer would make the layer own itself.
    const auto done = [self, weak = std::weak_ptr(layer)] {
        CharacterInfoWindow* window = self.get();
        if (window == nullptr) return;
        const auto live = weak.lock();
        window->FillDescription(live && live->CharacterData ? &*live->CharacterData : nullptr);
    };
    // Success and failure share one handler, which tells them apart by whether the layer holds
    // character data. Both are attached before LoadAs starts the work, so an immediate result is
    // not missed.
    layer->Fetch(_card.baseImage).OnComplete(done).OnFailed(done);
    layer->LoadAs<caching::CharacterJson>(SettingsController ? SettingsController->Locale() : "");
}

void CharacterInfoWindow::FillDescription(const caching::CharacterData* record) {
    // With no record the name set by Load stays, and the description is the age line followed by
    // an empty second line.
    if (record != nullptr) _name->SetText(record->name);
    _description->SetText(CardWindowPicture::AgeText(_card.age) + "\n" +
                          (record != nullptr ? record->description : std::string()));
}

void CharacterInfoWindow::OnLook() {
    if (WindowsManager == nullptr) return;
    // Same precedence as in Preload: the server record first, then the player's own. With neither
    // set the button does nothing.
    if (_character) {
        WindowsManager->ShowCharacterPreview(_card.image, *_character, nullptr);
    } else if (_characterData) {
        WindowsManager->ShowCharacterPreview(_card.image, *_characterData, nullptr);
    }
}

void CharacterInfoWindow::OnSwipe(Swipe) {}

void CharacterInfoWindow::Dispose() {
    Window::Dispose();
    // The references are checked because disposal may come when parts of the window are absent.
    if (_characterImage) _characterImage->SetSprite(nullptr);
    if (_characterLoader) _characterLoader->Dispose();
}

void CharacterInfoWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_characterImage", _characterImage);
    binder.Reference("_level", _level);
    binder.Reference("_rarity", _rarity);
    binder.Reference("_title", _title);
    binder.Reference("_titleModifiers", _titleModifiers);
    binder.Reference("_name", _name);
    binder.Reference("_description", _description);
    binder.Reference("_age", _age);
    binder.Reference("_closeBtn", _closeBtn);
    binder.Reference("_lookBtn", _lookBtn);
    binder.Reference("_slotTemplate", _slotTemplate);
    binder.Reference("_slotsParent", _slotsParent);
    binder.Reference("_characterLoader", _characterLoader);
}

void CharacterInfoWindow::AttachListeners() {
    _closeHandle = _closeBtn->AddListener([this] { Hide(nullptr); });
    _lookHandle = _lookBtn->AddListener([this] { OnLook(); });
}

void CharacterInfoWindow::DetachListeners() {
    _closeBtn->RemoveListener(_closeHandle);
    _lookBtn->RemoveListener(_lookHandle);
}

}  // namespace kestrune::ui
