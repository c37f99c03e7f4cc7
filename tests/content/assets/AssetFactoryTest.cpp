/*
 * Drives an asset factory through a loader whose start, success and failure the test triggers
 * itself. The fixture gives the loader to the factory, MakeReady completes it with a bundle held
 * in memory, and RunFrames lets the asynchronous loads inside that bundle finish. The tests go
 * through the three ways to an asset, which are a synchronous get after a preload, a get with a
 * callback and an awaited instantiation, and check which of them shut each other out. They also
 * pin down when a factory may be disposed and what it still accepts afterwards.
 */
#include "content/assets/AssetFactory.h"

#include "AssetsTestSupport.h"
#include "content/assets/AssetBundleLoader.h"
#include "platform/engine/assets/AnimatorController.h"
#include "platform/engine/assets/Font.h"
#include "platform/engine/assets/Material.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/assets/SpriteAtlas.h"
#include "platform/engine/assets/TimelineAsset.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/RectTransform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace vornhald::assets::testing {
namespace {

// A loader whose notifications the test gives.
class ScriptedLoader : public AssetBundleLoader {
public:
    // The factory takes its own name from here, which is why the error texts below begin with
    // AssetFactory 'ui'.
    std::string GetBundleName() const override { return "ui"; }
    void Dispose() override {
        ++disposals;
        // The base still does the real disposal; the override adds the count.
        AssetBundleLoader::Dispose();
    }
    // This method and the next two pass on to the base class's setters, so the factory is notified
    // through AssetBundleLoader's own code.
    void Start(std::shared_ptr<engine::WebRequest> request) { SetStart(std::move(request)); }
    void Complete(std::shared_ptr<engine::AssetBundle> bundle) { SetComplete(std::move(bundle)); }
    void Fail(std::string text) { SetError(std::move(text)); }

    int disposals = 0;
};

class AssetFactoryTest : public AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        loader = std::make_shared<ScriptedLoader>();
        factory = std::make_shared<AssetFactory>();
        // From here on the factory waits for the loader, so each test begins with a bundle that
        // has not arrived.
        factory->Load(loader);
    }

    void MakeReady() { loader->Complete(engine::AssetBundle::LoadFromMemory(UiBundleBytes())); }

    // The message of what `action` throws, or "" when it does not.
    static std::string Thrown(const std::function<void()>& action) {
        // Catches what derives from std::exception; anything else would leave the helper and fail
        // the test.
        try {
            action();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "";
    }

    std::shared_ptr<ScriptedLoader> loader;
    std::shared_ptr<AssetFactory> factory;
};

TEST_F(AssetFactoryTest, AFailureThenASuccessOfTheLoaderEndsReady) {
    std::vector<std::string> heard;
    factory->HandleOnBundleReady([&] { heard.push_back("ready"); });
    factory->HandleOnBundleError([&] { heard.push_back("error"); });
    EXPECT_EQ(factory->Name(), "ui");

    loader->Fail("HTTP/1.1 500 Internal Server Error");
    EXPECT_TRUE(factory->BundleIsError());
    // The loader has already failed, so this subscriber is called at once, ahead of the success
    // that follows.
    factory->HandleOnBundleError([&] { heard.push_back("late error"); });
    // A new start takes the factory from the error back to loading. A null request is enough for
    // that.
    loader->Start(nullptr);
    EXPECT_TRUE(factory->BundleIsLoading());
    MakeReady();

    // One entry per subscriber: the first comes from Fail, the second from subscribing late, the
    // third from the completed bundle.
    EXPECT_EQ(heard, (std::vector<std::string>{"error", "late error", "ready"}));
    EXPECT_TRUE(factory->BundleIsReady());
    EXPECT_FALSE(factory->BundleIsError());
    EXPECT_FALSE(factory->BundleIsLoading());
    EXPECT_EQ(loader->disposals, 1) << "the loader is let go once the bundle is there";
    factory->HandleOnBundleReady([&] { heard.push_back("late ready"); });
    EXPECT_EQ(heard.back(), "late ready");
}

