/*
 * Holds the load and show state of an advert and turns a binding's reports into events. LoadAd
 * marks the advert as loading and calls PerformLoadAd; NotifyCompleteAdLoading ends that load. A
 * failed load, a failed show or a close asks the mediator to queue the kind again through
 * AddToLoad. ShowAd records the id that the opening, failed-show, close and paid events carry.
 */
#include "core/ads/BaseAd.h"

#include "core/ads/AdService.h"
#include "core/ads/AdsController.h"
#include "core/logging/Debug.h"

#include <fmt/format.h>

#include <utility>

namespace vornhald::ads {

BaseAd::BaseAd(IAdApi& adApi, EAdType adType, AdService& adService)
    : _adApi(adApi), _adService(adService), _adType(adType) {
    _showResult.AdType = adType;
    _paidResult.AdType = adType;
}

void BaseAd::LoadAd(std::function<void(bool)> onDone) {
    if (IsLoading() || IsLoaded()) return;
    _loadCallback = std::move(onDone);
    // The state is set before PerformLoadAd, so a result reported during that call is not
    // overwritten.
    _isLoading = true;
    SetIsLoaded(false);
    PerformLoadAd();
}

void BaseAd::SetOnAdFailedToShow(ShowHandler handler) {
    // Passing null does not log, so the slot can be emptied and then refilled without an error.
    if (_onAdFailedToShow && handler) {
        debugging::Debug::LogError(fmt::format(
            "### BaseAd adType {0} OnAdFailedToShow != null already, it's not allow", Name(_adType)));
    }
    _onAdFailedToShow = std::move(handler);
}

void BaseAd::ShowAd(const std::string& source) { _callbackId = CallbackId(source, _adType); }

void BaseAd::Clear() {
    _onAdLoaded.Clear();
    _onAdFailedToLoad.Clear();
    _onAdOpening.Clear();
    _onAdFailedToShow = nullptr;
    _onAdClosed.Clear();
    _onPaidEvent.Clear();
    PerformClear();
}

float BaseAd::FailedCooldown() const {
    const auto& data = AdsController::GameData().AdCooldownData;
    const float configured = data ? data->GetLoadFailedCooldown(_adType) : 0.0f;
    return configured > 0.0f ? configured : LOAD_AD_FAILED_COOLDOWN;
}

void BaseAd::NotifyCompleteAdLoading(bool isAdReady) {
    _isLoading = false;
    SetIsLoaded(isAdReady);
    if (isAdReady) {
        _failedLoadDelay = 0.0f;
        PerformOnAdLoaded();
    } else {
        // Set before AddToLoad, because the load queue is ordered by this delay: a missing or zero
        // setting gives 60, a setting of 15 gives 15.
        _failedLoadDelay = FailedCooldown();
        PerformOnAdFailedToLoad();
        _adApi.AddToLoad(_adType);
    }
    // Taken out first: the callback may start the next load of this advert.
    auto callback = std::exchange(_loadCallback, nullptr);
    if (callback) callback(isAdReady);
}

void BaseAd::PerformOnAdOpening(ShowAdResult result) {
    _showResult = result;
    _onAdOpening.Raise(_callbackId, _showResult);
}

void BaseAd::PerformOnAdFailedToShow(ShowAdResult result) {
    _showResult = result;
    _isLoading = false;
    SetIsLoaded(false);
    _failedLoadDelay = FailedCooldown();
    if (_onAdFailedToShow) _onAdFailedToShow(_callbackId, _showResult);
    _adApi.AddToLoad(_adType);
}

// Sets no cooldown, unlike a failed show, so the delay stays as the last finished load left it: 0
// after a success.
void BaseAd::PerformOnAdClosed(ShowAdResult result) {
    _showResult = result;
    _isLoading = false;
    SetIsLoaded(false);
    _adApi.AddToLoad(_adType);
    _onAdClosed.Raise(_callbackId, _showResult);
}

void BaseAd::PerformOnAdPaidEvent(PaidAdResult result) {
    _paidResult = std::move(result);
    _onPaidEvent.Raise(_callbackId, _paidResult);
}

}  // namespace vornhald::ads
