/*
 * Turns a bank item into the two things a purchase needs: a catalogue entry for the store and a
 * JSON payload for the payment itself. Both methods are const and keep nothing between calls; the
 * payload also reads the configuration and the request controller at the time of the call.
 */
#include "app/purchasing/PaymentFactory.h"

#include "app/purchasing/OstrellePayload.h"
#include "content/library/BankLibItem.h"
#include "core/config/ConfigurationData.h"
#include "core/device/OperatingSystem.h"
#include "platform/json/FieldSerializer.h"
#include "server/core/RequestController.h"

#include <fmt/format.h>

namespace kestrune {

CatalogueEntry PaymentFactory::CreateProduct(const BankLibItem& bankItem) const {
    purchasing::ProductDefinition definition(bankItem.identificator,
                                             purchasing::ProductType::Consumable);
    purchasing::ProductMetadata metadata;
    // The shown price and the numeric one below both come from bankItem.price, so they must change
    // together.
    metadata.localizedPriceString =
        fmt::format("<sprite name=\"ostrelle-gold-coin\">{}", bankItem.price);
    metadata.localizedTitle = bankItem.title;
    metadata.localizedPrice = static_cast<double>(bankItem.price);
    return {definition, metadata};
}

std::string PaymentFactory::CreatePayload(const std::string& userId, const BankLibItem& bankItem,
                                          const std::string& libver) const {
    auto& configuration = vornhald::config::ConfigurationData::Instance();
    // A project "demo" on a platform named "web" gives a path of demo-web, under which both
    // billing pages are addressed.
    const std::string base = "https://" + configuration.Server().GetHostUrl() + "/" +
                             configuration.ProjectName() + "-" +
                             vornhald::device::OperatingSystem::ExternalPlatformName();
    auto* requests = vornhald::server::RequestController::Instance();
    OstrellePayload payload;
    payload.UserId = userId;
    // Without a request controller the prefix is empty and ImageUrl is the item's preview alone.
    payload.ImageUrl = (requests != nullptr ? requests->GetFullStaticUrl() : std::string()) +
                       bankItem.preview;
    payload.CallbackUrl = base + "/billing.callback";
    payload.FinishPageUrl = base + "/billing.finishPage";
    payload.Libver = libver;
    return ::json::ToJson(payload);
}

}  // namespace kestrune
