/*
 * Combines the state button's looks with a label, rebuilding the layout whenever Load changes the
 * text.
 */
#include "ui/buttons/IconTextStateBtn.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace kestrune::ui {

void IconTextStateBtn::RegisterComponent() { engine::ComponentRegistry::Register<IconTextStateBtn>("IconTextStateBtn"); }

void IconTextStateBtn::Load(const std::string& text) {
    _text->SetText(text);
    ReloadLayout();
}

void IconTextStateBtn::Bind(engine::Binder& binder) {
    StateBtn::Bind(binder);
    binder.Reference("_icon", _icon);
    binder.Reference("_text", _text);
}

// Replaces the empty base hook, so the label already in the template is laid out before the click
// subscription is made.
void IconTextStateBtn::PerformOnStart() { ReloadLayout(); }

}  // namespace kestrune::ui
