/*
 * Keeps a list of toggles and enforces how many of them are on. Joining, or a toggle reporting
 * itself on, leads to NotifyToggleOn, which switches the rest off. EnsureValidState runs on enable
 * and repairs both cases: none on, or several on.
 */
#include "platform/engine/ui/ToggleGroup.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

void ToggleGroup::OnEnable() { EnsureValidState(); }

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (toggle == nullptr) return;
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) {
        toggles_.push_back(toggle);
    }
    // A toggle that is already on when it joins wins over those on before it, and they go off
    // without callbacks.
    if (toggle->isOn()) NotifyToggleOn(toggle, false);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) { std::erase(toggles_, toggle); }

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // The loop runs over a copy, since a callback may register or unregister toggles and so change
    // toggles_.
    const std::vector<Toggle*> toggles = toggles_;
    for (Toggle* other : toggles) {
        if (other == toggle || !other->IsAlive() || !other->isOn()) continue;
        // Writes the field directly instead of calling SetIsOn, so the graphic and the callback
        // are handled here.
        other->isOn_ = false;
        other->ShowGraphic();
        if (sendCallback) other->onValueChanged_.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* toggle : toggles_) {
        if (toggle->IsAlive() && toggle->isOn()) on.push_back(toggle);
    }
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    const std::vector<Toggle*> on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    // The flag is raised just for the loop, then put back to what it was.
    const bool allowed = allowSwitchOff_;
    allowSwitchOff_ = true;
    for (Toggle* toggle : std::vector<Toggle*>(toggles_)) {
        if (sendCallback) {
            toggle->SetIsOn(false);
        } else {
            toggle->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff_ = allowed;
}

void ToggleGroup::EnsureValidState() {
    if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles_.empty()) {
        toggles_.front()->SetIsOn(true);
        NotifyToggleOn(toggles_.front());
    }
    // The earliest registered toggle that is on stays on; the later ones go off silently.
    const std::vector<Toggle*> on = ActiveToggles();
    for (std::size_t i = 1; i < on.size(); ++i) on[i]->SetIsOnWithoutNotify(false);
}

void ToggleGroup::RegisterComponent() {
    ComponentRegistry::Register<ToggleGroup>("ToggleGroup", [](ToggleGroup& group, Binder& b) {
        b.Field("allowSwitchOff", group.allowSwitchOff_);
    });
}

}  // namespace engine
