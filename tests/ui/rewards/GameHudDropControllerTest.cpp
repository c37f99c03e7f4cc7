/*
 * Checks how dropped currency, energy, modifiers and modifier parts fly to the HUD as icons, and
 * how the displayed counts follow them. Grant raises the real currency counts and opens a
 * transaction for the drop, Fly hands its id to the controller, and frames are then run until the
 * icons land. While the icons are in the air the displayed count stays behind the real one and
 * catches up as they land. The controllers, the icon layer and the fake receivers live in the
 * fixture, and the HUD controller is taken down before them.
 */
#include "ui/ShippedUi.h"

#include "content/drops/DropData.h"
#include "content/drops/Drops.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/json/FieldSerializer.h"
#include "player/CharactersController.h"
#include "player/DropController.h"
#include "player/EnergyController.h"
#include "player/LocalData.h"
#include "player/ModifiersController.h"
#include "player/MoneyController.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"
#include "server/game/SyncController.h"
#include "support/GameClientParts.h"
#include "ui/rewards/GameHudDropController.h"
#include "ui/rewards/HudDrop.h"
#include "ui/rewards/IDropReceiver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::DropData;
using kestrune::EDropPlace;
using kestrune::GameHudDropController;
using kestrune::ui::HudDrop;

// A HUD element at a point of the canvas that counts its pulses.
class FakeReceiver : public kestrune::ui::IDropReceiver {
public:
    explicit FakeReceiver(engine::Transform* target) : target_(target) {}
    engine::Transform* GetTransformFinishHudAnim() override { return target_; }
    void ShowEffect() override { ++effects; }
    int effects = 0;

private:
    engine::Transform* target_;
};

class GameHudDropControllerTest : public ShippedUiTest {
protected:
    void SetUp() override {
        ShippedUiTest::SetUp();
        player = std::make_shared<kestrune::PlayerController>(
            testsupport::MakeTestGameStorage(), std::make_shared<kestrune::SyncController>());
        player->Load(std::make_shared<kestrune::ServerData>());
        player->LoadLocalData(std::make_shared<kestrune::LocalData>());
        player->ServerData().Money.Counts = {{kestrune::MoneyData::Currency1, 10},
                                             {kestrune::MoneyData::Currency2, 20}};
        player->ServerData().Energy.Count = 5;
        money = std::make_shared<kestrune::MoneyController>(player);
        energy = std::make_shared<kestrune::EnergyController>(player, nullptr);
        characters = std::make_shared<kestrune::CharactersController>(player, nullptr, nullptr);
        modifiers = std::make_shared<kestrune::ModifiersController>(player, nullptr, nullptr);
        drops = std::make_shared<kestrune::DropController>(player, money, energy, characters,
                                                           modifiers, nullptr);
        money->SyncData();
        energy->SyncData();

        layer = MakeRect(canvas, "HudDropLayer", {1080, 1920})->transform();
        top1 = std::make_unique<FakeReceiver>(
            MakeRect(canvas, "Currency1", {80, 80}, {-300, 900})->transform());
        top2 = std::make_unique<FakeReceiver>(
            MakeRect(canvas, "Currency2", {80, 80}, {0, 900})->transform());
        top3 = std::make_unique<FakeReceiver>(
            MakeRect(canvas, "Energy", {80, 80}, {300, 900})->transform());
        collection = std::make_unique<FakeReceiver>(
            MakeRect(canvas, "CollectionBtn", {120, 120}, {0, -900})->transform());
        hud = std::make_unique<GameHudDropController>(layer, uiFactory, drops, money, energy,
                                                      nullptr);
        // The numbers match the ids of the drop records that the tests grant: 1 and 2 are the
        // currencies, 3 energy, 4 modifiers, 7 parts. Modifiers and parts fly to the same button,
        // so collection counts the pulses of both.
        hud->RegisterReceiver(1, top1.get());
        hud->RegisterReceiver(2, top2.get());
        hud->RegisterReceiver(3, top3.get());
        hud->RegisterReceiver(4, collection.get());
        hud->RegisterReceiver(7, collection.get());
        hud->Init();
    }
    void TearDown() override {
        // The HUD controller goes first because it was given raw pointers to the layer and the
        // receivers as well as the drop controller; the player goes last, as the other controllers
        // were built on it.
        hud.reset();
        drops.reset();
        for (kestrune::IController* c : std::initializer_list<kestrune::IController*>{
                 modifiers.get(), characters.get(), energy.get(), money.get()}) {
            c->Dispose();
        }
        player->Dispose();
        ShippedUiTest::TearDown();
    }

