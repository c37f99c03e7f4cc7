/*
 * Pairs a sprite change with a lock change. The lock is applied even when the image or sprite is
 * missing.
 */
#include "ui/buttons/StateBtn.h"

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"

namespace kestrune::ui {

void StateBtn::RegisterComponent() { engine::ComponentRegistry::Register<StateBtn>("StateBtn"); }

void StateBtn::SetNormalState() {
    // A missing sprite leaves the current one in place, so a template that sets only the disabled
    // sprite keeps showing it after a return to normal.
    if (_image && _normalState) _image->SetSprite(_normalState);
    Unlock();
}

void StateBtn::SetDisableState(bool needLock) {
    if (needLock) {
        Lock();
    } else {
        Unlock();
    }
    if (_image && _disableState) _image->SetSprite(_disableState);
}

void StateBtn::Bind(engine::Binder& binder) {
    BaseBtn::Bind(binder);
    engine::BindFields::OptionalReference(binder, "_image", _image);
    binder.Asset("_normalState", _normalState);
    binder.Asset("_disableState", _disableState);
}

}  // namespace kestrune::ui
