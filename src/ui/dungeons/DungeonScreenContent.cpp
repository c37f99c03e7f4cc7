/*
 * Binds the map root's background rectangle, boss nodes and dot rows from its template, so its
 * getters have something to return only after Bind.
 */
#include "ui/dungeons/DungeonScreenContent.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/dungeons/BossItem.h"
#include "ui/dungeons/StepsItem.h"

namespace kestrune::ui {

void DungeonScreenContent::RegisterComponent() {
    engine::ComponentRegistry::Register<DungeonScreenContent>("DungeonScreenContent");
}

engine::RectTransform* DungeonScreenContent::BackgroundTransform() const {
    return _backgroundTransform.get();
}

// The strings must equal the template's field names, which carry no leading underscore here.
void DungeonScreenContent::Bind(engine::Binder& binder) {
    binder.Reference("BackgroundTransform", _backgroundTransform);
    binder.References("Items", _items);
    binder.References("Steps", _steps);
}

}  // namespace kestrune::ui
