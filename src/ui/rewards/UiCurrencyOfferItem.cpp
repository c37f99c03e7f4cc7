/*
 * Writes an icon and a ready-made count string into one offer line, through references that Bind
 * must have filled.
 */
#include "ui/rewards/UiCurrencyOfferItem.h"

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

#include <utility>

namespace kestrune::ui {

void UiCurrencyOfferItem::RegisterComponent() {
    engine::ComponentRegistry::Register<UiCurrencyOfferItem>("UiCurrencyOfferItem");
}

void UiCurrencyOfferItem::Load(std::shared_ptr<engine::Sprite> icon, const std::string& count) {
    SetCount(count);
    _icon->SetSprite(std::move(icon));
}

void UiCurrencyOfferItem::SetCount(const std::string& count) {
    _count->SetText(count);
    // Setting a count also brings back a label that was inactive, whether called directly or
    // through Load; an empty string does so too.
    _count->gameObject()->SetActive(true);
}

void UiCurrencyOfferItem::Bind(engine::Binder& binder) {
    binder.Reference("_icon", _icon);
    binder.Reference("_count", _count);
}

}  // namespace kestrune::ui
