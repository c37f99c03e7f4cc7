/*
 * Tests showing adverts through AdsController and the queue that loads them, without a real advert
 * network. FakeMediator passes calls on to a real Ads set whose adverts are FakeAds: these count
 * their loads and wait for the test to report the result. The waiting runs in routines on Juggler,
 * so tests move time on with RunFor and check just before and just after a moment is due. Start
 * has to be called before a mediator can be used, and class-wide state is reset around each test.
 * A second fixture covers AdsEventExecutor, which carries callbacks from other threads into the
 * engine's update.
 */
#include "core/ads/Ads.h"
#include "core/ads/AdService.h"
#include "core/ads/AdsController.h"
#include "core/ads/BaseAd.h"
#include "core/juggler/Juggler.h"
#include "platform/engine/core/GameObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vornhald::ads {
namespace {

// An advert whose loads the test answers.
class FakeAd : public BaseAd {
public:
    using BaseAd::BaseAd;
    int loadsStarted = 0;

protected:
    // Starts nothing: the load stays open until the test calls NotifyCompleteAdLoading with its
    // result.
    void PerformLoadAd() override { ++loadsStarted; }
};

// A network binding over the library's advert set.
class FakeMediator : public IAdApi, public IAdApiBanner {
public:
    explicit FakeMediator(EAdMediator name) : name_(name) {}

    // The handler methods use `ads` without a check, so they need InitAdsApi to have run.
    // IsAdLoaded and GetAd also answer before that, with false and null.
    std::vector<Subscription> AddOnAdLoaded(AdTypeHandler h) override { return ads->AddOnAdLoaded(h); }
    std::vector<Subscription> AddOnAdFailedToLoad(AdTypeHandler h) override {
        return ads->AddOnAdFailedToLoad(h);
    }
    std::vector<Subscription> AddOnAdOpening(ShowHandler h) override { return ads->AddOnAdOpening(h); }
    void AddOnAdFailedToShow(ShowHandler h) override { ads->AddOnAdFailedToShow(h); }
    std::vector<Subscription> AddOnAdClosed(ShowHandler h) override { return ads->AddOnAdClosed(h); }
    std::vector<Subscription> AddOnPaidEvent(PaidHandler h) override { return ads->AddOnPaidEvent(h); }
    bool IsAnyAdTypeSupportedByApi() const override { return !types.empty(); }
    bool IsAdsInitialized() const override { return initialized; }
    Event<>& OnAdsInitialized() override { return onInitialized; }
    void ShowAd(const std::string& place, EAdType type) override {
        // Noted before the advert is looked up, so `shown` lists every request that reached the
        // mediator, whatever became of it.
        shown.push_back(place);
        if (BaseAd* ad = GetAd(type)) ad->ShowAd(place);
    }
    bool IsAdLoaded(EAdType type) const override {
        const BaseAd* ad = ads ? ads->GetAd(type) : nullptr;
        return ad != nullptr && ad->IsLoaded();
    }
    void InitAdsApi(AdService& service, const std::string&, const std::string&) override {
        ++inits;
        // Each start builds a new set for the kinds in `types`; the adverts of an earlier set go
        // with it. The set is given references to this mediator and the service, so both have to
        // outlive it.
        ads = std::make_unique<Ads>(*this, service, types);
    }
    void ReloadAdsApi(AdService&) override { ++reloads; }
    void LoadAds() override { ads->LoadAds(); }
    void AddToLoad(EAdType type) override { ads->AddToLoad(type); }
    BaseAd* GetAd(EAdType type) override { return ads ? ads->GetAd(type) : nullptr; }
    void Clear() override {}
    EAdMediator EName() const override { return name_; }
    bool IsBannerShowing() const override { return bannerShowing; }
    void ShowBanner(const std::string&) override { bannerShowing = true; }
    void HideBanner() override { bannerShowing = false; }

    // The cast relies on Factories::GetAd, which creates FakeAds. The result is null before
    // InitAdsApi has run.
    FakeAd* Ad(EAdType type) { return static_cast<FakeAd*>(GetAd(type)); }

