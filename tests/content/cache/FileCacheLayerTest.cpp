/*
 * Runs the fluent FileCacheLayer chain (Fetch, ApplyTo, With, LoadAs) from start to finish against
 * real cache files and a loopback HTTPS server. The tests either seed the container, so that a
 * load is served from disk, or register a server reply, so that it is downloaded. They then check
 * the image, the layer's key and the completion and failure counters. Timing is part of what is
 * tested: cached JPEGs and texts finish inside LoadAs, while KTX textures need another frame.
 */
#include "content/cache/FileCacheLayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "CacheTestSupport.h"
#include "content/cache/CharacterJson.h"
#include "content/cache/FileCache.h"
#include "content/cache/Jpg.h"
#include "content/cache/Ktx.h"
#include "content/cache/KtxDepthMapHandler.h"
#include "platform/engine/assets/Material.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"

namespace {

using engine::TextureWrapMode;
using kestrune::caching::CacheContainer;
using kestrune::caching::CharacterJson;
using kestrune::caching::ContextType;
using kestrune::caching::FileCacheLayer;
using kestrune::caching::Jpg;
using kestrune::caching::Ktx;
using kestrune::caching::KtxDepthMapHandler;
using testsupport::Reply;

// A picture format that no context knows.
class Webp : public kestrune::caching::IImageLoader {
public:
    // The body can stay empty because the chain is expected to throw while choosing a context for
    // the format, before any loader runs.
    void Load(const std::shared_ptr<FileCacheLayer>&,
              std::shared_ptr<kestrune::caching::IContextHandler>) override {}
};

class FileCacheLayerTest : public cachetest::WebCacheTest {
protected:
    void SetUp() override {
        WebCacheTest::SetUp();
        // Keys are resolved against this host, so "chars/a.ktx2" is requested as
        // "/static/chars/a.ktx2". The base TearDown resets the host.
        kestrune::caching::FileCacheConfiguration::SetHost(server.Url("/static/"));
        card = engine::GameObject::Create("Card");
        image = card->AddComponent<engine::Image>();
    }

    // A layer for `key` whose completion and failure actions count into this fixture.
    std::shared_ptr<FileCacheLayer> Layer(const std::string& key,
                                          CacheContainer container = CacheContainer::Player) {
        auto layer = FileCacheLayer::Create(container);
        // The counters add up over all layers of a test. A test that makes several layers must
        // either reset them or expect the running total.
        layer->Fetch(key).ApplyTo(image).OnComplete([this] { ++completed; }).OnFailed([this] {
            ++failed;
        });
        return layer;
    }