TEST_F(AssetFactoryTest, StartSubscribersStayButOneThatJoinsADownloadOnlyHearsThatOne) {
    auto first = engine::WebRequest::Get("https://127.0.0.1/first");
    auto second = engine::WebRequest::Get("https://127.0.0.1/second");
    // Raw pointers serve to compare identities; the shared pointers above keep both requests
    // alive.
    std::vector<engine::WebRequest*> early;
    std::vector<engine::WebRequest*> joined;
    // Subscribed before any download runs, so it stays for later ones too.
    factory->HandleOnStartDownloading([&](const auto& request) { early.push_back(request.get()); });
    loader->Start(first);
    // Joining the running download hands over its request at once.
    factory->HandleOnStartDownloading(
        [&](const auto& request) { joined.push_back(request.get()); });
    // The failure ends the first download and with it the subscription that had joined it. The
    // second start therefore reaches the early subscriber alone.
    loader->Fail("cut");
    loader->Start(second);

    EXPECT_EQ(early, (std::vector{first.get(), second.get()}));
    EXPECT_EQ(joined, std::vector{first.get()});
}

TEST_F(AssetFactoryTest, SynchronousGetsNeedAFinishedPreload) {
    // Both gets are kept as lambdas, so the same calls can be repeated at each stage of the
    // preload.
    auto sprite = [this] { factory->GetSprite("icons/coin.png"); };
    auto sheet = [this] { factory->GetMultiSprites("sheet"); };
    EXPECT_EQ(Thrown(sprite), "AssetFactory 'ui': assets preloading required for this action");
    EXPECT_EQ(Thrown(sheet), "AssetFactory 'ui': assets preloading required for this action");

    int preloaded = 0;
    factory->PreloadAllAssets([&] { ++preloaded; });
    // Asking again while a preload is pending is allowed: both callbacks are kept and both run
    // when it ends, which gives the count of 2 below.
    factory->PreloadAllAssets([&] { ++preloaded; });
    // Without a bundle the preload is merely scheduled, so the flag is True and neither load
    // request exists yet.
    EXPECT_EQ(Thrown(sprite),
              "AssetFactory 'ui': assets preloading is not finished yet; "
              "_allAssetsPreloadingScheduled: True; _loadAllAssetsRequest is null: True; "
              "_loadAllAtlasesRequest is null: True");
    // The get for several sprites reports the same stage without the details.
    EXPECT_EQ(Thrown(sheet), "AssetFactory 'ui': assets preloading is not finished yet");

    MakeReady();
    // The arrived bundle turns the schedule into a running request: the flag drops to False and
    // the request for all assets is no longer null. The atlas request stays null, as no atlas
    // preload was asked for. One more frame is needed for the load to finish.
    EXPECT_EQ(Thrown(sprite),
              "AssetFactory 'ui': assets preloading is not finished yet; "
              "_allAssetsPreloadingScheduled: False; _loadAllAssetsRequest is null: False; "
              "_loadAllAtlasesRequest is null: True");
    RunFrames(1);
    EXPECT_EQ(preloaded, 2);
    EXPECT_EQ(Thrown(sprite), "");
    factory->PreloadAllAssets([&] { ++preloaded; });
    EXPECT_EQ(preloaded, 3) << "after the end a preload calls back at once";
}