    std::vector<EAdType> types = {EAdType::Rewarded, EAdType::Interstitial};
    bool initialized = true;
    bool bannerShowing = false;
    int inits = 0;
    int reloads = 0;
    std::vector<std::string> shown;
    Event<> onInitialized;
    std::unique_ptr<Ads> ads;

private:
    EAdMediator name_;
};

class Factories : public IAdMediatorFactory, public IAdFactory {
public:
    std::shared_ptr<IAdApi> Create(EAdMediator mediator) override {
        // Counted before the kind is examined, so a request for Unknown counts although it yields
        // nothing.
        ++created;
        if (mediator == EAdMediator::Unknown) return nullptr;
        // Kept so that a test can reach the mediator that was created for the controller; the next
        // creation replaces it.
        last = std::make_shared<FakeMediator>(mediator);
        return last;
    }
    std::shared_ptr<BaseAd> GetAd(IAdApi& api, EAdType type, AdService& service) override {
        return std::make_shared<FakeAd>(api, type, service);
    }
    int created = 0;
    std::shared_ptr<FakeMediator> last;
};

// Hands routines to the static Juggler functions, so a Juggler component must exist, which SetUp
// takes care of.
class JugglerRoutines : public IAdRoutineHandler {
public:
    engine::RoutineHandle StartRoutine(engine::Routine routine) override {
        return Juggler::StartRoutine(std::move(routine));
    }
    void StopRoutine(const engine::RoutineHandle& handle) override { Juggler::StopRoutine(handle); }
};

class Network : public IAdNetworkChecker {
public:
    // The flag and the event are independent. A test that changes the connection has to set the
    // flag and raise the event itself.
    bool IsConnectionAvailable() const override { return online; }
    Event<bool>& OnOnlineStatusChange() override { return changed; }
    bool online = true;
    Event<bool> changed;
};

class Cooldowns : public AdCooldownData {
public:
    float GetLoadFailedCooldown(EAdType type) const override {
        // The 0 for the other kinds stands for "nothing configured"; the cooldown test expects
        // such a kind to wait 60 seconds.
        return type == EAdType::Interstitial ? 15.0f : 0.0f;
    }
};

class AdsControllerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Juggler has to be in place before any load is queued, because the waiting runs as its
        // routines.
        hub = engine::GameObject::Create("Juggler");
        hub->AddComponent<Juggler>();
        Juggler::Execute();
        // The controller keeps state in the class itself, which would otherwise carry over from
        // one test to the next.
        AdsController::ResetClassState();
        service.SetHandlers(std::make_shared<JugglerRoutines>(), network, nullptr);
    }
    void TearDown() override {
        controller.reset();
        // The last mediator's advert set refers to the service: it goes while the service lives.
        factories->last.reset();
        AdsController::ResetClassState();
        EngineTest::TearDown();
    }

    FakeMediator& Start(EAdMediator name = EAdMediator::IronSource) {
        service = AdService(name, factories, factories);
        // Assigning a new AdService drops the handlers set in SetUp, so they are set again before
        // the controller receives the service.
        service.SetHandlers(std::make_shared<JugglerRoutines>(), network, nullptr);
        controller->InitAdsApi(service, "key", "user");
        // Needs a mediator that the factory really creates. For Unknown `last` would stay null, so
        // that test calls InitAdsApi directly.
        return *factories->last;
    }

    // Loads the kind through the set's queue: its turn comes after its delay plus a second.
    void Loaded(FakeMediator& mediator, EAdType type) {
        mediator.LoadAds();
        // Moves on in steps of one second until the load has begun. The limit of 200 steps keeps a
        // queue that does not get there from looping for ever.
        for (int i = 0; i < 200 && mediator.Ad(type)->loadsStarted == 0; ++i) RunFor(1.0);
        mediator.Ad(type)->NotifyCompleteAdLoading(true);
    }

    std::shared_ptr<engine::GameObject> hub;
    std::shared_ptr<Factories> factories = std::make_shared<Factories>();
    std::shared_ptr<Network> network = std::make_shared<Network>();
    AdService service{EAdMediator::IronSource, factories, factories};
    std::unique_ptr<AdsController> controller = std::make_unique<AdsController>();
};

TEST_F(AdsControllerTest, AnAdvertThatIsNotLoadedIsNotShownAndCallsNothing) {
    FakeMediator& mediator = Start();
    int calls = 0;
    controller->ShowAd("shop", EAdType::Rewarded, [&](const ShowAdResult&) { ++calls; }, nullptr);
    EXPECT_TRUE(mediator.shown.empty());
    // Closing is reported by hand, although nothing was shown, to find out whether the refused
    // call left its callback behind.
    mediator.Ad(EAdType::Rewarded)->PerformOnAdClosed({EAdType::Rewarded, EAdStatus::Watched});
    EXPECT_EQ(calls, 0) << "nothing was registered";
}

