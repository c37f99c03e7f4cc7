/*
 * Runs purchases through the purchase manager and the Ostrelle store against the fixture's
 * loopback server, then checks the posted payment, the caller's result and the pending record kept
 * in PlayerPrefs. A purchase goes from the payload to a POST, then the payment view, then a status
 * request for the payment id, and each test steers one of these stages. Tests set the view outcome
 * or server answer before the stage that reads it, then run frames until a request, result or log
 * line appears. The last test exercises the record's repository alone.
 */
#include "app/purchasing/OstrelleAndroidStore.h"

#include "PlatformStoreFixture.h"
#include "platform/engine/core/PlayerPrefs.h"
#include "platform/store/Product.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kestrune::testing_purchasing {
namespace {

using ostrelle::PaymentView;
using OstrelleAndroidStoreTest = PlatformStoreFixture;

TEST_F(OstrelleAndroidStoreTest, PaidPurchaseNamesLibraryVersionAndStoreIdentifier) {
    Start();
    PaymentView::SetOutcome(PaymentView::Outcome::Paid);
    std::optional<PurchaseResult> result;
    manager->InitiatePurchase("gems_1", Payload("ot-1"),
                              [&result](const PurchaseResult& r) { result = r; });
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }));
    ASSERT_TRUE(result->IsSuccessStatus);
    // The product's store id is the payload's Libver, a '#' and the catalogue id: "17" and
    // "gems_1" give "17#gems_1". In the posted item this joined form is itemId, while
    // storeSpecificId keeps the bare "gems_1".
    EXPECT_EQ(result->PurchasedProduct->definition().storeSpecificId, "17#gems_1");
    EXPECT_EQ(result->PurchasedProduct->transactionID(), "p-1");

    const auto posted = Requests("/ostrelle/v1/payments");
    ASSERT_EQ(posted.size(), 1u);
    const auto payment = json::Parse(posted[0].body);
    EXPECT_EQ(payment["callbackUrl"], "cb");
    EXPECT_EQ(payment["finishPageUrl"], "fin");
    const auto& item = payment["paymentItems"][0];
    EXPECT_EQ(item["itemId"], "17#gems_1");
    EXPECT_EQ(item["storeSpecificId"], "gems_1");
    EXPECT_EQ(item["itemName"], "Gems");
    EXPECT_EQ(item["imageUrl"], "https://cdn/p.png");
    // The catalogue price from Start is 2.5, and the half goes to the even neighbour, so 2 is
    // posted and not 3.
    EXPECT_EQ(item["unitPrice"], 2);
    // Remembered before the view opened; settled only by the next start.
    std::optional<OstrellePendingPayment> record;
    ASSERT_TRUE(OstrelleRepository().TryLoadPendingPayment(record));
    EXPECT_EQ(*record, (OstrellePendingPayment{"ot-1", "17#gems_1", "p-1"}));
    EXPECT_EQ(Requests("/ostrelle/v1/users/ot-1/payments/p-1").size(), 1u);
}

// The three prices tell rounding rules apart. Rounding halves up would turn 2.5 into 3, while
// truncation would turn 3.5 into 3 and 0.99 into 0.
TEST_F(OstrelleAndroidStoreTest, UnitPriceRoundsHalvesToTheEvenNeighbour) {
    PaymentView::SetOutcome(PaymentView::Outcome::LeftPending);
    for (const auto& [price, expected] : {std::pair{2.5, 2}, {3.5, 4}, {0.99, 1}}) {
        SCOPED_TRACE(price);
        Start({Entry("gems_1", price)});
        // The server's request list grows over all rounds, so each round waits for one more post
        // than it found and then reads the last one.
        const auto before = Requests("/ostrelle/v1/payments").size();
        manager->InitiatePurchase("gems_1", Payload("ot-1"), nullptr);
        ASSERT_TRUE(RunUntil([&] { return Requests("/ostrelle/v1/payments").size() > before; }));
        const auto payment = json::Parse(Requests("/ostrelle/v1/payments").back().body);
        EXPECT_EQ(payment["paymentItems"][0]["unitPrice"], expected);
    }
}

TEST_F(OstrelleAndroidStoreTest, CancelledViewFailsWithTheCatalogueProductAndTheReason) {
    Start();
    PaymentView::SetOutcome(PaymentView::Outcome::Cancelled);
    std::optional<PurchaseResult> result;
    manager->InitiatePurchase("gems_1", Payload("ot-1"),
                              [&result](const PurchaseResult& r) { result = r; });
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }));
    EXPECT_FALSE(result->IsSuccessStatus);
    EXPECT_EQ(result->FailureReason, purchasing::PurchaseFailureReason::UserCancelled);
    std::optional<OstrellePendingPayment> record;
    EXPECT_TRUE(OstrelleRepository().TryLoadPendingPayment(record))
        << "the platform record stays until the next start";
}

