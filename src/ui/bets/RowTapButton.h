#pragma once

#include "platform/engine/core/Ref.h"
#include "ui/buttons/BaseBtn.h"

#include <optional>

namespace kestrune::ui {

class DummyBtn;

// The tap button of an events page row (an event or a news): it locks and unlocks, and holds
// at most one tap handler, which attaching again replaces.
class RowTapButton {
public:
    // The reference the row's template binds.
    engine::Ref<DummyBtn>& Button() { return _button; }
    DummyBtn* get() const;

    void Lock();
    void Unlock();
    void Attach(BaseBtn::Action onClick);
    void Detach();

private:
    engine::Ref<DummyBtn> _button;
    std::optional<BaseBtn::ListenerHandle> _handle;
};

}  // namespace kestrune::ui
