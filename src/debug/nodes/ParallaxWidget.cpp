/*
 * Edits the parallax block of the client settings in memory. Initialize copies the block into the
 * widget's own values and shows them, and the listeners keep those values in step with the form.
 * OnApply checks the four texts and writes everything back in one go, so cancelling leaves the
 * settings as they were. Bind has to come before Initialize, because controls that are still
 * missing get no listener.
 */
#include "debug/nodes/ParallaxWidget.h"

#include "content/library/ControlClient.h"
#include "content/library/ControlLibrary.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Toggle.h"

#include <charconv>

namespace kestrune::debugging {
namespace {

// The parallax block of the client settings in memory; made on request when it is absent.
ControlClient::Parallax* Settings(bool make) {
    ControlLibrary* library = ControlLibrary::Instance();
    ControlClient* client = library != nullptr ? library->Client() : nullptr;
    if (client == nullptr) return nullptr;
    // Opening the form asks with false, so merely looking never adds a block; OnApply asks with
    // true.
    if (!client->parallax && make) client->parallax.emplace();
    return client->parallax ? &*client->parallax : nullptr;
}

// A list that is too short gives an empty text: with one entry, index 0 returns it and index 1
// returns "", which IsNumber refuses until something is typed.
std::string At(const std::vector<std::string>& texts, std::size_t index) {
    return index < texts.size() ? texts[index] : std::string();
}

// The parallax driver reads these texts as floats.
bool IsNumber(const std::string& text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    // The number must use up the whole text: "1.5" passes, while "1.5x" stops at the x and "1,5"
    // at the comma, and both are refused. A leading space fails too, as from_chars skips none.
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && at == end;
}

void Keep(const engine::Ref<engine::InputField>& field, std::string& value) {
    // Without a field the value stays as loaded, and OnApply writes it back unchanged.
    if (!field) return;
    field->SetTextWithoutNotify(value);
    // The listener writes through the reference, so value must be a member that lives until
    // OnDismiss removes the listener.
    field->onValueChanged().AddListener([&value](const std::string& text) { value = text; });
}

}  // namespace

void ParallaxWidget::Initialize() {
    // Without a block the members keep what they hold, at first off and four empty texts.
    if (const ControlClient::Parallax* settings = Settings(false)) {
        _enableValue = settings->enable;
        _multiplierXCurrentValue = At(settings->effectMultiplier, 0);
        _multiplierYCurrentValue = At(settings->effectMultiplier, 1);
        _maxXCurrentValue = At(settings->maxOffset, 0);
        _maxYCurrentValue = At(settings->maxOffset, 1);
    }
    if (_enableToggle) {
        _enableToggle->SetIsOnWithoutNotify(_enableValue);
        _enableToggle->onValueChanged().AddListener([this](bool on) { _enableValue = on; });
    }
    Keep(_multiplierXInputField, _multiplierXCurrentValue);
    Keep(_multiplierYInputField, _multiplierYCurrentValue);
    Keep(_maxXInputField, _maxXCurrentValue);
    Keep(_maxYInputField, _maxYCurrentValue);
    if (_applyBtn) _applyBtn->onClick().AddListener([this] { OnApply(); });
    if (_cancelBtn) _cancelBtn->onClick().AddListener([this] { CloseWidget(); });
    if (_closeBtn) _closeBtn->onClick().AddListener([this] { CloseWidget(); });
}

bool ParallaxWidget::OnApply() {
    // All four texts are checked before the block is made or touched, so one bad text changes
    // nothing and the form stays open.
    for (const std::string* text : {&_multiplierXCurrentValue, &_multiplierYCurrentValue,
                                    &_maxXCurrentValue, &_maxYCurrentValue}) {
        if (!IsNumber(*text)) return false;
    }
    ControlClient::Parallax* settings = Settings(true);
    // Without client settings there is nowhere to write, so the form stays open here too.
    if (settings == nullptr) return false;
    settings->enable = _enableValue;
    // Entry 0 is x and entry 1 is y, the order in which Initialize reads them.
    settings->effectMultiplier = {_multiplierXCurrentValue, _multiplierYCurrentValue};
    settings->maxOffset = {_maxXCurrentValue, _maxYCurrentValue};
    CloseWidgetAndHUD();
    return true;
}

void ParallaxWidget::OnDismiss() {
    if (_enableToggle) _enableToggle->onValueChanged().RemoveAllListeners();
    for (auto* field :
         {&_multiplierXInputField, &_multiplierYInputField, &_maxXInputField, &_maxYInputField}) {
        if (*field) (*field)->onValueChanged().RemoveAllListeners();
    }
    for (auto* button : {&_applyBtn, &_cancelBtn, &_closeBtn}) {
        if (*button) (*button)->onClick().RemoveAllListeners();
    }
}

void ParallaxWidget::Bind(engine::Binder& binder) {
    HUDWidget::Bind(binder);
    binder.Reference("_enableToggle", _enableToggle);
    binder.Reference("_multiplierXInputField", _multiplierXInputField);
    binder.Reference("_multiplierYInputField", _multiplierYInputField);
    binder.Reference("_maxXInputField", _maxXInputField);
    binder.Reference("_maxYInputField", _maxYInputField);
    binder.Reference("_applyBtn", _applyBtn);
    binder.Reference("_cancelBtn", _cancelBtn);
    binder.Reference("_closeBtn", _closeBtn);
}

}  // namespace kestrune::debugging