TEST_F(OstrelleAndroidStoreTest, PurchaseWithoutAUserIdPostsNothing) {
    Start();
    try {
        manager->InitiatePurchase("gems_1", Payload(""), nullptr);
        // FAIL returns from the test body and throws nothing, so the handler below cannot mistake
        // it for the expected error.
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "OstrelleAndroidStore-Purchase-userId is empty");
    }
    // The error has already left InitiatePurchase. These frames give a request queued before the
    // throw the chance to show up.
    RunFrames(5);
    EXPECT_TRUE(Requests("/ostrelle/v1/payments").empty());
}

TEST_F(OstrelleAndroidStoreTest, RefusedPaymentIsLoggedAndReportsNothing) {
    // Takes the place of the successful handler registered in SetUp, so the purchase ends at the
    // POST and the view is not opened.
    platform.Handle("/ostrelle/v1/payments", testsupport::Reply(500, "down"));
    Start();
    bool reported = false;
    manager->InitiatePurchase("gems_1", Payload("ot-1"),
                              [&reported](const PurchaseResult&) { reported = true; });
    // The caller's callback stays silent on a refused payment, which leaves the log line as the
    // sign that the refusal has been handled.
    ASSERT_TRUE(RunUntil([&] {
        for (const auto& line : logged())
            if (line.text.find("OstrelleAndroidStore-PostPayment-statusCode:500") !=
                std::string::npos)
                return true;
        return false;
    }));
    RunFrames(5);
    EXPECT_FALSE(reported);
    EXPECT_TRUE(PaymentView::opened().empty());
}

// A payment remembered by an earlier run is looked up when the store starts. Reporting it and
// dropping its record are separate decisions: status 1 reports nothing yet removes the record,
// while an answer without the payment keeps it for a later start.
TEST_F(OstrelleAndroidStoreTest, RestoreAtStartReportsOnlyAPaidPayment) {
    struct Case {
        const char* name;
        std::optional<int> status;
        int httpStatus;
        bool reported;
        bool recordKept;
    };
    // The last row's body still says status 2, as for a paid payment. The HTTP status 503 alone
    // must keep it from being reported and must keep the record.
    const Case cases[] = {
        {"paid", 2, 200, true, false},
        {"created", 1, 200, false, false},
        {"no payment in the answer", std::nullopt, 200, false, true},
        {"platform unavailable", 2, 503, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        paymentStatus = c.status;
        paymentAnswerStatus = c.httpStatus;
        // Saved before Start, because the start is what reads the record and asks the platform
        // about it.
        OstrelleRepository().SavePendingPayment({"ot-1", "17#gems_1", "p-1"});
        Start();
        std::optional<PurchaseResult> result;
        manager->AddPurchaseCallback([&result](const PurchaseResult& r) { result = r; });
        // Requests of earlier cases remain in the server's list, so the wait is for growth and not
        // for a first request.
        const auto asked = Requests("/ostrelle/v1/users/ot-1/payments/p-1").size();
        ASSERT_TRUE(RunUntil([&] {
            return Requests("/ostrelle/v1/users/ot-1/payments/p-1").size() > asked;
        }));
        // The answer travels back; nothing to wait on when it changes nothing.
        RunForReal(0.5);
        EXPECT_EQ(result.has_value(), c.reported);
        if (result) {
            EXPECT_EQ(result->PurchasedProduct->transactionID(), "p-1");
        }
        std::optional<OstrellePendingPayment> record;
        EXPECT_EQ(OstrelleRepository().TryLoadPendingPayment(record), c.recordKept);
        // Two cases expect the record to survive, and it would otherwise stay in PlayerPrefs after
        // them.
        OstrelleRepository().DeletePendingPayment();
    }
}

using OstrelleRepositoryTest = testsupport::EngineTest;

// The return value and the out parameter answer different questions. With an empty PaymentId the
// load returns false yet still fills the record, so a caller must go by the return value and not
// by has_value().
TEST_F(OstrelleRepositoryTest, RecordWithoutAPaymentIdIsGivenOutButDoesNotCount) {
    OstrelleRepository repository;
    std::optional<OstrellePendingPayment> record;
    EXPECT_FALSE(repository.TryLoadPendingPayment(record));
    EXPECT_FALSE(record.has_value());
    repository.SavePendingPayment({"ot-1", "17#gems_1", ""});
    EXPECT_FALSE(repository.TryLoadPendingPayment(record));
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->StoreId, "17#gems_1");
    // Pins the stored text itself, field names and order included. Renaming a field would leave
    // records already saved on a device unreadable under the new name.
    EXPECT_EQ(engine::PlayerPrefs::GetString(OstrelleRepository::Key),
              R"({"UserId":"ot-1","StoreId":"17#gems_1","PaymentId":""})");
}

}  // namespace
}  // namespace kestrune::testing_purchasing
