/*
 * Drives one development server from both sides of a purchase: PlatformClient makes the platform's
 * REST payment calls under a bearer token, and DevServerClient makes the game's method calls as a
 * registered player. A payment passes between them by its id: it is created and settled over REST,
 * then handed to billing.complete, which turns it into currency on the player's account. Every
 * test gets a server process of its own, so profiles, payments and balances start fresh. The
 * server is constructed before the clients that are built from it.
 */
#include "DevServerClient.h"

#include "support/DevServerProcess.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <string>

namespace kestrune::devserver::testing {
namespace {

using testsupport::DevServerProcess;

// The status stays -1 when no HTTP response arrived at all, so it can't match an expected code.
// The body keeps its default value when the answer was not JSON.
struct Reply {
    int status = -1;
    json::Value body;
};

// The platform's REST calls as its SDK makes them, with a user's bearer token.
class PlatformClient {
public:
    // Only a reference to the server is kept, so the server must outlive this client.
    PlatformClient(const DevServerProcess& server, std::string token)
        : _server(server), _token(std::move(token)) {}

    Reply Get(const std::string& path) const { return Send("GET", path, ""); }
    Reply Post(const std::string& path, const std::string& body) const {
        return Send("POST", path, body);
    }
    // The answer is a list whose first element is the caller's profile. The at() calls throw on
    // any other shape, so a failed request ends the test here instead of passing an empty id on.
    std::string Profile() const { return Get("/ostrelle/v1/me").body.at(0).at("id"); }
    // A created payment of bank item 1 of the shipped library.
    std::string CreatePayment(const std::string& storeId = "ravelmoor.bank.1") const {
        // The explicit array() keeps the single item a list, as paymentItems has to be even for
        // one purchase.
        const auto reply = Post("/ostrelle/v1/payments", json::Dump(json::Value{
            {"callbackUrl", "cb"},
            {"paymentItems", json::Value::array({{{"itemId", "17#" + storeId},
                                                  {"storeSpecificId", storeId},
                                                  {"unitPrice", 1}}})}}));
        return reply.body.at("payments").at(0).at("paymentId");
    }

private:
    Reply Send(const std::string& method, const std::string& path, const std::string& body) const {
        // A new client for each request, so no connection state is carried from one token's call
        // to another's.
        httplib::SSLClient client("127.0.0.1", _server.port());
        client.set_ca_cert_path(_server.caFile().c_str());
        client.enable_server_certificate_verification(true);
        httplib::Headers headers;
        // An empty token sends no Authorization header at all, which is how a test asks as nobody.
        if (!_token.empty()) headers.emplace("Authorization", "Bearer " + _token);
        const auto result = method == "GET"
                                ? client.Get(path, headers)
                                : client.Post(path, headers, body, "application/json");
        Reply reply;
        if (!result) return reply;
        reply.status = result->status;
        // A body that is not JSON is no failure here: the status is already set, and tests of
        // refusals look at that alone.
        try {
            reply.body = json::Parse(result->body);
        } catch (const std::exception&) {
        }
        return reply;
    }

