#include "platform/publishing/OstrelleSdk.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/web/DownloadHandler.h"
#include "platform/engine/web/WebRequest.h"
#include "platform/json/FieldSerializer.h"
#include "platform/publishing/Payment.h"

#include <memory>
#include <utility>

namespace ostrelle {
namespace {

struct State {
    OstrelleSdk::Settings settings;
    bool initialized = false;
};

State& Shared() {
    static State state;
    return state;
}

// Path segments taken from outside (ids) travel percent-encoded, so that they stay one
// segment whatever they hold.
std::string Segment(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const unsigned char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 0x0F];
        }
    }
    return encoded;
}

// Polls the transfer once a frame (no capturing wait instruction, see Routine.h).
engine::Routine Transfer(std::shared_ptr<engine::WebRequest> request,
                         OstrelleSdk::RestCallback callback) {
    request->SendWebRequest();
    while (!request->isDone()) co_yield nullptr;
    const bool answered = request->result() == engine::WebRequest::Result::Success ||
                          request->result() == engine::WebRequest::Result::ProtocolError;
    const std::string body =
        request->downloadHandler() ? request->downloadHandler()->text() : std::string();
    if (callback) callback(answered ? request->responseCode() : 0, answered ? body : "");
}

engine::Routine Unanswered(OstrelleSdk::RestCallback callback) {
    co_yield nullptr;
    if (callback) callback(0, "");
}

void Send(std::shared_ptr<engine::WebRequest> request, engine::Script& host,
          OstrelleSdk::RestCallback callback) {
    const auto& state = Shared();
    request->SetTimeout(state.settings.timeout);
    request->SetRequestHeader("Accept", "application/json");
    if (!state.settings.userToken.empty())
        request->SetRequestHeader("Authorization", "Bearer " + state.settings.userToken);
    host.StartRoutine(Transfer(std::move(request), std::move(callback)));
}

bool Usable(engine::Script& host, OstrelleSdk::RestCallback& callback) {
    const auto& state = Shared();
    if (state.initialized && !state.settings.apiUrl.empty()) return true;
    engine::Log::Write(engine::LogType::Warning, "[Ostrelle] the SDK is not initialised");
    host.StartRoutine(Unanswered(std::move(callback)));
    return false;
}

}  // namespace

void OstrelleSdk::Configure(Settings settings) {
    while (!settings.apiUrl.empty() && settings.apiUrl.back() == '/') settings.apiUrl.pop_back();
    Shared().settings = std::move(settings);
}

const OstrelleSdk::Settings& OstrelleSdk::settings() { return Shared().settings; }

void OstrelleSdk::Initialize() {
    Shared().initialized = true;
    engine::Log::Write(engine::LogType::Log, "[Ostrelle] initialised");
}

bool OstrelleSdk::IsInitialized() { return Shared().initialized; }

void OstrelleSdk::GetProfile(engine::Script& host, RestCallback callback) {
    if (!Usable(host, callback)) return;
    Send(engine::WebRequest::Get(Shared().settings.apiUrl + "/me"), host, std::move(callback));
}

void OstrelleSdk::PostPayment(const Payment& payment, engine::Script& host,
                              RestCallback callback) {
    if (!Usable(host, callback)) return;
    Send(engine::WebRequest::Post(Shared().settings.apiUrl + "/payments", json::ToJson(payment),
                                  "application/json"),
         host, std::move(callback));
}

void OstrelleSdk::GetPayment(const std::string& userId, const std::string& paymentId,
                             engine::Script& host, RestCallback callback) {
    if (!Usable(host, callback)) return;
    Send(engine::WebRequest::Get(Shared().settings.apiUrl + "/users/" + Segment(userId) +
                                 "/payments/" + Segment(paymentId)),
         host, std::move(callback));
}

void OstrelleSdk::PostPaymentAction(const std::string& paymentId, const std::string& action,
                                    engine::Script& host, RestCallback callback) {
    if (!Usable(host, callback)) return;
    Send(engine::WebRequest::Post(Shared().settings.apiUrl + "/payments/" + Segment(paymentId) +
                                      "/" + Segment(action),
                                  "{}", "application/json"),
         host, std::move(callback));
}

void OstrelleSdk::Reset() { Shared() = State{}; }

}  // namespace ostrelle
