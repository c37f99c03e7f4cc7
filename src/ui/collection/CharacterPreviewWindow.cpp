/*
 * Fills a window for one character with its picture, name, age, level, rarity and modifiers, and
 * lets the player share the card or open its details. Preload only stores its arguments and Load
 * reads them into the bound widgets, so Preload has to run first. The picture and the name from
 * the cached character data arrive later through callbacks, which hold engine Refs and test them
 * because the widgets may be gone by then. The share drops found during Load travel with each
 * share and are dropped once the controller no longer grants one.
 */
#include "ui/collection/CharacterPreviewWindow.h"

#include "content/cache/CacheContainer.h"
#include "content/cache/CharacterJson.h"
#include "content/cache/FileCacheLayer.h"
#include "content/drops/Drops.h"
#include "content/library/CharRarityLibrary.h"
#include "content/library/CharacterLibrary.h"
#include "content/library/LocaleLibrary.h"
#include "core/logging/Debug.h"
#include "core/plugins/clipboard/Clipboard.h"
#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/ui/Text.h"
#include "player/PlayerController.h"
#include "player/SettingsController.h"
#include "player/ShareController.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/ShareBtn.h"
#include "ui/cards/CharacterLevel.h"
#include "ui/cards/CharacterLoader.h"
#include "ui/cards/RarityLabel.h"
#include "ui/collection/CardShareReward.h"
#include "ui/collection/CardWindowPicture.h"
#include "ui/collection/SlotItem.h"
#include "ui/framework/ParallaxController.h"
#include "ui/framework/ParallaxImage.h"
#include "ui/framework/WindowsManager.h"
#include "ui/widgets/FrameRun.h"

#include <fmt/format.h>

#include <utility>

namespace kestrune::ui {

void CharacterPreviewWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<CharacterPreviewWindow>("CharacterPreviewWindow");
}

// The share controller is kept as a raw pointer, so it has to outlive the window's use of it. A
// null one is tolerated by the share click, which then does nothing.
void CharacterPreviewWindow::Preload(const std::string& imageUrl,
                                     const CharactersData::Character& character,
                                     std::shared_ptr<UiFactory> uiFactory,
                                     kestrune::ShareController* shareController, Action onClose) {
    _imageUrl = imageUrl;
    _character = character;
    _charAge = character.Age;
    _uiFactory = std::move(uiFactory);
    _shareController = shareController;
    _onClose = std::move(onClose);
}

void CharacterPreviewWindow::Load() {
    Window::Load();
    // The spinner runs before the picture is requested, so a load that finishes at once still
    // finds it playing and stops it.
    _characterLoader->Abort();
    _characterLoader->Play();
    const engine::Ref<CharacterLoader> spinner = _characterLoader;
    _characterImage->LoadJpg(_imageUrl, caching::CacheContainer::Player,
                             engine::TextureWrapMode::Clamp, [spinner] {
                                 if (CharacterLoader* live = spinner.get()) live->Stop();
                             });

    // The name from the record shows immediately and stays if there is no BaseImage, or if the
    // fetch brings no character data.
    _name->SetText(_character.Name);
    if (!_character.BaseImage.empty()) {
        auto layer = caching::FileCacheLayer::Create(caching::CacheContainer::Player);
        const engine::Ref<engine::Text> name = _name;
        // The handler is attached before LoadAs starts the load, so a quick completion isn't
        // missed. It holds the layer weakly, since a strong pointer stored in the layer's own
        // callback would keep the layer alive through itself.
        layer->Fetch(_character.BaseImage).OnComplete([name, weak = std::weak_ptr(layer)] {
            const auto live = weak.lock();
            engine::Text* text = name.get();
            if (text != nullptr && live && live->CharacterData) {
                text->SetText(live->CharacterData->name);
            }
        });
        layer->LoadAs<caching::CharacterJson>(SettingsController ? SettingsController->Locale()
                                                                 : "");
    }

    _shareBtn->Init();
    LoadShareDrop();

    _frameRun->Init();
    const LocaleLibData* locale = CardWindowPicture::Locale();
    if (locale != nullptr) {
        _tapText->SetText(locale->windows.tapText);
        _titleModifiers->SetText(locale->windows.charInfo.titleModifiers);
    }
    _age->SetText(CardWindowPicture::AgeText(_charAge));
    _level->SetLevel(_character.Level);

    CharacterLibrary* characters = CharacterLibrary::Instance();
    const CharacterLibItem* libItem =
        characters != nullptr ? characters->GetItem(_character.LibId) : nullptr;
    // Common stands in when the library or the item is missing, so the level badge still gets a
    // valid rarity.
    ECharacterRarityType rarity = ECharacterRarityType::Common;
    if (libItem != nullptr) {
        rarity = libItem->Rarity();
    } else {
        VH_LOG_WARNING(fmt::format("character with id = {0} does not exist", _character.LibId));
    }
    _level->SetRarity(rarity);
    CharRarityLibrary* rarities = CharRarityLibrary::Instance();
    const CharRarityLibItem* rarityItem =
        rarities != nullptr ? rarities->GetItemByType(rarity) : nullptr;
    if (rarityItem != nullptr) _rarity->SetRarity(*rarityItem);

    // A character without a current generation counts as having no modifiers. Mods of {4, 4, 9}
    // give three slots, as duplicates are not merged, while an empty list adds none and hides the
    // modifiers block below.
    const std::vector<std::int32_t> mods = _character.CurrentGeneration
                                               ? _character.CurrentGeneration->Mods
                                               : std::vector<std::int32_t>{};
    for (const std::int32_t modifierId : mods) {
        SlotItem* slot = engine::Instantiate(*_slotTemplate, _slotsParent.get());
        // The copy is activated explicitly, so the template itself may stay inactive in the
        // layout.
        slot->gameObject()->SetActive(true);
        if (_uiFactory) slot->Init(*_uiFactory);
        slot->SetModifier(modifierId, nullptr);
        _slots.emplace_back(slot);
    }
    _modifiers->SetActive(!mods.empty());
    _nameClickCount = 0;
}

