/*
 * Fills a modifier's shop card from its shop record. The price comes from the record, the name and
 * background from the modifier library, and the preview through a callback from the drop's first
 * modifier. Without a library entry, name and background keep the template's values, but the
 * preview is still requested.
 */
#include "ui/shop/ModifierShopItem.h"

#include "content/drops/Drops.h"
#include "content/drops/Price.h"
#include "content/library/ModifierLibrary.h"
#include "content/library/ShopLibItem.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/buttons/PriceBtn.h"

#include <cstddef>

namespace kestrune::ui {

void ModifierShopItem::RegisterComponent() {
    engine::ComponentRegistry::Register<ModifierShopItem>("ModifierShopItem");
}

void ModifierShopItem::Load() {
    const auto* record = dynamic_cast<const ShopLibItem*>(Data.get());
    if (record == nullptr) return;
    if (auto* priceBtn = dynamic_cast<PriceBtn*>(_button.get())) {
        priceBtn->SetPrice(Price(record->price), *UiFactory);
    }
    const Drops drops(record->drop);
    if (!drops.Modifiers.empty()) {
        const auto& modifier = drops.Modifiers.front();
        ModifierLibrary* library = ModifierLibrary::Instance();
        const ModifierLibItem* item = library != nullptr ? library->GetItem(modifier->id) : nullptr;
        if (item != nullptr) {
            _name->SetText(item->title);
            // Rarities 1 to 5 are Common to Season; other values keep the template's picture.
            const auto index = static_cast<std::size_t>(item->rarity - 1);
            // Rarity 1 uses sprite 0 and rarity 5 sprite 4. Rarity 0 would wrap to a huge index,
            // which the range test rejects; the size test covers a shorter sprite list.
            if (item->rarity >= 1 && item->rarity <= 5 && index < _bgSprite.size() &&
                _bgSprite[index]) {
                _bg->SetSprite(_bgSprite[index]);
            }
        }
        // The callback holds its own reference to the image instead of this, so it does not depend
        // on the card still existing when the sprite arrives.
        const engine::Ref<engine::Image> icon = _icon;
        modifier->GetBigPreview(*UiFactory, [icon](std::shared_ptr<engine::Sprite> sprite) {
            if (icon && sprite) icon->SetSprite(std::move(sprite));
        });
    }
    GatherParticles();
}

void ModifierShopItem::Bind(engine::Binder& binder) {
    // The base call binds the shared shop item fields, including those Load relies on.
    ShopBaseItem::Bind(binder);
    binder.Reference("_name", _name);
    binder.Reference("_bg", _bg);
    binder.Reference("_icon", _icon);
    binder.Assets("_bgSprite", _bgSprite);
}

}  // namespace kestrune::ui
