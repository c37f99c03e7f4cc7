/*
 * Fills an empty collection cell's two texts from the locale and passes its button's clicks to the
 * action stored by Init. Attaching and detaching are paired through one flag, so repeated calls
 * neither add a second handler nor remove one twice.
 */
#include "ui/collection/CharacterEmptyItem.h"

#include "content/library/LocaleLibrary.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"
#include "ui/buttons/DummyBtn.h"

#include <utility>

namespace kestrune::ui {

void CharacterEmptyItem::RegisterComponent() {
    engine::ComponentRegistry::Register<CharacterEmptyItem>("CharacterEmptyItem");
}

void CharacterEmptyItem::Init(Action onClick) {
    _onClick = std::move(onClick);
    // If no locale is loaded, both texts keep what they had before.
    if (const LocaleLibrary* library = LocaleLibrary::Instance()) {
        if (const LocaleLibData* locale = library->Locale()) {
            _topText->SetText(locale->screen.collection.item.empty.topText);
            _bottomText->SetText(locale->screen.collection.item.empty.bottomText);
        }
    }
}

void CharacterEmptyItem::Clear() { engine::Object::Destroy(gameObject()); }

void CharacterEmptyItem::AttachListeners() {
    if (_listening) return;
    _listening = true;
    // The handler goes through a Ref and reads _onClick at click time, so a later Init takes
    // effect without attaching again.
    const engine::Ref<CharacterEmptyItem> self(this);
    _buttonHandle = _button->AddListener([self] {
        CharacterEmptyItem* item = self.get();
        if (item != nullptr && item->_onClick) item->_onClick();
    });
}

void CharacterEmptyItem::DetachListeners() {
    if (!_listening) return;
    _listening = false;
    if (_button) _button->RemoveListener(_buttonHandle);
}

void CharacterEmptyItem::Bind(engine::Binder& binder) {
    binder.Reference("_topText", _topText);
    binder.Reference("_bottomText", _bottomText);
    binder.Reference("_button", _button);
}

}  // namespace kestrune::ui
