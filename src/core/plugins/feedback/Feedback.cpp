#include "core/plugins/feedback/Feedback.h"

#include "core/device/EngineSystemInfo.h"
#include "core/plugins/webview/AndroidUrlOpener.h"
#include "platform/engine/web/WebForm.h"

#include <array>
#include <cstddef>

namespace vornhald::plugins {
namespace {

constexpr const char* kRule = "_____________";
constexpr const char* kLineBreak = "\n";

// The help desk's mail body: its facts between two rules. The project is not part of it.
std::string MailBody(const Feedback::SupportData& data, const std::string& mailBodyPrefix) {
    const std::array<std::string, 8> lines = {
        kRule,
        mailBodyPrefix,
        "Locale=" + data.PlayerLocale,
        "PlatformId=" + data.PlayerId,
        "Platform=" + data.ExternalPlatformName,
        "Device=" + device::EngineSystemInfo::DeviceModel(),
        "Build=" + data.GameVersion,
        kRule,
    };
    std::string body = lines.front();
    for (std::size_t i = 1; i < lines.size(); ++i) body += kLineBreak + lines[i];
    return body;
}

// Mail apps read "+" literally, so spaces must be "%20"; the engine's escaping writes them so
// and a "+" of the text as its percent code.
std::string EscapeForMail(const std::string& text) { return engine::WebForm::Escape(text); }

}  // namespace

void Feedback::OpenOmnidesk(const SupportData& data, const std::string& mailBodyPrefix) {
    // This build never runs inside a browser page, where the page's own support button would
    // take over.
    const std::string subject = EscapeForMail(data.MailSubject);
    const std::string body = EscapeForMail(MailBody(data, mailBodyPrefix));
    AndroidUrlOpener::OpenURL("mailto:" + data.MailAddress + "?subject=" + subject +
                              "&body=" + body);
}

}  // namespace vornhald::plugins
