#pragma once

#include <string>

namespace vornhald::plugins {

// The help desk's facts about the player and the device, as a support mail carries them.
class Omnidesk {
public:
    Omnidesk(std::string locale, std::string platformId, std::string platform, std::string project,
             std::string device, std::string build);

    const std::string& Locale() const { return _locale; }
    const std::string& PlatformID() const { return _platformId; }
    const std::string& Platform() const { return _platform; }
    const std::string& Project() const { return _project; }
    const std::string& Device() const { return _device; }
    const std::string& Build() const { return _build; }

    // The facts between two rules, the prefix (the player's own words) first; the project is not
    // part of it. Values are written as they are.
    std::string GetMailBody(const std::string& mailBodyPrefix) const;
    // The help desk's page for these facts on `siteHost`; values unescaped.
    std::string GetRequestURL(const std::string& siteHost) const;

private:
    std::string _locale;
    std::string _platformId;
    std::string _platform;
    std::string _project;
    std::string _device;
    std::string _build;
};

}  // namespace vornhald::plugins