    const DevServerProcess& _server;
    std::string _token;
};

class PlatformEndpointsTest : public ::testing::Test {
protected:
    DevServerProcess server;
    PlatformClient alice{server, "alice-token"};
    PlatformClient bob{server, "bob-token"};
};

TEST_F(PlatformEndpointsTest, EveryTokenIsAProfileOfItsOwn) {
    EXPECT_EQ(PlatformClient(server, "").Get("/ostrelle/v1/me").status, 401);
    const std::string profile = alice.Profile();
    EXPECT_TRUE(profile.starts_with("ot-"));
    // The same token must lead to the same profile on each request, since the tests build payment
    // paths from a later Profile() call.
    EXPECT_EQ(alice.Profile(), profile);
    EXPECT_NE(bob.Profile(), profile);
    EXPECT_EQ(alice.Get("/ostrelle/v1/unknown").status, 404);
}

TEST_F(PlatformEndpointsTest, PaymentIsSeenAndSettledOnlyByItsUserAndOnlyOnce) {
    const std::string id = alice.CreatePayment();
    const std::string own = "/ostrelle/v1/users/" + alice.Profile() + "/payments/" + id;
    const auto created = alice.Get(own);
    // This has to stop the test: the lines below index into a const body, which needs the keys to
    // exist.
    ASSERT_EQ(created.status, 200);
    EXPECT_EQ(created.body["payments"][0]["status"], 1);
    EXPECT_EQ(created.body["payments"][0]["callbackUrl"], "cb");

    // Two different refusals: a path under somebody else's profile is 403, while bob's own path
    // with alice's payment id is 404, as if the payment did not exist.
    EXPECT_EQ(bob.Get(own).status, 403);
    EXPECT_EQ(bob.Get("/ostrelle/v1/users/" + bob.Profile() + "/payments/" + id).status, 404);
    EXPECT_EQ(bob.Post("/ostrelle/v1/payments/" + id + "/pay", "{}").status, 404);

    EXPECT_EQ(alice.Post("/ostrelle/v1/payments/" + id + "/pay", "{}").status, 200);
    EXPECT_EQ(alice.Get(own).body["payments"][0]["status"], 2);
    // Status 2 is final, so paying again and cancelling both conflict. The refund below is 404
    // although the payment exists, because there is no such action.
    EXPECT_EQ(alice.Post("/ostrelle/v1/payments/" + id + "/pay", "{}").status, 409);
    EXPECT_EQ(alice.Post("/ostrelle/v1/payments/" + id + "/cancel", "{}").status, 409);
    EXPECT_EQ(alice.Post("/ostrelle/v1/payments/" + id + "/refund", "{}").status, 404);
}

TEST_F(PlatformEndpointsTest, RefusesWhatIsNoPayment) {
    // Each body breaks one thing: the JSON itself, an empty item list, a missing itemId, a
    // negative price, a price given as a string, and a callbackUrl that is a number beside a valid
    // item.
    for (const char* body : {
             "not json",
             R"({"paymentItems": []})",
             R"({"paymentItems": [{"storeSpecificId": "s", "unitPrice": 1}]})",
             R"({"paymentItems": [{"itemId": "i", "storeSpecificId": "s", "unitPrice": -1}]})",
             R"({"paymentItems": [{"itemId": "i", "storeSpecificId": "s", "unitPrice": "1"}]})",
             R"({"callbackUrl": 5, "paymentItems": [{"itemId": "i", "storeSpecificId": "s",
                 "unitPrice": 1}]})",
         }) {
        SCOPED_TRACE(body);
        EXPECT_EQ(alice.Post("/ostrelle/v1/payments", body).status, 400);
    }
}

class BillingMethodsTest : public PlatformEndpointsTest {
protected:
    void SetUp() override {
        player.Register();
        other.Register();
    }

    // A payment that can't be credited is still an answered call: the error code is 0 in every
    // case, and the outcome is the "status" of the response, "ok", "pending" or "error".
    json::Value Complete(DevServerClient& who, const std::string& paymentId,
                         const std::string& bankId = "1") {
        // The skuid stays that of bank item 1 whatever bankId is, so a call with bankId 2 or 999
        // differs from a good one in that argument alone.
        const auto answer = who.Call("billing.complete", {{"bankId", bankId},
                                                          {"platformId", who.platformId},
                                                          {"transactionId", paymentId},
                                                          {"skuid", "ravelmoor.bank.1"},
                                                          {"test", "true"}});
        EXPECT_EQ(answer.ErrorCode(), 0) << answer.body;
        return answer.Response();
    }

    // Settled on the platform but not yet reported to the game, so the player's balance is still
    // unchanged when this returns.
    std::string Paid(const PlatformClient& payer, const std::string& storeId = "ravelmoor.bank.1") {
        const std::string id = payer.CreatePayment(storeId);
        EXPECT_EQ(payer.Post("/ostrelle/v1/payments/" + id + "/pay", "{}").status, 200);
        return id;
    }

