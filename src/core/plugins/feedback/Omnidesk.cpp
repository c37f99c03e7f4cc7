/*
 * Keeps six support facts as plain strings and renders them either as the text of a mail or as a
 * web address; rendering only reads the fields, so one record can serve both.
 */
#include "core/plugins/feedback/Omnidesk.h"

#include <array>
#include <cstddef>
#include <utility>

namespace vornhald::plugins {
namespace {

constexpr const char* kRule = "_____________";
constexpr const char* kLineBreak = "\n";

}  // namespace

Omnidesk::Omnidesk(std::string locale, std::string platformId, std::string platform,
                   std::string project, std::string device, std::string build)
    : _locale(std::move(locale)),
      _platformId(std::move(platformId)),
      _platform(std::move(platform)),
      _project(std::move(project)),
      _device(std::move(device)),
      _build(std::move(build)) {}

std::string Omnidesk::GetMailBody(const std::string& mailBodyPrefix) const {
    // Eight lines joined by seven line breaks, with none after the last. An empty prefix or fact
    // still keeps its line, so an unset locale reads "Locale=".
    const std::array<std::string, 8> lines = {
        kRule,
        mailBodyPrefix,
        "Locale=" + _locale,
        "PlatformId=" + _platformId,
        "Platform=" + _platform,
        "Device=" + _device,
        "Build=" + _build,
        kRule,
    };
    std::string body = lines.front();
    for (std::size_t i = 1; i < lines.size(); ++i) body += kLineBreak + lines[i];
    return body;
}

// Unlike the mail body, the address carries the project too, and it ends with a fixed mobile=1.
std::string Omnidesk::GetRequestURL(const std::string& siteHost) const {
    return "https://" + siteHost + "/site/support.index/?locale=" + _locale +
           "&platformId=" + _platformId + "&platform=" + _platform + "&project=" + _project +
           "&device=" + _device + "&build=" + _build + "&mobile=1";
}

}  // namespace vornhald::plugins
