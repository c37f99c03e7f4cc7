/*
 * Builds signed requests for the development server, sends them and reads the answers. Call makes
 * the target with Target and the body with FormBody, and passes both to Send, which does one HTTPS
 * exchange and parses what comes back. Target reads the public fields each time, so a test can
 * change session, key or player between calls. Register fills in the ids that calls for a player
 * depend on.
 */
#include "DevServerClient.h"

#include "server/core/AuthData.h"
#include "server/core/RequestBase.h"
#include "server/core/RequestUrlBuilder.h"
#include "server/core/logger/RequestLoggerFactory.h"

#include <httplib.h>

#include <stdexcept>

namespace kestrune::devserver::testing {
namespace {

// Opens AddWWWArgument to the code here, so that form fields can be set from outside the request
// class.
class CallRequest : public vornhald::server::RequestBase {
public:
    explicit CallRequest(std::string method) : RequestBase(std::move(method), false, false) {}
    using RequestBase::AddWWWArgument;
};

}  // namespace

// 0 also covers answers without a JSON object, such as a lost connection or a malformed body.
// Tests that care check status or envelope too.
int DevServerClient::Answer::ErrorCode() const {
    if (!envelope.is_object() || !envelope.contains("error")) return 0;
    return envelope["error"].value("code", 0);
}

DevServerClient::DevServerClient(const testsupport::DevServerProcess& server)
    : serverKey(server.serverKey()), _server(server) {}

std::string DevServerClient::Target(const std::string& method, Pairs args, Pairs form) const {
    auto auth = std::make_shared<vornhald::server::AuthData>("ravelmoor", serverKey, platformId,
                                                             "ot", _server.host(), "");
    auth->pid = pid;
    auth->locale = locale;
    vornhald::server::RequestUrlBuilder builder(
        auth, vornhald::server::logger::RequestLoggerFactory::Create());
    auto request = std::make_shared<CallRequest>(method);
    for (auto& [name, value] : args) request->AddArgument(name, value);
    // An explicit "sid" among the arguments wins over the field.
    if (!sid.empty() && !request->HasArgument("sid")) request->AddArgument("sid", sid);
    for (auto& [name, value] : form) request->AddWWWArgument(name, value);
    const std::string url = builder.BuildURL(*request);
    const std::string prefix = "https://" + _server.host();
    // Send connects to the local server whatever the URL says, so a URL for another host must not
    // pass unnoticed.
    if (!url.starts_with(prefix)) throw std::logic_error("unexpected URL " + url);
    return url.substr(prefix.size());
}

DevServerClient::Answer DevServerClient::Call(const std::string& method, Pairs args,
                                              Pairs form) const {
    // Has to come first: the next line moves the form away.
    const std::string body = FormBody(form);
    return Send(Target(method, std::move(args), std::move(form)), body);
}

std::string DevServerClient::FormBody(const Pairs& form) {
    // A throwaway request, used for its form encoding alone, so the body is encoded just as the
    // client does it.
    CallRequest request("form");
    for (const auto& [name, value] : form) request.AddWWWArgument(name, value);
    return request.WwwFormData().data();
}

DevServerClient::Answer DevServerClient::Send(const std::string& target, const std::string& body,
                                              const std::string& contentType) const {
    httplib::SSLClient client("127.0.0.1", _server.port());
    client.set_ca_cert_path(_server.caFile().c_str());
    client.enable_server_certificate_verification(true);
    client.set_read_timeout(20, 0);
    // The target is sent as the URL builder made it.
    client.set_url_encode(false);
    // An empty body means GET, and the content type then plays no part.
    const auto result =
        body.empty() ? client.Get(target) : client.Post(target, body, contentType.c_str());
    Answer answer;
    if (!result) {
        // -1 marks an exchange without any HTTP answer; body and envelope stay empty.
        answer.status = -1;
        return answer;
    }
    answer.status = result->status;
    answer.body = result->body;
    try {
        answer.envelope = json::Parse(answer.body);
    } catch (const std::exception&) {
        answer.envelope = nullptr;
    }
    return answer;
}

json::Value DevServerClient::Register() {
    // Drops the previous identity, so the server sees a newcomer in a first session.
    platformId.clear();
    pid.clear();
    sid = "1";
    const Answer answer =
        Call("initV3", {{"register", "true"},
                        {"language", "en"},
                        {"initLibrary", "sample-1.0"},
                        {"libraryList", R"(["sample-1.0","sample-1.0","sample-1.1"])"},
                        {"deviceName", "test device"}});
    // Stops here, as the ids read below would be missing.
    if (answer.ErrorCode() != 0 || !answer.envelope.is_object())
        throw std::runtime_error("initV3 failed: " + answer.body);
    const json::Value& game = answer.Response().at("game");
    platformId = game.at("authvars").at("platformId").get<std::string>();
    pid = game.at("pid").get<std::string>();
    userId = game.at("userId").get<std::int64_t>();
    return answer.Response();
}

}  // namespace kestrune::devserver::testing
