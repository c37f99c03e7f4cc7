#include "content/cache/WebDownloadHandler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "CacheTestSupport.h"

namespace {

using kestrune::caching::WebDownloadHandler;
using testsupport::Reply;

class WebDownloadHandlerTest : public cachetest::WebCacheTest {
protected:
    // Downloads `url` and waits for the outcome.
    void Download(WebDownloadHandler& handler, const std::string& url) {
        bool finished = false;
        handler.Download(
            url,
            [this, &finished](std::string bytes) {
                received = std::move(bytes);
                finished = true;
            },
            [this, &finished] {
                ++errors;
                finished = true;
            });
        // Never inside the call.
        EXPECT_FALSE(finished);
        RunUntil([&] { return finished; });
    }

    std::optional<std::string> received;
    int errors = 0;
};

TEST_F(WebDownloadHandlerTest, FetchesTheKeyUnderTheRemotePath) {
    server.Handle("/static/chars/a.ktx2", Reply(std::string("KTX\0body", 8)));
    struct Case {
        std::string remotePath;
        std::string url;
    };
    const Case cases[] = {
        {server.Url("/static/"), "chars/a.ktx2"},
        {server.Url("/static"), "chars/a.ktx2"},
        // Without a remote path the key is the whole address.
        {"", server.Url("/static/chars/a.ktx2")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remotePath);
        WebDownloadHandler handler;
        handler.SetRemotePath(c.remotePath);
        received.reset();
        Download(handler, c.url);
        EXPECT_EQ(received, std::string("KTX\0body", 8));
        EXPECT_EQ(server.requests().back().path, "/static/chars/a.ktx2");
        EXPECT_EQ(server.requests().back().method, "GET");
    }
    EXPECT_EQ(errors, 0);
    const auto info = Lines(engine::LogType::Log);
    ASSERT_FALSE(info.empty());
    EXPECT_EQ(info.front(), "Download: " + server.Url("/static/chars/a.ktx2"));
}

TEST_F(WebDownloadHandlerTest, AKeyFromTheRootIgnoresTheRemotePath) {
    WebDownloadHandler handler;
    handler.SetRemotePath(server.Url("/static/"));
    Download(handler, "/chars/a.ktx2");
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(server.requests().empty());
    const auto info = Lines(engine::LogType::Log);
    ASSERT_FALSE(info.empty());
    EXPECT_EQ(info.front(), "Download: /chars/a.ktx2");
}

TEST_F(WebDownloadHandlerTest, AnAddressThatIsNoWebAddressIsNeverRead) {
    const std::filesystem::path local = persistentPath() / "secret.txt";
    std::ofstream(local) << "local content";
    for (const std::string& address : {local.string(), "file://" + local.string()}) {
        SCOPED_TRACE(address);
        WebDownloadHandler handler;
        errors = 0;
        received.reset();
        Download(handler, address);
        EXPECT_EQ(errors, 1);
        EXPECT_FALSE(received);
        ASSERT_FALSE(Lines(engine::LogType::Error).empty());
        EXPECT_EQ(Lines(engine::LogType::Error).back(),
                  address + " Download Error:not a web address");
    }
}

TEST_F(WebDownloadHandlerTest, FailuresAreLoggedAndReported) {
    server.Handle("/missing", Reply(404, "not here"));
    server.Handle("/empty", Reply(200, ""));
    struct Case {
        std::string path;
        std::string logged;
    };
    const Case cases[] = {
        {"/missing", server.Url("/missing") + " Download Error:HTTP/1.1 404 Not Found Code:404"},
        {"/empty", server.Url("/empty") + " not contains data request result:Success"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        WebDownloadHandler handler;
        handler.SetRemotePath(server.Url("/"));
        errors = 0;
        received.reset();
        Download(handler, c.path.substr(1));
        EXPECT_EQ(errors, 1);
        EXPECT_FALSE(received);
        ASSERT_FALSE(Lines(engine::LogType::Error).empty());
        EXPECT_EQ(Lines(engine::LogType::Error).back(), c.logged);
    }
}

TEST_F(WebDownloadHandlerTest, ANetworkFailureLogsCodeZero) {
    const std::string url = server.Url("/gone");
    server.Stop();
    WebDownloadHandler handler;
    Download(handler, url);
    EXPECT_EQ(errors, 1);
    ASSERT_EQ(Lines(engine::LogType::Error).size(), 1u);
    const std::string line = Lines(engine::LogType::Error).front();
    EXPECT_TRUE(line.starts_with(url + " Download Error:")) << line;
    EXPECT_TRUE(line.ends_with(" Code:0")) << line;
}

TEST_F(WebDownloadHandlerTest, AFailureWithoutErrorActionOnlyLogs) {
    server.Handle("/missing", Reply(404));
    WebDownloadHandler handler;
    bool done = false;
    handler.Download(server.Url("/missing"), [&done](std::string) { done = true; }, {});
    RunUntil([this] { return !Lines(engine::LogType::Error).empty(); });
    EXPECT_FALSE(done);
    EXPECT_THROW(handler.Download("x", {}, {}), std::invalid_argument);
}

}  // namespace
