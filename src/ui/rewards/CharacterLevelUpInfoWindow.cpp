/*
 * Tells the player that a card has gained a level. Preload stores the card and the callback, and
 * Load then fills the texts and starts the picture. The description waits for a separate load of
 * the card's content record, so it may appear after the window does. Both loads can outlast the
 * window, which is why their callbacks hold Refs and OnNameLoaded checks that the card is still
 * stored. The close callback runs after the hide animation, not on the click.
 */
#include "ui/rewards/CharacterLevelUpInfoWindow.h"

#include "content/cache/CacheContainer.h"
#include "content/cache/CharacterJson.h"
#include "content/cache/FileCacheLayer.h"
#include "content/cache/Ktx.h"
#include "content/library/LocaleLibrary.h"
#include "content/library/LocaleText.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "player/SettingsController.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/cards/CharacterLoader.h"
#include "ui/framework/WindowsManager.h"

#include <utility>

namespace kestrune::ui {
namespace {

// Returns null while there is no library or no locale, and callers then use empty texts. The
// pointer leads into the library's own data, so it is asked for afresh at each use and not kept.
const LocaleLibData::Windows::CharacterLevelUpInfo* Texts() {
    const LocaleLibrary* library = LocaleLibrary::Instance();
    if (library == nullptr || library->Locale() == nullptr) return nullptr;
    return &library->Locale()->windows.characterLevelUpInfo;
}

}  // namespace

void CharacterLevelUpInfoWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<CharacterLevelUpInfoWindow>("CharacterLevelUpInfoWindow");
}

// Has to run before Load: without a stored card the description is never set and no picture is
// fetched.
void CharacterLevelUpInfoWindow::Preload(const ResponseChar& responseChar, Action onClose) {
    _responseChar = responseChar;
    _onClose = std::move(onClose);
}

void CharacterLevelUpInfoWindow::Load() {
    Window::Load();
    SetText();
    _characterLoader->Abort();
    _characterLoader->Play();
    // A copy of the Ref is captured, not this, so the callback does not depend on the window being
    // alive.
    const engine::Ref<CharacterLoader> spinner = _characterLoader;
    const auto stop = [spinner] {
        if (CharacterLoader* live = spinner.get()) live->Stop();
    };
    const std::string image = _responseChar ? _responseChar->currentGeneration.image : "";
    // A card without a picture has nothing to fetch.
    if (image.empty()) {
        // The spinner was started above, and with no load to end it, it would turn for ever.
        stop();
        return;
    }
    caching::FileCacheLayer::Create(caching::CacheContainer::Player)
        ->Fetch(image)
        .ApplyTo(_characterImage)
        .OnComplete(stop)
        .OnFailed(stop)
        .LoadAs<caching::Ktx>(engine::TextureWrapMode::Repeat);
}

void CharacterLevelUpInfoWindow::SetText() {
    const auto* texts = Texts();
    _title->SetText(texts != nullptr ? texts->title : "");
    _okBtn->SetText(texts != nullptr ? texts->okBtn : "");
    if (!_responseChar) return;
    // Without a content record to ask for, the card's own name stands.
    if (_responseChar->baseImage.empty()) {
        OnNameLoaded(std::nullopt);
        return;
    }

    auto layer = caching::FileCacheLayer::Create(caching::CacheContainer::Player);
    // The window may close while the record is loading; self then reads null and no text is
    // touched.
    const engine::Ref<CharacterLevelUpInfoWindow> self(this);
    // The layer is held weakly because a shared pointer inside its own callback would make it keep
    // itself alive. If it is gone, or holds no record, name stays empty and the card's own name is
    // used.
    layer->Fetch(_responseChar->baseImage).OnComplete([self, weak = std::weak_ptr(layer)] {
        const auto live = weak.lock();
        std::optional<std::string> name;
        if (live && live->CharacterData) name = live->CharacterData->name;
        if (CharacterLevelUpInfoWindow* window = self.get()) {
            window->OnNameLoaded(name);
        } else {
            engine::Log::Warning("responseChar is null True;");
        }
    });
    // Starts the load only after the handler is attached, so even a load that ends at once is
    // noticed.
    layer->LoadAs<caching::CharacterJson>(SettingsController ? SettingsController->Locale() : "");
}

void CharacterLevelUpInfoWindow::OnNameLoaded(const std::optional<std::string>& name) {
    // Dispose clears the card, so a name that arrives later ends here.
    if (!_responseChar) {
        engine::Log::Warning("responseChar is null True;");
        return;
    }
    const auto* texts = Texts();
    std::string text = texts != nullptr ? texts->description : "";
    // The level goes in as plain digits, so level 7 puts "7" where the marker stood.
    text = LocaleText::Replace(text, LocaleText::LEVEL, std::to_string(_responseChar->level));
    // A missing name and an empty one are treated alike: both fall back to the name in the
    // response.
    text = LocaleText::Replace(text, LocaleText::CARD_NAME,
                               name && !name->empty() ? *name : _responseChar->name);
    _description->SetText(text);
}

void CharacterLevelUpInfoWindow::Dispose() {
    Window::Dispose();
    if (_characterLoader) _characterLoader->Dispose();
    // Clearing the card and the callback turns a late name or hide step into a no-op.
    _responseChar.reset();
    _onClose = nullptr;
}

void CharacterLevelUpInfoWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_description", _description);
    binder.Reference("_closeBtn", _closeBtn);
    binder.Reference("_okBtn", _okBtn);
    binder.Reference("_lookBtn", _lookBtn);
    binder.Reference("_characterImage", _characterImage);
    binder.Reference("_characterLoader", _characterLoader);
}

void CharacterLevelUpInfoWindow::AttachListeners() {
    // The close and OK buttons do the same thing. Neither passes a callback to Hide, as _onClose
    // is called from HideAnimationComplete.
    _closeBtnHandle = _closeBtn->AddListener([this] { Hide(nullptr); });
    _okBtnHandle = _okBtn->AddListener([this] { Hide(nullptr); });
    _lookBtnHandle = _lookBtn->AddListener([this] { OnLookClick(); });
}

void CharacterLevelUpInfoWindow::OnLookClick() {
    // The preview opens above this window.
    if (WindowsManager == nullptr || !_responseChar) return;
    WindowsManager->ShowCharacterPreview(_responseChar->currentGeneration.image, *_responseChar,
                                         nullptr);
}

// Needs the handles stored by AttachListeners, so the two must run as a pair.
void CharacterLevelUpInfoWindow::DetachListeners() {
    _closeBtn->RemoveListener(_closeBtnHandle);
    _okBtn->RemoveListener(_okBtnHandle);
    _lookBtn->RemoveListener(_lookBtnHandle);
}

void CharacterLevelUpInfoWindow::HideAnimationComplete() {
    Window::HideAnimationComplete();
    // Runs last, after the base has done its own part of the closing; an empty callback is
    // skipped.
    if (_onClose) _onClose();
}

}  // namespace kestrune::ui
