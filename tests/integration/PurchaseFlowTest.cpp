/*
 * Buys a bank item through the client's purchase path and checks what the server credits when
 * payments succeed, fail, stay open or lose their confirmation. StartApplication builds the
 * client, the platform profile and the store, and called with true it acts as a new start on the
 * same device while the server keeps running. PaymentView's outcome decides how the platform ends
 * a payment; the client then confirms it with billing.complete. An unfinished purchase leaves a
 * pending payment in the player's local data and possibly a record on the platform side, which a
 * later start settles through PendingPurchaseRestore. Most tests compare ServerDiamonds before and
 * after.
 */
#include "GameServerFixture.h"

#include "app/purchasing/BillingCallbackFactory.h"
#include "app/purchasing/IPendingBillingWindows.h"
#include "app/purchasing/OstrelleRepository.h"
#include "app/purchasing/OstrelleStoreModule.h"
#include "app/purchasing/PaymentFactory.h"
#include "app/purchasing/PaymentResult.h"
#include "app/purchasing/PendingPurchaseRestore.h"
#include "app/purchasing/PurchaseManager.h"
#include "app/purchasing/PurchasesService.h"
#include "app/purchasing/PurchasingModuleFactory.h"
#include "app/social/OstrelleSocialService.h"
#include "content/library/BankLibrary.h"
#include "core/juggler/Juggler.h"
#include "platform/broker/MessageBroker.h"
#include "platform/engine/core/PlayerPrefs.h"
#include "platform/publishing/OstrelleSdk.h"
#include "platform/publishing/PaymentView.h"
#include "platform/store/Product.h"
#include "server/responses/BillingCompleteResponse.h"
#include "server/responses/ResponseUserMy.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kestrune::integration {
namespace {

using ostrelle::PaymentView;

// The item that Buy orders; Confirm takes its own id, so a test can name another item for the same
// payment.
constexpr std::int32_t kBankId = 1;
// What bank item 1 of the shipped library grants.
constexpr std::int32_t kDiamonds = 80;

// Stands in for the window shown while a payment is still processing. It does nothing by itself: a
// test plays the player's tap by calling lastContinue.
class RecordingPendingBilling : public IPendingBillingWindows {
public:
    void ShowPendingBilling(std::function<void()>, std::function<void()> onContinue) override {
        ++shown;
        // Each showing replaces the callback, so lastContinue belongs to the newest window. The
        // first callback is not kept.
        lastContinue = std::move(onContinue);
    }
    int shown = 0;
    std::function<void()> lastContinue;
};

// A client of the real development server with the whole purchase path: the platform's SDK
// pointed at the server's platform endpoints, the player's platform profile, and the
// purchases service over the platform's store. Each MakeStore is a new start of the
// application on the same device (preferences and server state kept).
class PurchaseFlowTest : public GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        // The address comes from the running server, so the base SetUp has to be finished first.
        ostrelle::OstrelleSdk::Configure(
            {"https://" + server->host() + "/ostrelle/v1", "device-user-token"});
        // False, because the base SetUp has just made a client and there is no store to drop yet.
        StartApplication(false);
    }

    void TearDown() override {
        // The purchase objects were given the player and settings that the base TearDown releases,
        // so they are dropped first.
        DropStore();
        GameServerFixture::TearDown();
    }

    // Releases the users before what they use: restore was given the service, and the service was
    // given the manager.
    void DropStore() {
        restore.reset();
        service.reset();
        manager.reset();
        social.reset();
        // The module and its store live as long as the process.
        OstrelleStoreModule::ResetClassState();
    }

    // A new start: client, start-up requests, platform profile, store.
    void StartApplication(bool restart) {
        if (restart) {
            // The old service goes before MakeClient replaces the player and settings it was built
            // with.
            DropStore();
            // A new process: nothing withheld after an earlier run's server failure.
            vornhald::server::RequestController::SetIsExistsFatalError(false);
            MakeClient();
            // The server knows the player by its platform id, not by the platform profile
            // that the client names once it knows one (see ServerDiamonds).
            settings->SetSocialId("");
        }
        // The purchase objects below are built over the player and settings as they stand after
        // start-up.
        ASSERT_TRUE(RunStartUp());
        social = std::make_shared<OstrelleSocialService>(nullptr, player, settings);
        social->Initialize();
        auto fetched = social->FetchUserProfile();
        ASSERT_TRUE(Await(fetched));
        ASSERT_TRUE(fetched.GetResult().has_value()) << Diagnostics();
        // The profile is set before the store is initialized, so purchases are made by a player
        // the platform knows.
        social->SetupUserProfile(fetched.GetResult());

        manager = std::make_shared<PurchaseManager>(std::make_shared<PurchasingModuleFactory>());
        broker = std::make_shared<broker::MessageBroker<PaymentResult>>();
        // Counts results published on the broker, apart from the callback given to
        // InitiatePurchase. The count is not reset by a new start, so it covers the whole test.
        published = broker->Subscribe([this](const PaymentResult&) { ++publishedCount; });
        pendingBilling = std::make_shared<RecordingPendingBilling>();
        callbackFactory = std::make_shared<BillingCallbackFactory>();
        service =
            std::make_shared<PurchasesService>(manager, broker, player, settings, callbackFactory,
                                               std::make_shared<PaymentFactory>(), pendingBilling);
        std::vector<const BankLibItem*> items;
        // The const reference matters: with a copy, each stored pointer would lead to the loop
        // variable instead of the item.
        for (const auto& item : BankLibrary::Instance()->EnumerateItems()) items.push_back(&item);
        bool ready = false;
        service->Initialize(items, [&ready] { ready = true; });
        // The store reports ready through a callback, and no purchase may begin before it.
        ASSERT_TRUE(RunUntil([&] { return ready; }));
        ASSERT_TRUE(service->IsInitialized());
        // Building it restores nothing by itself; the tests call TryRestorePurchase when they want
        // the attempt.
        restore = std::make_shared<PendingPurchaseRestore>(player, settings, service,
                                                           callbackFactory, nullptr);
    }

    const BankLibItem& Item() const { return *BankLibrary::Instance()->GetItem(kBankId); }

    // Buys bank item 1; the outcome when the callback came within the frames run.
    std::optional<PaymentResult> Buy(PaymentView::Outcome outcome) {
        // The outcome has to be set before the purchase opens the payment view.
        PaymentView::SetOutcome(outcome);
        std::optional<PaymentResult> result;
        service->InitiatePurchase(Item(), [&result](const PaymentResult& r) { result = r; });
        // Running out of the 400 frames is not a failure here. The empty result tells the caller
        // that no callback came, which the tests for open payments and failed confirmations
        // expect.
        RunUntil([&] { return result.has_value(); }, 400);
        return result;
    }

    // The diamonds the server holds for the player. The server knows the player by its
    // platform id, not by the platform profile that the client names once it knows one.
    std::int32_t ServerDiamonds() {
        // The profile id is put aside for this one request and put back before the result is
        // checked, so a missing answer does not leave the client without it.
        const std::string socialId = settings->SocialId();
        settings->SetSocialId("");
        std::optional<std::int32_t> diamonds;
        controller->UserMyRequest([&diamonds](const ResponseUserMy& answer) {
            diamonds = answer.user.currency.currency1;
        });
        const bool answered = RunUntil([&] { return diamonds.has_value(); });
        settings->SetSocialId(socialId);
        EXPECT_TRUE(answered) << Diagnostics();
        // -1 stands for no answer; the EXPECT above has failed by then.
        return diamonds.value_or(-1);
    }

    // Sends the confirmation straight through the request controller, past the purchases service,
    // so a test can repeat or invent one. Each call adds one to Count("billing.complete"), so
    // counts of the client's own confirmations are checked before it.
    std::optional<BillingCompleteResponse> Confirm(std::int32_t bankId, const std::string& id) {
        std::optional<BillingCompleteResponse> answer;
        controller->BillingCompleteRequest(
            bankId, id, [&answer](const BillingCompleteResponse& a) { answer = a; });
        RunUntil([&] { return answer.has_value(); });
        return answer;
    }

    // Refers into the current player's record. Call it again after StartApplication instead of
    // keeping the reference, as the player is replaced there.
    const std::optional<PendingPayment>& Pending() const {
        return player->LocalData().Billing.pendingPayment;
    }

    // The platform side's own note of an open payment, kept apart from Pending(). The two can
    // differ: after a restart this one may be settled while Pending() still waits to be credited.
    std::optional<OstrellePendingPayment> PlatformRecord() const {
        std::optional<OstrellePendingPayment> record;
        OstrelleRepository().TryLoadPendingPayment(record);
        return record;
    }

    std::shared_ptr<OstrelleSocialService> social;
    std::shared_ptr<PurchaseManager> manager;
    std::shared_ptr<broker::MessageBroker<PaymentResult>> broker;
    broker::Subscription published;
    int publishedCount = 0;
    std::shared_ptr<RecordingPendingBilling> pendingBilling;
    std::shared_ptr<BillingCallbackFactory> callbackFactory;
    std::shared_ptr<PurchasesService> service;
    std::shared_ptr<PendingPurchaseRestore> restore;
};

