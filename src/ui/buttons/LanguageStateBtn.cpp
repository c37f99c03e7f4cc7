/*
 * Switches a button between two sprites and sets its lock to match. The image is required and used
 * unchecked, while the label may be absent.
 */
#include "ui/buttons/LanguageStateBtn.h"

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace kestrune::ui {

void LanguageStateBtn::RegisterComponent() {
    engine::ComponentRegistry::Register<LanguageStateBtn>("LanguageStateBtn");
}

// Does nothing without a label. The layout is not rebuilt here; PerformOnStart does that once.
void LanguageStateBtn::SetText(const std::string& text) {
    if (_text) _text->SetText(text);
}

void LanguageStateBtn::SetNormalState() {
    _image->SetSprite(_normalState);
    Unlock();
}

// With needLock false the selected look stays clickable; the lock is set explicitly both ways, so
// a previous state leaves nothing behind.
void LanguageStateBtn::SetSelectedState(bool needLock) {
    if (needLock) {
        Lock();
    } else {
        Unlock();
    }
    _image->SetSprite(_selectedState);
}

void LanguageStateBtn::Bind(engine::Binder& binder) {
    BaseBtn::Bind(binder);
    binder.Reference("_image", _image);
    engine::BindFields::OptionalReference(binder, "_text", _text);
    binder.Asset("_normalState", _normalState);
    binder.Asset("_selectedState", _selectedState);
}

void LanguageStateBtn::PerformOnStart() { ReloadLayout(); }

}  // namespace kestrune::ui
