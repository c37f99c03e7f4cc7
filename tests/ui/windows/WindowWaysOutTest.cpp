// Every way out of every general, energy, news, shop, reward, dungeon, profile, rate-us and
// share window (the table's rules: WaysOut.h).

#include "SmallWindowsScene.h"
#include "WaysOut.h"

#include "../dungeons/DungeonMapScene.h"
#include "content/drops/DropData.h"
#include "content/drops/Drops.h"
#include "content/library/BankLibItem.h"
#include "content/library/ITargetingService.h"
#include "content/library/LibrariesData.h"
#include "content/library/NewsLibItem.h"
#include "content/library/ShopLibItem.h"
#include "content/library/ShopTypeLibrary.h"
#include "platform/engine/core/Application.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/json/FieldSerializer.h"
#include "platform/net/ConnectivityMonitor.h"
#include "player/CharactersController.h"
#include "player/PlayerController.h"
#include "player/ShopOffersController.h"
#include "server/game/EEventType.h"
#include "server/responses/ResponseChar.h"
#include "server/responses/ResponseDrop.h"
#include "server/responses/ResponseEvent.h"
#include "support/CardRecord.h"
#include "ui/dungeons/DungeonController.h"
#include "ui/framework/Hider.h"
#include "ui/framework/Swipe.h"
#include "ui/framework/Window.h"
#include "ui/framework/WindowsManager.h"
#include "ui/shop/ShowMeHowNotEnoughType.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::PopUpPlace;
using kestrune::ui::Window;

class WindowWaysOutTest : public WaysOutTest<SmallWindowsTest, WindowWaysOutTest> {
protected:
    void SetUp() override {
        WaysOutTest::SetUp();
        // The connection is there: the disconnection window's refresh finds it.
        net::ConnectivityMonitor::Start({.host = "127.0.0.1", .port = 9});
        net::ConnectivityMonitor::Instance()->ForceState(true);
    }
    void TearDown() override {
        net::ConnectivityMonitor::Stop();
        WaysOutTest::TearDown();
    }
};

using Row = WindowWaysOutTest::Row;
using Opener = Row::Opener;

// The rows of one window: each of its buttons with its outcome, then the back key, the dim
// layer and the swipe, which all end alike (a close without a choice).
void AddWindow(std::vector<Row>& rows, const std::string& window, const Opener& open,
               const std::vector<std::pair<std::string, Outcome>>& buttons, Outcome dismissed,
               double settle = 0.5) {
    uitest::AddWindow(rows, window, open, WaysOf(buttons, dismissed).Settle(settle));
}

Opener Opens(std::function<void(WindowWaysOutTest&)> open) {
    return uitest::Opens<WindowWaysOutTest>(std::move(open));
}

// Every audience rule passes: the timed offer runs.
class OfferForEveryone : public kestrune::ITargetingService {
public:
    bool IsPassed(const std::optional<std::vector<kestrune::ResponseTargeting>>&) override {
        return true;
    }
};

// The dungeon battle's windows beyond the element info and the cancel alert.
void AddDungeonWindows(std::vector<Row>& rows) {
    using O = Outcome;
    // A tap anywhere ends them: the back key, the dim layer and the swipe are that tap.
    AddWindow(
        rows, "DungeonBossInfo",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowDungeonBossInfo(7, std::move(done));
        },
        {{"Tap", O::Callback}}, O::Callback);
    // The title and the rewards hide before the window goes.
    AddWindow(
        rows, "DungeonWin",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowDungeonWin(std::move(done), kestrune::Drops());
        },
        WaysOf({{"Tap", O::Callback}}, O::Callback).Settle(1.5));
    // Its replay button opens the replay's confirmation (tested with the dungeon windows).
    AddWindow(
        rows, "DungeonLose",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowDungeonLose(nullptr, 1, 7, std::move(done), nullptr, kestrune::Drops());
        },
        WaysOf({{"Tap", O::Callback}}, O::Callback).Settle(1.5));
    // Close is the cancel callback, and so is a close without a choice.
    AddWindow(
        rows, "DungeonReplayConfirm",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowDungeonReplayConfirm(1, 7, done, done);
        },
        {{"OkBtn", O::Callback}, {"CloseBtn", O::Callback}}, O::Callback);
    // Its opener waits for a bought recovery only (tested with the dungeon windows).
    AddWindow(
        rows, "DungeonRecovery",
        [](WindowWaysOutTest& t, Window::Action done) {
            auto characters =
                std::make_shared<kestrune::CharactersController>(t.player, nullptr, nullptr);
            auto dungeon = std::make_shared<kestrune::ui::DungeonController>(
                t.player, characters, std::make_shared<ScriptedDungeonRequests>());
            t.kept.insert(t.kept.end(), {characters, dungeon});
            kestrune::CharactersData::Character card;
            card.Id = "c-1";
            t.manager->ShowDungeonRecovery(nullptr, dungeon.get(), card, 1, std::move(done));
        },
        {{"CloseBtn", O::Closes}}, O::Closes);
    AddWindow(rows, "DungeonLeagues",
              Opens([](WindowWaysOutTest& t) { t.manager->ShowDungeonLeagues(nullptr, nullptr); }),
              {{"CloseBtn", O::Closes}}, O::Closes);
}

