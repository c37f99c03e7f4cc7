/*
 * Fills and wires the notice window that the burning card's windows build on. A subclass supplies
 * the screens manager, texts and picture, and a click on either button ends in HideToCollection.
 * Bind has to come first, because the other methods dereference most of the bound references
 * unchecked.
 */
#include "ui/collection/CharacterBurnNoticeWindow.h"

#include "content/library/LocaleLibrary.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/cards/CharacterLoader.h"
#include "ui/collection/CardWindowPicture.h"
#include "ui/framework/ScreensManager.h"

namespace kestrune::ui {

void CharacterBurnNoticeWindow::ShowPicture(const std::string& imageUrl) {
    CardWindowPicture::Load(*_characterLoader, _characterImage, imageUrl);
}

// The button's text comes from the characterMutationProgress section of the locale, so an edit
// there shows up in this window too, while the title and description are the caller's.
void CharacterBurnNoticeWindow::ShowTexts(const LocaleLibData& locale, const std::string& title,
                                          const std::string& description) {
    _title->SetText(title);
    _description->SetText(description);
    _collectionBtn->SetText(locale.windows.characterMutationProgress.collectionBtn);
}

void CharacterBurnNoticeWindow::HideToCollection() {
    Hide(nullptr);
    // The manager is null until a subclass sets it; until then a click only closes the window.
    if (_screensManager != nullptr) {
        _screensManager->SwitchToCollections(SlideDirection::None,
                                             ICollectionsScreen::ECollectionTab::Characters);
    }
}

void CharacterBurnNoticeWindow::Dispose() {
    Window::Dispose();
    if (_characterLoader) _characterLoader->Dispose();
}

void CharacterBurnNoticeWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_description", _description);
    binder.Reference("_closeBtn", _closeBtn);
    binder.Reference("_collectionBtn", _collectionBtn);
    binder.Reference("_characterImage", _characterImage);
    binder.Reference("_characterLoader", _characterLoader);
}

void CharacterBurnNoticeWindow::AttachListeners() {
    _closeHandle = _closeBtn->AddListener([this] { HideToCollection(); });
    _collectionHandle = _collectionBtn->AddListener([this] { HideToCollection(); });
}

void CharacterBurnNoticeWindow::DetachListeners() {
    _closeBtn->RemoveListener(_closeHandle);
    _collectionBtn->RemoveListener(_collectionHandle);
}

}  // namespace kestrune::ui
