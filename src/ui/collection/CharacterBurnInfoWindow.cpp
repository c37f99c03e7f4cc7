#include "ui/collection/CharacterBurnInfoWindow.h"

#include "content/library/LocaleLibrary.h"
#include "content/library/LocaleText.h"
#include "core/logging/Debug.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/cards/CharacterLoader.h"
#include "ui/collection/CardWindowPicture.h"
#include "ui/framework/ScreensManager.h"

#include <fmt/format.h>

#include <charconv>

namespace kestrune::ui {

void CharacterBurnInfoWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<CharacterBurnInfoWindow>("CharacterBurnInfoWindow");
}

std::string CharacterBurnInfoWindow::MinutesText(const std::string& seconds) {
    float value = 0.0f;
    const char* end = seconds.data() + seconds.size();
    const auto [ptr, error] = std::from_chars(seconds.data(), end, value);
    if (error != std::errc() || ptr != end) return seconds;
    return fmt::format("{}", value / 60.0f);
}

void CharacterBurnInfoWindow::Preload(ScreensManager* screensManager,
                                      const CharactersData::Character* character,
                                      const std::string& timeToBurn) {
    _screensManager = screensManager;
    if (character != nullptr) _character = *character;
    _timeToBurn = MinutesText(timeToBurn);
}

void CharacterBurnInfoWindow::Load() {
    Window::Load();
    const bool hasGeneration = _character && _character->CurrentGeneration;
    if (hasGeneration) {
        CardWindowPicture::Load(*_characterLoader, _characterImage,
                                _character->CurrentGeneration->Image);
    } else {
        _characterLoader->Abort();
        _characterLoader->Play();
        VH_LOG_WARNING(fmt::format("character is null {0}; CurrentGeneration is null == {1}",
                                   !_character ? "True" : "False",
                                   !hasGeneration ? "True" : "False"));
    }
    const LocaleLibData* locale = CardWindowPicture::Locale();
    if (locale == nullptr) return;
    _title->SetText(locale->windows.characterBurnInfo.title);
    _description->SetText(LocaleText::Replace(locale->windows.characterBurnInfo.description,
                                              LocaleText::TIME, _timeToBurn));
    _collectionBtn->SetText(locale->windows.characterMutationProgress.collectionBtn);
}

void CharacterBurnInfoWindow::HideToCollection() {
    Hide(nullptr);
    if (_screensManager != nullptr) {
        _screensManager->SwitchToCollections(SlideDirection::None,
                                             ICollectionsScreen::ECollectionTab::Characters);
    }
}

void CharacterBurnInfoWindow::Dispose() {
    Window::Dispose();
    if (_characterLoader) _characterLoader->Dispose();
}

void CharacterBurnInfoWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_description", _description);
    binder.Reference("_closeBtn", _closeBtn);
    binder.Reference("_collectionBtn", _collectionBtn);
    binder.Reference("_characterImage", _characterImage);
    binder.Reference("_characterLoader", _characterLoader);
}

void CharacterBurnInfoWindow::AttachListeners() {
    _closeHandle = _closeBtn->AddListener([this] { HideToCollection(); });
    _collectionHandle = _collectionBtn->AddListener([this] { HideToCollection(); });
}

void CharacterBurnInfoWindow::DetachListeners() {
    _closeBtn->RemoveListener(_closeHandle);
    _collectionBtn->RemoveListener(_collectionHandle);
}

}  // namespace kestrune::ui
