#pragma once

#include "content/assets/IStaticUrlSource.h"
#include "content/assets/WebAssetBundleLoader.h"
#include "content/assets/WebAssetBundleLoadingManager.h"
#include "core/juggler/Juggler.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/AssetBundleWriter.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/web/WebRequest.h"
#include "platform/net/ConnectivityMonitor.h"
#include "support/EngineFixture.h"
#include "support/HttpsTestServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace vornhald::assets::testing {

// The fixture bundle "ui": a prefab, sprites (one a sheet), an atlas, a material, a font, a
// timeline, an animator controller, an audio clip, a data asset and a text.
inline std::string UiBundleBytes() {
    static const std::string bytes = engine::AssetBundleWriter::PackFolder(
        std::filesystem::path(KESTRUNE_TEST_DATA_DIR) / "engine" / "bundles" / "ui", "ui");
    return bytes;
}

// Download URLs on the loopback test server, under /cdn/.
class TestStaticUrls : public IStaticUrlSource {
public:
    explicit TestStaticUrls(const testsupport::HttpsTestServer& server) : server_(server) {}
    std::string GetFullStaticUrl(const std::string& partialUrl) const override {
        return server_.Url("/cdn/" + partialUrl);
    }

private:
    const testsupport::HttpsTestServer& server_;
};

// The engine with the frame-loop hub started, a loopback HTTPS server that download URLs point
// at, and a connectivity check whose answer the test sets.
class AssetsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::WebRequest::SetDefaultCaBundle(server.caFile());
        WebAssetBundleLoader::SetStaticUrlSource(std::make_shared<TestStaticUrls>(server));
        WebAssetBundleLoadingManager::SetMaxActiveProcessCount(0);
        hub_ = engine::GameObject::Create("Juggler");
        hub_->AddComponent<Juggler>();
        Juggler::Execute();
        net::ConnectivityMonitor::Start({.host = "127.0.0.1"}).ForceState(true);
    }

    void TearDown() override {
        net::ConnectivityMonitor::Stop();
        WebAssetBundleLoader::SetStaticUrlSource(nullptr);
        engine::WebRequest::SetDefaultCaBundle({});
        EngineTest::TearDown();
    }

    void SetOnline(bool online) { net::ConnectivityMonitor::Instance()->ForceState(online); }

    // Serves the bundle at /cdn/<path>.
    void ServeBundle(const std::string& path, const std::string& bytes = UiBundleBytes()) {
        server.Handle("/cdn/" + path, testsupport::Reply(bytes).Type("application/octet-stream"));
    }

    void WriteStreamingFile(const std::string& name, const std::string& bytes) {
        std::ofstream(streamingPath() / name, std::ios::binary) << bytes;
    }

    // Frames until `done` holds. Transfers run against a real socket, so each frame also gives
    // the server a moment; the bound keeps a hung transfer from hanging the test.
    void RunUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            RunFrames(1);
            if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(done()) << "the condition did not come true in time";
    }

    // How many log lines of that type contain `text`.
    int CountLogged(engine::LogType type, const std::string& text) const {
        int count = 0;
        for (const auto& line : logged()) {
            if (line.type == type && line.text.find(text) != std::string::npos) ++count;
        }
        return count;
    }

    testsupport::HttpsTestServer server;

private:
    std::shared_ptr<engine::GameObject> hub_;
};

}  // namespace vornhald::assets::testing