    std::shared_ptr<engine::GameObject> card;
    std::shared_ptr<engine::Image> image;
    int completed = 0;
    int failed = 0;
};

TEST_F(FileCacheLayerTest, ChainsThatCannotLoadFailBeforeFetchingAnything) {
    struct Case {
        const char* name;
        std::function<void()> load;
        const char* error;
    };
    // The exact message shows which stage refused the chain: the missing key, the context type or
    // the factory for that context. Webp runs through both contexts, as each factory rejects
    // unknown formats itself.
    const Case cases[] = {
        {"no key for a picture",
         [] {
             FileCacheLayer::Create(CacheContainer::Player)->LoadAs<Jpg>(TextureWrapMode::Repeat);
         },
         "FileCacheLayer LoadAs, Key is empty"},
        {"no key for a text",
         [] { FileCacheLayer::Create(CacheContainer::Player)->LoadAs<CharacterJson>("en"); },
         "FileCacheLayer LoadAs, Key is empty"},
        {"an empty key", [] { FileCacheLayer::Create(CacheContainer::Player)->Fetch(""); },
         "Key for image cannot be null!"},
        {"an unknown context",
         [this] {
             Layer("chars/a.jpg")
                 ->With(static_cast<ContextType>(2))
                 .LoadAs<Ktx>(TextureWrapMode::Repeat);
         },
         "Invalid context type."},
        {"a sprite of an unknown format",
         [this] { Layer("chars/a.jpg")->LoadAs<Webp>(TextureWrapMode::Repeat); },
         "SpriteContextFactory unsupported format"},
        {"a depth map of an unknown format",
         [this] {
             Layer("chars/a.jpg")
                 ->With(ContextType::DepthMap)
                 .LoadAs<Webp>(TextureWrapMode::Repeat);
         },
         "DepthMapContextFactory unsupported format"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.load();
            // ADD_FAILURE records the miss and carries on, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const std::exception& error) {
            EXPECT_EQ(std::string(error.what()), c.error);
        }
    }
    // "chars/" has no file name from which a depth map key could be formed. Only the exception
    // type is fixed here, not its text.
    EXPECT_THROW(Layer("chars/")->With(ContextType::DepthMap).LoadAs<Ktx>(TextureWrapMode::Repeat),
                 std::invalid_argument);
    // The frames give a transfer started by mistake the chance to show up. The counters stay at
    // zero because these errors reach the caller as exceptions and not through OnFailed.
    RunFrames(2);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(completed + failed, 0);
}

TEST_F(FileCacheLayerTest, ACachedJpegIsAppliedBeforeLoadAsReturns) {
    Seed(CacheContainer::Player, "news/a.jpg", cachetest::PngBytes(4, 2));
    auto layer = Layer("news/a.jpg");

    layer->LoadAs<Jpg>(TextureWrapMode::Clamp);

    // No frame has run since LoadAs, so a count of one proves that the load finished within the
    // call.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(layer->Key(), "news/a.jpg");
    EXPECT_EQ(layer->TextureWrapMode(), TextureWrapMode::Clamp);
    const auto& sprite = image->sprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture()->width(), 4);
    EXPECT_EQ(sprite->texture()->height(), 2);
    EXPECT_EQ(sprite->texture()->wrapMode(), TextureWrapMode::Clamp);
    // The sprite covers the whole 4 by 2 texture from its origin, and its pivot is the corner (0,
    // 0), not the centre.
    EXPECT_EQ(sprite->rect().x, 0.0f);
    EXPECT_EQ(sprite->rect().y, 0.0f);
    EXPECT_EQ(sprite->rect().width, 4.0f);
    EXPECT_EQ(sprite->rect().height, 2.0f);
    EXPECT_EQ(sprite->normalizedPivot().x, 0.0f);
    EXPECT_EQ(sprite->normalizedPivot().y, 0.0f);
    EXPECT_TRUE(image->preserveAspect());
}

TEST_F(FileCacheLayerTest, WithoutATargetThePictureIsOnlyCached) {
    auto layer = FileCacheLayer::Create(CacheContainer::Player);
    server.Handle("/static/news/a.jpg", Reply(cachetest::PngBytes(2, 2)));
    // There is no ApplyTo in this chain, so the fixture's image must stay without a sprite
    // although the picture is downloaded and stored.
    layer->Fetch("news/a.jpg")
        .OnComplete([this] { ++completed; })
        .LoadAs<Jpg>(TextureWrapMode::Repeat);

    RunUntil([this] { return completed == 1; });
    EXPECT_TRUE(std::filesystem::exists(PathOf(CacheContainer::Player, "news/a.jpg")));
    EXPECT_EQ(image->sprite(), nullptr);
}

TEST_F(FileCacheLayerTest, APictureThatDoesNotDecodeLeavesTheImageAsItWas) {
    const auto before =
        engine::Sprite::CreatePlaceholder("spinner", {8, 8}, engine::Color::white());
    // A sprite already in place makes it visible if a failed load clears or replaces it.
    image->SetSprite(before);
    Seed(CacheContainer::Player, "news/a.jpg", "<html>not a picture</html>");
    Seed(CacheContainer::Player, "chars/b.ktx2", "not ktx either");

    Layer("news/a.jpg")->LoadAs<Jpg>(TextureWrapMode::Repeat);
    // LoadAs<Ktx> turns the key "chars/b.jpg" into "chars/b.ktx2", which is the file seeded above.
    Layer("chars/b.jpg")->LoadAs<Ktx>(TextureWrapMode::Repeat);
    RunFrames(2);

    EXPECT_EQ(image->sprite(), before);
    // The aspect flag must not change either when decoding fails. Each of the two layers reports
    // one failure and no completion.
    EXPECT_FALSE(image->preserveAspect());
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(failed, 2);
}

