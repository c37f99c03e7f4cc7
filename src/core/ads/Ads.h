#pragma once

#include "core/ads/AdInterfaces.h"
#include "core/ads/BaseAd.h"

#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace vornhald::ads {

// The advert set of one mediator: one advert per requested kind, loaded one at a time from a
// queue ordered by each advert's failed-load delay, waiting for the mediator's start and for a
// connection when it has to.
class Ads {
public:
    Ads(IAdApi& adApi, AdService& adService, const std::vector<EAdType>& types);
    ~Ads();
    Ads(const Ads&) = delete;
    Ads& operator=(const Ads&) = delete;

    // Stops the running load routine and starts a new one.
    void LoadAds();
    // Queues a known kind that is not queued yet, then LoadAds.
    void AddToLoad(EAdType type);
    BaseAd* GetAd(EAdType type);

    std::vector<Subscription> AddOnAdLoaded(const AdTypeHandler& handler);
    std::vector<Subscription> AddOnAdFailedToLoad(const AdTypeHandler& handler);
    std::vector<Subscription> AddOnAdOpening(const ShowHandler& handler);
    void AddOnAdFailedToShow(const ShowHandler& handler);
    std::vector<Subscription> AddOnAdClosed(const ShowHandler& handler);
    std::vector<Subscription> AddOnPaidEvent(const PaidHandler& handler);

    void Clear();

    // The kinds waiting to load, front first.
    std::vector<EAdType> QueuedTypes() const;

private:
    engine::Routine LoadRoutine();
    void StopLoadRoutine();
    void DetachWaiting();

    IAdApi& _adApi;
    AdService& _adService;
    std::map<EAdType, std::shared_ptr<BaseAd>> _ads;
    std::deque<BaseAd*> _loadQueue;
    engine::RoutineHandle _loadRoutine;
    Subscription _waitingForInit;
    Subscription _waitingForNetwork;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace vornhald::ads
