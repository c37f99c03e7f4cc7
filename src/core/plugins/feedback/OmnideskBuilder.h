#pragma once

#include "core/plugins/feedback/Omnidesk.h"

#include <string>

namespace vornhald::plugins {

// Collects the help desk's facts one by one; converts to the record.
class OmnideskBuilder {
public:
    OmnideskBuilder& SetLocale(std::string locale);
    OmnideskBuilder& SetPlatformID(std::string id);
    OmnideskBuilder& SetPlatform(std::string platform);
    OmnideskBuilder& SetProjectName(std::string name);
    OmnideskBuilder& SetDevice(std::string deviceModel);
    OmnideskBuilder& SetBuild(std::string buildVersion);

    operator Omnidesk() const;  // NOLINT(google-explicit-constructor): the builder's purpose

private:
    std::string _locale;
    std::string _platformId;
    std::string _platform;
    std::string _project;
    std::string _device;
    std::string _build;
};

}  // namespace vornhald::plugins