TEST_F(AssetFactoryTest, AfterTheAtlasPreloadEveryKindOfAssetIsTakenByName) {
    bool preloaded = false;
    factory->PreloadAllAtlases([&] { preloaded = true; });
    MakeReady();
    RunFrames(1);
    ASSERT_TRUE(preloaded);

    // The folder and the extension are cut off before the lookup, so icons/coin.png finds the
    // asset named coin.
    auto coin = factory->GetSprite("icons/coin.png");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->name(), "coin");
    EXPECT_NE(factory->GetTemplate("Window"), nullptr);
    EXPECT_NE(factory->GetMaterial("Depth"), nullptr);
    EXPECT_NE(factory->GetFontAsset("Lilita"), nullptr);
    EXPECT_NE(factory->GetTimeline("Intro"), nullptr);
    EXPECT_NE(factory->GetRuntimeAnimatorController("Open"), nullptr);
    std::vector<std::string> sheet;
    for (const auto& sprite : factory->GetMultiSprites("sheet")) sheet.push_back(sprite->name());
    // A superset check leaves the order free and allows further sprites in the sheet.
    EXPECT_THAT(sheet, ::testing::IsSupersetOf({"sheet_0", "sheet_1"}));

    // The extra true turns a missing asset into a null or empty result, where the plain call
    // throws.
    EXPECT_EQ(factory->GetSprite("nope", true), nullptr);
    EXPECT_TRUE(factory->GetMultiSprites("nope", true).empty());
    EXPECT_EQ(Thrown([this] { factory->GetMaterial("Window"); }),
              "AssetFactory 'ui': asset 'Window' not found")
        << "an asset of another kind counts as missing";
    EXPECT_EQ(Thrown([this] { factory->GetSprite(""); }), "AssetFactory 'ui': asset '' not found");
    // Nothing follows the last slash, so no asset name can be cut out and TargetName throws.
    EXPECT_EQ(Thrown([this] { AssetFactory::TargetName("icons/"); }),
              "Can't generate targetName from asset name");

    auto parent = engine::GameObject::Create("Parent");
    auto window = factory->InstantiateObject("Window", parent->transform());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->name(), "Window");
    EXPECT_EQ(window->transform()->parent(), parent->transform());
    // The typed form returns the component of the new copy instead of its object.
    EXPECT_NE(factory->InstantiateObject<engine::RectTransform>("Window"), nullptr);
    EXPECT_EQ(factory->InstantiateObject<engine::RectTransform>("nope", nullptr, true), nullptr);
}

TEST_F(AssetFactoryTest, PreloadingAndAsynchronousGetsExcludeEachOther) {
    // An asynchronous get shuts both preloads out, even when it was refused itself.
    auto other = std::make_shared<AssetFactory>();
    // This loader is never completed, so the get below cannot finish and the refusals depend on
    // the request alone.
    other->Load(std::make_shared<ScriptedLoader>());
    other->GetSpriteAsync("coin", nullptr);
    EXPECT_EQ(Thrown([&] { other->PreloadAllAssets(nullptr); }),
              "AssetFactory 'ui': preloading is not allowed after instantiations of assets");
    EXPECT_EQ(Thrown([&] { other->PreloadAllAtlases(nullptr); }),
              "AssetFactory 'ui': preloading is not allowed after instantiations of assets");

    factory->PreloadAllAssets(nullptr);
    EXPECT_EQ(Thrown([this] { factory->GetSpriteAsync("coin", nullptr); }),
              "AssetFactory 'ui': async instantiation is not allowed if all assets preloading "
              "used");
    // The get above threw, yet it counts as an instantiation: this text names that reason although
    // no asset was ever handed out.
    EXPECT_EQ(Thrown([this] { factory->PreloadAllAtlases(nullptr); }),
              "AssetFactory 'ui': preloading is not allowed after instantiations of assets");

    // The atlas preload leaves asynchronous gets open.
    auto atlases = std::make_shared<AssetFactory>();
    atlases->Load(std::make_shared<ScriptedLoader>());
    atlases->PreloadAllAtlases(nullptr);
    // After an atlas preload the same call goes through, unlike after a preload of all assets.
    EXPECT_EQ(Thrown([&] { atlases->GetSpriteAsync("coin", nullptr); }), "");
}

