#pragma once

#include "core/ads/AdTypes.h"
#include "core/types/Event.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/RoutineHandle.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The contract between the advertising library and what an app plugs into it: the mediator (an
// advert network's binding), the adverts it makes, and the app's routine runner, network check
// and log.
namespace vornhald::ads {

class AdService;
class BaseAd;

using AdTypeHandler = std::function<void(EAdType)>;
using ShowHandler = std::function<void(const std::string& callbackId, const ShowAdResult&)>;
using PaidHandler = std::function<void(const std::string& callbackId, const PaidAdResult&)>;

// An advert network's binding.
class IAdApi {
public:
    virtual ~IAdApi() = default;

    // Each attaches the handler to every advert of the set; the subscription detaches it.
    virtual std::vector<Subscription> AddOnAdLoaded(AdTypeHandler handler) = 0;
    virtual std::vector<Subscription> AddOnAdFailedToLoad(AdTypeHandler handler) = 0;
    virtual std::vector<Subscription> AddOnAdOpening(ShowHandler handler) = 0;
    // Only one listener holds an advert's failed-to-show slot: attaching replaces the earlier.
    virtual void AddOnAdFailedToShow(ShowHandler handler) = 0;
    virtual std::vector<Subscription> AddOnAdClosed(ShowHandler handler) = 0;
    virtual std::vector<Subscription> AddOnPaidEvent(PaidHandler handler) = 0;

    virtual bool IsAnyAdTypeSupportedByApi() const = 0;
    virtual bool IsAdsInitialized() const = 0;
    virtual Event<>& OnAdsInitialized() = 0;
    virtual void ShowAd(const std::string& place, EAdType type) = 0;
    virtual bool IsAdLoaded(EAdType type) const = 0;
    virtual void InitAdsApi(AdService& service, const std::string& sdkKey,
                            const std::string& userId) = 0;
    virtual void ReloadAdsApi(AdService& service) = 0;
    virtual void LoadAds() = 0;
    virtual void AddToLoad(EAdType type) = 0;
    virtual BaseAd* GetAd(EAdType type) = 0;
    virtual void Clear() = 0;
    virtual EAdMediator EName() const = 0;
};

class IAdApiBanner {
public:
    virtual ~IAdApiBanner() = default;
    virtual bool IsBannerShowing() const = 0;
    virtual void ShowBanner(const std::string& callbackId) = 0;
    virtual void HideBanner() = 0;
};

class IAdPrivacyOptions {
public:
    virtual ~IAdPrivacyOptions() = default;
    virtual void SetUserConsent(bool consent) = 0;
};

class IAdMediatorFactory {
public:
    virtual ~IAdMediatorFactory() = default;
    virtual std::shared_ptr<IAdApi> Create(EAdMediator mediator) = 0;
};

class IAdFactory {
public:
    virtual ~IAdFactory() = default;
    virtual std::shared_ptr<BaseAd> GetAd(IAdApi& api, EAdType type, AdService& service) = 0;
};

// Runs frame-stepped routines for the library.
class IAdRoutineHandler {
public:
    virtual ~IAdRoutineHandler() = default;
    virtual engine::RoutineHandle StartRoutine(engine::Routine routine) = 0;
    virtual void StopRoutine(const engine::RoutineHandle& handle) = 0;
};

class IAdNetworkChecker {
public:
    virtual ~IAdNetworkChecker() = default;
    virtual bool IsConnectionAvailable() const = 0;
    virtual Event<bool>& OnOnlineStatusChange() = 0;
};

class IAdLogHandler {
public:
    virtual ~IAdLogHandler() = default;
    virtual void LogInfo(const std::string& text) = 0;
    virtual void LogWarning(const std::string& text) = 0;
};

}  // namespace vornhald::ads
