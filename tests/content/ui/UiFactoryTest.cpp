/*
 * Checks what UiFactory hands out, namely templates, sprites and the art of dungeons, bosses and
 * modifiers, and how it answers when something is missing. The fixture adds three downloadable art
 * bundles to those of the start-up and gives the factory a controller and a stub of the app
 * content. Game UI operations need a completed StartUp, while the art is fetched by bundle id on
 * demand and is tested without one. Answers come as tasks or callbacks: the first use of a bundle
 * has to be waited for, a later one is answered inside the call.
 */
#include "content/ui/UiFactory.h"

#include "UiTestSupport.h"
#include "content/library/BossLibItem.h"
#include "content/library/DungeonLibItem.h"
#include "content/library/ModifierLibItem.h"
#include "content/ui/IAppContent.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace kestrune::ui::testing {
namespace {

// Supplies just the parent for game objects; the window members answer null. `gameParent` has to
// be set before GameParent() is called, since the pointer is dereferenced without a check.
class TestAppContent : public IAppContent {
public:
    engine::Transform* GameParent() const override { return gameParent->transform(); }
    engine::Transform* WindowsParent() const override { return nullptr; }
    Hider* WindowsHider() const override { return nullptr; }
    std::shared_ptr<engine::GameObject> gameParent;
};

// Art bundles: a dungeon's (its map and the icon of the boss whose bundle is 42), the boss's
// own (id 42) and the modifiers'.
inline std::string DungeonBytes() {
    return engine::AssetBundleWriter::Pack(
        "dungeon", {{"Map.prefab.json", R"({"name": "Map"})"},
                    {"boss_bundleId_42.sprite.json", R"({"size": [2, 2]})"}});
}
inline std::string BossBytes() {
    return engine::AssetBundleWriter::Pack("boss",
                                           {{"Boss.prefab.json", R"({"name": "Boss"})"},
                                            {"Background.sprite.json", R"({"size": [2, 2]})"}});
}
inline std::string ModifiersBytes() {
    // Modifier 15 is the one with an icon; the tests use id 16 for a modifier whose bundle loads
    // but lacks its sprite.
    return engine::AssetBundleWriter::Pack("modifiers",
                                           {{"modifier_15.sprite.json", R"({"size": [2, 2]})"}});
}

class UiFactoryTest : public PreloadTest {
protected:
    void SetUp() override {
        // The base class comes first because it creates the controller that is passed to the
        // factory below.
        PreloadTest::SetUp();
        // The same helpers supply the served bytes here and the CRCs in the records below, so the
        // two agree.
        ServeBundle("bundles/dungeon.bundle", DungeonBytes());
        ServeBundle("bundles/boss.bundle", BossBytes());
        ServeBundle("bundles/modifiers.bundle", ModifiersBytes());
        LoadBundles({Record(2, "fonts/eu-1"), Record(3, "ui/game_ui-1"),
                     Record(6, "audio/shared-1"),
                     Record(21, "bundles/dungeon.bundle", DungeonBytes()),
                     Record(42, "bundles/boss.bundle", BossBytes()),
                     Record(20, "bundles/modifiers.bundle", ModifiersBytes()),
                     // Listed, but the server has no such file.
                     Record(30, "bundles/lost.bundle", ModifiersBytes())});
        appContent.gameParent = engine::GameObject::Create("GameParent");
        // The factory gets raw pointers, and ownership of the app content and the controller stays
        // with the fixture.
        factory.Load(&appContent, controller.get());

        // The two library items are filled in by hand, so PostLoad has to be called here too,
        // after the fields are set.
        dungeon.id = 1;
        dungeon.bundle = 21;
        dungeon.PostLoad();
        boss.id = 5;
        boss.bundle = 42;
        boss.PostLoad();
    }

    void TearDown() override {
        // The object is released before the base tear-down runs, while what SetUp built is still
        // in place.
        appContent.gameParent.reset();
        PreloadTest::TearDown();
    }

    // Runs frames until the task is complete and then returns its result; a failed task throws
    // from GetResult. The task is taken by reference, so a test can ask it for the result again
    // afterwards.
    template <class T>
    T Await(tasks::Task<T>& task) {
        RunUntil([&] { return task.IsCompleted(); });
        return task.GetResult();
    }

