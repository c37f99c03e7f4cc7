#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "content/cache/CacheContainer.h"
#include "content/cache/CacheFileName.h"
#include "content/cache/FileCacheConfiguration.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/core/SystemClock.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/web/WebRequest.h"
#include "support/EngineFixture.h"
#include "support/HttpsTestServer.h"
#include "support/KtxFixture.h"

namespace cachetest {

using Clock = std::chrono::system_clock;

// The engine with a fixed wall clock and helpers to put files into the cache containers.
class CacheTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        systemClock = std::make_shared<engine::FixedSystemClock>(kNow);
        engine::SystemClock::SetSource(systemClock);
    }
    void TearDown() override {
        kestrune::caching::FileCacheConfiguration::SetHost({});
        EngineTest::TearDown();
    }

    static std::string PathOf(kestrune::caching::CacheContainer container, const std::string& key) {
        return kestrune::caching::GetContainerFolder(container) + "/" +
               kestrune::caching::CacheFileName::Of(key);
    }

    // The key's file in the container, as a download would have left it.
    static std::string Seed(kestrune::caching::CacheContainer container, const std::string& key,
                            const std::string& bytes) {
        std::filesystem::create_directories(kestrune::caching::GetContainerFolder(container));
        const std::string path = PathOf(container, key);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static void SetTimes(const std::string& path, Clock::time_point lastAccess,
                         Clock::time_point lastWrite) {
        const timespec times[2] = {ToTimespec(lastAccess), ToTimespec(lastWrite)};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
    }

    static Clock::time_point LastAccess(const std::string& path) {
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
        return Clock::time_point(std::chrono::duration_cast<Clock::duration>(
            std::chrono::seconds(info.st_atim.tv_sec) +
            std::chrono::nanoseconds(info.st_atim.tv_nsec)));
    }

    // Lines of the engine log of one type.
    std::vector<std::string> Lines(engine::LogType type) const {
        std::vector<std::string> lines;
        for (const auto& line : logged())
            if (line.type == type) lines.push_back(line.text);
        return lines;
    }

    // A fixed "now" on a whole second, well away from the real clock.
    static constexpr Clock::time_point kNow = Clock::time_point(std::chrono::seconds(1900000000));
    std::shared_ptr<engine::FixedSystemClock> systemClock;

private:
    static timespec ToTimespec(Clock::time_point time) {
        const auto since =
            std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch());
        const auto seconds = std::chrono::floor<std::chrono::seconds>(since);
        return timespec{static_cast<time_t>(seconds.count()),
                        static_cast<long>((since - seconds).count())};
    }
};

// CacheTest plus a loopback HTTPS server that the engine trusts.
class WebCacheTest : public CacheTest {
protected:
    void SetUp() override {
        CacheTest::SetUp();
        engine::WebRequest::SetDefaultCaBundle(server.caFile());
    }
    void TearDown() override {
        engine::WebRequest::SetDefaultCaBundle({});
        CacheTest::TearDown();
    }

    // Frames until `done` holds. The transfers run against a real socket, so each frame also
    // gives the server a moment; the bound keeps a hung transfer from hanging the test.
    void RunUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            RunFrames(1);
            if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(done()) << "not done in time";
    }

    testsupport::HttpsTestServer server;
};

// A PNG of a solid colour; the engine's decoder reads PNG and JPEG alike.
inline std::string PngBytes(int width, int height) {
    engine::Texture2D texture(width, height);
    std::vector<engine::Color> pixels(static_cast<std::size_t>(width * height),
                                      engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
    texture.SetPixels(pixels);
    const std::vector<std::uint8_t> png = texture.EncodeToPNG();
    return std::string(png.begin(), png.end());
}

// A KTX 2.0 file of one uncompressed RGBA8 level with a "KTXorientation" entry ("rd", "lu").
inline std::string KtxBytes(std::uint32_t width, std::uint32_t height,
                            const std::string& orientation) {
    return testsupport::MakeKtx(width, height, orientation);
}

}  // namespace cachetest
