/*
 * Wraps a row's button and remembers the handle of its single tap listener.
 */
#include "ui/bets/RowTapButton.h"

#include "ui/buttons/DummyBtn.h"

#include <utility>

namespace kestrune::ui {

DummyBtn* RowTapButton::get() const { return _button.get(); }

void RowTapButton::Lock() { _button->Lock(); }

void RowTapButton::Unlock() { _button->Unlock(); }

void RowTapButton::Attach(BaseBtn::Action onClick) {
    Detach();
    _handle = _button->AddListener(std::move(onClick));
}

// Can be called repeatedly, and the handle is dropped even when the button is gone.
void RowTapButton::Detach() {
    if (_handle && _button) _button->RemoveListener(*_handle);
    _handle.reset();
}

}  // namespace kestrune::ui
