#pragma once

#include "platform/engine/core/AsyncOperation.h"
#include "platform/engine/web/WebRequest.h"
#include "platform/engine/web/WebRequestAsyncOperation.h"
#include "support/EngineFixture.h"
#include "support/HttpsTestServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

namespace testsupport {

// The engine plus a loopback HTTPS server whose CA the client trusts.
class WebTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::WebRequest::SetDefaultCaBundle(server.caFile());
    }
    void TearDown() override {
        engine::WebRequest::SetDefaultCaBundle({});
        EngineTest::TearDown();
    }

    // Frames until the operation is done. The transfer runs against a real socket, so each
    // frame also gives the server a moment; the bound keeps a hung transfer from hanging
    // the test.
    void RunUntilDone(const engine::AsyncOperation& operation) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!operation.isDone() && std::chrono::steady_clock::now() < deadline) {
            RunFrames(1);
            if (!operation.isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(operation.isDone()) << "the operation did not finish in time";
    }

    // Sends the request and waits for it.
    void Send(const std::shared_ptr<engine::WebRequest>& request) {
        RunUntilDone(*request->SendWebRequest());
    }

    HttpsTestServer server;
};

}  // namespace testsupport
