#pragma once

#include "support/UiTestHelpers.h"
#include "ui/framework/IBetResultScreen.h"
#include "ui/framework/ICharacterInfoScreen.h"
#include "ui/framework/ICharacterLogScreen.h"
#include "ui/framework/ICollectionsScreen.h"
#include "ui/framework/IDungeonBattleScreen.h"
#include "ui/framework/IDungeonScreen.h"
#include "ui/framework/IEventsScreen.h"
#include "ui/framework/IShopScreen.h"
#include "ui/framework/Screen.h"
#include "ui/framework/ScreensManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace uitest {

// A page that records what the base class and the manager call on it, and takes every kind of
// arguments the manager hands out.
class TestScreen : public kestrune::ui::Screen,
                   public kestrune::ui::ICollectionsScreen,
                   public kestrune::ui::ICharacterInfoScreen,
                   public kestrune::ui::ICharacterLogScreen,
                   public kestrune::ui::IEventsScreen,
                   public kestrune::ui::IBetResultScreen,
                   public kestrune::ui::IShopScreen,
                   public kestrune::ui::IDungeonScreen,
                   public kestrune::ui::IDungeonBattleScreen {
public:
    void Load() override;
    void Clear() override;
    bool CanGoBack() override;

    void Preload(ECollectionTab tab) override;
    void Preload(const std::string& characterId, bool isBurn) override;
    void Preload(const std::string& characterId) override;
    void Preload(EEventsTab tab) override;
    void Preload(const std::string& battleId,
                 const std::vector<kestrune::ResponseDrop>& drops) override;
    void Preload(kestrune::PaymantPlace place,
                 kestrune::ui::ShopAssortmentType assortmentType) override;
    // Both dungeon pages.
    void Preload(std::int32_t dungeonId) override;

    float X() const;
    int Count(const std::string& call) const;

    // "Load", "AttachListeners", "OnScreenActivate", "DetachListeners",
    // "ShowAnimationComplete", "Clear", "Preload(...)".
    std::vector<std::string> calls;
    // What CanGoBack does and answers.
    std::function<bool()> onBack;

protected:
    void AttachListeners() override { calls.push_back("AttachListeners"); }
    void DetachListeners() override { calls.push_back("DetachListeners"); }
    void OnScreenActivate() override { calls.push_back("OnScreenActivate"); }
    void ShowAnimationComplete() override { calls.push_back("ShowAnimationComplete"); }
};

// A 1080 x 1920 screen with a canvas and a page of every type (named after the type), in
// frames of 0.017 s, so 0.255 s is 15 frames and 0.425 s is 25. Slides go 1080 + 50 units.
class ScreensTest : public testsupport::UiTest {
protected:
    static constexpr float kMove = 1130.0f;

    void SetUp() override;
    void TearDown() override;

    TestScreen* Page(kestrune::ui::ScreenType type) const;
    // The messages of the application log, without their level and time.
    std::vector<std::string> AppLogLines() const;

    std::shared_ptr<kestrune::ui::ScreensManager> manager;
    std::vector<std::shared_ptr<engine::GameObject>> pages;
};

}  // namespace uitest
