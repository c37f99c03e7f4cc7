#pragma once

#include <functional>
#include <string>

namespace engine {
class Script;
}

namespace ostrelle {

struct Payment;

// Stand-in for the publishing platform's SDK: initialisation and its REST calls (the current
// user's profile, creating and fetching payments). The calls go over HTTPS to the platform's
// API base (`apiUrl`, such as "https://127.0.0.1:8443/ostrelle/v1") with the platform user's
// token as a bearer token; they run as routines of the host script and answer on the main
// thread with the HTTP status and the body (status 0 when no answer came). A call made before
// Initialize, or without an API base, answers status 0 in a later frame. The token is never
// logged.
class OstrelleSdk {
public:
    using RestCallback = std::function<void(long statusCode, const std::string& body)>;

    struct Settings {
        std::string apiUrl;
        std::string userToken;
        // Seconds per call; 0 waits for ever.
        int timeout = 30;
    };

    // Set by the host before Initialize (the executable from its options, tests directly).
    static void Configure(Settings settings);
    static const Settings& settings();
    static void Initialize();
    static bool IsInitialized();

    // GET {apiUrl}/me: a list of person records, the current user first.
    static void GetProfile(engine::Script& host, RestCallback callback);
    // POST {apiUrl}/payments: the created payment, in a payments answer.
    static void PostPayment(const Payment& payment, engine::Script& host, RestCallback callback);
    // GET {apiUrl}/users/{userId}/payments/{paymentId}: that payment, in a payments answer.
    static void GetPayment(const std::string& userId, const std::string& paymentId,
                           engine::Script& host, RestCallback callback);
    // POST {apiUrl}/payments/{paymentId}/{action}: what the payment view does on the
    // platform's side ("pay", "cancel", "fail").
    static void PostPaymentAction(const std::string& paymentId, const std::string& action,
                                  engine::Script& host, RestCallback callback);

    // Forgets the settings and the initialisation (tests).
    static void Reset();
};

}  // namespace ostrelle
