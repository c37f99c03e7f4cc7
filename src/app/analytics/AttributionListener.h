#pragma once

#include "app/analytics/AttributionConversionData.h"
#include "core/types/Event.h"
#include "platform/engine/core/Script.h"

#include <string>

namespace kestrune {

// The scene object that the attribution SDK answers: conversion data become
// ConversionDataReceived (raised only when someone listens); the app-open answers are logged.
class AttributionListener : public engine::Script {
public:
    static vornhald::Event<const AttributionConversionData&>& ConversionDataReceived();

    void Awake() override;

    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);

private:
    static void Raise(const AttributionConversionData& data);
};

}  // namespace kestrune
