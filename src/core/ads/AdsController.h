#pragma once

#include "core/ads/AdGameData.h"
#include "core/ads/AdInterfaces.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vornhald::ads {

// The one entry point of the advertising library: starts a mediator, shows an advert for a
// named place and reports its result and revenue to the caller. The mediator and the loaded and
// failed-to-load events are shared by every controller.
class AdsController {
public:
    using ShowCallback = std::function<void(const ShowAdResult&)>;
    using PaidCallback = std::function<void(const PaidAdResult&)>;

    AdsController() = default;
    ~AdsController();
    AdsController(const AdsController&) = delete;
    AdsController& operator=(const AdsController&) = delete;

    static AdGameData& GameData();
    static Event<EAdType>& OnAdLoaded();
    static Event<EAdType>& OnAdFailedToLoad();
    // Forgets the mediator, the flags, the events' listeners and the game data, as at the start
    // of the process.
    static void ResetClassState();

    Event<>& OnBannerShowed() { return _onBannerShowed; }
    Event<>& OnBannerHided() { return _onBannerHided; }

    void InitAdsApi(AdService& adService, const std::string& sdkKey, const std::string& userId);
    void ReloadAdsApi(AdService& adService);

    bool IsAdsInitialized() const;
    bool IsBannerShowing() const;
    bool ApiExist() const;
    bool IsAdLoaded(EAdType type) const;

    void ShowAd(const std::string& place, EAdType type, ShowCallback onCompletedShowAd,
                PaidCallback onCompletedPaidEvent);
    void ShowBanner(const std::string& callbackId);
    void HideBanner(const std::string& place);
    void ForceInvokeOnAdClosed(const std::string& callbackId, const ShowAdResult& result);

    void Dispose();
    void Clear();

private:
    void AttachHandlers();
    void HandleAdOpening(const std::string& callbackId, const ShowAdResult& result);
    void HandleAdFailedToShow(const std::string& callbackId, const ShowAdResult& result);
    void HandleAdClosed(const std::string& callbackId, const ShowAdResult& result);
    void HandlePaidEvent(const std::string& callbackId, const PaidAdResult& result);
    void HandleAdLoaded(EAdType type);
    void HandleAdFailedToLoad(EAdType type);
    // Calls and forgets (or keeps) the show callback of the id.
    void CallShowCallback(const std::string& callbackId, const ShowAdResult& result, bool keep);

    Event<> _onBannerShowed;
    Event<> _onBannerHided;
    std::map<std::string, ShowCallback> _showCallbacks;
    std::map<std::string, PaidCallback> _paidCallbacks;
    std::vector<Subscription> _handlers;
};

}  // namespace vornhald::ads
