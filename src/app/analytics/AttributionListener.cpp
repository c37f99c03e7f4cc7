/*
 * Turns the text messages of the attribution SDK into install data for subscribers. Awake binds
 * four message names to the handlers; the two conversion handlers build an
 * AttributionConversionData and pass it to Raise, while the two app-open handlers end at the log.
 * The event is static, so subscribers need no listener instance.
 */
#include "app/analytics/AttributionListener.h"

#include "platform/attribution/AttributionSdk.h"

namespace kestrune {

vornhald::Event<const AttributionConversionData&>& AttributionListener::ConversionDataReceived() {
    // Created on first use and shared by all listeners, so a subscription can be made before a
    // listener exists.
    static vornhald::Event<const AttributionConversionData&> event;
    return event;
}

void AttributionListener::Awake() {
    ReceiveMessage("onConversionDataSuccess",
                   [this](const std::string& text) { onConversionDataSuccess(text); });
    ReceiveMessage("onConversionDataFail",
                   [this](const std::string& text) { onConversionDataFail(text); });
    ReceiveMessage("onAppOpenAttribution",
                   [this](const std::string& text) { onAppOpenAttribution(text); });
    ReceiveMessage("onAppOpenAttributionFailure",
                   [this](const std::string& text) { onAppOpenAttributionFailure(text); });
}

void AttributionListener::onConversionDataSuccess(const std::string& conversionData) {
    // An empty message is neither logged nor raised.
    if (conversionData.empty()) return;
    attribution::AttributionSdk::AfLog("onConversionDataSuccess", conversionData);
    const auto values = attribution::AttributionSdk::CallbackStringToDictionary(conversionData);
    const auto read = [&values](const char* key) {
        const auto found = values.find(key);
        // A missing key reads as an empty text instead of failing.
        return found == values.end() ? std::string() : found->second;
    };
    const std::string adset = read("adset");
    const std::string campaign = read("campaign");
    // The campaign alone decides: adset "a1" without a campaign gives "organic", campaign "c1"
    // gives "paid".
    Raise(AttributionConversionData(adset, campaign, campaign.empty() ? "organic" : "paid"));
}

void AttributionListener::onConversionDataFail(const std::string& error) {
    attribution::AttributionSdk::AfLog("onConversionDataFail", error);
    // Subscribers are told of a failure too; its empty attribution sets it apart from a success,
    // which carries "organic" or "paid".
    Raise(AttributionConversionData("", "", ""));
}

void AttributionListener::onAppOpenAttribution(const std::string& attributionData) {
    attribution::AttributionSdk::AfLog("onAppOpenAttribution", attributionData);
}

void AttributionListener::onAppOpenAttributionFailure(const std::string& error) {
    attribution::AttributionSdk::AfLog("onAppOpenAttributionFailure", error);
}

void AttributionListener::Raise(const AttributionConversionData& data) {
    auto& event = ConversionDataReceived();
    if (event.HasSubscribers()) event.Raise(data);
}

}  // namespace kestrune
