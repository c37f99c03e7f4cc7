/*
 * Shows a price as one icon and one number, taken from the first part that has a positive value.
 * Load works on its own copy of the price, writes to whichever of the two optional widgets exist,
 * and then rebuilds the layout. Start rebuilds it once more.
 */
#include "ui/rewards/UiPrice.h"

#include "content/drops/Price.h"
#include "content/ui/UiFactory.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/layout/LayoutRebuilder.h"

#include <string>

namespace kestrune::ui {

void UiPrice::RegisterComponent() { engine::ComponentRegistry::Register<UiPrice>("UiPrice"); }

void UiPrice::Load(const Price& price, UiFactory& uiFactory, std::int32_t defaultPrice) {
    _uiFactory = &uiFactory;
    Price parts = price.Clone();
    PriceItem* shown = nullptr;
    // The casts give the four parts one pointer type, which the list needs. The pointers lead into
    // the local copy, so they must not be kept after Load returns. With values 0, 50, 5 and 0 the
    // loop stops at Currency2: 50 is shown and the energy is ignored.
    for (PriceItem* part : {static_cast<PriceItem*>(&parts.Currency1),
                            static_cast<PriceItem*>(&parts.Currency2),
                            static_cast<PriceItem*>(&parts.Energy),
                            static_cast<PriceItem*>(&parts.Adv)}) {
        if (part->value > 0) {
            shown = part;
            break;
        }
    }

    if (shown != nullptr) {
        if (_icon) _icon->SetSprite(shown->GetPreview(uiFactory));
        if (_count) _count->SetText(std::to_string(shown->value));
        _numCount = shown->value;
    } else {
        if (_icon) {
            // Every part is 0 here, so the icon can't come from a value and the caller's default
            // kind decides it.
            switch (defaultPrice) {
                case PriceItem::CURRENCY1: _icon->SetSprite(parts.Currency1.GetPreview(uiFactory)); break;
                case PriceItem::CURRENCY2: _icon->SetSprite(parts.Currency2.GetPreview(uiFactory)); break;
                case PriceItem::ENERGY: _icon->SetSprite(parts.Energy.GetPreview(uiFactory)); break;
                default: break;
            }
        }
        if (_count) _count->SetText("0");
    }
    // The new text may differ in width, so the layout is rebuilt at once.
    RebuildLayout();
}

engine::Text* UiPrice::Count() const { return _count.get(); }

void UiPrice::Bind(engine::Binder& binder) {
    engine::BindFields::OptionalReference(binder, "_icon", _icon);
    engine::BindFields::OptionalReference(binder, "_count", _count);
}

void UiPrice::Start() { RebuildLayout(); }

void UiPrice::RebuildLayout() {
    // The rect is looked up on first use and then kept for later rebuilds.
    if (!_rectTransform) _rectTransform = gameObject()->GetComponent<engine::RectTransform>();
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_rectTransform.get());
}

}  // namespace kestrune::ui