TEST_F(FileCacheLayerTest, KtxSpritesFollowTheOrientationFlags) {
    struct Case {
        const char* orientation;
        engine::Rect rect;
    };
    // For a 3 by 2 texture, "l" starts at x = 3 with width -3 and "r" at x = 0 with width 3.
    // Likewise "d" starts at y = 2 with height -2 and "u" at y = 0 with height 2. So "rd" gives
    // {0, 2, 3, -2}: a negative size flips that axis.
    const Case cases[] = {
        {"ld", {3, 2, -3, -2}},
        {"ru", {0, 0, 3, 2}},
        {"rd", {0, 2, 3, -2}},
        {"lu", {3, 0, -3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        const std::string key = std::string("chars/") + c.orientation + ".jpg";
        Seed(CacheContainer::Opponents, std::string("chars/") + c.orientation + ".ktx2",
             cachetest::KtxBytes(3, 2, c.orientation));
        // One image and one counter serve all cases, so both are reset to keep a result of the
        // previous case from passing for this one.
        image->SetPreserveAspect(false);
        completed = 0;
        auto layer = Layer(key, CacheContainer::Opponents);

        layer->LoadAs<Ktx>(TextureWrapMode::Clamp);
        // The key is already rewritten when LoadAs returns, before the texture exists.
        EXPECT_EQ(layer->Key(), std::string("chars/") + c.orientation + ".ktx2");
        // The texture is made in a later frame.
        EXPECT_EQ(completed, 0);
        RunFrames(1);

        EXPECT_EQ(completed, 1);
        const auto& sprite = image->sprite();
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->rect().x, c.rect.x);
        EXPECT_EQ(sprite->rect().y, c.rect.y);
        EXPECT_EQ(sprite->rect().width, c.rect.width);
        EXPECT_EQ(sprite->rect().height, c.rect.height);
        // Wrap mode and aspect are the JPEG path's business only.
        EXPECT_EQ(sprite->texture()->wrapMode(), TextureWrapMode::Repeat);
        EXPECT_FALSE(image->preserveAspect());
    }
}

TEST_F(FileCacheLayerTest, ATargetDestroyedMeanwhileGetsNothingButCompletes) {
    Seed(CacheContainer::Player, "chars/a.ktx2", cachetest::KtxBytes(2, 2, "rd"));
    Layer("chars/a.jpg")->LoadAs<Ktx>(TextureWrapMode::Repeat);
    // The image goes between LoadAs and the frame that makes the texture. The fixture's shared_ptr
    // keeps the object itself alive, so its sprite can still be read afterwards.
    engine::Object::DestroyImmediate(image);
    RunFrames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(image->sprite(), nullptr);

    // A JPEG whose image goes while it downloads.
    image = card->AddComponent<engine::Image>();
    server.Handle("/static/news/a.jpg", Reply(cachetest::PngBytes(2, 2)));
    Layer("news/a.jpg")->LoadAs<Jpg>(TextureWrapMode::Repeat);
    engine::Object::DestroyImmediate(image);
    // The total is two because the KTX load above has already counted one. A lost target counts as
    // a completion, not as a failure.
    RunUntil([this] { return completed == 2; });
    EXPECT_EQ(image->sprite(), nullptr);
    EXPECT_EQ(failed, 0);
}

TEST_F(FileCacheLayerTest, DepthMapsGoIntoANewCopyOfTheMaterial) {
    auto shared = engine::Object::Make<engine::Material>("UI/Parallax");
    shared->SetFloat("_Strength", 0.5f);
    image->SetMaterial(shared);
    // The two depth maps differ in width, 2 for KTX and 4 for JPEG, so each material shows which
    // file it received.
    Seed(CacheContainer::Player, "chars/hero_depth.ktx2", cachetest::KtxBytes(2, 2, "rd"));
    Seed(CacheContainer::Player, "chars/hero_depth.jpg", cachetest::PngBytes(4, 4));

    auto ktx = Layer("chars/hero.jpg");
    ktx->With(ContextType::DepthMap).LoadAs<Ktx>(TextureWrapMode::Repeat);
    RunFrames(1);
    // "_depth" goes in before the extension, so "chars/hero.jpg" becomes "chars/hero_depth.ktx2"
    // here and "chars/hero_depth.jpg" for the JPEG load below.
    EXPECT_EQ(ktx->Key(), "chars/hero_depth.ktx2");
    const auto first = image->material();
    // The image must get its own copy, with shader and properties carried over. Writing into the
    // shared material would give this depth map to every other image that uses it.
    ASSERT_NE(first, shared);
    EXPECT_EQ(first->shaderName(), "UI/Parallax");
    EXPECT_EQ(first->GetFloat("_Strength"), 0.5f);
    ASSERT_NE(first->GetTexture(KtxDepthMapHandler::DEPTH_TEX), nullptr);
    EXPECT_EQ(first->GetTexture(KtxDepthMapHandler::DEPTH_TEX)->width(), 2);
    EXPECT_FALSE(shared->HasProperty(KtxDepthMapHandler::DEPTH_TEX));
    EXPECT_EQ(image->sprite(), nullptr);

    auto jpg = Layer("chars/hero.jpg");
    jpg->With(ContextType::DepthMap).LoadAs<Jpg>(TextureWrapMode::Clamp);
    EXPECT_EQ(jpg->Key(), "chars/hero_depth.jpg");
    const auto second = image->material();
    // The second load copies again instead of changing the first copy, which therefore keeps its
    // 2-pixel map. No frame is needed here, as the cached JPEG is applied within LoadAs.
    ASSERT_NE(second, first);
    EXPECT_EQ(second->GetTexture(KtxDepthMapHandler::DEPTH_TEX)->width(), 4);
    EXPECT_EQ(second->GetTexture(KtxDepthMapHandler::DEPTH_TEX)->wrapMode(),
              TextureWrapMode::Clamp);
    EXPECT_EQ(first->GetTexture(KtxDepthMapHandler::DEPTH_TEX)->width(), 2);
    EXPECT_EQ(completed, 2);
}

TEST_F(FileCacheLayerTest, AMissingPictureIsDownloadedIntoItsContainer) {
    server.Handle("/static/chars/a.ktx2", Reply(cachetest::KtxBytes(2, 2, "ru")));
    Layer("chars/a.jpg", CacheContainer::Opponents)->LoadAs<Ktx>(TextureWrapMode::Repeat);

    RunUntil([this] { return completed == 1; });
    EXPECT_NE(image->sprite(), nullptr);
    // The server is asked for the rewritten .ktx2 key, not for the .jpg key given to Fetch.
    EXPECT_EQ(server.requests().at(0).path, "/static/chars/a.ktx2");
    // The file must hold the downloaded bytes unchanged, and only in the container the layer was
    // created for.
    EXPECT_EQ(ReadFile(PathOf(CacheContainer::Opponents, "chars/a.ktx2")),
              cachetest::KtxBytes(2, 2, "ru"));
    EXPECT_FALSE(std::filesystem::exists(PathOf(CacheContainer::Player, "chars/a.ktx2")));
}

TEST_F(FileCacheLayerTest, AFailedDownloadRunsTheFailureActionOnly) {
    const auto before =
        engine::Sprite::CreatePlaceholder("spinner", {8, 8}, engine::Color::white());
    image->SetSprite(before);
    // Neither a cached file nor a server reply exists for this key, so the download has to fail.
    Layer("chars/a.jpg")->LoadAs<Ktx>(TextureWrapMode::Repeat);
    RunUntil([this] { return failed == 1; });
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(image->sprite(), before);
}

TEST_F(FileCacheLayerTest, TryRemoveFromCacheDropsThePictureAndItsPlainKtxFile) {
    const std::string versioned = Seed(CacheContainer::Player, "chars/a.jpg?v=1", "jpg");
    const std::string ktx = Seed(CacheContainer::Player, "chars/a.ktx2", "ktx");
    const std::string ktxVersioned = Seed(CacheContainer::Player, "chars/a.ktx2?v=1", "ktx v1");

    // Two entries go: the exact key with its query, and the .ktx2 key without one.
    // "chars/a.ktx2?v=1" stays, whereas CacheManager::ClearByKey would carry the query over to the
    // KTX key.
    FileCacheLayer::Create(CacheContainer::Player)->TryRemoveFromCache("chars/a.jpg?v=1");

    EXPECT_FALSE(std::filesystem::exists(versioned));
    EXPECT_FALSE(std::filesystem::exists(ktx));
    EXPECT_TRUE(std::filesystem::exists(ktxVersioned));
}

// Adds helpers for loading character texts. These chains have no target image; the result is read
// from the layer's CharacterData.
class CharacterTextTest : public FileCacheLayerTest {
protected:
    // Loads the text of `key` and waits until the completion ran.
    std::shared_ptr<FileCacheLayer> LoadText(const std::string& key, const std::string& locale) {
        auto layer = FileCacheLayer::Create(CacheContainer::Player);
        layer->Fetch(key).OnComplete([this] { ++completed; }).LoadAs<CharacterJson>(locale);
        // Completion is expected even when no record was found, so callers must check
        // CharacterData themselves. The wait is for a total of exactly one, which allows one call
        // per test.
        RunUntil([this] { return completed == 1; });
        return layer;
    }
    // The order of the paths matters, as it shows that the requested locale was tried before the
    // fallback.
    std::vector<std::string> RequestedPaths() const {
        std::vector<std::string> paths;
        for (const auto& request : server.requests()) paths.push_back(request.path);
        return paths;
    }
};

TEST_F(CharacterTextTest, ReadsTheRecordOfTheLocale) {
    // The locale replaces the picture's extension: "chars/hero/base.jpg" with "jp" reads
    // "chars/hero/base_jp.json". The unknown field "extra" must not stop the record from being
    // read.
    Seed(CacheContainer::Player, "chars/hero/base_jp.json",
         R"({"name":"Hero","description":"Brave","extra":1})");
    auto layer = FileCacheLayer::Create(CacheContainer::Player);
    layer->Fetch("chars/hero/base.jpg").OnComplete([this] { ++completed; });

    layer->LoadAs<CharacterJson>("jp");

    EXPECT_EQ(completed, 1);
    // Unlike a KTX load, a text load leaves the layer's key at the picture it was given.
    EXPECT_EQ(layer->Key(), "chars/hero/base.jpg");
    ASSERT_TRUE(layer->CharacterData);
    EXPECT_EQ(layer->CharacterData->name, "Hero");
    EXPECT_EQ(layer->CharacterData->description, "Brave");
}

TEST_F(CharacterTextTest, FallsBackToEnglish) {
    // Only the English file has a reply, so the "jp" request fails first and the fallback supplies
    // the record.
    server.Handle("/static/chars/hero/base_en.json", Reply(R"({"name":"Hero"})"));
    auto layer = LoadText("chars/hero/base.jpg", "jp");

    const std::vector<std::string> asked{"/static/chars/hero/base_jp.json",
                                         "/static/chars/hero/base_en.json"};
    EXPECT_EQ(RequestedPaths(), asked);
    ASSERT_TRUE(layer->CharacterData);
    EXPECT_EQ(layer->CharacterData->name, "Hero");
    // A field missing from the JSON becomes an empty string and does not invalidate the record.
    EXPECT_EQ(layer->CharacterData->description, "");
}

TEST_F(CharacterTextTest, WithoutAnyFileThereIsNoRecord) {
    // The key has no folder part, so the locale name is formed from the bare file name: "base.jpg"
    // becomes "base_en.json".
    auto layer = LoadText("base.jpg", "en");

    // The English file is asked for again as the fallback.
    const std::vector<std::string> asked{"/static/base_en.json", "/static/base_en.json"};
    EXPECT_EQ(RequestedPaths(), asked);
    EXPECT_FALSE(layer->CharacterData);
}

TEST_F(CharacterTextTest, AnUnreadableRecordIsLoggedAndGivesNone) {
    Seed(CacheContainer::Player, "chars/hero/base_fr.json", "{not json");
    auto layer = LoadText("chars/hero/base.jpg", "fr");

    EXPECT_FALSE(layer->CharacterData);
    const auto errors = Lines(engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    // The message ends with the key of the locale file, not with the picture's key or the full
    // address. The parser's own wording in front of it is left open.
    EXPECT_TRUE(errors[0].ends_with(" URL: chars/hero/base_fr.json")) << errors[0];
}

}  // namespace
