/*
 * Swaps a label material and a background sprite between two looks. It stores no flag for the look
 * in use, and activating one button does not affect others, so the caller must keep track.
 */
#include "ui/buttons/SwitchBtn.h"

#include "platform/engine/assets/Material.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace kestrune::ui {

void SwitchBtn::RegisterComponent() { engine::ComponentRegistry::Register<SwitchBtn>("SwitchBtn"); }

void SwitchBtn::Activate() {
    _text->SetMaterial(_activeMaterial);
    _bg->SetSprite(_activeBg);
}

// Changes looks alone: the button remains clickable and its listeners still run.
void SwitchBtn::Deactivate() {
    _text->SetMaterial(_inactiveMaterial);
    _bg->SetSprite(_inactiveBg);
}

void SwitchBtn::SetText(const std::string& text) {
    if (_text) _text->SetText(text);
}

void SwitchBtn::Bind(engine::Binder& binder) {
    BaseBtn::Bind(binder);
    binder.Reference("_text", _text);
    binder.Reference("_bg", _bg);
    binder.Asset("_activeMaterial", _activeMaterial);
    binder.Asset("_inactiveMaterial", _inactiveMaterial);
    binder.Asset("_activeBg", _activeBg);
    binder.Asset("_inactiveBg", _inactiveBg);
    // Read from the template and exposed through SortingType(); nothing here acts on it.
    binder.Field("_sortingType", _sortingType);
}

}  // namespace kestrune::ui