TEST_F(PurchaseFlowTest, PaidPurchaseIsCreditedOnceAndReplayedOrForgedConfirmationsChangeNothing) {
    // The new player already holds diamonds, so the checks use the difference: before + 80 after
    // one credited purchase.
    const std::int32_t before = ServerDiamonds();
    const auto result = Buy(PaymentView::Outcome::Paid);
    ASSERT_TRUE(result.has_value()) << Diagnostics();
    ASSERT_TRUE(result->Purchase.IsSuccessStatus);
    ASSERT_EQ(result->Drops.size(), 1u);
    EXPECT_EQ(result->Drops[0].currency1, kDiamonds);
    EXPECT_EQ(result->Token, "JITJU_HEGAPGYM_XI");
    EXPECT_EQ(publishedCount, 1);
    EXPECT_FALSE(Pending().has_value());
    EXPECT_EQ(player->LocalData().Billing.count, 1);
    // One confirmation so far; the calls to Confirm below would raise the number.
    EXPECT_EQ(Count("billing.complete"), 1u);
    EXPECT_EQ(ServerDiamonds(), before + kDiamonds);

    // The platform's payment id is the transaction id the server was given.
    const std::string paymentId = result->Purchase.PurchasedProduct->transactionID();
    ASSERT_EQ(PaymentView::opened().size(), 1u);
    EXPECT_EQ(paymentId, PaymentView::opened()[0]);

    // The same item and payment again: the answer is "ok" but grants nothing, so a client that
    // repeats a confirmation gets no error and no second reward.
    const auto replayed = Confirm(kBankId, paymentId);
    ASSERT_TRUE(replayed.has_value());
    EXPECT_EQ(replayed->status, "ok");
    EXPECT_TRUE(replayed->drop.value_or(std::vector<ResponseDrop>{}).empty());
    // The payment id is already used up, so naming another item with it brings no drop either.
    const auto otherItem = Confirm(2, paymentId);
    ASSERT_TRUE(otherItem.has_value());
    EXPECT_TRUE(otherItem->drop.value_or(std::vector<ResponseDrop>{}).empty());
    // An id that no payment view has opened is refused with "error", unlike the repeated one.
    const auto forged = Confirm(kBankId, "00000000000000000000000000000000");
    ASSERT_TRUE(forged.has_value());
    EXPECT_EQ(forged->status, "error");
    EXPECT_EQ(ServerDiamonds(), before + kDiamonds) << "credited once";
}

