#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vornhald::server {

class AuthData;
class IRequestProcess;
class RequestBase;

namespace logger {
class IRequestLogger;
}

// Builds the signed URL of a request: "https://", the method path, the format parameter, the
// query arguments, the origin, the authvars record and the MD5 signature "sig" over the
// authvars, the format, the arguments, the form fields and the signing secret.
class RequestUrlBuilder {
public:
    // The maker's default API domain, for a client that knows no API host yet.
    static constexpr const char* INITIAL_API_URL_PART = "{0}.api.vornhald.invalid/{1}-{2}/{3}/?";
    static constexpr const char* URL_NO_PROCESS_ID = "{0}/{1}-{2}/{3}?";
    static constexpr const char* REDIRECTED_API_URL_PART = "{0}/{1}-{2}/{3}/{4}?";
    static constexpr const char* REQUEST_FORMAT = "format={\"serialize\":\"json\"}";
    static constexpr const char* AUTHVARS_PART = "\"platformId\":\"{0}\",\"locale\":\"{1}\"";

    RequestUrlBuilder(std::shared_ptr<AuthData> authData,
                      std::shared_ptr<logger::IRequestLogger> logger);
    RequestUrlBuilder(const RequestUrlBuilder&) = delete;
    RequestUrlBuilder& operator=(const RequestUrlBuilder&) = delete;
    virtual ~RequestUrlBuilder();

    // Moves the connection to the new process id and host, for the next URL built.
    virtual void HandleRedirect(IRequestProcess& requestSendProcess,
                                const std::optional<std::string>& newPid,
                                const std::optional<std::string>& newHost);
    virtual std::string BuildURL(const RequestBase& request);
    // The method path without a scheme, ending in "?".
    virtual std::string GetMethodString(const std::string& method);
    // 32 lower-case hexadecimal digits.
    virtual std::string GetSignature(const RequestBase& request);
    // "authvars={...}", unescaped.
    virtual std::string GetAuthvars();

    // RFC 3986 percent-encoding of the UTF-8 bytes: A-Z a-z 0-9 - . _ ~ stay, every other byte
    // becomes "%" and two upper-case hexadecimal digits.
    static std::string EscapeData(std::string_view text);
    // Argument values: a space becomes "+"; letters, digits and ( ) * - . _ ~ stay; every other
    // byte becomes "%" and two lower-case hexadecimal digits.
    static std::string EscapeValue(std::string_view text);
    // The signature over the unescaped parts ("name=value", the authvars and the format
    // texts): sorted in the en-US linguistic order ignoring case, joined with "&", the secret
    // appended last, MD5 in 32 lower-case hexadecimal digits. A server checks a request with it.
    static std::string SignParts(std::vector<std::string> parts, std::string_view serverKey);

protected:
    // Fills the authvars body into "authvars={...}" and turns each "%22" of the result into a
    // double quote.
    static std::string MakeAuthvars(const std::string& body);

    std::shared_ptr<AuthData> _authData;
    std::shared_ptr<logger::IRequestLogger> _logger;
};

}  // namespace vornhald::server
