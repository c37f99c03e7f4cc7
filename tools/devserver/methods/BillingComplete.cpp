#include "methods/Methods.h"

#include "MethodError.h"
#include "PlatformStore.h"
#include "methods/MethodSupport.h"

#include <optional>

namespace kestrune::devserver::methods {
namespace {

constexpr std::int32_t kCreated = 1;
constexpr std::int32_t kPaid = 2;

json::Value Answer(const char* status, json::Value drops = json::Value::array()) {
    return {{"drop", std::move(drops)}, {"status", status}};
}

// The bank item of the main game library with that id.
std::optional<json::Value> BankItem(const Fixtures& fixtures, std::int64_t id) {
    if (fixtures.libraries.empty()) return std::nullopt;
    const json::Value document = json::Parse(fixtures.libraries.front().document);
    for (const auto& item : document.value("bank", json::Value::array())) {
        if (item.value("id", std::int64_t{-1}) == id) return item;
    }
    return std::nullopt;
}

}  // namespace

// Credits a store purchase of a bank item once the platform reports its payment paid. The
// payment ("transactionId", the platform's payment id) must be paid, be for this bank item,
// and come from the platform profile that pays for this player: the first payment credited to
// a player links the two, and from then on neither pays for another. A payment is credited
// once; the same player confirming it again gets "ok" with nothing more. A payment still open
// on the platform is "pending"; anything else is "error" and changes nothing.
json::Value BillingComplete(MethodContext& context) {
    return WithPlayer(
        context, Timers::AsStored, [&](Player& player, GameRules& rules) -> json::Value {
            const auto bankId = ParseInt(context.RequireArg("bankId"), "bankId");
            const std::string paymentId = context.RequireArg("transactionId");
            PlatformStore platform(context.store.Db());

            if (const auto credit = platform.FindCredit(paymentId))
                return Answer(credit->userId == player.userId ? "ok" : "error");
            const auto item = BankItem(context.fixtures, bankId);
            const auto payment = platform.FindPayment(paymentId);
            if (!item || !payment) return Answer("error");
            if (payment->status == kCreated) return Answer("pending");
            if (payment->status != kPaid) return Answer("error");

            const std::string storeId = item->value("identificator", std::string());
            const json::Value items = payment->record.value("paymentItems", json::Value::array());
            if (storeId.empty() || items.size() != 1 ||
                items[0].value("storeSpecificId", std::string()) != storeId ||
                !items[0].value("itemId", std::string()).ends_with("#" + storeId))
                return Answer("error");

            const auto payer = platform.PlayerOfProfile(payment->profileId);
            const auto profile = platform.ProfileOfPlayer(player.userId);
            if (payer && *payer != player.userId) return Answer("error");
            if (profile && *profile != payment->profileId) return Answer("error");
            if (!payer) platform.Link(payment->profileId, player.userId);

            // Granted as a shop purchase's drops are: a card drop makes the player's own card.
            json::Value drops = rules.GrantAll(player, item->value("drop", json::Value::array()));
            platform.AddCredit({paymentId, player.userId, bankId,
                                items[0].value("unitPrice", std::int64_t{0}),
                                context.clock.NowMilliseconds()});
            return Answer("ok", std::move(drops));
        });
}

}  // namespace kestrune::devserver::methods
