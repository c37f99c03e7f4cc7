/*
 * Fills a window that compares two server card records and hands control back to its opener once
 * it is hidden. Preload stores the records and the callback, and Load turns them into texts,
 * pictures and ages, so Preload has to run first. The frame glow starts when the show animation
 * ends and is disposed when the hide begins. The callback waits until the hide animation is over.
 */
#include "ui/collection/CharacterRevertInfoWindow.h"

#include "content/library/LocaleLibrary.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/cards/CharacterLoader.h"
#include "ui/collection/CardWindowPicture.h"
#include "ui/framework/WindowsManager.h"
#include "ui/widgets/FrameRun.h"

#include <utility>

namespace kestrune::ui {

void CharacterRevertInfoWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<CharacterRevertInfoWindow>("CharacterRevertInfoWindow");
}

// Both cards are copied, so the caller's responses may go away while the window is open. Until
// this runs the optionals are empty, and Load then falls back to an empty image name and age 0.
void CharacterRevertInfoWindow::Preload(const ResponseChar& from, const ResponseChar& to,
                                        Action onClose) {
    _responseCharFrom = from;
    _responseCharTo = to;
    _onClose = std::move(onClose);
}

void CharacterRevertInfoWindow::Load() {
    Window::Load();
    const LocaleLibData* locale = CardWindowPicture::Locale();
    if (locale != nullptr) {
        const auto& texts = locale->windows.characterRevertInfo;
        _title->SetText(texts.title);
        _description->SetText(texts.description);
        _okBtn->SetText(texts.okBtn);
    }
    CardWindowPicture::Load(*_fromLoader, _fromImage,
                            _responseCharFrom ? _responseCharFrom->currentGeneration.image : "");
    CardWindowPicture::Load(*_toLoader, _toImage,
                            _responseCharTo ? _responseCharTo->currentGeneration.image : "");
    _frameRun->Init();
    _fromAge->SetText(CardWindowPicture::AgeText(_responseCharFrom ? _responseCharFrom->age : 0));
    _toAge->SetText(CardWindowPicture::AgeText(_responseCharTo ? _responseCharTo->age : 0));
}

// Does nothing for an empty optional or when there is no windows manager. This window is not
// hidden, so it stays open while the preview is up.
void CharacterRevertInfoWindow::Look(const std::optional<ResponseChar>& card) {
    if (WindowsManager == nullptr || !card) return;
    WindowsManager->ShowCharacterPreview(card->currentGeneration.image, *card, nullptr);
}

void CharacterRevertInfoWindow::ShowAnimationComplete() {
    Window::ShowAnimationComplete();
    _frameRun->Show();
}

void CharacterRevertInfoWindow::AnimateHide(Action onDone) {
    Window::AnimateHide(std::move(onDone));
    _frameRun->Dispose();
}

void CharacterRevertInfoWindow::HideAnimationComplete() {
    Window::HideAnimationComplete();
    if (_onClose) {
        // The callback is moved out and the member cleared before the call, so it cannot run a
        // second time, and nothing here touches the window after it returns.
        Action onClose = std::move(_onClose);
        _onClose = nullptr;
        onClose();
    }
}

// Drops a callback that has not run yet without calling it. After a normal hide the frame run is
// disposed a second time here.
void CharacterRevertInfoWindow::Dispose() {
    Window::Dispose();
    if (_frameRun) _frameRun->Dispose();
    if (_fromLoader) _fromLoader->Dispose();
    if (_toLoader) _toLoader->Dispose();
    _responseCharFrom.reset();
    _responseCharTo.reset();
    _onClose = nullptr;
}

void CharacterRevertInfoWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_description", _description);
    binder.Reference("_closeBtn", _closeBtn);
    binder.Reference("_okBtn", _okBtn);
    binder.Reference("_fromImage", _fromImage);
    binder.Reference("_fromLoader", _fromLoader);
    binder.Reference("_fromLookBtn", _fromLookBtn);
    binder.Reference("_fromAge", _fromAge);
    binder.Reference("_toImage", _toImage);
    binder.Reference("_toLoader", _toLoader);
    binder.Reference("_toLookBtn", _toLookBtn);
    binder.Reference("_toAge", _toAge);
    binder.Reference("_frameRun", _frameRun);
}

// The handles are kept because DetachListeners needs them to remove exactly these listeners.
void CharacterRevertInfoWindow::AttachListeners() {
    _closeHandle = _closeBtn->AddListener([this] { Hide(nullptr); });
    _okHandle = _okBtn->AddListener([this] { Hide(nullptr); });
    _fromLookHandle = _fromLookBtn->AddListener([this] { Look(_responseCharFrom); });
    _toLookHandle = _toLookBtn->AddListener([this] { Look(_responseCharTo); });
}

void CharacterRevertInfoWindow::DetachListeners() {
    _closeBtn->RemoveListener(_closeHandle);
    _okBtn->RemoveListener(_okHandle);
    _fromLookBtn->RemoveListener(_fromLookHandle);
    _toLookBtn->RemoveListener(_toLookHandle);
}

}  // namespace kestrune::ui
