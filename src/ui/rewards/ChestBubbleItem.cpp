/*
 * Fills one preview item with a text and an icon and controls its opacity through a canvas group,
 * so both parts fade together; Bind must have supplied the three references first.
 */
#include "ui/rewards/ChestBubbleItem.h"

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

#include <utility>

namespace kestrune::ui {

void ChestBubbleItem::RegisterComponent() {
    engine::ComponentRegistry::Register<ChestBubbleItem>("ChestBubbleItem");
}

// The text need not be a number: the bubble also passes ranges and modifier titles.
void ChestBubbleItem::Load(std::shared_ptr<engine::Sprite> icon, const std::string& count) {
    _count->SetText(count);
    _icon->SetSprite(std::move(icon));
}

float ChestBubbleItem::Alpha() const { return _canvasGroup->alpha(); }

void ChestBubbleItem::SetAlpha(float alpha) { _canvasGroup->SetAlpha(alpha); }

void ChestBubbleItem::Bind(engine::Binder& binder) {
    binder.Reference("_count", _count);
    binder.Reference("_icon", _icon);
    binder.Reference("_canvasGroup", _canvasGroup);
}

}  // namespace kestrune::ui