    std::int64_t Diamonds(DevServerClient& who) {
        return who.Call("user.my", {{"pid", who.platformId}})
            .Response()
            .at("user")
            .at("currency")
            .at("currency1")
            .get<std::int64_t>();
    }

    DevServerClient player{server};
    DevServerClient other{server};
};

TEST_F(BillingMethodsTest, PaidPaymentIsCreditedOnceToThePlayerItsProfilePaysFor) {
    const std::int64_t before = Diamonds(player);
    const std::string created = alice.CreatePayment();
    EXPECT_EQ(Complete(player, created)["status"], "pending");
    EXPECT_EQ(Complete(player, "no-such-payment")["status"], "error");
    const std::string paid = Paid(alice);
    EXPECT_EQ(Complete(player, paid, "2")["status"], "error") << "another bank item";
    EXPECT_EQ(Complete(player, paid, "999")["status"], "error") << "no bank item";
    EXPECT_EQ(Diamonds(player), before);

    // The same payment was refused twice above with wrong bank items. Those attempts must not use
    // it up.
    const auto credited = Complete(player, paid);
    EXPECT_EQ(credited["status"], "ok");
    ASSERT_EQ(credited["drop"].size(), 1u);
    EXPECT_EQ(credited["drop"][0]["currency1"], 80);
    EXPECT_EQ(Diamonds(player), before + 80);

    // Replayed by the player: nothing more. By another player: refused.
    const auto replayed = Complete(player, paid);
    EXPECT_EQ(replayed["status"], "ok");
    EXPECT_TRUE(replayed["drop"].empty());
    EXPECT_EQ(Complete(other, paid)["status"], "error");
    // The profile now pays for this player only, and this player is paid for by it only.
    EXPECT_EQ(Complete(other, Paid(alice))["status"], "error");
    EXPECT_EQ(Complete(player, Paid(bob))["status"], "error");
    const std::string cancelled = alice.CreatePayment();
    alice.Post("/ostrelle/v1/payments/" + cancelled + "/cancel", "{}");
    EXPECT_EQ(Complete(player, cancelled)["status"], "error");
    EXPECT_EQ(Diamonds(player), before + 80);
    // The balance in before was read from player. Using it for other relies on both new players
    // starting with the same amount.
    EXPECT_EQ(Diamonds(other), before);

    const auto listed = player.Call("billing.get", {{"timestamp", "0"}}).Response();
    // Of all the payments reported for this player only the credited one is listed; the pending,
    // refused and cancelled ones leave no transaction.
    ASSERT_EQ(listed["transactions"].size(), 1u);
    EXPECT_EQ(listed["transactions"][0]["transaction_id"], paid);
    EXPECT_EQ(listed["transactions"][0]["bank_id"], 1);
    EXPECT_TRUE(other.Call("billing.get", {{"timestamp", "0"}})
                    .Response()["transactions"]
                    .empty());
}

// The call itself succeeds with code 0, but its drop is empty and the balance stays put: currency
// comes from a settled platform payment, not from a token the client reports.
TEST_F(BillingMethodsTest, PurchaseTokenReportGrantsNothing) {
    const std::int64_t before = Diamonds(player);
    const auto answer = player.Call("billing.callback",
                                    {{"sku", "ravelmoor.bank.1"}, {"test", "true"},
                                     {"bankId", "1"}, {"platformId", player.platformId}},
                                    {{"purchaseToken", "JITJU_HEGAPGYM_XI"}});
    EXPECT_EQ(answer.ErrorCode(), 0) << answer.body;
    EXPECT_TRUE(answer.Response()["drop"].empty());
    EXPECT_EQ(Diamonds(player), before);
}

}  // namespace
}  // namespace kestrune::devserver::testing
