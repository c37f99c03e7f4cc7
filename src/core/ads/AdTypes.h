#pragma once

#include <cstdint>
#include <string>

namespace vornhald::ads {

// The kinds of adverts, one bit each.
enum class EAdType : std::int32_t { None = 0, Rewarded = 1, Banner = 2, Interstitial = 4, AppOpen = 8 };

enum class EAdStatus : std::int32_t {
    NotAvailable = 0,
    Available = 1,
    Started = 2,
    Failed = 3,
    Skipped = 4,
    Watched = 5,
};

// The advert network an AdService asks for.
enum class EAdMediator : std::int32_t {
    Unknown = 0,
    AdMob = 1,
    OK = 2,
    VK = 3,
    WebYandex = 4,
    WebMyGames = 5,
    IronSource = 6,
    ApplovinMAX = 7,
    Huawei = 8,
    YandexMobile = 9,
    Editor = 10,
};

// "Rewarded", "Banner", ...
std::string Name(EAdType type);

// What became of showing an advert.
struct ShowAdResult {
    EAdType AdType = EAdType::None;
    EAdStatus Status = EAdStatus::NotAvailable;
};

// What an advert earned.
struct AdRevenueData {
    std::int64_t ad_value = 0;
    float ad_micro_value = 0.0f;
    std::string ad_precision;
    std::string ad_currency;
    std::string ad_network;
};

struct PaidAdResult {
    std::string Source;
    EAdStatus Status = EAdStatus::NotAvailable;
    EAdType AdType = EAdType::None;
    AdRevenueData AdRevenue;
};

// The id of an advert shown for a place: "<place>_<kind name>".
inline std::string CallbackId(const std::string& place, EAdType type) {
    return place + "_" + Name(type);
}

}  // namespace vornhald::ads
