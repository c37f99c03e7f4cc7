/*
 * Keeps at most one click listener, on either kind of button, and drops the old one before
 * attaching another.
 */
#include "tutorial/steps/TutorialButtonListener.h"

#include "platform/engine/ui/Button.h"
#include "ui/buttons/BaseBtn.h"

#include <utility>

namespace kestrune {

void TutorialButtonListener::Attach(ui::BaseBtn* button, std::function<void()> onClick) {
    Detach();
    if (button == nullptr) return;
    _baseBtn = button;
    _handle = button->AddListener(std::move(onClick));
}

void TutorialButtonListener::Attach(engine::Button* button, std::function<void()> onClick) {
    Detach();
    if (button == nullptr) return;
    _button = button;
    _handle = button->onClick().AddListener(std::move(onClick));
}

void TutorialButtonListener::Detach() {
    // Both kinds share one handle, but Attach sets just one reference, so the handle goes back to
    // the button that issued it.
    if (_handle != 0) {
        if (ui::BaseBtn* baseBtn = _baseBtn.get()) baseBtn->RemoveListener(_handle);
        if (engine::Button* button = _button.get()) button->onClick().RemoveListener(_handle);
    }
    _handle = 0;
    _baseBtn = nullptr;
    _button = nullptr;
}

}  // namespace kestrune
