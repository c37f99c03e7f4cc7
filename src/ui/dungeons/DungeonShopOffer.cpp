/*
 * Finds the shop record behind a paid dungeon offer and its price; the null that Find returns for
 * a missing offer may go straight into PriceOf.
 */
#include "ui/dungeons/DungeonShopOffer.h"

#include "content/library/ShopLibItem.h"
#include "content/library/ShopLibrary.h"
#include "core/logging/Debug.h"

#include <fmt/format.h>

namespace kestrune::ui {

const ShopLibItem* DungeonShopOffer::Find(std::int32_t shopType) {
    ShopLibrary* shop = ShopLibrary::Instance();
    if (shop != nullptr) {
        const auto items = shop->GetItemsByType(shopType);
        // With several records of the type, the later ones are ignored.
        if (!items.empty()) return items.front();
    }
    vornhald::debugging::Debug::LogError(
        fmt::format("Not found shopLibItem with type id {0}", shopType));
    return nullptr;
}

Price DungeonShopOffer::PriceOf(const ShopLibItem* offer) {
    return offer != nullptr ? Price(offer->price) : Price();
}

}  // namespace kestrune::ui