    // The real values take the drop at once; the transaction holds what flies.
    std::int32_t Grant(const std::vector<std::string>& records) {
        auto granted = std::make_shared<kestrune::Drops>();
        for (const std::string& record : records) {
            granted->AddToDrops(json::FromJson<DropData>(record));
        }
        // Only the currencies are raised here. Energy keeps its real count of 5, so the 38 in the
        // stagger test comes from the landing icons alone.
        if (granted->Currency1) money->ChangeData("currency1", granted->Currency1->value);
        if (granted->Currency2) money->ChangeData("currency2", granted->Currency2->value);
        return drops->CreateTransaction(EDropPlace::RequestShopBuy, granted);
    }
    void Fly(std::int32_t transaction) {
        hud->ShowHudDrop({{0.0f, 0.0f, 0.0f}}, transaction, [this] { ++done; });
    }
    int Icons() const { return layer->childCount(); }
    std::vector<int> IconValues() const {
        // Values come out in child order, so they can be compared with the expected parts
        // directly. Each child of the layer must carry a HudDrop with a drop item.
        std::vector<int> values;
        for (int i = 0; i < layer->childCount(); ++i) {
            values.push_back(
                layer->GetChild(i)->gameObject()->GetComponent<HudDrop>()->DropItem()->value);
        }
        return values;
    }
    int Coins() const { return money->GetFakeCount("currency2"); }
    int Diamonds() const { return money->GetFakeCount("currency1"); }

    std::shared_ptr<kestrune::PlayerController> player;
    std::shared_ptr<kestrune::MoneyController> money;
    std::shared_ptr<kestrune::EnergyController> energy;
    std::shared_ptr<kestrune::CharactersController> characters;
    std::shared_ptr<kestrune::ModifiersController> modifiers;
    std::shared_ptr<kestrune::DropController> drops;
    engine::Transform* layer = nullptr;
    std::unique_ptr<FakeReceiver> top1, top2, top3, collection;
    std::unique_ptr<GameHudDropController> hud;
    int done = 0;
};

TEST_F(GameHudDropControllerTest, PartsForTheTopCountersAndForModifierParts) {
    struct Case {
        int count;
        std::vector<int> top;
    };
    // Above 11 the count is divided over 11 icons and the last ones take one more each for the
    // remainder: 100 / 11 is 9 with 1 left over, hence ten 9s and a 10. Exactly 11 stays one icon.
    // Below 11 the same division gives zeros first, as 3 does with eight 0s and three 1s.
    const std::vector<int> ten9 = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 10};
    for (const Case& c : std::vector<Case>{{100, ten9},
                                           {12, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}},
                                           {11, {11}},
                                           {3, {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1}}}) {
        EXPECT_EQ(GameHudDropController::GetDropPartsForTopPanel(11, c.count), c.top) << c.count;
    }
    struct PartsCase {
        int count;
        std::vector<int> parts;
    };
    // Parts are cut into full twenties and a rest, so 45 gives 20, 20 and 5. An even split adds no
    // zero at the end: 40 gives two entries.
    for (const PartsCase& c :
         std::vector<PartsCase>{{45, {20, 20, 5}}, {40, {20, 20}}, {20, {20}}, {7, {7}}}) {
        EXPECT_EQ(GameHudDropController::GetParts(20, c.count), c.parts) << c.count;
    }
}

TEST_F(GameHudDropControllerTest, CoinsFlyAsOneOrElevenIconsAndTheCounterEndsAtTheRealCount) {
    struct Case {
        int coins;
        std::vector<int> icons;
    };
    for (const Case& c : std::vector<Case>{{11, {11}},
                                           {12, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}},
                                           {5, {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1}}}) {
        SCOPED_TRACE(c.coins);
        done = 0;
        const int before = Coins();
        // Another open transaction keeps the displayed counts from snapping to the real ones:
        // the landings alone must add up.
        const std::int32_t other = drops->CreateTransaction(EDropPlace::RequestShopBuy,
                                                            std::make_shared<kestrune::Drops>());
        const std::int32_t id =
            Grant({R"({"id": 2, "data": {"currency2": )" + std::to_string(c.coins) + "}}"});
        Fly(id);
        EXPECT_EQ(IconValues(), c.icons);
        // The receiver pulses once for the whole group of coins, whether 1 or 11 icons fly. It
        // lives across the cases, so its count is set back by hand.
        EXPECT_EQ(top2->effects, 1);
        top2->effects = 0;
        // After 3 frames, 0.051 s, no value has been added yet; 40 frames more bring the displayed
        // count up by the sum of the icons. Over the three cases it goes from 20 to 31, 43 and 48.
        RunFrames(3);
        EXPECT_EQ(Coins(), before);
        RunFrames(40);
        EXPECT_EQ(Coins(), before + c.coins);
        EXPECT_EQ(Coins(), money->GetCount("currency2"));
        EXPECT_EQ(Icons(), 0);
        EXPECT_EQ(drops->GetTransaction(id), nullptr);
        EXPECT_EQ(done, 1);
        drops->CloseTransaction(other);
    }
}