TEST_F(AdsControllerTest, AShownAdvertReportsOpeningClosingAndRevenueToItsCaller) {
    FakeMediator& mediator = Start();
    // ShowAd turns away an advert that is not loaded, so the load must be completed first.
    Loaded(mediator, EAdType::Rewarded);
    std::vector<EAdStatus> seen;
    std::vector<std::int64_t> paid;
    controller->ShowAd("shop", EAdType::Rewarded,
                       [&](const ShowAdResult& result) { seen.push_back(result.Status); },
                       [&](const PaidAdResult& result) { paid.push_back(result.AdRevenue.ad_value); });
    ASSERT_EQ(mediator.shown, std::vector<std::string>{"shop"});
    FakeAd* ad = mediator.Ad(EAdType::Rewarded);
    // The callbacks are kept under place and kind joined by an underscore. This is why the second
    // request below, with the same pair, collides with the first.
    EXPECT_EQ(ad->CallbackIdOfShow(), "shop_Rewarded");

    int second = 0;
    controller->ShowAd("shop", EAdType::Rewarded, [&](const ShowAdResult&) { ++second; }, nullptr);
    EXPECT_EQ(mediator.shown.size(), 1u) << "the same place and kind is in progress";

    ad->PerformOnAdOpening({EAdType::Rewarded, EAdStatus::Started});
    PaidAdResult revenue;
    revenue.AdRevenue.ad_value = 7;
    ad->PerformOnAdPaidEvent(revenue);
    ad->PerformOnAdPaidEvent(revenue);  // the paid callback runs once
    ad->PerformOnAdClosed({EAdType::Rewarded, EAdStatus::Watched});
    ad->PerformOnAdClosed({EAdType::Rewarded, EAdStatus::Watched});  // removed after the first
    // Three opening and closing events were raised but two are seen, as the first closing removed
    // the callback. `second` stays 0 because the refused request registered nothing.
    EXPECT_EQ(seen, (std::vector<EAdStatus>{EAdStatus::Started, EAdStatus::Watched}));
    EXPECT_EQ(paid, std::vector<std::int64_t>{7});
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(ad->IsLoaded()) << "a closed advert is loaded again";
}

TEST_F(AdsControllerTest, AFailedLoadWaitsItsCooldownPlusASecondAndGoesToTheBackOfTheQueue) {
    // Set after SetUp has reset the class state, and before any load can fail and ask for a
    // cooldown.
    AdsController::GameData().AdCooldownData = std::make_shared<Cooldowns>();
    FakeMediator& mediator = Start();
    mediator.LoadAds();
    FakeAd* rewarded = mediator.Ad(EAdType::Rewarded);
    FakeAd* interstitial = mediator.Ad(EAdType::Interstitial);

    // A first load has no cooldown, just the one second that is added to every wait. The extra
    // 0.05 seconds put the check past the due moment.
    RunFor(1.05);
    ASSERT_EQ(rewarded->loadsStarted, 1) << "first in the queue, after one second";
    rewarded->NotifyCompleteAdLoading(false);
    EXPECT_EQ(rewarded->FailedLoadDelay(), 60.0f) << "no cooldown configured for the kind";
    EXPECT_EQ(mediator.ads->QueuedTypes(), (std::vector<EAdType>{EAdType::Interstitial, EAdType::Rewarded}));

    RunFor(1.05);
    ASSERT_EQ(interstitial->loadsStarted, 1) << "the shorter delay goes first";
    interstitial->NotifyCompleteAdLoading(false);
    EXPECT_EQ(interstitial->FailedLoadDelay(), 15.0f);

    // The load failed at about 2.1 seconds and is due 15 + 1 = 16 seconds later: 15.9 is just too
    // early, and 0.2 more makes 16.1.
    RunFor(15.9);
    EXPECT_EQ(interstitial->loadsStarted, 1);
    RunFor(0.2);
    EXPECT_EQ(interstitial->loadsStarted, 2) << "15 s cooldown plus one second";
    interstitial->NotifyCompleteAdLoading(true);

    // The wait of 60 + 1 = 61 seconds begins when the other kind is done, not when this one
    // failed. About 18.2 seconds have passed here. Counted from the failure at 1.05 the load would
    // be due at about 62, yet at 79.0 it has still not started; it follows before 79.3, when 61.1
    // seconds of its own wait are over.
    RunFor(60.8);
    EXPECT_EQ(rewarded->loadsStarted, 1);
    RunFor(0.3);
    EXPECT_EQ(rewarded->loadsStarted, 2) << "60 s cooldown plus one second";
}

