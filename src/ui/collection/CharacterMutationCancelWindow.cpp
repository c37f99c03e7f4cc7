/*
 * Asks for a last confirmation before a revert, with the card's current picture beside its
 * previous one. Preload stores copies of the card and of its local record, which holds the old
 * generation, and Load fills the texts and pictures from them. A side without data logs a warning
 * and is not loaded, while the rest of the window still works. The apply callback runs only from
 * the OK button.
 */
#include "ui/collection/CharacterMutationCancelWindow.h"

#include "content/library/LocaleLibrary.h"
#include "core/logging/Debug.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "player/CharactersController.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/collection/IMutationWindows.h"

#include <fmt/format.h>

namespace kestrune::ui {
namespace {
// Gives the capitalised words for the log, where fmt would print a bool in lower case.
const char* Flag(bool value) { return value ? "True" : "False"; }
}  // namespace

void CharacterMutationCancelWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<CharacterMutationCancelWindow>(
        "CharacterMutationCancelWindow");
}

// Must run before Load. The records are copied, so the window does not depend on the caller's
// pointers to them, but the controller is kept as a plain pointer and is not owned.
void CharacterMutationCancelWindow::Preload(CharactersController* charactersController,
                                            const CharactersData::Character* card, Action onApply,
                                            std::shared_ptr<IMutationWindows> windows) {
    _charactersController = charactersController;
    if (card != nullptr) _character = *card;
    if (card != nullptr && _charactersController != nullptr) {
        if (const auto* local = _charactersController->GetLocalCharacter(card->Id, true)) {
            _characterLocal = *local;
        }
    }
    _onApplyCallback = std::move(onApply);
    _windows = std::move(windows);
}

void CharacterMutationCancelWindow::Load() {
    Window::Load();
    const LocaleLibrary* library = LocaleLibrary::Instance();
    if (const LocaleLibData* locale = library != nullptr ? library->Locale() : nullptr) {
        _title->SetText(locale->windows.characterMutationCancel.title);
        _cancelBtn->SetText(locale->shared.buttons.cancel);
        _okBtn->SetText(locale->shared.buttons.ok);
    }
    // This window sets no description text, so the object is switched off.
    _description->gameObject()->SetActive(false);
    // Comes before the two loads below, so that it cannot stop the ones started by this call.
    _pictures.Abort();

    // True when either the card or its generation is missing. The two flags in the warning tell
    // the cases apart: True and True for no card, False and True for a card without a current
    // generation.
    const bool noCurrent = !_character || !_character->CurrentGeneration;
    if (noCurrent) {
        VH_LOG_WARNING(fmt::format("character is null {}; CurrentGeneration is null == {}",
                                   Flag(!_character), Flag(noCurrent)));
    } else {
        _pictures.LoadLeft(_character->CurrentGeneration->Image);
    }
    // The old generation is not optional in the local record, so an empty id is what marks it as
    // absent.
    const bool noOld = !_characterLocal || _characterLocal->OldGeneration.Id.empty();
    if (noOld) {
        VH_LOG_WARNING(fmt::format("character is null {}; CurrentGeneration is null == {}",
                                   Flag(!_characterLocal), Flag(noOld)));
    } else {
        _pictures.LoadRight(_characterLocal->OldGeneration.Image);
    }
    // Both pictures get the same age text, taken from the card.
    const std::string age = _character ? MutationCardPictures::AgeText(_character->Age)
                                       : MutationCardPictures::AgeText("");
    _pictures.SetAges(age, age);
}

// The right side shows the old picture if there is one and otherwise falls back to the current
// picture. The left side always uses the current one.
void CharacterMutationCancelWindow::OnLook(bool right) {
    if (!_character || !_windows) return;
    const std::string current =
        _character->CurrentGeneration ? _character->CurrentGeneration->Image : "";
    const std::string old = _characterLocal ? _characterLocal->OldGeneration.Image : "";
    _windows->ShowCharacterPreview(right && !old.empty() ? old : current, *_character, nullptr);
}

void CharacterMutationCancelWindow::AttachListeners() {
    // Skips buttons that are not bound, and keeps a Ref so that DetachListeners can tell when a
    // button has been destroyed.
    const auto add = [this](BaseBtn* button, Action action) {
        if (button != nullptr) {
            _listeners.emplace_back(engine::Ref<BaseBtn>(button),
                                    button->AddListener(std::move(action)));
        }
    };
    add(_closeBtn.get(), [this] { Hide(nullptr); });
    add(_cancelBtn.get(), [this] { Hide(nullptr); });
    add(_okBtn.get(), [this] {
        // The callback runs while the window is still open, and hiding follows. An empty callback
        // is allowed, and OK then only closes.
        if (_onApplyCallback) _onApplyCallback();
        Hide(nullptr);
    });
    add(_pictures._leftLookBtn.get(), [this] { OnLook(false); });
    add(_pictures._rightLookBtn.get(), [this] { OnLook(true); });
}

void CharacterMutationCancelWindow::DetachListeners() {
    for (auto& [button, handle] : _listeners) {
        if (button) button->RemoveListener(handle);
    }
    _listeners.clear();
}

void CharacterMutationCancelWindow::Dispose() {
    Window::Dispose();
    _pictures.Dispose();
}

void CharacterMutationCancelWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_closeBtn", _closeBtn);
    binder.Reference("_title", _title);
    binder.Reference("_description", _description);
    binder.Reference("_cancelBtn", _cancelBtn);
    binder.Reference("_okBtn", _okBtn);
    // The picture pair binds its own fields, including the look buttons used in AttachListeners.
    _pictures.Bind(binder);
}

}  // namespace kestrune::ui