kestrune::ResponseEvent LevelUpEvent() {
    return json::FromJson<kestrune::ResponseEvent>(
        R"({"id": "lv", "type": 11, "status": 1, "level": 3})");
}

// The reward windows that the events and the purchases open.
void AddRewardWindows(std::vector<Row>& rows) {
    using O = Outcome;
    // Without drops the level-up's completion follows its close at once.
    AddWindow(
        rows, "LevelUp",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowUserLevelUp(LevelUpEvent(), std::move(done));
        },
        {{"OkBtn", O::Callback}, {"CloseBtn", O::Callback}}, O::Callback);
    AddWindow(
        rows, "LevelUpInfo",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowUserLevelUpInfo(LevelUpEvent(), std::move(done));
        },
        {{"OkBtn", O::Callback}, {"CloseBtn", O::Callback}}, O::Callback);
    AddWindow(
        rows, "CharacterLevelUpInfo",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowCharacterLevelUpInfo(testsupport::CardRecord("c-1").Level(7).Server(),
                                                std::move(done));
        },
        {{"OkBtn", O::Callback}, {"CloseBtn", O::Callback}}, O::Callback);
    // The opener's callback is the open button's; a close without it waits for nothing.
    AddWindow(
        rows, "AdminReward",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowAdminRewardWindow("Gift", "From us", std::move(done));
        },
        {{"OpenBtn", O::Callback}}, O::Closes);
    // Its tap hides the rewards first.
    AddWindow(rows, "OfflineReward", Opens([](WindowWaysOutTest& t) {
                  auto drops = std::make_shared<kestrune::Drops>();
                  drops->AddToDrops(json::FromJson<kestrune::DropData>(
                      R"({"id": 2, "data": {"currency2": 100}})"));
                  t.manager->ShowOfflineReward(drops, "auto");
              }),
              WaysOf({{"TapBtn", O::Closes}}, O::Closes).Settle(1.5));
    // Its close is followed by the chest of the purchase's drops; the callback runs as each
    // of the two goes.
    AddWindow(
        rows, "RestorePurchase",
        [](WindowWaysOutTest& t, Window::Action done) {
            kestrune::BankLibItem bankItem;
            bankItem.artName = 2;
            t.manager->ShowRestorePurchaseWindow(
                bankItem, {json::FromJson<kestrune::ResponseDrop>(R"({"id":1,"currency1":25})")},
                std::move(done));
        },
        WaysOf({{"Btn", O::Callback}, {"CloseBtn", O::Callback}}, O::Callback)
            .Settle(1.5)
            .LeadsTo("ChestReward", 2));
    // The result of a battle; nothing waits for its close. Its opening animation runs first.
    AddWindow(rows, "BetWResult", Opens([](WindowWaysOutTest& t) {
                  kestrune::ResponseEvent e;
                  e.id = "event-7";
                  e.userId = 1;
                  e.type = static_cast<std::int32_t>(kestrune::EEventType::BattleDone);
                  e.targetId = "battle-3";
                  e.cards = std::vector<kestrune::ResponseChar>{
                      testsupport::CardRecord("b").Server(), testsupport::CardRecord("a").Server()};
                  e.winner = "a";
                  e.bets = std::vector<std::int32_t>{12, 30};
                  t.manager->ShowBetResult(e, "battle_result");
                  t.RunFor(3.0);
              }),
              WaysOf({{"CloseBtn", O::Closes}}, O::Closes));
    // A swipe does not end the chest: it may be the player's swipe over the rewards.
    AddWindow(
        rows, "ChestReward",
        [](WindowWaysOutTest& t, Window::Action done) {
            auto drops = std::make_shared<kestrune::Drops>();
            drops->AddToDrops(
                json::FromJson<kestrune::DropData>(R"({"id": 2, "data": {"currency2": 100}})"));
            t.manager->ShowChestReward(drops, 1, std::move(done), false);
        },
        WaysOf({}, O::Callback).Swipe(O::Refused).Settle(1.5));
}

