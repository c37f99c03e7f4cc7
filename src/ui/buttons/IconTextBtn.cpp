/*
 * Puts a text on a base button and rebuilds the layout after each text change.
 */
#include "ui/buttons/IconTextBtn.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace kestrune::ui {

void IconTextBtn::RegisterComponent() { engine::ComponentRegistry::Register<IconTextBtn>("IconTextBtn"); }

void IconTextBtn::Load(const std::string& text) {
    _text->SetText(text);
    ReloadLayout();
}

void IconTextBtn::Bind(engine::Binder& binder) {
    BaseBtn::Bind(binder);
    binder.Reference("_icon", _icon);
    binder.Reference("_text", _text);
}

// Lays out the template's own text once at start, so the button is sized even if Load has not been
// called.
void IconTextBtn::PerformOnStart() { ReloadLayout(); }

}  // namespace kestrune::ui