void CharacterPreviewWindow::LoadShareDrop() {
    _shareDrops =
        CardShareReward::Load(_shareController, _character.Id, _uiFactory.get(), _shareBtn);
}

// Lets an admin read and copy the id of the current generation by tapping the name. Without a
// generation the id is empty and the label becomes just "id:".
void CharacterPreviewWindow::OnNameClick() {
    ++_nameClickCount;
    // Taps are counted for all players, but the first two end here. The third tap since Load
    // passes with a count of 3, and so does each later one, copying the id again.
    if (!PlayerController || !PlayerController->IsAdmin() || _nameClickCount <= 2) return;
    const std::string id = _character.CurrentGeneration ? _character.CurrentGeneration->Id : "";
    vornhald::plugins::Clipboard::Push(id);
    _name->SetText("id:" + id);
}

void CharacterPreviewWindow::OnShareClick() {
    if (_shareController == nullptr) return;
    const engine::Ref<CharacterPreviewWindow> self(this);
    // The share may finish after the window is gone, so the callback takes a Ref instead of a bare
    // this. While the controller still allows a drop for this character, the button keeps showing
    // it; otherwise the stored drops are cleared too, and a further share passes none.
    _shareController->ShareCharacterDone(_character, _imageUrl, _shareDrops, SharePlace, [self] {
        CharacterPreviewWindow* window = self.get();
        if (window == nullptr || window->_shareController == nullptr) return;
        if (window->_shareController->CanCharacterGetDrop(window->_character.Id)) return;
        window->_shareDrops = nullptr;
        window->_shareBtn->HideDrop();
    });
}

void CharacterPreviewWindow::Hide(Action onDone) {
    // A hide asked for during an animation does nothing: the opener hears of the one close.
    const bool starts = !Animating();
    Window::Hide(std::move(onDone));
    if (starts && _onClose) _onClose();
}

// The running frame starts only once the window has finished appearing.
void CharacterPreviewWindow::ShowAnimationComplete() {
    Window::ShowAnimationComplete();
    _frameRun->Show();
}

// The frame is disposed here as the hide begins and again in Dispose, so its Dispose has to
// tolerate a second call.
void CharacterPreviewWindow::AnimateHide(Action onDone) {
    Window::AnimateHide(std::move(onDone));
    _frameRun->Dispose();
}

void CharacterPreviewWindow::Dispose() {
    Window::Dispose();
    if (_characterImage) _characterImage->Dispose();
    if (_characterLoader) _characterLoader->Dispose();
    if (_frameRun) _frameRun->Dispose();
}

// Each string has to match the field name in the template. Only the parallax controller is
// optional, which is why its users test it for null while most other references are used directly.
void CharacterPreviewWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_characterImage", _characterImage);
    binder.Reference("_tapBtn", _tapBtn);
    binder.Reference("_shareBtn", _shareBtn);
    binder.Reference("_tapText", _tapText);
    binder.Reference("_age", _age);
    binder.Reference("_level", _level);
    binder.Reference("_rarity", _rarity);
    binder.Reference("_titleModifiers", _titleModifiers);
    binder.Reference("_name", _name);
    binder.Reference("_nameBtn", _nameBtn);
    binder.Reference("_lookBtn", _lookBtn);
    binder.Reference("_slotTemplate", _slotTemplate);
    binder.Reference("_slotsParent", _slotsParent);
    binder.Reference("_modifiers", _modifiers);
    binder.Reference("_characterLoader", _characterLoader);
    binder.Reference("_frameRun", _frameRun);
    engine::BindFields::OptionalReference(binder, "_parallaxController", _parallaxController);
}

// These lambdas capture a bare this, so they rely on DetachListeners removing them before the
// window goes away. A button added here needs its handle stored and released there.
void CharacterPreviewWindow::AttachListeners() {
    _tapHandle = _tapBtn->AddListener([this] { Hide(nullptr); });
    _lookHandle = _lookBtn->AddListener([this] {
        if (WindowsManager != nullptr) WindowsManager->ShowCharacterInfo(_character, SharePlace);
    });
    _nameHandle = _nameBtn->AddListener([this] { OnNameClick(); });
    _shareHandle = _shareBtn->AddListener([this] { OnShareClick(); });
    if (ParallaxController* parallax = _parallaxController.get()) {
        parallax->Init(PlayerController, SettingsController);
        parallax->Activate();
    }
}

void CharacterPreviewWindow::DetachListeners() {
    _tapBtn->RemoveListener(_tapHandle);
    _lookBtn->RemoveListener(_lookHandle);
    _nameBtn->RemoveListener(_nameHandle);
    _shareBtn->RemoveListener(_shareHandle);
    if (ParallaxController* parallax = _parallaxController.get()) parallax->Deactivate();
}

}  // namespace kestrune::ui