// The profile and its language choice, the rate-us windows, the share loader and the shop's
// windows that the general fixture opens.
void AddProfileRateUsShareAndShopWindows(std::vector<Row>& rows) {
    using O = Outcome;
    // Its other buttons switch settings or open pages above it; none waits.
    AddWindow(rows, "Profile", Opens([](WindowWaysOutTest& t) { t.manager->ShowProfile(nullptr); }),
              {{"CloseBtn", O::Closes}}, O::Closes);
    // The callback hears of a confirmed change only.
    AddWindow(rows, "Language", Opens([](WindowWaysOutTest& t) {
                  t.manager->ShowLanguage([](const std::string&) { ADD_FAILURE() << "changed"; });
              }),
              {{"CloseBtn", O::Closes}}, O::Closes);
    // A close without a rating is the completion.
    AddWindow(
        rows, "RateUs4",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowRateUs4(nullptr, std::move(done));
        },
        {{"Panel/CloseBtn", O::Callback}}, O::Callback);
    AddWindow(
        rows, "RateUs3",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowRateUs3(nullptr, std::move(done));
        },
        {{"Panel/CloseBtn", O::Callback}}, O::Callback);
    // It waits a moment before it hides, whoever hides it.
    AddWindow(rows, "ShareLoader", Opens([](WindowWaysOutTest& t) {
                  t.manager->ShowShareLoader(std::make_shared<kestrune::Drops>(), nullptr);
              }),
              WaysOf({}, O::Closes).Settle(2.0));
    // The opener's callback is the shop button's.
    AddWindow(
        rows, "ShowMeHowNotEnough",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowShowMeHowNotEnoughSmth(
                nullptr, kestrune::ui::ShowMeHowNotEnoughType::NoCoins, std::move(done));
        },
        {{"ShopBtn", O::Callback}, {"CloseBtn", O::Closes}}, O::Closes);
    // The timed offer's details: its callback hears of a purchase only. It needs a running offer.
    AddWindow(rows, "TempOfferInfo", Opens([](WindowWaysOutTest& t) {
                  const auto document = kestrune::LibrariesData::Parse(R"({
                      "shopType": [{"id": 10}],
                      "shop": [{"id": 1, "type": 10, "sale": 25, "priceFactor": 2,
                                "price": [{"id": 2, "data": {"currency2": 10}}],
                                "drop": [{"id": 2, "data": {"currency2": 100}}]}]})");
                  auto types = std::make_shared<kestrune::ShopTypeLibrary>();
                  types->Load(document);
                  t.shop.Load(document);
                  auto offers = std::make_shared<kestrune::ShopOffersController>(
                      t.player, std::make_shared<OfferForEveryone>());
                  offers->Load(t.player->ServerData(), t.player->LocalData());
                  offers->TryUpdateOffer();
                  ASSERT_TRUE(offers->IsActive());
                  t.kept.push_back(types);
                  t.kept.push_back(
                      std::shared_ptr<void>(nullptr, [offers](void*) { offers->Dispose(); }));
                  t.manager->ShowTempOfferInfoWindow(
                      offers.get(), [](const kestrune::ShopLibItem&) { ADD_FAILURE() << "bought"; },
                      false);
              }),
              WaysOf({{"TapArea", O::Closes}}, O::Closes));
    // Its callbacks hear of a purchase only.
    AddWindow(
        rows, "SlotBuy", Opens([](WindowWaysOutTest& t) {
            auto slot =
                std::make_shared<kestrune::ShopLibItem>(json::FromJson<kestrune::ShopLibItem>(
                    R"({"id": 40, "type": 3, "price": [{"id": 2, "data": {"currency2": 30}}]})"));
            t.manager->ShowSlotBuy(
                nullptr, nullptr, slot, [](std::int32_t) { ADD_FAILURE() << "bought"; },
                [] { ADD_FAILURE() << "bought"; });
        }),
        {{"CloseBtn", O::Closes}, {"CancelBtn", O::Closes}}, O::Closes);
}