TEST_F(PurchaseFlowTest, CancelledOrFailedPaymentViewClearsThePendingPaymentAndCreditsNothing) {
    const std::int32_t before = ServerDiamonds();
    for (const auto outcome : {PaymentView::Outcome::Cancelled, PaymentView::Outcome::Failed}) {
        SCOPED_TRACE(outcome == PaymentView::Outcome::Cancelled ? "cancelled" : "failed");
        // Unlike a payment left pending, these outcomes do reach the callback, with a failed
        // purchase and no product.
        const auto result = Buy(outcome);
        ASSERT_TRUE(result.has_value()) << Diagnostics();
        EXPECT_FALSE(result->Purchase.IsSuccessStatus);
        EXPECT_EQ(result->Purchase.PurchasedProduct, nullptr);
        EXPECT_EQ(static_cast<int>(result->Purchase.FailureReason), 0)
            << "the store's reason is not passed on";
        EXPECT_TRUE(result->Drops.empty());
        EXPECT_FALSE(Pending().has_value());
        // A settled platform payment cannot be confirmed.
        const auto answer = Confirm(kBankId, PaymentView::opened().back());
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->status, "error");
    }
    // Failed results go to the buyer's callback but are not published, and the purchase count
    // stays at 0 after both rounds.
    EXPECT_EQ(publishedCount, 0);
    EXPECT_EQ(player->LocalData().Billing.count, 0);
    EXPECT_EQ(ServerDiamonds(), before);
}

