#include "server/core/RequestUrlBuilder.h"

#include "platform/crypto/Digest.h"
#include "server/core/AuthData.h"
#include "server/core/LinguisticTextOrder.h"
#include "server/core/RequestBase.h"
#include "server/core/logger/IRequestLogger.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace vornhald::server {
namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// Letters, digits and ( ) * - . _ ~ stay in an argument value.
bool StaysInValue(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    return c == '(' || c == ')' || c == '*' || c == '-' || c == '.' || c == '_' || c == '~';
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

RequestUrlBuilder::RequestUrlBuilder(std::shared_ptr<AuthData> authData,
                                     std::shared_ptr<logger::IRequestLogger> logger)
    : _authData(std::move(authData)), _logger(std::move(logger)) {}

RequestUrlBuilder::~RequestUrlBuilder() = default;

void RequestUrlBuilder::HandleRedirect(IRequestProcess& requestSendProcess,
                                       const std::optional<std::string>& newPid,
                                       const std::optional<std::string>& newHost) {
    _authData->Redirect(newPid, newHost);
    _logger->LogRedirectReceived(requestSendProcess, newPid.value_or(""));
}

std::string RequestUrlBuilder::BuildURL(const RequestBase& request) {
    std::string url = "https://" + GetMethodString(request.Method());
    url += EscapeData(REQUEST_FORMAT);
    for (const auto& [name, value] : request.Args()) url += "&" + name + "=" + EscapeValue(value);
    url += "&origin=" + _authData->origin;
    url += "&" + EscapeData(GetAuthvars());
    url += "&sig=" + EscapeData(GetSignature(request));
    return url;
}

std::string RequestUrlBuilder::GetMethodString(const std::string& method) {
    const AuthData& auth = *_authData;
    // Only the empty text counts as empty here: a missing host or process id goes in as an
    // empty part.
    if (auth.apiUrl && auth.apiUrl->empty()) {
        return fmt::format(fmt::runtime(INITIAL_API_URL_PART), auth.project, auth.project,
                           auth.platform, method);
    }
    const std::string host = auth.apiUrl.value_or("");
    if (auth.pid && auth.pid->empty()) {
        return fmt::format(fmt::runtime(URL_NO_PROCESS_ID), host, auth.project, auth.platform,
                           method);
    }
    return fmt::format(fmt::runtime(REDIRECTED_API_URL_PART), host, auth.project, auth.platform,
                       auth.pid.value_or(""), method);
}

std::string RequestUrlBuilder::GetSignature(const RequestBase& request) {
    std::vector<std::string> parts{GetAuthvars(), REQUEST_FORMAT};
    for (const auto& [name, value] : request.Args()) parts.push_back(name + "=" + value);
    for (const auto& [name, value] : request.WwwArgs()) parts.push_back(name + "=" + value);
    return SignParts(std::move(parts), _authData->serverKey);
}

std::string RequestUrlBuilder::SignParts(std::vector<std::string> parts,
                                         std::string_view serverKey) {
    std::stable_sort(parts.begin(), parts.end(), [](const std::string& a, const std::string& b) {
        return LinguisticTextOrder::Less(a, b);
    });
    std::string text;
    for (const auto& part : parts) text += part + "&";
    text += serverKey;
    return crypto::Md5Hex(std::string_view(text));
}

std::string RequestUrlBuilder::GetAuthvars() {
    return MakeAuthvars(
        fmt::format(fmt::runtime(AUTHVARS_PART), _authData->platformId, _authData->locale));
}

std::string RequestUrlBuilder::MakeAuthvars(const std::string& body) {
    return ReplaceAll("authvars={" + body + "}", "%22", "\"");
}

std::string RequestUrlBuilder::EscapeData(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char raw : text) {
        const auto c = static_cast<unsigned char>(raw);
        if (IsUnreserved(c)) {
            escaped.push_back(raw);
        } else {
            escaped += fmt::format("%{:02X}", c);
        }
    }
    return escaped;
}

std::string RequestUrlBuilder::EscapeValue(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char raw : text) {
        const auto c = static_cast<unsigned char>(raw);
        if (c == ' ') {
            escaped.push_back('+');
        } else if (StaysInValue(c)) {
            escaped.push_back(raw);
        } else {
            escaped += fmt::format("%{:02x}", c);
        }
    }
    return escaped;
}

}  // namespace vornhald::server
