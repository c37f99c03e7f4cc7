/*
 * Gathers facts through chained setters, in any order, until the conversion passes them to the
 * record's constructor. A fact that was not set stays an empty string.
 */
#include "core/plugins/feedback/OmnideskBuilder.h"

#include <utility>

namespace vornhald::plugins {

OmnideskBuilder& OmnideskBuilder::SetLocale(std::string locale) {
    _locale = std::move(locale);
    return *this;
}

OmnideskBuilder& OmnideskBuilder::SetPlatformID(std::string id) {
    _platformId = std::move(id);
    return *this;
}

OmnideskBuilder& OmnideskBuilder::SetPlatform(std::string platform) {
    _platform = std::move(platform);
    return *this;
}

OmnideskBuilder& OmnideskBuilder::SetProjectName(std::string name) {
    _project = std::move(name);
    return *this;
}

OmnideskBuilder& OmnideskBuilder::SetDevice(std::string deviceModel) {
    _device = std::move(deviceModel);
    return *this;
}

OmnideskBuilder& OmnideskBuilder::SetBuild(std::string buildVersion) {
    _build = std::move(buildVersion);
    return *this;
}

OmnideskBuilder::operator Omnidesk() const {
    // Follows the constructor's order, with the id before the platform; all six are strings, so a
    // swap would still compile.
    return Omnidesk(_locale, _platformId, _platform, _project, _device, _build);
}

}  // namespace vornhald::plugins