TEST_F(PurchaseFlowTest, PaymentLeftPendingKeepsWaitingAndIsNotCreditedAtTheNextStart) {
    const std::int32_t before = ServerDiamonds();
    // No callback is expected: the view leaves the payment open, so Buy runs through its frames
    // and returns nothing.
    EXPECT_FALSE(Buy(PaymentView::Outcome::LeftPending).has_value());
    ASSERT_EQ(PaymentView::opened().size(), 1u);
    const std::string paymentId = PaymentView::opened()[0];
    // Both records exist now, the client's pending payment and the platform's, and they are what
    // the next start works from.
    ASSERT_TRUE(Pending().has_value());
    EXPECT_EQ(Pending()->BankId(), kBankId);
    EXPECT_EQ(Count("billing.complete"), 0u);
    ASSERT_TRUE(PlatformRecord().has_value());
    EXPECT_EQ(PlatformRecord()->PaymentId, paymentId);
    // The server waits with the platform.
    const auto answer = Confirm(kBankId, paymentId);
    ASSERT_TRUE(answer.has_value());
    // "pending" differs from the "error" of a cancelled payment: the server has not given up on
    // this one.
    EXPECT_EQ(answer->status, "pending");

    StartApplication(true);
    ASSERT_TRUE(RunUntil([&] { return !PlatformRecord().has_value(); }))
        << "the platform answered about the payment";
    // Either no payment is pending or it has no Product. A restore needs both, as the test of the
    // unconfirmed purchase shows.
    EXPECT_FALSE(Pending().has_value() && Pending()->Product);
    bool done = false;
    // Starts as true so that the false checked below must have come from the callback.
    bool restored = true;
    restore->TryRestorePurchase([&](bool given, const std::vector<ResponseDrop>&) {
        done = true;
        restored = given;
    });
    // No frames are run in between: with nothing to restore, the callback comes before
    // TryRestorePurchase returns.
    EXPECT_TRUE(done);
    EXPECT_FALSE(restored);
    EXPECT_EQ(ServerDiamonds(), before);
}

TEST_F(PurchaseFlowTest, PaidButUnconfirmedPurchaseIsCreditedAtTheNextStartNotTwice) {
    const std::int32_t before = ServerDiamonds();
    PaymentView::SetOutcome(PaymentView::Outcome::Paid);
    bool called = false;
    // Buy is not used here, since it would go on running frames until the purchase is confirmed.
    // This wait has to stop as soon as the payment view has closed.
    service->InitiatePurchase(Item(), [&called](const PaymentResult&) { called = true; });
    // The application ends as soon as the platform took the money, before the client could
    // confirm the purchase (and before its local record went to the server).
    ASSERT_TRUE(RunUntil([] { return PaymentView::closedCount() == 1; }));
    StartApplication(true);
    EXPECT_FALSE(called);
    // Shows that the restart came early enough: no confirmation had reached the server, so the
    // credit below can come just from the restore.
    EXPECT_EQ(Count("billing.complete"), 0u);

    // The store hands the paid product to the new client while frames run. Calling
    // TryRestorePurchase before Product is set would find nothing to restore.
    ASSERT_TRUE(RunUntil([&] { return Pending().has_value() && Pending()->Product; }))
        << Diagnostics();
    EXPECT_EQ(Pending()->BankId(), kBankId);
    EXPECT_FALSE(PlatformRecord().has_value()) << "the platform's record is settled";
    std::vector<ResponseDrop> drops;
    bool restored = false;
    restore->TryRestorePurchase([&](bool given, const std::vector<ResponseDrop>& given_drops) {
        restored = given;
        drops = given_drops;
    });
    // Here the restore has to ask the server, so its callback needs frames, unlike the restore
    // with nothing to do.
    ASSERT_TRUE(RunUntil([&] { return restored; })) << Diagnostics();
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].currency1, kDiamonds);
    EXPECT_FALSE(Pending().has_value());
    EXPECT_EQ(player->LocalData().Billing.count, 1);
    EXPECT_EQ(ServerDiamonds(), before + kDiamonds);

    // Another start finds nothing left to settle.
    StartApplication(true);
    // Gives a wrongly repeated settlement time to appear before the checks.
    RunForReal(0.5);
    EXPECT_FALSE(Pending().has_value());
    bool done = false;
    restore->TryRestorePurchase([&](bool given, const std::vector<ResponseDrop>&) {
        done = true;
        restored = given;
    });
    EXPECT_TRUE(done);
    EXPECT_FALSE(restored);
    // The server was not restarted, so its log spans all three starts: the one confirmation is
    // that of the restore.
    EXPECT_EQ(Count("billing.complete"), 1u);
    EXPECT_EQ(ServerDiamonds(), before + kDiamonds) << "not twice";
}

