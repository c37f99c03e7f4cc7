/*
 * Asks for confirmation and then clears the engine's asset cache. Initialize hooks up the buttons
 * and may swap the captions; OnApply does the clearing, logs the outcome and closes the overlay,
 * and OnDismiss removes the listeners.
 */
#include "debug/nodes/ClearDataWidget.h"

#include "core/logging/Debug.h"
#include "debug/HUDDelegate.h"
#include "platform/engine/assets/Caching.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace kestrune::debugging {
namespace {

// The caption is a text component below the button, so it is searched for there; a button without
// one keeps its look.
void Caption(const engine::Ref<engine::Button>& button, const char* text) {
    if (!button) return;
    if (auto* label = button->gameObject()->GetComponentInChildren<engine::Text>(true))
        label->SetText(text);
}

}  // namespace

void ClearDataWidget::Initialize() {
    if (_cancelBtn) _cancelBtn->onClick().AddListener([this] { CloseWidget(); });
    if (_applyBtn) _applyBtn->onClick().AddListener([this] { OnApply(); });
    // A draw of 0.5 returns here and leaves the template's texts, while 0.005 goes on to the other
    // wording. The listeners are added above this line, so the buttons work either way.
    if (engine::Random::value() >= AlternativeChance) return;
    if (_text) _text->SetText("Burn the bundles?");
    if (_description)
        _description->SetText(
            "Every downloaded bundle goes up in smoke and comes back with the next download.");
    Caption(_cancelBtn, "Keep them");
    Caption(_applyBtn, "Burn");
}

// The form closes before the cache is cleared, and the overlay closes afterwards whether or not
// the clearing succeeded.
void ClearDataWidget::OnApply() {
    CloseWidget();
    if (engine::Caching::ClearCache())
        VH_LOG("DLC removal is successful");
    else
        vornhald::debugging::Debug::LogError("DLC removal failed");
    if (HUDDelegate* hud = HUDDelegate::Instance()) hud->CloseHUD();
}

void ClearDataWidget::OnDismiss() {
    for (auto* button : {&_cancelBtn, &_applyBtn}) {
        if (*button) (*button)->onClick().RemoveAllListeners();
    }
}

void ClearDataWidget::Bind(engine::Binder& binder) {
    HUDWidget::Bind(binder);
    binder.Reference("_cancelBtn", _cancelBtn);
    binder.Reference("_applyBtn", _applyBtn);
    binder.Reference("_text", _text);
    binder.Reference("_description", _description);
}

}  // namespace kestrune::debugging
