#pragma once

#include "PlatformStore.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kestrune::devserver {

// The publishing platform's REST endpoints below "/ostrelle/v1/", which its SDK calls: the
// current user's profile ("GET me"), creating a payment ("POST payments"), fetching one
// ("GET users/{userId}/payments/{paymentId}") and what the payment view does
// ("POST payments/{paymentId}/pay", "cancel", "fail"; only a created payment changes). Every
// call names its user by a bearer token: a token seen for the first time gets a new profile,
// as the platform signs a new user up. A payment is only seen and changed by its own user.
// Runs inside the caller's transaction.
class PlatformHost {
public:
    static constexpr std::string_view Prefix = "/ostrelle/v1/";

    struct Answer {
        int status = 200;
        std::string body;
    };

    PlatformHost(PlatformStore& store, std::int64_t now) : _store(store), _now(now) {}

    // `path` is the decoded request path; `authorization` the header's value.
    Answer Serve(std::string_view method, std::string_view path, std::string_view authorization,
                 std::string_view body);

private:
    std::optional<std::string> Profile(std::string_view authorization, bool create);
    Answer CreatePayment(const std::string& profileId, std::string_view body);
    Answer PaymentAction(const std::string& profileId, const std::string& paymentId,
                         const std::string& action);

    PlatformStore& _store;
    std::int64_t _now;
};

}  // namespace kestrune::devserver
