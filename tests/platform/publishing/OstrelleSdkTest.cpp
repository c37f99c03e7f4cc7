#include "platform/publishing/OstrelleSdk.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/web/WebRequest.h"
#include "platform/publishing/Payment.h"
#include "platform/publishing/PaymentView.h"
#include "support/HttpsTestServer.h"
#include "support/NetworkTest.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using ostrelle::OstrelleSdk;
using ostrelle::PaymentView;
using ostrelle::PaymentViewEvent;
using testsupport::Reply;

class Host : public engine::Script {};

class OstrelleSdkTest : public testsupport::NetworkTest {
protected:
    void SetUp() override {
        NetworkTest::SetUp();
        engine::WebRequest::SetDefaultCaBundle(server.caFile());
        hostObject = engine::GameObject::Create("Host");
        host = hostObject->AddComponent<Host>().get();
        OstrelleSdk::Configure({server.Url("/ostrelle/v1/"), "user-token", 5});
        OstrelleSdk::Initialize();
    }
    void TearDown() override {
        hostObject.reset();
        NetworkTest::TearDown();
    }

    struct Answer {
        long status = -1;
        std::string body;
    };

    testsupport::HttpsTestServer server;
    std::shared_ptr<engine::GameObject> hostObject;
    Host* host = nullptr;
};

TEST_F(OstrelleSdkTest, ProfileCallNamesTheUserByItsToken) {
    server.Handle("/ostrelle/v1/me", Reply(200, R"([{"id":"ot-1"}])"));
    std::optional<Answer> answer;
    OstrelleSdk::GetProfile(*host, [&](long status, const std::string& body) {
        answer = Answer{status, body};
    });
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, R"([{"id":"ot-1"}])");
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].Header("Authorization"), "Bearer user-token");
}

TEST_F(OstrelleSdkTest, CallsBeforeInitialisationAnswerNothingInALaterFrame) {
    OstrelleSdk::Reset();
    OstrelleSdk::Configure({server.Url("/ostrelle/v1"), "user-token", 5});
    std::optional<Answer> answer;
    OstrelleSdk::GetPayment("ot-1", "p-1", *host, [&](long status, const std::string& body) {
        answer = Answer{status, body};
    });
    EXPECT_FALSE(answer.has_value()) << "never inside the call";
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(answer->status, 0);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(OstrelleSdkTest, PaymentViewOutcomesAreWhatThePlatformIsToldAndWhatTheViewReports) {
    struct Case {
        PaymentView::Outcome outcome;
        int platformStatus;
        const char* path;
        PaymentViewEvent::Kind kind;
    };
    const Case cases[] = {
        {PaymentView::Outcome::Paid, 200, "/ostrelle/v1/payments/p-1/pay",
         PaymentViewEvent::Kind::Succeeded},
        {PaymentView::Outcome::Paid, 409, "/ostrelle/v1/payments/p-1/pay",
         PaymentViewEvent::Kind::Failed},
        {PaymentView::Outcome::Cancelled, 200, "/ostrelle/v1/payments/p-1/cancel",
         PaymentViewEvent::Kind::Cancelled},
        {PaymentView::Outcome::Failed, 200, "/ostrelle/v1/payments/p-1/fail",
         PaymentViewEvent::Kind::Failed},
    };
    ostrelle::Payment payment;
    payment.paymentId = "p-1";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + std::string(" ") + std::to_string(c.platformStatus));
        server.Handle(c.path, Reply(c.platformStatus, "{}"));
        PaymentView::SetOutcome(c.outcome);
        std::optional<PaymentViewEvent> event;
        PaymentView::Open(payment, *host, [&](const PaymentViewEvent& e) { event = e; });
        ASSERT_TRUE(RunUntil([&] { return event.has_value(); }));
        EXPECT_EQ(event->kind, c.kind);
        EXPECT_EQ(event->paymentId, "p-1");
        EXPECT_EQ(server.requests().back().path, c.path);
        EXPECT_EQ(server.requests().back().method, "POST");
    }
    EXPECT_EQ(PaymentView::closedCount(), 4);
}

TEST_F(OstrelleSdkTest, PaymentViewLeftPendingNeverReports) {
    PaymentView::SetOutcome(PaymentView::Outcome::LeftPending);
    ostrelle::Payment payment;
    payment.paymentId = "p-2";
    bool reported = false;
    PaymentView::Open(payment, *host, [&](const PaymentViewEvent&) { reported = true; });
    RunFrames(30);
    EXPECT_FALSE(reported);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(PaymentView::opened(), std::vector<std::string>{"p-2"});
}

TEST(PaymentViewOutcome, ReadsTheSettingsWords) {
    EXPECT_EQ(PaymentView::ParseOutcome("paid"), PaymentView::Outcome::Paid);
    EXPECT_EQ(PaymentView::ParseOutcome("cancelled"), PaymentView::Outcome::Cancelled);
    EXPECT_EQ(PaymentView::ParseOutcome("failed"), PaymentView::Outcome::Failed);
    EXPECT_EQ(PaymentView::ParseOutcome("pending"), PaymentView::Outcome::LeftPending);
    EXPECT_EQ(PaymentView::ParseOutcome("Paid"), std::nullopt);
    EXPECT_EQ(PaymentView::outcome(), PaymentView::Outcome::Cancelled) << "the default";
}

}  // namespace
