/*
 * Fills the window with localized texts and element titles, and lets one tap close it. The
 * listener handle in _click doubles as the input state: it is set while the button is listened to
 * and reset on detach, and GoBack accepts the back action only while it is there.
 */
#include "ui/dungeons/DungeonInfoWindow.h"

#include "content/library/DungeonElementLibrary.h"
#include "content/library/LocaleLibrary.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/layout/LayoutRebuilder.h"
#include "ui/buttons/DummyBtn.h"

#include <utility>

namespace kestrune::ui {

void DungeonInfoWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<DungeonInfoWindow>("DungeonInfoWindow");
}

void DungeonInfoWindow::Preload(Action onClose) { _onClose = std::move(onClose); }

void DungeonInfoWindow::Load() {
    Window::Load();
    const LocaleLibrary* library = LocaleLibrary::Instance();
    // Without a library or a current locale the texts bound from the template stay as they are.
    if (const LocaleLibData* locale = library != nullptr ? library->Locale() : nullptr) {
        _tapText->SetText(locale->windows.tapText);
        SetBubbleText(locale->dungeons.infoWindow.bubbleText);
    }
    DungeonElementLibrary* elements = DungeonElementLibrary::Instance();
    for (std::size_t i = 0; i < _elementTitles.size(); ++i) {
        // Element ids start at 1 and the array at 0: slot 0 asks for id 1 and slot 3 for id 4. An
        // unknown id gives an empty title, not leftover template text.
        const DungeonElementLibItem* element =
            elements != nullptr ? elements->GetItem(static_cast<std::int32_t>(i + 1)) : nullptr;
        _elementTitles[i]->SetText(element != nullptr ? element->title : std::string());
    }
}

void DungeonInfoWindow::SetBubbleText(const std::string& text) {
    _bubbleText->SetText(text);
    // The new text can change the size of the bubble, so the layout is computed now and not left
    // to a later layout pass.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_bubbleLayout.get());
}

void DungeonInfoWindow::OnClick() {
    if (_onClose) _onClose();
    Hide(nullptr);
}

void DungeonInfoWindow::GoBack() {
    // OnClick runs onClose before its Hide: not during an animation, and not twice.
    if (Animating() || !_click) return;
    OnClick();
}

void DungeonInfoWindow::AttachListeners() {
    _click = _button->AddListener([this] { OnClick(); });
}

void DungeonInfoWindow::DetachListeners() {
    // The button may already be destroyed during teardown. The handle is reset in either case, so
    // that GoBack stops reacting.
    if (_click && _button) _button->RemoveListener(*_click);
    _click.reset();
}

void DungeonInfoWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_tapText", _tapText);
    binder.Reference("_button", _button);
    binder.Reference("_bubbleText", _bubbleText);
    binder.Reference("_bubbleLayout", _bubbleLayout);
    // The slot decides which element a title shows: the field bound to slot 0 gets element 1.
    // Changing this order would put titles on the wrong elements.
    binder.Reference("_element1Title", _elementTitles[0]);
    binder.Reference("_element2Title", _elementTitles[1]);
    binder.Reference("_element3Title", _elementTitles[2]);
    binder.Reference("_element4Title", _elementTitles[3]);
}

}  // namespace kestrune::ui