    TestAppContent appContent;
    UiFactory factory;
    DungeonLibItem dungeon;
    BossLibItem boss;
};

TEST_F(UiFactoryTest, GameUiOperationsNeedTheStartUp) {
    // Two different states must both be refused: before any start-up, and after Dispose has undone
    // a successful one.
    EXPECT_THROW(factory.GetSprite("chest"), std::runtime_error);
    ASSERT_TRUE(StartUp("en"));
    controller->Dispose();
    try {
        factory.GetSprite("chest");
        FAIL() << "a disposed factory must refuse";
    } catch (const std::runtime_error& error) {
        // EXPECT_THROW would compare the type alone. The message is read because it is what names
        // the disposed factory as the reason.
        EXPECT_NE(std::string(error.what()).find("factory was disposed!"), std::string::npos);
    }
}

TEST_F(UiFactoryTest, CreatesTemplatesAndTakesSpritesFromTheGameUi) {
    ASSERT_TRUE(StartUp("en"));
    // Each call must add one more object: after the first run the parent has 1 child, after the
    // second 2, and index run - 1 is the newest.
    for (int run = 1; run <= 2; ++run) {
        tasks::Task<void> game = factory.LoadGameAssetAsync();
        Await(game);
        ASSERT_EQ(appContent.GameParent()->childCount(), run);
        EXPECT_EQ(appContent.GameParent()->GetChild(run - 1)->name(), "Game");
    }
    EXPECT_EQ(CountLogged(engine::LogType::Log, "UiFactory.LoadAssetAsync Game"), 2);

    engine::Transform* hud = factory.CreateComponent<engine::Transform>("Game", nullptr);
    ASSERT_NE(hud, nullptr);
    // "Hud" is the child given in the template packed by GameUiBytes, so finding it shows that the
    // whole tree was created and not just its root.
    EXPECT_NE(hud->Find("Hud"), nullptr);
    try {
        factory.LoadAssetFromGameUi<engine::Transform>("Nope", nullptr);
        FAIL() << "a missing template is an error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("asset 'Nope' not found"), std::string::npos);
    }
    // A missing sprite is answered with null, whereas a missing template throws.
    EXPECT_EQ(factory.GetSprite("nope"), nullptr);
}

TEST_F(UiFactoryTest, ArenaIconsByTypeAndStroke) {
    ASSERT_TRUE(StartUp("en"));
    struct Case {
        EArenaType type;
        bool stroke;
        const char* sprite;  // null: the fixture lacks it
    };
    // Type and stroke together choose the name: Fear with stroke gives the 128x128 ghost icon
    // ending in "_stroke", Power without it the 256x256 swords. Beauty is a valid type, so its
    // absent picture gives null and no exception.
    for (const Case& c : {Case{EArenaType::Fear, true, "icon_ghost_128x128_stroke"},
                          Case{EArenaType::Power, false, "icon_swords_256x256"},
                          Case{EArenaType::Beauty, false, nullptr}}) {
        const auto sprite = factory.GetSpriteArenaByType(c.type, c.stroke);
        // Compares presence with presence first, so a sprite that appears or is missing
        // unexpectedly stops the test before the names are compared.
        ASSERT_EQ(sprite != nullptr, c.sprite != nullptr) << static_cast<int>(c.type);
        if (sprite) {
            EXPECT_EQ(sprite->name(), c.sprite);
        }
    }
    try {
        // A value outside the enumeration is an error of the caller, and the message must name
        // both the argument and the value.
        factory.GetSpriteArenaByType(static_cast<EArenaType>(7), false);
        FAIL() << "7 is no arena type";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("arenaType"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find('7'), std::string::npos);
    }
}

TEST_F(UiFactoryTest, ModifierIconsComeFromTheModifiersBundle) {
    ModifierLibItem withIcon;
    withIcon.id = 15;
    withIcon.bundle = 20;
    ModifierLibItem withoutIcon;
    withoutIcon.id = 16;
    withoutIcon.bundle = 20;

    bool firstDone = false;
    std::shared_ptr<engine::Sprite> icon;
    factory.GetModifierIcon(withIcon, [&](std::shared_ptr<engine::Sprite> sprite) {
        icon = sprite;
        firstDone = true;
    });
    // The first request has to download bundle 20, so its answer arrives some frames later.
    RunUntil([&] { return firstDone; });
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->name(), "modifier_15");

    bool secondDone = false;
    // `icon` still holds the sprite of modifier 15, so finding it null afterwards shows that the
    // second callback really delivered null.
    factory.GetModifierIcon(withoutIcon, [&](std::shared_ptr<engine::Sprite> sprite) {
        icon = sprite;
        secondDone = true;
    });
    EXPECT_TRUE(secondDone) << "the bundle is preloaded already";
    EXPECT_EQ(icon, nullptr);
}