TEST_F(GameHudDropControllerTest, ModifiersFlyOneIconEachAndPartsInChunksOfTwenty) {
    const std::int32_t id = Grant({R"({"id": 4, "data": {"modifiers": [{"id": 7, "count": 3}]}})",
                                   R"({"id": 7, "data": {"parts": [{"id": 8, "count": 45}]}})"});
    Fly(id);
    EXPECT_EQ(IconValues(), (std::vector<int>{1, 1, 1, 20, 20, 5}));
    EXPECT_EQ(collection->effects, 6);  // every icon starts the pulse, all at once
    // 40 frames are 0.68 s, short of the first landing; 60 are 1.02 s, past the last. The 0.17 s
    // between first and last landing is five steps of 0.034 s for six icons.
    RunFrames(40);
    EXPECT_EQ(Icons(), 6);  // 0.731 s in the air (0.901 s for the last)
    RunFrames(20);
    EXPECT_EQ(Icons(), 0);
    EXPECT_EQ(drops->GetTransaction(id), nullptr);
    EXPECT_EQ(done, 1);
}

TEST_F(GameHudDropControllerTest, DiamondsTakeTheFirstSlotsOfTheStaggerAndEnergyTheNext) {
    const std::int32_t other =
        drops->CreateTransaction(EDropPlace::RequestShopBuy, std::make_shared<kestrune::Drops>());
    const std::int32_t id =
        Grant({R"({"id": 1, "data": {"currency1": 22}})", R"({"id": 3, "data": {"energy": 33}})"});
    Fly(id);
    // 22 diamonds and 33 energy are both above 11 and so make 11 icons each. With 0.034 s between
    // starts the diamonds take slots 0 to 10, and the first energy icon starts at 11 x 0.034 =
    // 0.374 s.
    EXPECT_EQ(Icons(), 22);
    EXPECT_EQ(top1->effects, 1);
    EXPECT_EQ(top3->effects, 1);
    RunFrames(12);  // 0.204 s: diamonds are landing, the first energy icon starts at 0.374 s
    EXPECT_GT(Diamonds(), 10);
    EXPECT_EQ(energy->FakeCount(), 5);
    RunFrames(40);
    EXPECT_EQ(Diamonds(), 32);
    EXPECT_EQ(energy->FakeCount(), 38);
    drops->CloseTransaction(other);
}

TEST_F(GameHudDropControllerTest, ASecondDropCompletesTheFlightInTheAirFirst) {
    const std::int32_t first = Grant({R"({"id": 2, "data": {"currency2": 50}})"});
    Fly(first);
    // Two frames are 0.034 s, too early for the 50 coins to have landed. The second Fly settles
    // them within the call, which takes the displayed count from 20 to 70 before another frame
    // runs.
    RunFrames(2);
    const std::int32_t second = Grant({R"({"id": 1, "data": {"currency1": 4}})"});
    Fly(second);
    EXPECT_EQ(done, 1);  // the first flight has ended, transaction and all
    EXPECT_EQ(drops->GetTransaction(first), nullptr);
    EXPECT_EQ(Coins(), 70);
    EXPECT_NE(drops->GetTransaction(second), nullptr);
    RunFrames(40);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(Diamonds(), 14);
    EXPECT_EQ(Icons(), 0);
}

TEST_F(GameHudDropControllerTest, NothingToFlyClosesAtOnceAndAnUnknownTransactionStillCallsBack) {
    const std::int32_t id = Grant({R"({"id": 5, "data": {"userXp": 30}})"});
    // A drop of experience alone makes no icon, yet its transaction must still be closed and the
    // callback run, or a caller would wait without end.
    Fly(id);
    EXPECT_EQ(Icons(), 0);
    RunFrames(1);
    EXPECT_EQ(drops->GetTransaction(id), nullptr);
    EXPECT_EQ(done, 1);

    Fly(99);
    // No transaction has the id 99. The callback runs inside the call, and the frames afterwards
    // make sure that it does not run twice.
    EXPECT_EQ(done, 2);
    RunFrames(5);
    EXPECT_EQ(done, 2);
}

TEST_F(GameHudDropControllerTest, DisposeDestroysTheIconsInTheAirWithoutAddingTheirValues) {
    const std::int32_t other =
        drops->CreateTransaction(EDropPlace::RequestShopBuy, std::make_shared<kestrune::Drops>());
    const std::int32_t id = Grant({R"({"id": 2, "data": {"currency2": 50}})"});
    Fly(id);
    RunFrames(1);
    hud->Dispose();
    // 40 frames would have been enough for the coins to land. The displayed count stays at 20
    // although the real one is 70, the callback stays unused, and the transaction is left open.
    RunFrames(40);
    EXPECT_EQ(Icons(), 0);
    EXPECT_EQ(Coins(), 20);
    EXPECT_EQ(done, 0);
    EXPECT_NE(drops->GetTransaction(id), nullptr);
    drops->CloseTransaction(other);
}

}  // namespace
}  // namespace uitest
