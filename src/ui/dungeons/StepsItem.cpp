/*
 * Switches a row of dots between two bound sprites and remembers which state was set last. Bind
 * has to fill the dots and sprites before SetOpened or SetClosed can show anything, since both
 * hand their sprite to SetDots.
 */
#include "ui/dungeons/StepsItem.h"

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"

namespace kestrune::ui {

void StepsItem::RegisterComponent() { engine::ComponentRegistry::Register<StepsItem>("StepsItem"); }

void StepsItem::SetOpened() {
    _isOpened = true;
    SetDots(_openedDotSprite);
}

void StepsItem::SetClosed() {
    _isOpened = false;
    SetDots(_closedDotSprite);
}

void StepsItem::SetDots(const std::shared_ptr<engine::Sprite>& sprite) {
    for (const engine::Ref<engine::Image>& dot : _dots) {
        // An empty reference in the list is skipped and the other dots still change.
        if (dot) dot->SetSprite(sprite);
    }
}

void StepsItem::Bind(engine::Binder& binder) {
    binder.References("_dots", _dots);
    binder.Asset("_closedDotSprite", _closedDotSprite);
    binder.Asset("_openedDotSprite", _openedDotSprite);
}

}  // namespace kestrune::ui