TEST_F(UiFactoryTest, DungeonAndBossArtComesFromTheirBundles) {
    engine::Transform* parent = appContent.GameParent();
    tasks::Task<std::shared_ptr<engine::GameObject>> map = factory.GetDungeonMap(dungeon, parent);
    EXPECT_EQ(Await(map)->transform()->parent(), parent);
    EXPECT_EQ(map.GetResult()->name(), "Map");

    tasks::Task<std::shared_ptr<engine::GameObject>> second =
        factory.GetDungeonMap(dungeon, parent);
    // No frame has run since the call, so a completed task means that it was answered at once.
    EXPECT_TRUE(second.IsCompleted()) << "a preloaded bundle answers inside the call";

    // The icon of boss 5 (bundle 42) is in the dungeon's bundle, not the boss's.
    tasks::Task<std::shared_ptr<engine::Sprite>> icon = factory.GetDungeonBossIcon(dungeon, boss);
    EXPECT_EQ(Await(icon)->name(), "boss_bundleId_42");

    tasks::Task<std::shared_ptr<engine::GameObject>> bossObject =
        factory.GetDungeonBoss(boss, parent);
    EXPECT_EQ(Await(bossObject)->name(), "Boss");
    tasks::Task<std::shared_ptr<engine::Sprite>> background =
        factory.GetDungeonBossBackground(boss);
    EXPECT_EQ(Await(background)->name(), "Background");

    int calls = 0;
    // The bundle was loaded by the map request above, so both the callback and the task must be
    // finished when the call returns.
    tasks::Task<void> loaded =
        factory.LoadDungeonBundle(dungeon, [&](const UiFactory::Factory& bundle) {
            ++calls;
            EXPECT_EQ(bundle->Name(), "bundle21");
        });
    EXPECT_TRUE(loaded.IsCompleted());
    EXPECT_EQ(calls, 1);
}

// Art whose bundle does not load answers, so that nobody waits for it for ever: the modifier
// icon as none, the dungeon and boss tasks as failures.
TEST_F(UiFactoryTest, ArtWhoseBundleFailsToLoadAnswersAsAFailure) {
    ModifierLibItem modifier;
    modifier.id = 15;
    modifier.bundle = 30;
    // A counter instead of a flag, so that a second answer to the same request would be noticed.
    int iconAnswers = 0;
    std::shared_ptr<engine::Sprite> icon;
    factory.GetModifierIcon(modifier, [&](std::shared_ptr<engine::Sprite> sprite) {
        icon = sprite;
        ++iconAnswers;
    });
    RunUntil([&] { return iconAnswers > 0; });
    EXPECT_EQ(iconAnswers, 1);
    EXPECT_EQ(icon, nullptr);

    DungeonLibItem lostDungeon;
    lostDungeon.id = 2;
    lostDungeon.bundle = 30;
    lostDungeon.PostLoad();
    BossLibItem lostBoss;
    lostBoss.id = 6;
    lostBoss.bundle = 30;
    lostBoss.PostLoad();
    tasks::Task<std::shared_ptr<engine::GameObject>> map =
        factory.GetDungeonMap(lostDungeon, appContent.GameParent());
    // The callback may be null; the outcome is then seen through the task alone.
    tasks::Task<void> bossBundle = factory.LoadDungeonBossBundle(lostBoss, nullptr);
    tasks::Task<std::shared_ptr<engine::Sprite>> background =
        factory.GetDungeonBossBackground(lostBoss);
    // All three wait for the same lost bundle. They are awaited together, so the test assumes
    // nothing about which one completes first.
    RunUntil(
        [&] { return map.IsCompleted() && bossBundle.IsCompleted() && background.IsCompleted(); });
    EXPECT_THROW(map.GetResult(), std::runtime_error);
    EXPECT_THROW(bossBundle.GetResult(), std::runtime_error);
    EXPECT_THROW(background.GetResult(), std::runtime_error);
    RunFrames(10);
    EXPECT_EQ(iconAnswers, 1) << "a later retry of the download calls nobody twice";
}

TEST_F(UiFactoryTest, ARecordWithAnUnknownBundleFails) {
    ModifierLibItem orphan;
    orphan.id = 1;
    orphan.bundle = 99;
    // Bundle 99 is in no record, unlike bundle 30, which is listed but cannot be downloaded. That
    // is known without waiting, so the call itself throws and the callback plays no part.
    EXPECT_THROW(factory.GetModifierIcon(orphan, [](std::shared_ptr<engine::Sprite>) {}),
                 std::runtime_error);
}

}  // namespace
}  // namespace kestrune::ui::testing
