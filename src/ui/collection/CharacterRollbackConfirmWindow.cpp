/*
 * Shows what a card would lose and regain by a rollback, checks and takes the price, then passes
 * the decision on to a second confirmation window. Preload takes snapshots of the card and of its
 * local record, and Load draws from them, so Preload comes first. The price worked out in Load is
 * the one put on the button and later checked and paid. Callbacks given to other windows hold a
 * Ref and test it, since this window may be gone when they run.
 */
#include "ui/collection/CharacterRollbackConfirmWindow.h"

#include "content/library/ControlLibrary.h"
#include "content/library/LocaleLibrary.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/ui/Text.h"
#include "player/CharactersController.h"
#include "ui/buttons/PriceBtn.h"
#include "ui/collection/IMutationGameController.h"
#include "ui/collection/IMutationWindows.h"
#include "ui/collection/mutation/SlotItem.h"

#include <utility>

namespace kestrune::ui {

void CharacterRollbackConfirmWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<CharacterRollbackConfirmWindow>(
        "CharacterRollbackConfirmWindow");
}

// A null controller, or a card without a local record, leaves _characterLocal as it was. The old
// picture then has an empty name in a fresh window, which OnLook handles by showing the current
// one.
void CharacterRollbackConfirmWindow::Preload(
    std::shared_ptr<UiFactory> uiFactory, CharactersController* charactersController,
    const CharactersData::Character& card, Action onApply,
    std::shared_ptr<IMutationGameController> gameController,
    std::shared_ptr<IMutationWindows> windows, ScreensManager* screensManager, Action onClose) {
    _uiFactory = std::move(uiFactory);
    _charactersController = charactersController;
    _character = card;
    if (_charactersController != nullptr) {
        if (const auto* local = _charactersController->GetLocalCharacter(card.Id, true)) {
            _characterLocal = *local;
        }
    }
    _onApplyCallback = std::move(onApply);
    _gameController = std::move(gameController);
    _windows = std::move(windows);
    _screensManager = screensManager;
    _onClose = std::move(onClose);
}

void CharacterRollbackConfirmWindow::Load() {
    Window::Load();
    const LocaleLibrary* library = LocaleLibrary::Instance();
    if (const LocaleLibData* locale = library != nullptr ? library->Locale() : nullptr) {
        const auto& texts = locale->windows.characterRollbackConfirm;
        _title->SetText(texts.title);
        _description->SetText(texts.description);
        _slotsTitle->SetText(texts.slotsTitle);
        _okBtn->SetText(locale->shared.buttons.ok);
    }
    _pictures.Abort();
    _pictures.LoadLeft(_character.CurrentGeneration ? _character.CurrentGeneration->Image : "");
    _pictures.LoadRight(_characterLocal.OldGeneration.Image);
    // Both sides get the same age text, since the age belongs to the card and not to a generation.
    const std::string age = MutationCardPictures::AgeText(_character.Age);
    _pictures.SetAges(age, age);
    if (_character.CurrentGeneration && _slotTemplate && _uiFactory) {
        // One slot is made for each modifier id of the current generation. The copy is activated
        // explicitly, so it shows whether or not the template is active.
        for (const std::int32_t id : _character.CurrentGeneration->Mods) {
            mutation::SlotItem* slot = engine::Instantiate(*_slotTemplate, _slotsContent.get());
            slot->gameObject()->SetActive(true);
            slot->Load(*_uiFactory, id);
            slot->ShowIconLose();
        }
    }
    const ControlLibrary* control = ControlLibrary::Instance();
    const ControlClient* client = control != nullptr ? control->Client() : nullptr;
    // Without a control library or client the price is a default Price.
    _revertPrice = client != nullptr ? Price(client->switchModPrice) : Price();
    if (_uiFactory) _okBtn->SetPrice(_revertPrice, *_uiFactory);
}

// CheckPrice reports through currencyId which currency decided the result. On a shortage
// "currency1" opens the diamonds window and "currency2" the coins window. Any other id, including
// the empty one left when there is no game controller, ends the tap with no window opened.
void CharacterRollbackConfirmWindow::OnOkClick() {
    std::string currencyId;
    const bool enough = _gameController && _gameController->CheckPrice(_revertPrice, currencyId);
    if (!enough) {
        if (!_windows) return;
        const engine::Ref<CharacterRollbackConfirmWindow> self(this);
        const auto onShopClick = [self] {
            CharacterRollbackConfirmWindow* window = self.get();
            if (window == nullptr) return;
            // Copied, not moved, so the member keeps its callback; the copy goes to Hide as its
            // completion action.
            Action onClose = window->_onClose;
            window->Hide(std::move(onClose));
        };
        if (currencyId == "currency1") {
            _windows->ShowNotEnoughDiamonds(_screensManager, onShopClick);
        } else if (currencyId == "currency2") {
            _windows->ShowNotEnoughCoins(_screensManager, onShopClick);
        }
        return;
    }
    // An advert part is not charged here, and no advert is shown.
    if (currencyId != "adv") _gameController->PayPrice(_revertPrice);
    if (!_windows) return;
    const engine::Ref<CharacterRollbackConfirmWindow> self(this);
    _windows->ShowCharacterMutationCancel(_charactersController, _character, [self] {
        if (auto* window = self.get()) window->OnApply();
    });
}

// Runs from the second confirmation. The caller's action comes before the hide, and _onClose is
// not passed on, so this path does not run it.
void CharacterRollbackConfirmWindow::OnApply() {
    if (_onApplyCallback) _onApplyCallback();
    Hide(nullptr);
}

// The right side shows the old picture unless its name is empty, and then falls back to the
// current one. The card passed along is the same for both sides.
void CharacterRollbackConfirmWindow::OnLook(bool right) {
    if (!_windows) return;
    const std::string current =
        _character.CurrentGeneration ? _character.CurrentGeneration->Image : "";
    const std::string& old = _characterLocal.OldGeneration.Image;
    _windows->ShowCharacterPreview(right && !old.empty() ? old : current, _character, nullptr);
}

void CharacterRollbackConfirmWindow::AttachListeners() {
    // Null buttons are skipped, and each button is stored with its handle so that DetachListeners
    // can walk one list without knowing which buttons were present.
    const auto add = [this](BaseBtn* button, Action action) {
        if (button != nullptr) {
            _listeners.emplace_back(engine::Ref<BaseBtn>(button),
                                    button->AddListener(std::move(action)));
        }
    };
    add(_okBtn.get(), [this] { OnOkClick(); });
    add(_pictures._leftLookBtn.get(), [this] { OnLook(false); });
    add(_pictures._rightLookBtn.get(), [this] { OnLook(true); });
}

void CharacterRollbackConfirmWindow::DetachListeners() {
    for (auto& [button, handle] : _listeners) {
        if (button) button->RemoveListener(handle);
    }
    // Emptying the list makes a second detach harmless and keeps old handles out of the next
    // attach.
    _listeners.clear();
}

// An empty override, so a swipe has no effect on this window.
void CharacterRollbackConfirmWindow::OnSwipe(Swipe) {}

void CharacterRollbackConfirmWindow::Dispose() {
    Window::Dispose();
    _pictures.Dispose();
}

void CharacterRollbackConfirmWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_description", _description);
    binder.Reference("_okBtn", _okBtn);
    binder.Reference("_slotsTitle", _slotsTitle);
    binder.Reference("_slotTemplate", _slotTemplate);
    binder.Reference("_slotsContent", _slotsContent);
    _pictures.Bind(binder);
}

}  // namespace kestrune::ui
