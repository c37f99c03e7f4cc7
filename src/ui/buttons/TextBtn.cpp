/*
 * Gives a state button a label that changes colour with the state. The normal and disabled setters
 * run the StateBtn version first and then recolour the text. The label is optional, so each use of
 * it checks _text first.
 */
#include "ui/buttons/TextBtn.h"

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace kestrune::ui {

void TextBtn::RegisterComponent() { engine::ComponentRegistry::Register<TextBtn>("TextBtn"); }

void TextBtn::SetNormalState() {
    StateBtn::SetNormalState();
    if (_text) _text->SetColor(_normalStateTextColor);
}

void TextBtn::SetDisableState(bool needLock) {
    StateBtn::SetDisableState(needLock);
    if (_text) _text->SetColor(_disableStateTectColor);
}

void TextBtn::SetText(const std::string& text) {
    if (_text) _text->SetText(text);
}

// Sets no text colour itself: the special state has a sprite field but no colour field. The sprite
// goes on _image, which has to be present here, unlike the label.
void TextBtn::SetSpecialState() {
    _image->SetSprite(_specialState);
    Unlock();
}

void TextBtn::Bind(engine::Binder& binder) {
    StateBtn::Bind(binder);
    engine::BindFields::OptionalReference(binder, "_text", _text);
    binder.Field("_normalStateTextColor", _normalStateTextColor);
    binder.Field("_disableStateTectColor", _disableStateTectColor);
    binder.Asset("_specialState", _specialState);
}

void TextBtn::PerformOnStart() { ReloadLayout(); }

}  // namespace kestrune::ui
