/*
 * Sets up the purchase stack for the tests of this directory: a loopback HTTPS server in the
 * platform's role, the SDK pointed at it, and helpers to start the store, build payloads and look
 * up received requests. SetUp registers the default answers, a test may replace them or change the
 * two payment fields, and Start then builds and initialises a manager. Start can be called
 * repeatedly in one test to imitate restarts. TearDown releases the manager and resets the store
 * module's static state so that neither reaches the next test.
 */
#pragma once

#include "app/purchasing/CatalogueEntry.h"
#include "app/purchasing/OstrelleRepository.h"
#include "app/purchasing/OstrelleStoreModule.h"
#include "app/purchasing/PurchaseManager.h"
#include "app/purchasing/PurchasingModuleFactory.h"
#include "core/juggler/Juggler.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/web/WebRequest.h"
#include "platform/json/Value.h"
#include "platform/publishing/OstrelleSdk.h"
#include "platform/publishing/PaymentView.h"
#include "support/HttpsTestServer.h"
#include "support/NetworkTest.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kestrune::testing_purchasing {

// The purchase manager over the platform's store, the platform being a loopback server that
// creates payment "p-1" and answers about it with `paymentStatus`.
class PlatformStoreFixture : public testsupport::NetworkTest {
protected:
    void SetUp() override {
        NetworkTest::SetUp();
        // Requests must trust the loopback server's own certificate authority, or the HTTPS
        // handshake would fail before any handler ran.
        engine::WebRequest::SetDefaultCaBundle(platform.caFile());
        hub = engine::GameObject::Create("Juggler");
        hub->AddComponent<vornhald::Juggler>();
        ostrelle::OstrelleSdk::Configure({platform.Url("/ostrelle/v1"), "token", 5});
        ostrelle::OstrelleSdk::Initialize();
        platform.Handle("/ostrelle/v1/payments", [](const testsupport::RecordedRequest&) {
            return testsupport::Reply(200, R"({"payments":[{"paymentId":"p-1","status":1}]})");
        });
        platform.Handle("/ostrelle/v1/payments/p-1/pay", testsupport::Reply(200, "{}"));
        platform.Handle("/ostrelle/v1/payments/p-1/cancel", testsupport::Reply(200, "{}"));
        // The path is fixed to user "ot-1" and payment "p-1", so tests must use that user id to
        // get an answer here. The lambda reads both payment fields at each request, which lets a
        // test change them between starts.
        platform.Handle("/ostrelle/v1/users/ot-1/payments/p-1",
                        [this](const testsupport::RecordedRequest&) {
                            return testsupport::Reply(paymentAnswerStatus, PaymentAnswer());
                        });
    }

    void TearDown() override {
        // The manager goes before the class state it was built on, and the base fixture is torn
        // down last, after everything set up on top of it.
        manager.reset();
        OstrelleStoreModule::ResetClassState();
        hub.reset();
        NetworkTest::TearDown();
    }

    // No status means an empty payments list, the platform not knowing the payment. With the
    // default 2 the answer holds one payment, "p-1" with status 2 and the item "17#gems_1", which
    // fits the default Libver of Payload and the entry "gems_1".
    std::string PaymentAnswer() const {
        if (!paymentStatus) return R"({"payments":[]})";
        json::Value payment = {{"paymentId", "p-1"},
                               {"status", *paymentStatus},
                               {"paymentItems", json::Value::array({{{"itemId", "17#gems_1"}}})}};
        return json::Dump(json::Value{{"payments", json::Value::array({payment})}});
    }

    static CatalogueEntry Entry(const std::string& id, double price) {
        purchasing::ProductMetadata metadata;
        metadata.localizedTitle = "Gems";
        metadata.localizedPrice = price;
        metadata.localizedPriceString = "price";
        return {purchasing::ProductDefinition(id, purchasing::ProductType::Consumable), metadata};
    }

    // A fresh start of the store: a new manager, initialised with the catalogue.
    void Start(const std::vector<CatalogueEntry>& catalogue = {Entry("gems_1", 2.5)}) {
        // The old manager is dropped first, then the static state, so the new one takes nothing
        // over from either. PlayerPrefs is left alone, so a pending payment record outlives the
        // restart.
        manager.reset();
        OstrelleStoreModule::ResetClassState();
        manager = std::make_shared<PurchaseManager>(std::make_shared<PurchasingModuleFactory>());
        bool ready = false;
        manager->Initialize(catalogue, [&ready] { ready = true; });
        // Initialisation has to call back before Initialize returns, as no frames are run in
        // between. A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(ready);
    }

    // The JSON is joined as plain text without escaping, so a user id or version holding a quote
    // or backslash would break it.
    static std::string Payload(const std::string& userId, const std::string& libver = "17") {
        return R"({"UserId":")" + userId +
               R"(","ImageUrl":"https://cdn/p.png","CallbackUrl":"cb","FinishPageUrl":"fin",)"
               R"("Libver":")" +
               libver + R"("})";
    }

    // Matches the whole path, so asking for the payments path does not also count requests for a
    // single payment. The copies stay valid while the server records more.
    std::vector<testsupport::RecordedRequest> Requests(const std::string& path) const {
        std::vector<testsupport::RecordedRequest> found;
        for (const auto& request : platform.requests()) {
            if (request.path == path) found.push_back(request);
        }
        return found;
    }

    testsupport::HttpsTestServer platform;
    std::shared_ptr<engine::GameObject> hub;
    std::shared_ptr<PurchaseManager> manager;
    std::optional<int> paymentStatus = 2;
    // Sent together with the body from PaymentAnswer, whatever its value, so an error status can
    // arrive with a body that reports a payment.
    int paymentAnswerStatus = 200;
};

}  // namespace kestrune::testing_purchasing
