/*
 * Sells a shop item in one pass over the player's record: slot check, payment, purchase count,
 * then drops. The library item supplies the price, limits and drops, while the record's
 * "shopPurchase" array keeps one entry per item with its last purchase time and its counts. All
 * steps read the same item and count, and the answer's user block is built after the grants so
 * that it is taken from the updated player.
 */
#include "methods/Methods.h"

#include "GameContent.h"
#include "GameRules.h"
#include "RecordFields.h"
#include "methods/MethodSupport.h"

#include <algorithm>
#include <string>

namespace kestrune::devserver::methods {
namespace {

std::int64_t Int(const json::Value& record, const char* key, std::int64_t fallback = 0) {
    return fields::Int(record, key, fallback);
}

// Bounds the grant loop in ShopBuy, which runs once for each unit bought.
constexpr std::int64_t kMostAtOnce = 100;
constexpr std::int64_t kDaySeconds = 86'400;

// The item's purchase record, counting this purchase; refused beyond the item's limits. A day
// is a UTC day of the server clock.
void CountPurchase(Player& player, const json::Value& item, std::int64_t count, std::int64_t now) {
    json::Value& purchases = player.record["shopPurchase"];
    if (!purchases.is_array()) purchases = json::Value::array();
    const auto libId = Int(item, "id");
    auto found = std::find_if(purchases.begin(), purchases.end(), [&](const json::Value& entry) {
        return Int(entry, "libId") == libId;
    });
    // The entry is looked up again after push_back, since growing the array can invalidate the
    // earlier iterator. It has no "dayBuyCount" yet, which reads as 0.
    if (found == purchases.end()) {
        purchases.push_back({{"libId", libId}, {"lastBuyStamp", 0}, {"totalBuyCount", 0}});
        found = purchases.end() - 1;
    }
    json::Value& entry = *found;
    // Whole-day division finds the UTC day: stamps 86,400 and 172,799 both give day 1, while
    // 172,800 gives day 2 and the daily count starts again from this purchase alone.
    const bool sameDay = Int(entry, "lastBuyStamp") / kDaySeconds == now / kDaySeconds &&
                         Int(entry, "totalBuyCount") > 0;
    const auto today = (sameDay ? Int(entry, "dayBuyCount") : 0) + count;
    const auto total = Int(entry, "totalBuyCount") + count;
    // A limit of 0 or a missing one means unlimited. With a limit of 5 and 3 bought today, 2 more
    // pass and 3 more are refused.
    if (const auto dayLimit = Int(item, "dayLimit"); dayLimit > 0 && today > dayLimit)
        Refuse("bought as often as allowed today");
    if (const auto limit = Int(item, "limitShop"); limit > 0 && total > limit)
        Refuse("bought as often as allowed");
    entry["lastBuyStamp"] = now;
    entry["totalBuyCount"] = total;
    entry["dayBuyCount"] = today;
}

// A slot bought beyond the client's largest number of slots.
void CheckSlots(const Player& player, const GameContent& library, const json::Value& item,
                std::int64_t count) {
    std::int64_t added = 0;
    for (const auto& drop : item.value("drop", json::Value::array()))
        added += Int(drop.value("data", json::Value::object()), "slot");
    const auto most = library.ClientInt("slotsMaxCount", 0);
    // An item without slots passes even when the player is at the maximum. With 90 slots, a
    // maximum of 100 and 5 slots per item, a count of 2 reaches 100 and passes, while 3 would make
    // 105.
    if (added > 0 && most > 0 && Int(player.record, "slots") + added * count > most)
        Refuse("no more card slots");
}

}  // namespace

// Buys "count" of the shop item "shopId" with the stored record's currencies and credits its
// drops (and one of its random drops) as many times.
json::Value ShopBuy(MethodContext& context) {
    return WithPlayer(
        context, Timers::AsStored, [&](Player& player, GameRules& rules) -> json::Value {
            const auto shopId = ParseInt(context.RequireArg("shopId"), "shopId");
            const auto count = RequireIntArg(context, "count", 1, kMostAtOnce);
            const GameContent& library = rules.Content();
            const json::Value* item = library.Item("shop", shopId);
            if (item == nullptr) Refuse("no such shop item");
            const auto now = context.clock.NowSeconds();

            CheckSlots(player, library, *item, count);
            // Adverts (a price without currency) cost the server nothing.
            rules.Pay(player, GameContent::PriceOf(item->value("price", json::Value::array())),
                      count);
            CountPurchase(player, *item, count, now);
            json::Value drops = json::Value::array();
            for (std::int64_t i = 0; i < count; ++i) {
                for (auto& drop : rules.GrantAll(player, item->value("drop", json::Value::array())))
                    drops.push_back(std::move(drop));
                for (auto& drop :
                     rules.GrantRandom(player, item->value("randomDrop", json::Value::array())))
                    drops.push_back(std::move(drop));
            }
            return {{"user", UserBlock(context, player)},
                    {"events", json::Value::array()},
                    {"drop", drops}};
        });
}

}  // namespace kestrune::devserver::methods
