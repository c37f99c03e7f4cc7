/*
 * Connects callers to one process-wide mediator: InitAdsApi creates and starts it, AttachHandlers
 * subscribes the controller to its events, and ShowAd stores the caller's callbacks under an id
 * built from place and kind. The mediator's show and revenue events come back with that id, which
 * the Handle methods use to find the callback to run. The mediator, its started flag and the load
 * events are shared state, while callbacks and subscriptions belong to each controller. ShowAd
 * therefore needs an earlier InitAdsApi, and its results arrive only in a controller whose
 * handlers are attached.
 */
#include "core/ads/AdsController.h"

#include "core/ads/AdService.h"
#include "core/logging/Debug.h"

#include <fmt/format.h>

#include <utility>

namespace vornhald::ads {
namespace {

using debugging::Debug;

// The state every controller shares.
struct Shared {
    AdGameData gameData;
    std::shared_ptr<IAdApi> mediator;
    bool initialized = false;
    Event<EAdType> onAdLoaded;
    Event<EAdType> onAdFailedToLoad;
    // The controller whose failed-to-show handler the mediator holds (one slot only).
    AdsController* failedToShowOwner = nullptr;
};

Shared& State() {
    static Shared shared;
    return shared;
}

// Null when there is no mediator yet or when the current one has no banner interface, so callers
// test the result.
IAdApiBanner* Banner() { return dynamic_cast<IAdApiBanner*>(State().mediator.get()); }

std::string StatusName(EAdStatus status) {
    switch (status) {
        case EAdStatus::NotAvailable: return "NotAvailable";
        case EAdStatus::Available: return "Available";
        case EAdStatus::Started: return "Started";
        case EAdStatus::Failed: return "Failed";
        case EAdStatus::Skipped: return "Skipped";
        case EAdStatus::Watched: return "Watched";
    }
    return std::to_string(static_cast<int>(status));
}

}  // namespace

// The mediator can outlive this controller and its handlers capture this, so they are dropped
// here. The failed-to-show handler has no subscription and is cleared by hand, but only by its
// owner: if a second controller attached later, the slot belongs to that one and stays filled.
AdsController::~AdsController() {
    _handlers.clear();
    Shared& shared = State();
    if (shared.failedToShowOwner == this) {
        if (shared.mediator) shared.mediator->AddOnAdFailedToShow(nullptr);
        shared.failedToShowOwner = nullptr;
    }
}

AdGameData& AdsController::GameData() { return State().gameData; }
Event<EAdType>& AdsController::OnAdLoaded() { return State().onAdLoaded; }
Event<EAdType>& AdsController::OnAdFailedToLoad() { return State().onAdFailedToLoad; }

void AdsController::ResetClassState() {
    Shared& shared = State();
    shared.gameData = AdGameData();
    shared.mediator.reset();
    shared.initialized = false;
    shared.onAdLoaded.Clear();
    shared.onAdFailedToLoad.Clear();
    shared.failedToShowOwner = nullptr;
}

// Because the started flag is shared, a second call, even from another controller, becomes a
// reload and its sdkKey and userId go unused.
void AdsController::InitAdsApi(AdService& adService, const std::string& sdkKey,
                               const std::string& userId) {
    Shared& shared = State();
    if (shared.initialized) {
        ReloadAdsApi(adService);
        return;
    }
    std::shared_ptr<IAdApi> mediator = adService.MediatorFactory().Create(adService.Mediator());
    if (!mediator) {
        Debug::LogError("AdsController: InitAdsApi: Unexpected mediator type");
        return;
    }
    // Stored before the support check, so ApiExist is true even when no kind is supported; the
    // started flag then stays false and the next call creates a mediator again.
    shared.mediator = mediator;
    if (!mediator->IsAnyAdTypeSupportedByApi()) return;
    mediator->InitAdsApi(adService, sdkKey, userId);
    AttachHandlers();
    shared.initialized = true;
}

void AdsController::ReloadAdsApi(AdService& adService) {
    Shared& shared = State();
    if (!shared.mediator) {
        Debug::LogError("AdsController: ReloadAdsApi: currentAd is null");
        return;
    }
    if (!shared.mediator->IsAdsInitialized()) {
        Debug::LogError("AdsController: ReloadAdsApi: currentAd not initialized");
        return;
    }
    shared.mediator->ReloadAdsApi(adService);
    AttachHandlers();
}

// Needs a mediator, which it dereferences unchecked; both callers make sure there is one.
void AdsController::AttachHandlers() {
    // Attached again on a reload: the earlier handlers go first, so none runs twice.
    _handlers.clear();
    IAdApi& mediator = *State().mediator;
    auto keep = [this](std::vector<Subscription> subscriptions) {
        for (auto& each : subscriptions) _handlers.push_back(std::move(each));
    };
    keep(mediator.AddOnAdOpening(
        [this](const std::string& id, const ShowAdResult& result) { HandleAdOpening(id, result); }));
    mediator.AddOnAdFailedToShow([this](const std::string& id, const ShowAdResult& result) {
        HandleAdFailedToShow(id, result);
    });
    // AddOnAdFailedToShow returns no subscription, so the owner is recorded to tell the destructor
    // whether the slot is still this controller's.
    State().failedToShowOwner = this;
    keep(mediator.AddOnAdClosed(
        [this](const std::string& id, const ShowAdResult& result) { HandleAdClosed(id, result); }));
    keep(mediator.AddOnPaidEvent(
        [this](const std::string& id, const PaidAdResult& result) { HandlePaidEvent(id, result); }));
    keep(mediator.AddOnAdLoaded([this](EAdType type) { HandleAdLoaded(type); }));
    keep(mediator.AddOnAdFailedToLoad([this](EAdType type) { HandleAdFailedToLoad(type); }));
}

bool AdsController::IsAdsInitialized() const {
    const Shared& shared = State();
    return shared.mediator && shared.mediator->IsAdsInitialized();
}

bool AdsController::IsBannerShowing() const {
    const IAdApiBanner* banner = Banner();
    return banner != nullptr && banner->IsBannerShowing();
}

bool AdsController::ApiExist() const { return State().mediator != nullptr; }

bool AdsController::IsAdLoaded(EAdType type) const {
    const Shared& shared = State();
    if (!shared.mediator) {
        Debug::LogWarning("AdsController: isAdLoaded: _currentMediator is null");
        return false;
    }
    return shared.mediator->IsAdLoaded(type);
}

// When one of the checks below refuses the show, neither callback is stored or called; the caller
// gets only a log line.
void AdsController::ShowAd(const std::string& place, EAdType type, ShowCallback onCompletedShowAd,
                           PaidCallback onCompletedPaidEvent) {
    const Shared& shared = State();
    if (!shared.mediator) {
        Debug::LogWarning("Can't ShowAd, _currentMediator is null");
        return;
    }
    const std::string callbackId = CallbackId(place, type);
    if (!shared.mediator->IsAdLoaded(type)) {
        Debug::LogWarning(fmt::format("Can't ShowAd with callbackId={0}, it is not loaded", callbackId));
        return;
    }
    if (_showCallbacks.contains(callbackId)) {
        Debug::LogWarning(fmt::format(
            "Can't ShowAd with callbackId={0}, an ad with the same key is already in progress",
            callbackId));
        return;
    }
    // Stored before the mediator's call so that an event raised during it finds them. The paid
    // callback replaces one left from an earlier show of the same id, since closing removes only
    // the show callback.
    _showCallbacks[callbackId] = std::move(onCompletedShowAd);
    _paidCallbacks[callbackId] = std::move(onCompletedPaidEvent);
    shared.mediator->ShowAd(place, type);
    if (type == EAdType::Banner) _onBannerShowed.Raise();
}

void AdsController::ShowBanner(const std::string& callbackId) {
    if (IAdApiBanner* banner = Banner()) banner->ShowBanner(callbackId);
    _onBannerShowed.Raise();
}

void AdsController::HideBanner(const std::string& place) {
    const std::string callbackId = CallbackId(place, EAdType::Banner);
    // Forgotten before the hide, so a close event raised by it reaches no callback, and the place
    // is free for another ShowAd.
    _showCallbacks.erase(callbackId);
    _paidCallbacks.erase(callbackId);
    if (IAdApiBanner* banner = Banner()) banner->HideBanner();
    _onBannerHided.Raise();
}

void AdsController::ForceInvokeOnAdClosed(const std::string& callbackId,
                                          const ShowAdResult& result) {
    Debug::Log("ForceInvokeOnAdClosed");
    // Takes the same path as a reported close, so whichever comes first uses up the callback and
    // the later one finds none.
    HandleAdClosed(callbackId, result);
}

void AdsController::CallShowCallback(const std::string& callbackId, const ShowAdResult& result,
                                     bool keep) {
    const auto found = _showCallbacks.find(callbackId);
    if (found == _showCallbacks.end()) return;
    // Copied because the callback may remove its own entry while it runs, for example by calling
    // Clear. With keep false the entry is gone before the call, so the callback may already show
    // the same place again.
    ShowCallback callback = found->second;
    if (!keep) _showCallbacks.erase(found);
    if (callback) callback(result);
}

void AdsController::HandleAdOpening(const std::string& callbackId, const ShowAdResult& result) {
    Debug::LogWarning(fmt::format(" AdsController HandleAdOpening cId={0} adType={1} status={2}",
                                  callbackId, Name(result.AdType), StatusName(result.Status)));
    // Kept, since the same callback also hears the outcome: a show that opens and then closes
    // calls it twice.
    CallShowCallback(callbackId, result, true);
}

void AdsController::HandleAdFailedToShow(const std::string& callbackId, const ShowAdResult& result) {
    Debug::LogWarning(fmt::format(" AdsController HandleAdFailedToShow cId={0} adType={1} status={2}",
                                  callbackId, Name(result.AdType), StatusName(result.Status)));
    CallShowCallback(callbackId, result, false);
}

void AdsController::HandleAdClosed(const std::string& callbackId, const ShowAdResult& result) {
    Debug::LogWarning(fmt::format(" AdsController HandleAdClosed cId={0} adType={1} status={2}",
                                  callbackId, Name(result.AdType), StatusName(result.Status)));
    CallShowCallback(callbackId, result, false);
}

void AdsController::HandlePaidEvent(const std::string& callbackId, const PaidAdResult& result) {
    Debug::LogWarning(fmt::format(" AdsController HandlePaidEvent cId={0} source={1} adType={2} status={3}",
                                  callbackId, result.Source, Name(result.AdType),
                                  StatusName(result.Status)));
    if (callbackId.empty()) return;
    const auto found = _paidCallbacks.find(callbackId);
    if (found == _paidCallbacks.end()) return;
    PaidCallback callback = found->second;
    // Used up before the call, so only the first paid event of a show reaches its caller.
    _paidCallbacks.erase(found);
    if (callback) callback(result);
}

void AdsController::HandleAdLoaded(EAdType type) {
    Debug::LogWarning("AdsController HandleAdLoaded: " + Name(type));
    State().onAdLoaded.Raise(type);
}

void AdsController::HandleAdFailedToLoad(EAdType type) {
    Debug::LogWarning("AdsController HandleAdFailedToLoad: " + Name(type));
    State().onAdFailedToLoad.Raise(type);
}

// Leaves the mediator in place. With the flag cleared, the next InitAdsApi creates a new one; with
// AdMob a flag that was set stays set, and the next InitAdsApi reloads instead.
void AdsController::Dispose() {
    Shared& shared = State();
    // That network's binding stays started across disposals.
    if (!(shared.mediator && shared.mediator->EName() == EAdMediator::AdMob)) shared.initialized = false;
    Clear();
}

// Waiting callbacks are dropped without being called, and the shared load events also lose the
// listeners that other controllers' users added. The subscriptions in _handlers are left as they
// are.
void AdsController::Clear() {
    Shared& shared = State();
    if (shared.mediator) shared.mediator->Clear();
    _showCallbacks.clear();
    _paidCallbacks.clear();
    shared.onAdLoaded.Clear();
    shared.onAdFailedToLoad.Clear();
}

}  // namespace vornhald::ads