TEST_F(PurchaseFlowTest, PaymentThePlatformSettlesLaterIsCreditedOnContinueOnce) {
    const std::int32_t before = ServerDiamonds();
    // Counts calls instead of keeping a flag, because the callback must come once over several
    // rounds of waiting.
    int calls = 0;
    std::optional<PaymentResult> result;
    PaymentView::SetOutcome(PaymentView::Outcome::Processing);
    service->InitiatePurchase(Item(), [&](const PaymentResult& r) {
        ++calls;
        result = r;
    });
    // The window marks the point where the server has answered that the payment is still being
    // processed. The purchase callback is held back until a final answer.
    ASSERT_TRUE(RunUntil([&] { return pendingBilling->shown == 1; })) << Diagnostics();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(Pending().has_value());

    // Continue while the platform still processes: the window comes again.
    pendingBilling->lastContinue();
    // Waiting for the second showing also makes lastContinue the callback of that window, which is
    // the one called after the payment is settled.
    ASSERT_TRUE(RunUntil([&] { return pendingBilling->shown == 2; }));
    EXPECT_EQ(calls, 0);

    // The platform settles the payment; the player continues.
    bool settled = false;
    // Settles the payment on the platform itself, outside the client's purchase path. The client
    // learns of it when the player continues, so the 200 has to be in before lastContinue is
    // called.
    ostrelle::OstrelleSdk::PostPaymentAction(
        PaymentView::opened().at(0), "pay",
        *devServerSession->Hub().GetComponent<vornhald::Juggler>(),
        [&](long status, const std::string&) { settled = status == 200; });
    ASSERT_TRUE(RunUntil([&] { return settled; }));
    pendingBilling->lastContinue();
    ASSERT_TRUE(RunUntil([&] { return calls > 0; })) << Diagnostics();
    // Runs on after the first callback so that a second one would be counted.
    RunForReal(0.3);
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(result->Purchase.IsSuccessStatus);
    EXPECT_EQ(publishedCount, 1);
    EXPECT_EQ(player->LocalData().Billing.count, 1);
    EXPECT_FALSE(Pending().has_value());
    // One confirmation for the purchase and one for each of the two continues, 1 + 2 = 3; just the
    // last one credits.
    EXPECT_EQ(Count("billing.complete"), 3u);
    EXPECT_EQ(ServerDiamonds(), before + kDiamonds);
}

TEST_F(PurchaseFlowTest, FailedConfirmationKeepsThePaidPurchaseForTheNextStart) {
    const std::int32_t before = ServerDiamonds();
    // The payment itself succeeds and the fault hits the confirmation alone, so the money is taken
    // but the server grants nothing yet.
    server->SetFaults({{"billing.complete", "http:503"}});
    EXPECT_FALSE(Buy(PaymentView::Outcome::Paid).has_value());
    // The failed request is logged too, which shows that the client did try to confirm.
    ASSERT_TRUE(RunUntil([&] { return Count("billing.complete") == 1; }));
    ASSERT_TRUE(Pending().has_value()) << "kept for the next start";
    // Cleared before the new start, or the restore's confirmation would meet the same 503.
    server->SetFaults({});

    StartApplication(true);
    ASSERT_TRUE(RunUntil([&] { return Pending().has_value() && Pending()->Product; }));
    bool restored = false;
    restore->TryRestorePurchase(
        [&](bool given, const std::vector<ResponseDrop>&) { restored = given; });
    ASSERT_TRUE(RunUntil([&] { return restored; })) << Diagnostics();
    // One credit of 80 in total: the failed confirmation added nothing, and the restore added the
    // full amount.
    EXPECT_EQ(ServerDiamonds(), before + kDiamonds);
}

}  // namespace
}  // namespace kestrune::integration
