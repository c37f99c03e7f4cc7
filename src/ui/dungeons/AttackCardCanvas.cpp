/*
 * Puts a sorting canvas on a card and takes it off again. The class keeps no record of it: the
 * reference Add returns must be handed to Remove later. A null card gives an empty reference,
 * which Remove accepts.
 */
#include "ui/dungeons/AttackCardCanvas.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"

namespace kestrune::ui {

engine::Ref<engine::Canvas> AttackCardCanvas::Add(engine::RectTransform* card) {
    if (card == nullptr) return {};
    auto canvas = card->gameObject()->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(1);
    canvas->SetAdditionalShaderChannels(engine::AdditionalCanvasShaderChannels::TexCoord1);
    return engine::Ref<engine::Canvas>(canvas);
}

void AttackCardCanvas::Remove(engine::Ref<engine::Canvas>& canvas) {
    if (engine::Canvas* live = canvas.get()) engine::Object::DestroyImmediate(live);
    canvas = {};
}

}  // namespace kestrune::ui