TEST_F(AssetFactoryTest, AsynchronousGetsWaitForTheBundleAndNameWhatTheyGive) {
    std::shared_ptr<engine::Sprite> coin;
    bool missingAnswered = false;
    std::shared_ptr<engine::GameObject> window;
    auto parent = engine::GameObject::Create("Parent");
    factory->GetSpriteAsync("icons/coin.png", [&](auto sprite) { coin = sprite; });
    // With the trailing true a missing asset is answered with null, so the callback can tell an
    // answer from silence.
    factory->GetMaterialAsync(
        "nope", [&](auto material) { missingAnswered = material == nullptr; }, true);
    factory->InstantiateObjectAsync(
        "Window", [&](auto object) { window = object; }, parent->transform());
    // Frames alone must not answer anything, since the loader has not completed yet.
    RunFrames(2);
    EXPECT_EQ(coin, nullptr) << "nothing before the bundle is there";

    MakeReady();
    // One frame after the bundle's arrival is enough for all three waiting requests.
    RunFrames(1);
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->name(), "coin");
    EXPECT_TRUE(missingAnswered);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->name(), "Window");
    EXPECT_EQ(window->transform()->parent(), parent->transform());

    // Without that flag the failure goes to the log as an exception: it arises in a later frame,
    // where the caller could no longer catch it.
    factory->GetSpriteAsync("nope", [](auto) {});
    RunFrames(1);
    EXPECT_EQ(CountLogged(engine::LogType::Exception, "AssetFactory 'ui': asset 'nope' not found"),
              1);
}

TEST_F(AssetFactoryTest, TheAwaitableInstantiationGivesANamedCopy) {
    MakeReady();
    auto parent = engine::GameObject::Create("Parent");
    // Without a callback this overload returns a task, and the new object is its result.
    auto task = factory->InstantiateObjectAsync("Window", parent->transform());
    auto missing = factory->InstantiateObjectAsync("nope", nullptr, true);
    EXPECT_TRUE(factory->ReadyToDispose()) << "an awaited load is not counted";
    RunFrames(2);
    ASSERT_TRUE(task.IsCompleted());
    auto window = task.GetResult();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->name(), "Window");
    EXPECT_EQ(window->transform()->parent(), parent->transform());
    // The flag works for tasks as well: the result is null and GetResult does not throw.
    EXPECT_EQ(missing.GetResult(), nullptr);
}

TEST_F(AssetFactoryTest, DisposalWaitsForCallbackLoadsAndHappensOnce) {
    MakeReady();
    // An unfinished callback load holds the factory back: until its frame has run, ReadyToDispose
    // is false and Dispose throws.
    factory->GetSpriteAsync("coin", [](auto) {});
    EXPECT_FALSE(factory->ReadyToDispose());
    EXPECT_EQ(Thrown([this] { factory->Dispose(true); }),
              "AssetFactory 'ui': dispose is not allowed while any asset instantiating");
    EXPECT_TRUE(factory->BundleIsReady()) << "a refused disposal leaves the factory usable";

    RunFrames(1);
    EXPECT_TRUE(factory->ReadyToDispose());
    EXPECT_EQ(Thrown([this] { factory->Dispose(true); }), "");
    EXPECT_FALSE(factory->BundleIsReady());
    // False again after the disposal, so a caller that asks first will not dispose twice.
    EXPECT_FALSE(factory->ReadyToDispose());
    EXPECT_EQ(Thrown([this] { factory->Dispose(true); }),
              "AssetFactory 'ui': factory was disposed!");
    EXPECT_EQ(Thrown([this] { factory->HandleOnBundleReady([] {}); }),
              "AssetFactory 'ui': factory was disposed!");
    // Subscribing to errors is still accepted after the disposal, while subscribing to readiness
    // throws.
    EXPECT_EQ(Thrown([this] { factory->HandleOnBundleError([] {}); }), "");
}

TEST_F(AssetFactoryTest, DisposingBeforeTheBundleArrivesAbortsTheLoader) {
    bool ready = false;
    factory->HandleOnBundleReady([&] { ready = true; });
    factory->Dispose(false);
    EXPECT_TRUE(loader->isComplete()) << "aborted";
    EXPECT_EQ(loader->disposals, 1);
    // The bundle comes after the abort, and neither the subscriber nor the factory's state may
    // react to it.
    MakeReady();
    EXPECT_FALSE(ready);
    EXPECT_FALSE(factory->BundleIsReady());
}

}  // namespace
}  // namespace vornhald::assets::testing
