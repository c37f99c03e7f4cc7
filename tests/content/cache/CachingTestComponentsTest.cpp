/*
 * Runs the two caching test components inside a small scene built from JSON, pressing their
 * buttons and letting frames pass while pictures come from a loopback HTTPS server. The results
 * are read from the images, the server's request list and the files on disk. Build wires the
 * buttons and images by name, so the component fields, the child names and the registered type
 * names must agree.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "CacheTestSupport.h"
#include "content/cache/CachingImageExtension.h"
#include "content/cache/CachingMultipleRequests.h"
#include "content/cache/CachingSingleRequest.h"
#include "platform/engine/assets/Prefab.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"

namespace {

using kestrune::caching::CacheContainer;
using testsupport::Reply;

class CachingTestComponentsTest : public cachetest::WebCacheTest {
protected:
    void SetUp() override {
        WebCacheTest::SetUp();
        // The registered name must equal the "type" string in the scene JSON, through which
        // Instantiate finds the component.
        engine::ComponentRegistry::Register<kestrune::caching::CachingSingleRequest>(
            "CachingSingleRequest");
        engine::ComponentRegistry::Register<kestrune::caching::CachingImageExtension>(
            "CachingImageExtension");
        // The pictures differ in width, 2 against 3, so a test can tell from the texture which URL
        // is on show.
        server.Handle("/a.png", Reply(cachetest::PngBytes(2, 2)));
        server.Handle("/b.png", Reply(cachetest::PngBytes(3, 3)));
    }

    // A test scene: the component with its four buttons and two images.
    std::shared_ptr<engine::GameObject> Build(json::Value component) {
        // "@Name" refers to a child of that name created below. The button fields are the same for
        // both components, so tests pass only the image and URL fields.
        component["_loadMemoryBtn"] = "@MemoryLoad";
        component["_clearMemoryBtn"] = "@MemoryClear";
        component["_loadFileBtn"] = "@FileLoad";
        component["_clearFileBtn"] = "@FileClear";
        json::Value children = json::Value::array();
        for (const char* name : {"MemoryLoad", "MemoryClear", "FileLoad", "FileClear"})
            children.push_back({{"name", name}, {"components", {{{"type", "Button"}}}}});
        for (const char* name : {"Picture0", "Picture1"})
            children.push_back({{"name", name}, {"components", {{{"type", "Image"}}}}});
        json::Value root{{"name", "CacheTest"},
                         {"components", json::Value::array({component})},
                         {"children", children}};
        // The lookup callback answers null to everything, so a scene built here cannot refer to
        // outside assets.
        const auto prefab = engine::Object::Make<engine::Prefab>(
            std::move(root), "CacheTest",
            [](std::string_view, const std::type_info&) -> std::shared_ptr<engine::Object> {
                return nullptr;
            });
        return engine::Instantiate(*prefab);
    }

    // The name must be that of a child built with a Button; the lookups are dereferenced without a
    // check.
    static engine::Button& ButtonOf(engine::GameObject& scene, const std::string& name) {
        return *scene.transform()->Find(name)->gameObject()->GetComponent<engine::Button>();
    }
    static engine::Image& ImageOf(engine::GameObject& scene, const std::string& name) {
        return *scene.transform()->Find(name)->gameObject()->GetComponent<engine::Image>();
    }
    void Press(engine::GameObject& scene, const std::string& name) {
        ButtonOf(scene, name).onClick().Invoke();
    }
};

TEST_F(CachingTestComponentsTest, SingleRequestLoadsThroughBothCaches) {
    auto scene = Build({{"type", "CachingSingleRequest"},
                        {"_testImage", "@Picture0"},
                        {"_avatarUrl1", server.Url("/a.png")},
                        {"_avatarUrl2", server.Url("/b.png")}});
    engine::Image& picture = ImageOf(*scene, "Picture0");

    Press(*scene, "MemoryLoad");
    RunUntil([&] { return picture.sprite() != nullptr; });
    EXPECT_EQ(picture.sprite()->texture()->width(), 2);
    EXPECT_TRUE(picture.preserveAspect());
    // The second press has to be answered from memory, so the server still counts one request.
    Press(*scene, "MemoryLoad");
    EXPECT_EQ(server.requests().size(), 1u);

    Press(*scene, "FileLoad");
    // The picture already has a sprite from the memory load, so waiting for a non-null one would
    // end at once. Width 3 can only come from b.png.
    RunUntil([&] { return picture.sprite()->texture()->width() == 3; });
    // The file cache of the test scene is the whole folder, not a container.
    const std::string root = kestrune::caching::GetFileCacheFolder();
    EXPECT_TRUE(std::filesystem::exists(
        root + "/" + kestrune::caching::CacheFileName::Of(server.Url("/b.png"))));

    Press(*scene, "FileClear");
    // Clearing removes the whole folder, not just the file of this URL.
    EXPECT_FALSE(std::filesystem::exists(root));
    Press(*scene, "MemoryClear");
    // The three requests are a.png, b.png and a.png again.
    Press(*scene, "MemoryLoad");
    // Fetched again once the memory is cleared.
    RunUntil([this] { return server.requests().size() == 3u; });
}

TEST_F(CachingTestComponentsTest, ImageExtensionLoadsFilesThroughTheLayer) {
    auto scene = Build({{"type", "CachingImageExtension"},
                        {"_images", {"@Picture0", "@Picture1"}},
                        {"_avatarUrls", {server.Url("/a.png"), server.Url("/b.png")}}});

    Press(*scene, "FileLoad");
    // Both images are waited for, as the order in which the two downloads finish is not fixed.
    RunUntil([&] { return ImageOf(*scene, "Picture1").sprite() != nullptr; });
    RunUntil([&] { return ImageOf(*scene, "Picture0").sprite() != nullptr; });
    EXPECT_EQ(ImageOf(*scene, "Picture1").sprite()->texture()->width(), 3);
    EXPECT_EQ(ImageOf(*scene, "Picture1").sprite()->texture()->wrapMode(),
              engine::TextureWrapMode::Clamp);
    // This component stores into the Player container, with the full URL as the key, whereas the
    // single request writes to the root cache folder.
    EXPECT_TRUE(std::filesystem::exists(PathOf(CacheContainer::Player, server.Url("/a.png"))));
}

TEST_F(CachingTestComponentsTest, DestroyingTheComponentLetsGoOfTheButtons) {
    auto scene = Build({{"type", "CachingSingleRequest"}, {"_testImage", "@Picture0"}});
    // The count of one before the destruction gives the zeros below their meaning: a listener was
    // there and has been removed.
    EXPECT_EQ(ButtonOf(*scene, "FileLoad").onClick().GetListenerCount(), 1);

    // Only the component is destroyed. The scene and its buttons live on, so listeners left behind
    // would still show up in the counts.
    engine::Object::DestroyImmediate(
        scene->GetComponent<kestrune::caching::CachingSingleRequest>());

    for (const char* name : {"MemoryLoad", "MemoryClear", "FileLoad", "FileClear"})
        EXPECT_EQ(ButtonOf(*scene, name).onClick().GetListenerCount(), 0) << name;
}

}  // namespace
