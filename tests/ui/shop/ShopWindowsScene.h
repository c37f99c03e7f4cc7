#pragma once

#include "../windows/GeneralWindowsScene.h"

#include "app/analytics/AnalyticsEnums.h"
#include "ui/framework/IShopScreen.h"
#include "ui/framework/Screen.h"
#include "ui/framework/ScreensManager.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace uitest {

// A shop page that records every Preload as "place:section" (the enum names and numbers).
class RecordingShopPage : public kestrune::ui::Screen, public kestrune::ui::IShopScreen {
public:
    void Preload(kestrune::PaymantPlace place,
                 kestrune::ui::ShopAssortmentType assortmentType) override {
        preloads.emplace_back(place, assortmentType);
    }
    std::vector<std::pair<kestrune::PaymantPlace, kestrune::ui::ShopAssortmentType>> preloads;
};

// The general windows' scene with the texts of the shop's windows (each text is its own key,
// "windows.notEnoughCoins.title") and a screens manager over three plain pages: the shop (which
// records its preloads), the bets and the daily quests.
class ShopWindowsTest : public GeneralWindowsTest {
public:
    void SetUp() override;
    void TearDown() override;

    // How a window is left: a path clicked below the window, the back key or the dim layer.
    struct Leave {
        const char* name;
        std::function<void(ShopWindowsTest&, const std::string& window)> act;
    };
    static Leave ClickOn(const char* name, const char* below);
    static const Leave kBack;
    static const Leave kDimLayer;

    bool ActiveAt(const std::string& path) const;

    RecordingShopPage* shopPage = nullptr;
    kestrune::ui::Screen* betPage = nullptr;
    kestrune::ui::Screen* questPage = nullptr;
    std::shared_ptr<kestrune::ui::ScreensManager> screens;
};

}  // namespace uitest
