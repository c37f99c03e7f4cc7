/*
 * Dresses a shop pack by its place in the section: SetIndex picks the picture and lights one
 * shine, whose size the derived class decides through ShineFor. Derived classes set the amount
 * with SetCount.
 */
#include "ui/shop/PackShopItem.h"

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

#include <algorithm>

namespace kestrune::ui {

void PackShopItem::SetIndex(int index) {
    if (!_icons.empty()) {
        const int last = static_cast<int>(_icons.size()) - 1;
        // With four icons, index 6 shows icon 3 and index -1 shows icon 0; an empty list leaves
        // the picture alone.
        _icon->SetSprite(_icons[static_cast<std::size_t>(std::clamp(index, 0, last))]);
    }
    // ShineFor gets the index unclamped, so its overrides must accept places beyond the last icon.
    const Shine shine = ShineFor(index);
    _smallShine->SetActive(shine == Shine::Small);
    _mediumShine->SetActive(shine == Shine::Medium);
    _bigShine->SetActive(shine == Shine::Big);
    GatherParticles();
}

void PackShopItem::Bind(engine::Binder& binder) {
    ShopBaseItem::Bind(binder);
    binder.Reference("_count", _count);
    binder.Reference("_icon", _icon);
    binder.Assets("_icons", _icons);
    binder.Reference("_smallShine", _smallShine);
    binder.Reference("_mediumShine", _mediumShine);
    binder.Reference("_bigShine", _bigShine);
}

void PackShopItem::HideShines() {
    _smallShine->SetActive(false);
    _mediumShine->SetActive(false);
    _bigShine->SetActive(false);
}

void PackShopItem::SetCount(const std::string& count) { _count->SetText(count); }

}  // namespace kestrune::ui
