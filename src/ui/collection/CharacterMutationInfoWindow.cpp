/*
 * Shows a card before and after a mutation side by side, with the ages and the modifiers of the
 * result. Preload copies both server records, and Load fills the window from whichever of them are
 * present. Both closing buttons only start hiding; the close callback waits until the hide
 * animation has ended. Dispose drops the records and the callback.
 */
#include "ui/collection/CharacterMutationInfoWindow.h"

#include "content/library/LocaleLibrary.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/ui/Text.h"
#include "player/CharactersData.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/collection/IMutationWindows.h"
#include "ui/collection/mutation/SlotItem.h"

namespace kestrune::ui {

void CharacterMutationInfoWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<CharacterMutationInfoWindow>("CharacterMutationInfoWindow");
}

// Must run before Load. Both records are copied, so the caller's objects need not outlive this
// call.
void CharacterMutationInfoWindow::Preload(std::shared_ptr<UiFactory> uiFactory,
                                          const ResponseChar& from, const ResponseChar& to,
                                          Action onClose,
                                          std::shared_ptr<IMutationWindows> windows) {
    _uiFactory = std::move(uiFactory);
    _responseCharFrom = from;
    _responseCharTo = to;
    _onClose = std::move(onClose);
    _windows = std::move(windows);
}

void CharacterMutationInfoWindow::Load() {
    Window::Load();
    const LocaleLibrary* library = LocaleLibrary::Instance();
    if (const LocaleLibData* locale = library != nullptr ? library->Locale() : nullptr) {
        const auto& texts = locale->windows.characterMutationInfo;
        _title->SetText(texts.title);
        _description->SetText(texts.description);
        _mutagentsTitle->SetText(texts.titleMutation);
        _okBtn->SetText(texts.okBtn);
    }
    // Aborts before the new loads begin, so that only earlier ones can be affected.
    _pictures.Abort();
    if (_responseCharFrom) _pictures.LoadLeft(_responseCharFrom->currentGeneration.image);
    if (_responseCharTo) _pictures.LoadRight(_responseCharTo->currentGeneration.image);
    // A missing record counts as age 0, so both age labels are set in every case.
    _pictures.SetAges(MutationCardPictures::AgeText(_responseCharFrom ? _responseCharFrom->age : 0),
                      MutationCardPictures::AgeText(_responseCharTo ? _responseCharTo->age : 0));
    // The slots come last, so leaving here still keeps the texts, pictures and ages already set.
    // Only the modifiers of the resulting card are listed, not those it had before.
    if (!_responseCharTo || !_responseCharTo->currentGeneration.modifiers || !_slotTemplate ||
        !_uiFactory) {
        return;
    }
    // One slot is made for each entry, so an id that occurs twice gets two slots. The copy is
    // switched on before it loads its modifier.
    for (const std::int32_t id : *_responseCharTo->currentGeneration.modifiers) {
        mutation::SlotItem* slot = engine::Instantiate(*_slotTemplate, _mutagentsContent.get());
        slot->gameObject()->SetActive(true);
        slot->Load(*_uiFactory, id);
    }
}

// The preview takes a card in the client's form, while this window holds server records, so one is
// converted for each click. A missing record makes the click do nothing.
void CharacterMutationInfoWindow::OnLook(const std::optional<ResponseChar>& record) {
    if (!record || !_windows) return;
    CharactersData::Character card;
    card.LoadFromServer(*record);
    _windows->ShowCharacterPreview(record->currentGeneration.image, card, nullptr);
}

void CharacterMutationInfoWindow::AttachListeners() {
    const auto add = [this](BaseBtn* button, Action action) {
        if (button != nullptr) {
            _listeners.emplace_back(engine::Ref<BaseBtn>(button),
                                    button->AddListener(std::move(action)));
        }
    };
    add(_closeBtn.get(), [this] { Hide(nullptr); });
    add(_okBtn.get(), [this] { Hide(nullptr); });
    // The record is read at click time, not when the listener is added, so after Dispose has reset
    // it the look button has no effect.
    add(_pictures._leftLookBtn.get(), [this] { OnLook(_responseCharFrom); });
    add(_pictures._rightLookBtn.get(), [this] { OnLook(_responseCharTo); });
}

void CharacterMutationInfoWindow::DetachListeners() {
    for (auto& [button, handle] : _listeners) {
        if (button) button->RemoveListener(handle);
    }
    _listeners.clear();
}

void CharacterMutationInfoWindow::HideAnimationComplete() {
    Window::HideAnimationComplete();
    // Takes the callback out of the member before running it, so it runs at most once even if the
    // animation end is reported again. The local copy also keeps it alive while it runs, should it
    // lead to Dispose, which empties the member.
    Action onClose = std::exchange(_onClose, nullptr);
    if (onClose) onClose();
}

void CharacterMutationInfoWindow::Dispose() {
    Window::Dispose();
    _pictures.Dispose();
    _responseCharFrom.reset();
    _responseCharTo.reset();
    // A window disposed before its hide animation ends therefore does not run the callback
    // afterwards.
    _onClose = nullptr;
}

void CharacterMutationInfoWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_closeBtn", _closeBtn);
    binder.Reference("_title", _title);
    binder.Reference("_description", _description);
    binder.Reference("_okBtn", _okBtn);
    binder.Reference("_mutagentsTitle", _mutagentsTitle);
    binder.Reference("_slotTemplate", _slotTemplate);
    binder.Reference("_mutagentsContent", _mutagentsContent);
    // Binds the fields of the picture pair, among them the two look buttons that AttachListeners
    // reads.
    _pictures.Bind(binder);
}

}  // namespace kestrune::ui
