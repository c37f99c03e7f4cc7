// The first-run step on the HUD banner that announces the first won bet.
#include "FirstRunSteps.h"

#include "ui/hud/HudTestScene.h"

#include "content/library/BannerLibrary.h"
#include "content/library/ControlLibrary.h"
#include "content/library/IServerTimeSource.h"
#include "content/library/ITargetingService.h"
#include "content/library/LibrariesData.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/json/FieldSerializer.h"
#include "player/CharactersController.h"
#include "player/EnergyController.h"
#include "player/EventsController.h"
#include "player/INotificationScreens.h"
#include "player/INotificationWindows.h"
#include "player/MoneyController.h"
#include "player/PlayerController.h"
#include "tutorial/steps/FirstBetWinController.h"
#include "ui/hud/IHudWindows.h"
#include "ui/hud/NotificationPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace uitest {
namespace {

using firstrun::FirstRunStep;
using kestrune::TutorialObject;
using kestrune::ui::NotificationPanel;

// One document holds the sections for both libraries; each library is loaded from the whole of it.
constexpr const char* kLibrary = R"({
  "control": {"client": {"notification": {"dummyDelay": 5}}},
  "banner": [{"id": 3, "description": "Bet won", "showDuration": 3, "actionInfo": "Take it"}]})";

// Lets everything through, so no targeting rule can keep a banner from showing.
class Targeting final : public kestrune::ITargetingService {
public:
    bool IsPassed(const std::optional<std::vector<kestrune::ResponseTargeting>>&) override {
        return true;
    }
};

// A fixed time, so nothing in the panel depends on the clock of the machine running the test.
class ServerTime final : public kestrune::IServerTimeSource {
public:
    std::int32_t GetCachedServerTime() const override { return 1773144000; }
};

class HudWindows final : public kestrune::ui::IHudWindows {
public:
    void ShowDungeonLeagues() override {}
    void ShowProfile(std::shared_ptr<kestrune::RateUsController>) override {}
};

// Reports the bet screen at all times and ignores requests to switch, so a tap on the banner
// cannot change the state under test.
class NotificationScreens final : public kestrune::INotificationScreens {
public:
    ScreenType CurrentScreenType() const override { return ScreenType::Bet; }
    void SwitchToEvents(EventsTab) override {}
    void SwitchToShopFromNotification() override {}
    void SwitchToCollections() override {}
    void SwitchToBet() override {}
    void SwitchToCharacterInfo(const std::string&, bool) override {}
};

class NotificationWindows final : public kestrune::INotificationWindows {
public:
    void ShowBetResult(const kestrune::ResponseEvent&, const std::string&) override {}
    void ShowProfile(std::shared_ptr<kestrune::RateUsController>) override {}
};

class FirstRunBannerStepTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        document = std::make_shared<kestrune::LibrariesData>(
            json::FromJson<kestrune::LibrariesData>(kLibrary));
        banners.Load(document);
        control.Load(document);
        panel = CreateComponent<NotificationPanel>("NotificationPanel");
        // The panel gets plain pointers to the screens, player and stubs, which therefore have to
        // stay alive as long as the panel uses them. The stubs are members of the fixture for that
        // reason.
        panel->Init(screens.get(), nullptr, player.get(), nullptr, &targeting, &serverTime,
                    &hudWindows);
        panel->Load();
        // The panel belongs to the scene: the controller only borrows it.
        std::shared_ptr<kestrune::INotificationPanel> borrowed(
            std::shared_ptr<kestrune::INotificationPanel>{}, panel);
        // `borrowed` shares ownership with an empty pointer, so it has no reference count and its
        // release does not delete the panel. It must not be used after the scene is destroyed.
        events = std::make_shared<kestrune::EventsController>(
            borrowed, player, std::make_shared<NotificationScreens>(),
            std::make_shared<NotificationWindows>(),
            std::make_shared<kestrune::CharactersController>(player, nullptr, nullptr),
            std::make_shared<kestrune::EnergyController>(player, nullptr),
            std::make_shared<kestrune::MoneyController>(player), nullptr);
        kestrune::FirstRunObjectServices services;
        // A plain pointer: the step relies on the events controller but does not keep it alive.
        services.events = events.get();
        run = std::make_unique<FirstRunStep>(*canvas, *uiFactory, services);
        RunFrames(1);
    }
    void TearDown() override {
        // Taken down in reverse order of use: the step points at the events controller, and that
        // one at the panel in the scene, which the base tear-down removes last.
        run.reset();
        events.reset();
        HudTest::TearDown();
    }

    std::shared_ptr<kestrune::LibrariesData> document;
    kestrune::BannerLibrary banners;
    kestrune::ControlLibrary control;
    Targeting targeting;
    ServerTime serverTime;
    HudWindows hudWindows;
    NotificationPanel* panel = nullptr;
    std::shared_ptr<kestrune::EventsController> events;
    std::unique_ptr<FirstRunStep> run;
    // Counts calls of the banner's own callback, separately from the step's `finished` count.
    int bannerTaps = 0;
};

