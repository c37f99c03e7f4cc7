#pragma once

#include "core/juggler/Juggler.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/web/WebRequest.h"
#include "platform/json/Fields.h"
#include "server/core/Request.h"
#include "server/core/RequestController.h"
#include "server/core/RequestResult.h"
#include "server/core/RequestSendProcess.h"
#include "support/EngineFixture.h"
#include "support/HttpsTestServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace vornhald::server::testing {

inline constexpr const char* kProject = "ravelmoor";
inline constexpr const char* kPlatform = "ot";
inline constexpr const char* kTestKey = "test-signing-secret";

// The answer record of the test requests.
struct Answer {
    std::int32_t value = 0;
};
JSON_FIELDS(Answer, value)

// A request of any method, with its arguments and form fields given by the test.
class TestRequest : public Request<Answer> {
public:
    explicit TestRequest(std::string method, bool needLog = false, bool includeLogDetails = false)
        : Request(std::move(method), includeLogDetails, needLog) {}

    using Request::PerformSend;
    using RequestBase::AddWWWArgument;

    // Makes the request with the arguments and sends it as the game's request classes do.
    static std::shared_ptr<RequestSendProcess<Answer>> Send(
        std::string method, std::vector<std::pair<std::string, std::string>> args = {},
        int timeout = 10, bool isHighPriority = false,
        std::function<void(const std::string&)> onServerError = nullptr) {
        auto request = std::make_shared<TestRequest>(std::move(method));
        for (auto& [name, value] : args) request->AddArgument(name, value);
        return request->PerformSend(std::move(onServerError), timeout, isHighPriority);
    }
};

// The controller with the steps a subclass may take open to the test.
class TestController : public RequestController {
public:
    explicit TestController(std::string host)
        : RequestController(kProject, kTestKey, "12345", kPlatform, std::move(host), "") {}

    // Set to hold the requests back instead of sending them.
    bool withhold = false;
    int performSendCalls = 0;

    using RequestController::ClearQueue;
    bool IsInitialized() const { return _isInitialized; }

protected:
    void PerformSend(RequestBase& request, std::function<void()> onDone) override {
        ++performSendCalls;
        if (withhold) return;
        RequestController::PerformSend(request, std::move(onDone));
    }
};

// The engine with a started frame-loop hub, a loopback HTTPS server that the client trusts,
// and a controller pointed at it. Answers are JSON envelopes.
class ServerClientTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RequestController::SetIsExistsFatalError(false);
        engine::WebRequest::SetDefaultCaBundle(server.caFile());
        hub = engine::GameObject::Create("Juggler");
        hub->AddComponent<Juggler>();
        Juggler::Execute();
        controller = std::make_unique<TestController>(Host());
    }

    void TearDown() override {
        controller.reset();
        RequestController::SetIsExistsFatalError(false);
        engine::WebRequest::SetDefaultCaBundle({});
        server.Stop();
        hub.reset();
        EngineTest::TearDown();
    }

    // "127.0.0.1:<port>": hosts go without a scheme.
    std::string Host() const { return "127.0.0.1:" + std::to_string(server.port()); }
    // The path of a method while the server process id is not known.
    static std::string PathOf(const std::string& method) {
        return std::string("/") + kProject + "-" + kPlatform + "/" + method;
    }

    void Answers(const std::string& method, std::string envelope) {
        server.Handle(PathOf(method), testsupport::Reply(std::move(envelope)));
    }

    // Frames until the predicate holds. The transfers run against a real socket, so each frame
    // gives the server a moment; the bound keeps a hung transfer from hanging the test.
    bool RunUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            RunFrames(1);
            if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Waits for the process to end and hands back its result.
    template <class T>
    RequestResult<T> Await(const std::shared_ptr<RequestSendProcess<T>>& process) {
        std::optional<RequestResult<T>> result;
        process->Handle([&result](const RequestResult<T>& r) { result = r; });
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); })) << "no result in time";
        return result.value_or(RequestResult<T>{});
    }

    // The texts of the log lines of that type.
    std::vector<std::string> LinesOf(engine::LogType type) const {
        std::vector<std::string> lines;
        for (const auto& line : logged()) {
            if (line.type == type) lines.push_back(line.text);
        }
        return lines;
    }

    std::vector<std::string> MethodsReceived() const {
        std::vector<std::string> methods;
        for (const auto& request : server.requests()) {
            methods.push_back(request.path.substr(request.path.rfind('/') + 1));
        }
        return methods;
    }

    testsupport::HttpsTestServer server;
    std::shared_ptr<engine::GameObject> hub;
    std::unique_ptr<TestController> controller;
};

}  // namespace vornhald::server::testing
