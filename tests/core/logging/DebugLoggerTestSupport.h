#pragma once

#include "core/juggler/Juggler.h"
#include "core/logging/ILogRequestClient.h"
#include "platform/engine/core/GameObject.h"
#include "platform/json/Value.h"
#include "platform/net/ConnectivityMonitor.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace testsupport_core {

// The server client as the error log sees it: keeps every log request until the test completes
// it, or refuses to make one.
class FakeLogRequestClient : public vornhald::debugging::logger::ILogRequestClient {
public:
    struct Sent {
        std::string index;
        std::string type;
        std::string doc;
        OnServerError onServerError;
        OnCompleted onCompleted;
    };

    void Send(const std::string& index, const std::string& type, const std::string& doc,
              OnServerError onServerError, OnCompleted onCompleted) override {
        if (refuseWith) throw std::runtime_error(*refuseWith);
        sent.push_back({index, type, doc, std::move(onServerError), std::move(onCompleted)});
    }

    SendRequestInfo LastSendRequestInfo() const override { return last; }

    // Completes the request at `index` as the server client would, the error code first.
    void Complete(std::size_t index, bool isSuccess, const std::string& errorCode = "") {
        ASSERT_LT(index, sent.size());
        if (!isSuccess && sent[index].onServerError) sent[index].onServerError(errorCode);
        if (sent[index].onCompleted) sent[index].onCompleted(isSuccess);
    }
    void CompleteLast(bool isSuccess) {
        ASSERT_FALSE(sent.empty());
        Complete(sent.size() - 1, isSuccess);
    }

    std::vector<Sent> sent;
    std::optional<std::string> refuseWith;
    SendRequestInfo last;
};

// An engine with the frame-loop hub started, the device's connectivity forced to "online", and
// a fake server client.
class DebugLoggerTestBase : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SetStep(0.25f);
        hub_ = engine::GameObject::Create("Juggler");
        hub_->AddComponent<vornhald::Juggler>();
        vornhald::Juggler::Execute();
        // Nothing listens on the discard port; the forced state wins over every probe.
        net::ConnectivityMonitor::Start({.host = "127.0.0.1", .port = 9}).ForceState(true);
        client = std::make_shared<FakeLogRequestClient>();
    }

    void TearDown() override {
        net::ConnectivityMonitor::Stop();
        EngineTest::TearDown();
    }

    static void SetOnline(bool online) { net::ConnectivityMonitor::Instance()->ForceState(online); }

    // A logger of type T on a root object of its own, wired to the fake client.
    template <class T>
    T* MakeLogger(const std::string& name = "DebugLogger") {
        auto object = engine::GameObject::Create(name);
        T* logger = object->template AddComponent<T>().get();
        logger->SetRequestClient(client);
        return logger;
    }

    // The error texts of the sent records, read back from their documents.
    std::vector<std::string> SentMessages() const {
        std::vector<std::string> messages;
        for (const auto& request : client->sent) {
            messages.push_back(
                json::Parse(request.doc)["mobile"]["error"]["message"].get<std::string>());
        }
        return messages;
    }

    std::shared_ptr<FakeLogRequestClient> client;

private:
    std::shared_ptr<engine::GameObject> hub_;
};

}  // namespace testsupport_core