std::vector<Row> Rows() {
    using O = Outcome;
    std::vector<Row> rows;
    AddWindow(
        rows, "Alert",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowAlert("t", "d", "b", std::move(done), PopUpPlace::Nofights);
        },
        {{"Btn", O::Callback}, {"CloseBtn", O::Callback}}, O::Callback);
    AddWindow(
        rows, "NoAdsAlert",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowAdsAlert("t", "d", "b", std::move(done), PopUpPlace::None);
        },
        {{"Btn", O::Callback}}, O::Callback);
    // Without its close button and its dim layer: it waits for its button.
    AddWindow(
        rows, "AppVersionError",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowAppVersionError("t", "d", "b", std::move(done));
        },
        {{"Btn", O::Callback}}, O::Refused);
    // Cancel is the callback of the close button and of a close without a choice.
    AddWindow(
        rows, "Confirm",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowConfirm("t", "d", "ok", "cancel", done, done);
        },
        {{"OkBtn", O::Callback}, {"CancelBtn", O::Callback}, {"CloseBtn", O::Callback}},
        O::Callback);
    AddWindow(
        rows, "LibraryUpdate",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowLibraryUpdate("t", "d", "ok", "cancel", done, done);
        },
        {{"OkBtn", O::Callback}, {"CancelBtn", O::Callback}, {"CloseBtn", O::Callback}},
        O::Refused);
    // Continuing is the callback here: leaving the game takes its exit button.
    AddWindow(
        rows, "GameExit",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowGameExit([] { engine::Application::Current()->Quit(); },
                                    std::move(done));
        },
        {{"OkBtn", O::Callback}, {"CancelBtn", O::Quits}, {"CloseBtn", O::Quits}}, O::Callback);
    AddWindow(
        rows, "BuyCancelAlert",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowBuyCancelAlertWindow(std::move(done));
        },
        {{"Btn", O::Callback}, {"CloseBtn", O::Callback}}, O::Callback);
    // Refresh finds the connection and continues; exit quits.
    AddWindow(
        rows, "Disconnection",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowDisconnection(std::move(done));
        },
        {{"RefreshBtn", O::Callback}, {"ExitBtn", O::Quits}}, O::Refused, 4.0);
    AddWindow(
        rows, "PendingBilling",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowPendingBilling(nullptr, std::move(done));
        },
        {{"RefreshBtn", O::Callback}}, O::Refused, 4.0);
    AddWindow(rows, "ServerDeath",
              Opens([](WindowWaysOutTest& t) { t.manager->ShowServerDeathWindow(); }),
              {{"ExitBtn", O::Quits}}, O::Refused);
    AddWindow(rows, "SessionError",
              Opens([](WindowWaysOutTest& t) { t.manager->ShowSessionErrorWindow(); }),
              {{"ExitBtn", O::Quits}}, O::Refused);
    AddWindow(rows, "TechnicalWorkBegin",
              Opens([](WindowWaysOutTest& t) { t.manager->ShowTechnicalWorkBegin(); }),
              {{"OkBtn", O::Closes}}, O::Closes);
    // Its exit button opens an alert in its place (tested with the maintenance notices).
    AddWindow(rows, "TechnicalWorkUndergoing",
              Opens([](WindowWaysOutTest& t) { t.manager->ShowTechnicalWorkUndergoing(); }), {},
              O::Closes);
    AddWindow(
        rows, "PrivacyPolicy",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowPrivacyPolicyWindow(std::move(done));
        },
        {{"ConfirmBtn", O::Callback}}, O::Refused);
    AddWindow(
        rows, "TermOfUse",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowTermOfUseWindow(std::move(done), false);
        },
        {{"ConfirmBtn", O::Callback}}, O::Callback);
    // Its confirm button passes the age gate only with an age (tested with the consent windows).
    AddWindow(
        rows, "Welcome",
        [](WindowWaysOutTest& t, Window::Action done) { t.manager->ShowWelcome(std::move(done)); },
        {}, O::Refused);
    for (const auto& [name, open] : std::vector<std::pair<std::string, Opener>>{
             {"BetInfoMiniTutorial",
              Opens([](WindowWaysOutTest& t) { t.manager->ShowBetInfoMiniTutorial(); })},
             {"CharacterInfoMiniTutorial",
              Opens([](WindowWaysOutTest& t) { t.manager->ShowCharacterInfoMiniTutorial(); })},
             {"DailyQuestInfoMiniTutorial",
              Opens([](WindowWaysOutTest& t) { t.manager->ShowDailyQuestInfoMiniTutorial(); })}}) {
        AddWindow(rows, name, open, {}, O::Closes);
    }
    AddWindow(
        rows, "DungeonTutorInfo",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowDungeonTutorInfo(std::move(done));
        },
        {}, O::Callback);
    AddWindow(
        rows, "EnergyRestore",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowEnergyRestore(t.energy, std::move(done));
        },
        {{"CloseBtn", O::Callback}, {"CancelBtn", O::Callback}}, O::Callback);
    AddWindow(
        rows, "EnergyBuy",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowEnergyBuy(t.energy, nullptr, [done](bool, bool) { done(); });
        },
        {{"CloseBtn", O::Callback}, {"CancelBtn", O::Callback}}, O::Callback);
    // The opener's callback is the shop button's; a close without it waits for nothing.
    AddWindow(
        rows, "ChestBuy",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowChestBuy(nullptr, std::move(done));
        },
        {{"ShopBtn", O::Callback}, {"CloseBtn", O::Closes}}, O::Closes);
    AddWindow(
        rows, "NewsWindow",
        [](WindowWaysOutTest& t, Window::Action done) {
            auto news = std::make_shared<kestrune::NewsLibItem>();
            news->id = 7;
            t.manager->ShowNewsWindow(news, false, std::move(done));
        },
        {{"OkBtn", O::Callback}, {"CloseBtn", O::Callback}}, O::Callback);
    // With no screens manager the shop buttons only close the window after the callback.
    for (const auto& [name, open] : std::vector<std::pair<std::string, Opener>>{
             {"NotEnoughCoins",
              [](WindowWaysOutTest&t, Window::Action done) {
                  t.manager->ShowNotEnoughCoins(nullptr, std::move(done));
              }},
             {"NotEnoughDiamonds", [](WindowWaysOutTest&t, Window::Action done) {
                  t.manager->ShowNotEnoughDiamonds(nullptr, std::move(done));
              }}}) {
        AddWindow(rows, name, open, {{"ShopBtn", O::Callback}, {"CloseBtn", O::Closes}}, O::Closes);
    }
    AddWindow(rows, "CharacterAdd",
              Opens([](WindowWaysOutTest& t) { t.manager->ShowCharacterAdd(nullptr); }),
              {{"CloseBtn", O::Closes}, {"ShopBtn", O::Closes}, {"RewardsBtn", O::Closes}},
              O::Closes);
    AddWindow(rows, "ArenaInfo", Opens([](WindowWaysOutTest& t) { t.manager->ShowArenaInfo(); }),
              {}, O::Closes);
    AddWindow(
        rows, "DungeonInfo",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowDungeonInfo(std::move(done));
        },
        {{"Tap", O::Callback}}, O::Callback);
    AddWindow(
        rows, "DungeonCancelAlert",
        [](WindowWaysOutTest& t, Window::Action done) {
            t.manager->ShowDungeonCancelAlert(done, done);
        },
        {{"OkBtn", O::Callback}, {"CloseBtn", O::Callback}}, O::Callback);
    // A card's past change, shown from the events.
    for (const auto& [name, open] : std::vector<std::pair<std::string, Opener>>{
             {"CharacterRevertInfo",
              [](WindowWaysOutTest&t, Window::Action done) {
                  t.manager->ShowCharacterRevertInfo({}, {}, std::move(done));
              }},
             {"CharacterMutationInfo", [](WindowWaysOutTest&t, Window::Action done) {
                  t.manager->ShowCharacterMutationInfo({}, {}, std::move(done));
              }}}) {
        AddWindow(rows, name, open, {{"OkBtn", O::Callback}, {"CloseBtn", O::Callback}},
                  O::Callback);
    }
    AddDungeonWindows(rows);
    AddRewardWindows(rows);
    AddProfileRateUsShareAndShopWindows(rows);
    return rows;
}

TEST_P(WindowWaysOutTest, RunsTheOpenersCallbackOnceAndLeavesTheScreenUsableOrIsRefused) {
    Check();
}

// The replay's confirmation left by the back key hands the lose window back usable: its tap
// closes it, once.
TEST_F(SmallWindowsTest, TheLoseWindowTakesItsTapAgainAfterItsReplayConfirmationIsBackedOutOf) {
    int closed = 0;
    manager->ShowDungeonLose(
        nullptr, 1, 7, [&closed] { ++closed; }, [] { ADD_FAILURE() << "replayed"; },
        kestrune::Drops());
    Settle();
    ASSERT_TRUE(Click(Path("DungeonLose", "ReplayBtn")));
    Settle();
    ASSERT_NE(Shown("DungeonReplayConfirm"), nullptr);
    Back();
    Settle();
    EXPECT_EQ(Shown("DungeonReplayConfirm"), nullptr);
    ASSERT_NE(Shown("DungeonLose"), nullptr);

    Back();
    RunFor(1.5);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(manager->CurrentWindow(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(EveryGeneralWindow, WindowWaysOutTest, ::testing::ValuesIn(Rows()),
                         RowName<WindowWaysOutTest>);

}  // namespace
}  // namespace uitest
