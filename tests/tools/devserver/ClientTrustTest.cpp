/*
 * Checks which HTTPS servers the engine's web requests accept while an extra CA file is set,
 * refused or cleared. Fetch runs one request to its end by advancing engine frames and returns its
 * result; an untrusted server shows as ConnectionError. The extra CA and the default bundle are
 * static settings of engine::WebRequest and outlive a request, so whatever a test sets has to be
 * taken back.
 */
#include "platform/engine/web/DownloadHandler.h"
#include "platform/engine/web/WebRequest.h"
#include "platform/engine/web/WebRequestAsyncOperation.h"
#include "support/DevServerProcess.h"
#include "support/EngineFixture.h"
#include "support/HttpsTestServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace kestrune::devserver::testing {
namespace {

// The client's web requests with the development server's CA trusted beside the system's
// (the client's --ca), as the client reaches the development server.
class ClientTrustTest : public testsupport::EngineTest {
protected:
    // Runs after a failed test as well, so the extra CA does not reach the next one.
    void TearDown() override {
        engine::WebRequest::SetExtraCaFile({});
        EngineTest::TearDown();
    }

    engine::WebRequest::Result Fetch(const std::string& url, std::string* text = nullptr) {
        auto request = engine::WebRequest::Get(url);
        // Shorter than the 20 seconds of the loop, so a hanging request ends with its own timeout
        // before the loop gives up.
        request->SetTimeout(10);
        auto operation = request->SendWebRequest();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!operation->isDone() && std::chrono::steady_clock::now() < deadline) {
            // The operation is completed by the engine's frames; merely waiting would not finish
            // it.
            RunFrames(1);
            if (!operation->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(operation->isDone());
        if (text && request->downloadHandler()) *text = request->downloadHandler()->text();
        return request->result();
    }

    testsupport::DevServerProcess server;
};

TEST_F(ClientTrustTest, ReachesTheDevelopmentServerWithItsCa) {
    const std::string url = "https://" + server.host() + "/static/files/sample.txt";
    // Fails without the CA, which proves that the later success comes from it.
    EXPECT_EQ(Fetch(url), engine::WebRequest::Result::ConnectionError);

    engine::WebRequest::SetExtraCaFile(server.caFile());
    std::string text;
    EXPECT_EQ(Fetch(url, &text), engine::WebRequest::Result::Success);
    EXPECT_EQ(text, "A static file of the development server.\n");
    EXPECT_EQ(Fetch(url), engine::WebRequest::Result::Success);

    // Trust taken back is gone for the connections that follow.
    engine::WebRequest::SetExtraCaFile({});
    EXPECT_EQ(Fetch(url), engine::WebRequest::Result::ConnectionError);
}

TEST_F(ClientTrustTest, RefusesAServerOfAnotherCa) {
    testsupport::HttpsTestServer other;
    other.Handle("/x", testsupport::Reply("hello"));
    engine::WebRequest::SetExtraCaFile(server.caFile());
    EXPECT_EQ(Fetch(other.Url("/x")), engine::WebRequest::Result::ConnectionError);
    // With the other CA as the default bundle, the extra CA comes beside it: both are trusted.
    engine::WebRequest::SetDefaultCaBundle(other.caFile());
    EXPECT_EQ(Fetch(other.Url("/x")), engine::WebRequest::Result::Success);
    EXPECT_EQ(Fetch("https://" + server.host() + "/static/files/sample.txt"),
              engine::WebRequest::Result::Success);
    // TearDown resets the extra CA but not the default bundle, so this has to happen here.
    engine::WebRequest::SetDefaultCaBundle({});
}

TEST_F(ClientTrustTest, RefusesACaFileWithoutACertificate) {
    const auto file = server.state() / "not-a-ca.pem";
    std::ofstream(file) << "hello";
    EXPECT_THROW(engine::WebRequest::SetExtraCaFile(file), std::runtime_error);
    EXPECT_THROW(engine::WebRequest::SetExtraCaFile(server.state() / "missing.pem"),
                 std::runtime_error);
    // A file that was refused leaves the setting as it was, here empty.
    EXPECT_TRUE(engine::WebRequest::extraCaFile().empty());
}

}  // namespace
}  // namespace kestrune::devserver::testing
