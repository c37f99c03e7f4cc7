#include "core/plugins/feedback/Feedback.h"

#include "core/device/EngineSystemInfo.h"
#include "core/plugins/feedback/OmnideskBuilder.h"
#include "core/plugins/webview/AndroidUrlOpener.h"
#include "platform/engine/web/WebForm.h"

namespace vornhald::plugins {
namespace {

// Mail apps read "+" literally, so spaces must be "%20"; the engine's escaping writes them so
// and a "+" of the text as its percent code.
std::string EscapeForMail(const std::string& text) { return engine::WebForm::Escape(text); }

}  // namespace

void Feedback::OpenOmnidesk(const SupportData& data, const std::string& mailBodyPrefix) {
    const Omnidesk omnidesk = OmnideskBuilder()
                                  .SetLocale(data.PlayerLocale)
                                  .SetPlatform(data.ExternalPlatformName)
                                  .SetPlatformID(data.PlayerId)
                                  .SetProjectName(data.ProjectName)
                                  .SetDevice(device::EngineSystemInfo::DeviceModel())
                                  .SetBuild(data.GameVersion);
    // This build never runs inside a browser page, where the page's own support button would
    // take over.
    const std::string subject = EscapeForMail(data.MailSubject);
    const std::string body = EscapeForMail(omnidesk.GetMailBody(mailBodyPrefix));
    AndroidUrlOpener::OpenURL("mailto:" + data.MailAddress + "?subject=" + subject +
                              "&body=" + body);
}

}  // namespace vornhald::plugins