TEST_F(FirstRunBannerStepTest, TheBannerStepWaitsForTheNoticeAndEndsOnItsTap) {
    // Loaded before the notice exists, so the step has to wait and is not ready yet.
    run->Load(TutorialObject::NotificationPanelFirstBetWin);
    EXPECT_FALSE(run->IsReady());
    // Showing the notice makes the waiting step ready within this call, and the ready event is
    // raised exactly once.
    auto notice = panel->ShowBetTutorialWin([this] { ++bannerTaps; });
    ASSERT_TRUE(run->IsReady());
    EXPECT_EQ(run->readyEvents, 1);
    // The hider leaves one hole, at the panel's tutorial mask, and the panel's button is the one
    // object that may be used, so no other control can answer a tap during the step.
    EXPECT_EQ(run->HoleNames(),
              std::vector<std::string>{panel->TutorialPanelMask()->gameObject()->name()});
    EXPECT_EQ(run->Usable(),
              std::vector<engine::GameObject*>{panel->NotificationPanelButton()->gameObject()});

    run->Show();
    ASSERT_NE(run->Hand(), nullptr);
    EXPECT_TRUE(run->HandOn(panel->TutorialAreaTap()));
    // One click has two effects that must both happen: the banner's callback runs and the step
    // finishes.
    EXPECT_TRUE(Click("Canvas/NotificationPanel"));
    // The banner's own handling runs as well.
    EXPECT_EQ(bannerTaps, 1);
    EXPECT_EQ(run->finished, 1);
    // Disposing takes the hand off the screen but leaves the notice up, which the second load
    // below relies on.
    run->Dispose();
    EXPECT_EQ(run->Hand(), nullptr);

    // The notice already up: ready inside the load.
    run->Load(TutorialObject::NotificationPanelFirstBetWin);
    EXPECT_TRUE(run->IsReady());
}

TEST_F(FirstRunBannerStepTest, EveryLoadAsksForASyncAndWithoutTheServerClientNoneIsAsked) {
    int syncs = 0;
    // The second argument is the request for a sync, counted here. No notice is shown in this
    // test, so the controller stays unready after each load.
    kestrune::FirstBetWinController controller(*events, [&syncs] { ++syncs; });
    controller.Load(run->tools, TutorialObject::NotificationPanelFirstBetWin, "");
    EXPECT_EQ(syncs, 1);
    EXPECT_FALSE(controller.IsReadyForInteraction());
    controller.Dispose();
    // Loading again after Dispose() asks once more, so the count goes from 1 to 2; the request is
    // tied to the load and not to the controller's lifetime.
    controller.Load(run->tools, TutorialObject::NotificationPanelFirstBetWin, "");
    EXPECT_EQ(syncs, 2);
    controller.Dispose();

    // An empty sync function is allowed: the load goes through without asking, and the step simply
    // waits for the notice.
    kestrune::FirstBetWinController withoutSync(*events, nullptr);
    withoutSync.Load(run->tools, TutorialObject::NotificationPanelFirstBetWin, "");
    EXPECT_FALSE(withoutSync.IsReadyForInteraction());
    withoutSync.Dispose();
}

}  // namespace
}  // namespace uitest
