#include "host/PlatformStandIns.h"

#include "core/config/ConfigurationData.h"
#include "core/config/Secrets.h"
#include "host/CommandLine.h"
#include "platform/android/Bridge.h"
#include "platform/android/RecordingBridge.h"
#include "platform/engine/core/SendMessage.h"
#include "platform/net/ConnectivityMonitor.h"
#include "platform/publishing/OstrelleSdk.h"
#include "platform/publishing/PaymentView.h"

#include <charconv>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace kestrune::host {
namespace {

// The system share sheet on the desktop: a share asked for in a frame is answered after it,
// with the app that --share-target names.
constexpr const char* kSharePluginClass = "com.vornhald.share.ShareFragment";
std::optional<std::string> pendingShareAnswer;

android::RecordingBridge* DesktopBridge() {
    return dynamic_cast<android::RecordingBridge*>(&android::Bridge::Current());
}

void InstallShareSheet(const Options& options) {
    if (!options.shareTarget) return;
    auto* bridge = DesktopBridge();
    if (bridge == nullptr) return;
    bridge->Answer(kSharePluginClass, "ShareBinaryContent",
                   [target = *options.shareTarget](const android::JavaCall&) {
                       pendingShareAnswer = target;
                       return android::JavaValue();
                   });
}

// The publishing platform's SDK talks to the platform endpoints of the game server's host; the
// platform user's token is the secret "ostrelleUserToken" (none: the platform refuses the
// calls).
void ConfigurePublishing() {
    ostrelle::OstrelleSdk::Settings settings;
    settings.apiUrl = "https://" +
                      vornhald::config::ConfigurationData::Instance().Server().GetHostUrl() +
                      "/ostrelle/v1";
    try {
        const auto& secrets = vornhald::config::Secrets::Instance();
        if (secrets.Has("ostrelleUserToken")) settings.userToken = secrets.Get("ostrelleUserToken");
    } catch (const std::exception&) {
        // No secrets file: the start-up reports that itself, where it needs one.
    }
    ostrelle::OstrelleSdk::Configure(std::move(settings));
}

// The device's connectivity check probes the game server it talks to.
void StartConnectivityMonitor() {
    const std::string host = vornhald::config::ConfigurationData::Instance().Server().GetHostUrl();
    const std::size_t colon = host.rfind(':');
    net::ConnectivitySettings settings;
    settings.host = host.substr(0, colon);
    if (colon != std::string::npos) {
        int port = 0;
        const std::string_view text = std::string_view(host).substr(colon + 1);
        std::from_chars(text.data(), text.data() + text.size(), port);
        if (port > 0 && port <= 65535) settings.port = static_cast<std::uint16_t>(port);
    }
    if (settings.host.empty()) return;
    net::ConnectivityMonitor::Start(settings);
}

}  // namespace

void ConfigurePlatform(const Options& options) {
    StartConnectivityMonitor();
    if (options.paymentView) ostrelle::PaymentView::SetOutcome(*options.paymentView);
    InstallShareSheet(options);
    // The desktop device reports the package the bridge describes; a given version replaces
    // the build's before anything reads it.
    if (options.gameVersion) {
        if (auto* bridge = DesktopBridge()) bridge->SetPackageInfo(*options.gameVersion);
    }
    ConfigurePublishing();
}

void AnswerShareSheet() {
    if (!pendingShareAnswer) return;
    const std::string target = *std::exchange(pendingShareAnswer, std::nullopt);
    engine::SendMessage("ShareListener", "OnShareCompleted", target);
}

}  // namespace kestrune::host
