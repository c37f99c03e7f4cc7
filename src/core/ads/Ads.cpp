/*
 * Keeps a map of shared adverts and a queue of raw pointers into it, and loads the queue one
 * advert at a time. LoadAds restarts a coroutine that ends at once on an empty queue, subscribes
 * to an event that will call LoadAds again, or waits out the first advert's delay and loads it;
 * that load's callback then calls LoadAds for the next one. Adverts return to the queue through
 * AddToLoad, or through the callback after a failure. Clear ends the subscriptions and the routine
 * before it drops the adverts they work on.
 */
#include "core/ads/Ads.h"

#include "core/ads/AdService.h"
#include "platform/engine/core/WaitInstructions.h"

#include <algorithm>

namespace vornhald::ads {

// Builds the set without starting a load; the queue begins in the order of types. A repeated kind
// is skipped, so {A, B, A} gives at most two adverts, and a kind for which the factory returns
// null gets no entry.
Ads::Ads(IAdApi& adApi, AdService& adService, const std::vector<EAdType>& types)
    : _adApi(adApi), _adService(adService) {
    for (const EAdType type : types) {
        if (_ads.contains(type)) continue;
        std::shared_ptr<BaseAd> ad = adService.AdFactory().GetAd(adApi, type, adService);
        if (!ad) continue;
        _loadQueue.push_back(ad.get());
        _ads.emplace(type, std::move(ad));
    }
}

Ads::~Ads() { Clear(); }

void Ads::LoadAds() {
    StopLoadRoutine();
    IAdRoutineHandler* routines = _adService.RoutineHandler();
    if (routines == nullptr) {
        _adService.LogWarning("LoadAds: no routine handler");
        return;
    }
    _loadRoutine = routines->StartRoutine(LoadRoutine());
}

void Ads::StopLoadRoutine() {
    if (IAdRoutineHandler* routines = _adService.RoutineHandler()) routines->StopRoutine(_loadRoutine);
    _loadRoutine = {};
}

void Ads::DetachWaiting() {
    _waitingForInit.Dispose();
    _waitingForNetwork.Dispose();
}

engine::Routine Ads::LoadRoutine() {
    if (_loadQueue.empty()) co_return;
    DetachWaiting();
    // A weak copy of the token lets a callback that outlives this object notice that and return
    // before it touches a member.
    const std::weak_ptr<bool> alive = _alive;
    if (!_adApi.IsAdsInitialized()) {
        _waitingForInit = _adApi.OnAdsInitialized().Subscribe([this, alive] {
            if (alive.expired()) return;
            _waitingForInit.Dispose();
            _adService.LogInfo("LoadAds: ads initialized)");
            LoadAds();
        });
        _adService.LogInfo("LoadAds: waiting for initialize ads)");
        co_return;
    }
    IAdNetworkChecker* network = _adService.NetworkChecker();
    if (network != nullptr && !network->IsConnectionAvailable()) {
        _waitingForNetwork = network->OnOnlineStatusChange().Subscribe([this, alive](bool online) {
            if (alive.expired() || !online) return;
            _waitingForNetwork.Dispose();
            _adService.LogInfo("LoadAds: internet connection now available)");
            LoadAds();
        });
        _adService.LogInfo("LoadAds: waiting for internet connection)");
        co_return;
    }
    // Adverts with the shortest delay go first and equal delays keep their queue order: delays of
    // 60, 0 and 0 for A, B and C give B, C, A.
    std::stable_sort(_loadQueue.begin(), _loadQueue.end(), [](const BaseAd* a, const BaseAd* b) {
        return a->FailedLoadDelay() < b->FailedLoadDelay();
    });
    // The advert stays first in the queue while it waits, so that a restarted routine takes it
    // again instead of losing it.
    BaseAd* ad = _loadQueue.front();
    // A delay of 0 waits 1 second and one of 60 waits 61. A restarted routine begins the wait
    // anew.
    co_yield engine::WaitForSeconds(ad->FailedLoadDelay() + 1.0f);
    // Removed before the load, since the callback may run inside LoadAd and put the advert back;
    // removing it afterwards would lose that entry.
    std::erase(_loadQueue, ad);
    ad->LoadAd([this, alive, ad](bool loaded) {
        if (alive.expired()) return;
        // A failure may already have queued the advert through AddToLoad, so the lookup keeps it
        // from standing in the queue twice.
        if (!loaded && std::find(_loadQueue.begin(), _loadQueue.end(), ad) == _loadQueue.end())
            _loadQueue.push_back(ad);
        LoadAds();
    });
}

void Ads::AddToLoad(EAdType type) {
    const auto found = _ads.find(type);
    if (found == _ads.end()) return;
    BaseAd* ad = found->second.get();
    // An advert that is already queued leaves the current wait running instead of restarting it.
    if (std::find(_loadQueue.begin(), _loadQueue.end(), ad) != _loadQueue.end()) return;
    _loadQueue.push_back(ad);
    LoadAds();
}

BaseAd* Ads::GetAd(EAdType type) {
    const auto found = _ads.find(type);
    return found == _ads.end() ? nullptr : found->second.get();
}

std::vector<Subscription> Ads::AddOnAdLoaded(const AdTypeHandler& handler) {
    std::vector<Subscription> subscriptions;
    for (auto& [type, ad] : _ads) subscriptions.push_back(ad->AddOnAdLoaded(handler));
    return subscriptions;
}

std::vector<Subscription> Ads::AddOnAdFailedToLoad(const AdTypeHandler& handler) {
    std::vector<Subscription> subscriptions;
    for (auto& [type, ad] : _ads) subscriptions.push_back(ad->AddOnAdFailedToLoad(handler));
    return subscriptions;
}

std::vector<Subscription> Ads::AddOnAdOpening(const ShowHandler& handler) {
    std::vector<Subscription> subscriptions;
    for (auto& [type, ad] : _ads) subscriptions.push_back(ad->AddOnAdOpening(handler));
    return subscriptions;
}

void Ads::AddOnAdFailedToShow(const ShowHandler& handler) {
    // One listener only: it replaces an earlier one on every advert (an error each advert logs).
    for (auto& [type, ad] : _ads) ad->SetOnAdFailedToShow(handler);
}

std::vector<Subscription> Ads::AddOnAdClosed(const ShowHandler& handler) {
    std::vector<Subscription> subscriptions;
    for (auto& [type, ad] : _ads) subscriptions.push_back(ad->AddOnAdClosed(handler));
    return subscriptions;
}

std::vector<Subscription> Ads::AddOnPaidEvent(const PaidHandler& handler) {
    std::vector<Subscription> subscriptions;
    for (auto& [type, ad] : _ads) subscriptions.push_back(ad->AddOnPaidEvent(handler));
    return subscriptions;
}

void Ads::Clear() {
    DetachWaiting();
    StopLoadRoutine();
    // Others may share an advert, so its listeners are dropped explicitly rather than left to its
    // destruction.
    for (auto& [type, ad] : _ads) ad->Clear();
    _ads.clear();
    _loadQueue.clear();
}

std::vector<EAdType> Ads::QueuedTypes() const {
    std::vector<EAdType> types;
    for (const BaseAd* ad : _loadQueue) types.push_back(ad->AdType());
    return types;
}

}  // namespace vornhald::ads