TEST_F(AdsControllerTest, LoadingWaitsForTheMediatorsStartAndForTheInternet) {
    FakeMediator& mediator = Start();
    // Both conditions are taken away after Start but before LoadAds, so the queue meets them from
    // the beginning.
    mediator.initialized = false;
    network->online = false;
    mediator.LoadAds();
    // Three seconds are well beyond the one second of a first load, so a count of 0 means that
    // loading is held back and not just waiting for its time.
    RunFor(3.0);
    EXPECT_EQ(mediator.Ad(EAdType::Rewarded)->loadsStarted, 0);

    mediator.initialized = true;
    // The flag is changed before the event is raised, so that a listener which asks for the state
    // finds the new one.
    mediator.onInitialized.Raise();
    RunFor(3.0);
    EXPECT_EQ(mediator.Ad(EAdType::Rewarded)->loadsStarted, 0) << "still offline";

    network->online = true;
    network->changed.Raise(true);
    RunFor(1.1);
    EXPECT_EQ(mediator.Ad(EAdType::Rewarded)->loadsStarted, 1);
}

TEST_F(AdsControllerTest, StartingCreatesTheMediatorOnceAndOneNetworkStaysStartedAcrossDisposals) {
    struct Case {
        // The number tells whether a second start after Dispose creates a mediator again:
        // IronSource is created twice, AdMob once and then used again.
        EAdMediator mediator;
        int createdAfterSecondStart;
    };
    for (const Case& c : {Case{EAdMediator::IronSource, 2}, Case{EAdMediator::AdMob, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.mediator));
        // Makes the cases independent of each other, since a network that outlives Dispose would
        // otherwise still be there for the next one.
        AdsController::ResetClassState();
        factories->created = 0;
        Start(c.mediator);
        EXPECT_TRUE(controller->IsAdsInitialized());
        controller->Dispose();
        // Calls InitAdsApi directly instead of Start, which would replace the service; the second
        // start has to use the same one.
        controller->InitAdsApi(service, "key", "user");
        EXPECT_EQ(factories->created, c.createdAfterSecondStart);
    }
}

TEST_F(AdsControllerTest, AnUnknownMediatorOrOneWithoutAdvertKindsLeavesTheControllerUnstarted) {
    // The factory answers null for Unknown. The controller must take that quietly and later say
    // that no advert is loaded.
    service = AdService(EAdMediator::Unknown, factories, factories);
    controller->InitAdsApi(service, "key", "user");
    EXPECT_FALSE(controller->ApiExist());
    EXPECT_FALSE(controller->IsAdLoaded(EAdType::Rewarded));
}

}  // namespace
}  // namespace vornhald::ads

#include "core/ads/AdsEventExecutor.h"

#include <thread>

namespace vornhald::ads {
namespace {

class AdsEventExecutorTest : public testsupport::EngineTest {};

TEST_F(AdsEventExecutorTest, CallbacksFromOtherThreadsRunInOrderInTheNextUpdate) {
    auto object = engine::GameObject::Create("AdsEvents");
    auto* executor = object->AddComponent<AdsEventExecutor>().get();
    std::vector<int> ran;
    std::thread sdk([&] {
        // `i` is captured by value because it changes before the callback runs. `ran` needs no
        // lock: the other thread just queues the callbacks, and the vector is changed in the
        // update.
        for (int i = 1; i <= 3; ++i) executor->ExecuteInUpdate([&ran, i] { ran.push_back(i); });
    });
    // After the join all three callbacks are queued, so an empty vector shows that they were put
    // off and not that the thread was late.
    sdk.join();
    EXPECT_TRUE(ran.empty());
    RunFrames(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    // A second frame shows that callbacks leave the queue once they have run; otherwise there
    // would be six entries.
    RunFrames(1);
    EXPECT_EQ(ran.size(), 3u);
}

}  // namespace
}  // namespace vornhald::ads
