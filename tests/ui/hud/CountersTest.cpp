/*
 * Checks the currency and energy counters: their numbers, pictures, taps, locks, timer and pulse
 * effect. Tests change amounts through MoneyController and EnergyController and read the labels
 * back from the scene by path. A real amount and a displayed one are changed separately, and
 * SyncData brings the displayed one to the real one. Energy time is measured against the clock
 * that AdvanceClock moves, and the tests run a frame after moving it before they read the counter.
 */
#include "ui/hud/HudTestScene.h"

#include "content/library/ContentTestDocument.h"
#include "content/library/UserLevelLibrary.h"
#include "core/utils/TimeUtil.h"
#include "platform/engine/animation/ParticleSystem.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "player/EnergyController.h"
#include "player/MoneyController.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"
#include "ui/hud/CurrencyPanel.h"
#include "ui/hud/EnergyPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::ui::CurrencyPanel;
using kestrune::ui::EnergyPanel;
using kestrune::ui::ScreenType;
using testsupport::FindByPath;

// One energy point every 600 s, at most 20.
constexpr const char* kLevels = R"({"userLevel":[
    {"id":1,"xp":0,"energyAutoIncrementPeriod":600,"energyAutoIncrementCount":1,"maxEnergy":20}]})";

class CountersTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        levels.Load(kestrune::testing::ParseContentDocument(kLevels));
        // Level 1 is the only row in kLevels, and the maximum of 20 and the 600 s period expected
        // below are that row's values.
        player->ServerData().Level = 1;
        // There is deliberately no "currency9" here; tests use that id for a currency the player
        // has no entry for.
        player->ServerData().Money.Counts = {{"currency1", 40}, {"currency2", 700}};
    }
    void TearDown() override {
        // The controllers were built on the player, so they go before the base tear-down disposes
        // of it.
        energy.reset();
        money.reset();
        HudTest::TearDown();
    }

    CurrencyPanel* MakeCurrency(const std::string& id) {
        // Made on first use and then shared, so one change through `money` can be checked against
        // several counters.
        if (!money) money = std::make_unique<kestrune::MoneyController>(player);
        engine::GameObject* object = Create("CurrencyPanel");
        // Every counter comes from the same template. Renaming the object to its currency id is
        // what makes paths such as "Canvas/currency2/Button" find the right one.
        object->SetName(id);
        // Side by side, so that each takes its own taps.
        object->GetComponent<engine::RectTransform>()->SetAnchoredPosition(
            {-300.0f + 300.0f * static_cast<float>(++placed), 600.0f});
        auto* panel = object->GetComponent<CurrencyPanel>();
        panel->Init(screens.get(), money.get());
        panel->Load([this](const std::string& currency) { clicked.push_back(currency); }, id);
        RunFrames(1);
        return panel;
    }
    // `lastTick` is in seconds, on the same scale as Now(). Count and stamp are written before the
    // controller and the panel are built, so both start from them.
    EnergyPanel* MakeEnergy(std::int32_t count, std::int32_t lastTick) {
        player->ServerData().Energy.Count = count;
        player->ServerData().Energy.LastAutoIncrementStamp = lastTick;
        energy = std::make_unique<kestrune::EnergyController>(player, nullptr);
        auto* panel = CreateComponent<EnergyPanel>("EnergyPanel");
        panel->gameObject()->GetComponent<engine::RectTransform>()->SetAnchoredPosition(
            {-300.0f, 600.0f});
        panel->Init(screens.get(), energy.get());
        panel->Load([this] { clicked.push_back("energy"); });
        RunFrames(1);
        return panel;
    }
    // `part` is a path below Graphic, so a nested label such as "Timer/Time" works too.
    std::string EnergyText(const char* part) {
        return TextAt(std::string("Canvas/EnergyPanel/Button/Graphic/") + part);
    }
    bool TimerShown() {
        return FindByPath("Canvas/EnergyPanel/Button/Graphic/Timer")->activeSelf();
    }

    kestrune::UserLevelLibrary levels;
    std::unique_ptr<kestrune::MoneyController> money;
    std::unique_ptr<kestrune::EnergyController> energy;
    std::vector<std::string> clicked;
    // Raised before it is used: the first counter lands at x = -300 + 300 * 1 = 0 and the second
    // at 300, which leaves -300 to the energy counter.
    int placed = 0;
};

