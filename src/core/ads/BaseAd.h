#pragma once

#include "core/ads/AdInterfaces.h"

#include <functional>
#include <string>

namespace vornhald::ads {

// One advert of one kind, as a mediator's binding implements it: the binding's LoadAd starts a
// load (PerformLoadAd), and its SDK callbacks come back through the Perform* and
// NotifyCompleteAdLoading operations. Idle -> loading -> loaded -> shown -> closed or failed,
// then queued for loading again; a failed load or show waits a cooldown first.
class BaseAd {
public:
    static constexpr float LOAD_AD_FAILED_COOLDOWN = 60.0f;

    BaseAd(IAdApi& adApi, EAdType adType, AdService& adService);
    virtual ~BaseAd() = default;
    BaseAd(const BaseAd&) = delete;
    BaseAd& operator=(const BaseAd&) = delete;

    virtual bool IsLoading() const { return _isLoading; }
    virtual float FailedLoadDelay() const { return _failedLoadDelay; }
    // Ignored while loading or loaded; onDone hears whether the advert is ready.
    virtual void LoadAd(std::function<void(bool)> onDone);

    Subscription AddOnAdLoaded(AdTypeHandler handler) { return _onAdLoaded.Subscribe(std::move(handler)); }
    Subscription AddOnAdFailedToLoad(AdTypeHandler handler) {
        return _onAdFailedToLoad.Subscribe(std::move(handler));
    }
    Subscription AddOnAdOpening(ShowHandler handler) { return _onAdOpening.Subscribe(std::move(handler)); }
    // The one listener of a failed show; replacing an earlier one is an error (logged), null
    // drops it.
    void SetOnAdFailedToShow(ShowHandler handler);
    bool HasOnAdFailedToShow() const { return static_cast<bool>(_onAdFailedToShow); }
    Subscription AddOnAdClosed(ShowHandler handler) { return _onAdClosed.Subscribe(std::move(handler)); }
    Subscription AddOnPaidEvent(PaidHandler handler) { return _onPaidEvent.Subscribe(std::move(handler)); }

    virtual bool IsLoaded() const { return _isLoaded; }
    virtual void SetIsLoaded(bool loaded) { _isLoaded = loaded; }

    EAdType AdType() const { return _adType; }
    const std::string& CallbackIdOfShow() const { return _callbackId; }
    const ShowAdResult& CurrentShowResult() const { return _showResult; }
    const PaidAdResult& CurrentPaidResult() const { return _paidResult; }

    virtual void ShowAd(const std::string& source);
    virtual void HideAd() {}
    // Drops every listener, then PerformClear.
    void Clear();

    // What the binding calls.
    void NotifyCompleteAdLoading(bool isAdReady);
    void PerformOnAdLoaded() { _onAdLoaded.Raise(_adType); }
    void PerformOnAdFailedToLoad() { _onAdFailedToLoad.Raise(_adType); }
    void PerformOnAdOpening(ShowAdResult result);
    void PerformOnAdFailedToShow(ShowAdResult result);
    void PerformOnAdClosed(ShowAdResult result);
    void PerformOnAdPaidEvent(PaidAdResult result);

protected:
    virtual void PerformLoadAd() {}
    virtual void PerformClear() {}

    IAdApi& _adApi;
    AdService& _adService;

private:
    // The configured cooldown of this kind when above 0, else LOAD_AD_FAILED_COOLDOWN.
    float FailedCooldown() const;

    EAdType _adType;
    bool _isLoading = false;
    bool _isLoaded = false;
    float _failedLoadDelay = 0.0f;
    std::string _callbackId;
    ShowAdResult _showResult;
    PaidAdResult _paidResult;
    std::function<void(bool)> _loadCallback;
    Event<EAdType> _onAdLoaded;
    Event<EAdType> _onAdFailedToLoad;
    Event<const std::string&, const ShowAdResult&> _onAdOpening;
    ShowHandler _onAdFailedToShow;
    Event<const std::string&, const ShowAdResult&> _onAdClosed;
    Event<const std::string&, const PaidAdResult&> _onPaidEvent;
};

}  // namespace vornhald::ads
