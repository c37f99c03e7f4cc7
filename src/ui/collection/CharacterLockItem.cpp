/*
 * Registers the filler cell under its component name with an empty bind step, as it has no
 * template fields, and destroys its game object when cleared.
 */
#include "ui/collection/CharacterLockItem.h"

#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"

namespace kestrune::ui {

void CharacterLockItem::RegisterComponent() {
    engine::ComponentRegistry::Register<CharacterLockItem>(
        "CharacterLockItem", [](CharacterLockItem&, engine::Binder&) {});
}

void CharacterLockItem::Clear() { engine::Object::Destroy(gameObject()); }

}  // namespace kestrune::ui