TEST_F(CountersTest, CurrencyCountersShowTheRealAmountThenTheDisplayedOne) {
    MakeCurrency("currency1");
    MakeCurrency("currency2");
    MakeCurrency("currency9");
    EXPECT_EQ(TextAt("Canvas/currency1/Button/Graphic/Count"), "40");
    EXPECT_EQ(TextAt("Canvas/currency2/Button/Graphic/Count"), "700");
    // A currency the player has no entry for.
    EXPECT_EQ(TextAt("Canvas/currency9/Button/Graphic/Count"), "0");

    // A drop of 25 coins: the real count jumps, the label follows the landing icons.
    money->ChangeData("currency2", 25);
    EXPECT_EQ(TextAt("Canvas/currency2/Button/Graphic/Count"), "700");
    for (int landed = 1; landed <= 5; ++landed) {
        // Five steps of 5 take the label through 705, 710, 715, 720 and 725, while the real amount
        // has been 725 since ChangeData.
        money->ChangeFakeData("currency2", 5);
        EXPECT_EQ(TextAt("Canvas/currency2/Button/Graphic/Count"),
                  std::to_string(700 + 5 * landed));
    }
    // Both amounts have met at 725, so the sync must not move the label; currency1 was never
    // changed and still reads 40.
    money->SyncData();
    EXPECT_EQ(TextAt("Canvas/currency2/Button/Graphic/Count"), "725");
    EXPECT_EQ(TextAt("Canvas/currency1/Button/Graphic/Count"), "40");
}

TEST_F(CountersTest, EachCurrencyCounterShowsItsOwnPicture) {
    struct Case {
        const char* currency;
        const char* sprite;
    };
    // The unknown "currency9" falls back to the picture of currency1 instead of showing none.
    for (const Case c : {Case{"currency1", "currency1_72x72"}, Case{"currency2", "currency2_72x72"},
                         Case{"currency9", "currency1_72x72"}}) {
        MakeCurrency(c.currency);
        const auto& sprite =
            FindByPath(std::string("Canvas/") + c.currency + "/Button/Graphic/Icon")
                ->GetComponent<engine::Image>()
                ->sprite();
        ASSERT_NE(sprite, nullptr) << c.currency;
        EXPECT_EQ(sprite->name(), c.sprite) << c.currency;
    }
}

TEST_F(CountersTest, CountersOpenTheShopWithTheirIdAndHideOnTheTutorialPages) {
    MakeCurrency("currency1");
    MakeCurrency("currency2");
    MakeEnergy(20, Now());
    // Tapped in a different order from their creation, so the recorded ids show that each counter
    // passes on its own.
    ASSERT_TRUE(Click("Canvas/currency2/Button"));
    ASSERT_TRUE(Click("Canvas/currency1/Button"));
    ASSERT_TRUE(Click("Canvas/EnergyPanel/Button"));
    EXPECT_EQ(clicked, (std::vector<std::string>{"currency2", "currency1", "energy"}));

    struct Case {
        ScreenType type;
        bool shown;
    };
    // Hidden and shown pages alternate, so each switch has to flip the state. The counters stay up
    // on DungeonBattle, where the bottom bar hides.
    for (const Case c :
         {Case{ScreenType::Tutorial1, false}, Case{ScreenType::Shop, true},
          Case{ScreenType::Tutorial2, false}, Case{ScreenType::DungeonBattle, true}}) {
        SwitchTo(c.type);
        for (const char* path : {"Canvas/currency1", "Canvas/currency2", "Canvas/EnergyPanel"}) {
            EXPECT_EQ(FindByPath(path)->activeSelf(), c.shown) << path << static_cast<int>(c.type);
        }
    }
}

TEST_F(CountersTest, LockedCountersDoNotClick) {
    auto* coins = MakeCurrency("currency2");
    auto* panel = MakeEnergy(20, Now());
    coins->Lock();
    panel->Lock();
    Click("Canvas/currency2/Button");
    Click("Canvas/EnergyPanel/Button");
    EXPECT_TRUE(clicked.empty());
    coins->Unlock();
    panel->Unlock();
    // Only the energy counter is tapped after unlocking, so a single entry also shows that the
    // taps made under lock were dropped and not queued.
    Click("Canvas/EnergyPanel/Button");
    EXPECT_EQ(clicked, std::vector<std::string>{"energy"});
}

TEST_F(CountersTest, TheEnergyTimerShowsMinutesAndSecondsToTheNextPoint) {
    // The last point came 600 - 187 = 413 s ago, which leaves 187 s, or 3 minutes and 7 seconds.
    MakeEnergy(5, Now() - 600 + 187);
    EXPECT_EQ(EnergyText("Count"), "5/20");
    EXPECT_TRUE(TimerShown());
    EXPECT_EQ(EnergyText("Timer/Time"), "03:07");

    // The stamp is now exactly 600 s old: one point is added, and the timer starts again from a
    // full period.
    AdvanceClock(187);
    RunFrames(1);
    EXPECT_EQ(EnergyText("Count"), "6/20");
    EXPECT_EQ(EnergyText("Timer/Time"), "10:00");
}

TEST_F(CountersTest, AWaitOfAnHourOrMoreShowsOnlyItsMinutesAndSeconds) {
    // 3723 s is 1 h 2 min 3 s. With only the last two flags on, the hour is dropped and not
    // carried over into 62 minutes.
    EXPECT_EQ(vornhald::utils::TimeUtil::SecondsToTime(3723, false, false, true, true), "02:03");
}

TEST_F(CountersTest, AtFullEnergyTheTimerHidesAndSpendingShowsItWithAFullPeriod) {
    // The stamp is more than eight periods old, but at the maximum that time earns nothing.
    MakeEnergy(20, Now() - 5000);
    EXPECT_EQ(EnergyText("Count"), "20/20");
    EXPECT_FALSE(TimerShown());

    // The 5000 s spent at full energy must not count towards the next point, or the spent one
    // would come straight back. The wait begins now, with the whole 600 s.
    energy->ChangeCount(-1, false);
    RunFrames(1);
    EXPECT_EQ(EnergyText("Count"), "19/20");
    EXPECT_TRUE(TimerShown());
    EXPECT_EQ(EnergyText("Timer/Time"), "10:00");
}

TEST_F(CountersTest, EnergyRegeneratesOnlyWhileShownAndCatchesUpInOneStep) {
    auto* panel = MakeEnergy(5, Now());
    panel->Hide();
    // Ten periods pass while the panel is hidden. The count stays at 5, so regeneration depends on
    // the panel being shown and not on the clock alone.
    AdvanceClock(600 * 10);
    RunFrames(3);
    EXPECT_EQ(energy->Count(), 5);

    panel->Show();
    RunFrames(1);
    // One frame is enough to add all ten points: 5 + 10 = 15, which is still below the maximum of
    // 20.
    EXPECT_EQ(energy->Count(), 15);
    EXPECT_EQ(EnergyText("Count"), "15/20");
}

TEST_F(CountersTest, TheDisplayedEnergyFollowsTheIconsWhileTheFullTestUsesTheRealOne) {
    MakeEnergy(18, Now());
    // ChangeCount may go past the maximum of 20; the limit holds for regeneration, not for points
    // given this way.
    energy->ChangeCount(5, true);  // 23 real, 18 displayed
    // Lifts the displayed count to 23. The next real change leaves it there, and the 2 added after
    // that make 25.
    energy->SyncData();
    energy->ChangeCount(-10, true);  // 13 real
    energy->ChangeFakeCount(2);      // 25 displayed: still below the maximum for real
    EXPECT_EQ(EnergyText("Count"), "25/20");
    EXPECT_TRUE(TimerShown());
}

TEST_F(CountersTest, ArrivingIconsPulseTheCounter) {
    MakeCurrency("currency1");
    auto* panel = FindByPath("Canvas/currency1")->GetComponent<CurrencyPanel>();
    engine::GameObject* glow = FindByPath("Canvas/currency1/Button/Graphic/IcoEffect");
    engine::GameObject* sparkles = FindByPath("Canvas/currency1/Button/Graphic/Sparkles");
    // Icons are sent to a child point of the counter, not to the panel's own transform.
    EXPECT_EQ(panel->GetTransformFinishHudAnim(),
              FindByPath("Canvas/currency1/Button/Graphic/PointEnd")->transform());
    panel->ShowEffect();
    EXPECT_TRUE(glow->activeSelf());
    // The glow is on from the call itself, while the sparkles wait: still off at 0.38 s, on at
    // 0.48 s. By 0.73 s the glow has gone and the sparkles remain.
    RunFor(0.38);
    EXPECT_FALSE(sparkles->activeSelf());
    RunFor(0.1);
    EXPECT_TRUE(sparkles->activeSelf());
    RunFor(0.25);
    EXPECT_FALSE(glow->activeSelf());
    EXPECT_TRUE(sparkles->activeSelf());
    // The glow is switched off at its enlarged scale, not shrunk back first.
    EXPECT_FLOAT_EQ(glow->transform()->localScale().x, 1.8f);
    // The sparkles stay active but are a burst that has run out: nothing of them stays drawn
    // over the icon.
    EXPECT_EQ(sparkles->GetComponent<engine::Image>(), nullptr);
    RunFor(1.0);
    auto* burst = sparkles->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(burst, nullptr);
    EXPECT_FALSE(burst->AnyParticlesAlive());
}

}  // namespace
}  // namespace uitest
