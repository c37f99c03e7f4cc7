/*
 * Checks delivery of a text message to an object by name and to its scripts by method name.
 * Scripts register handlers with ReceiveMessage in their constructors; SendMessage then looks up
 * the object, calls the matching handlers and reports by its return value whether there was a
 * receiver. Failures end up in the log that the fixture captures and do not reach the caller as
 * exceptions.
 */
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/core/SendMessage.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

class Listener : public engine::Script {
public:
    Listener() {
        // Registering in the constructor means the handler is there as soon as AddComponent
        // returns. The lambda captures this, so it must not be called after the script is gone.
        ReceiveMessage("OnAnswer", [this](const std::string& text) { heard.push_back(text); });
    }
    std::vector<std::string> heard;
};

class ThrowingListener : public engine::Script {
public:
    ThrowingListener() {
        ReceiveMessage("OnAnswer", [](const std::string&) { throw std::runtime_error("boom"); });
    }
};

class SendMessageTest : public testsupport::EngineTest {};

TEST_F(SendMessageTest, ReachesEveryReceiverOnTheNamedObject) {
    auto object = engine::GameObject::Create("PluginListener");
    auto* first = object->AddComponent<Listener>().get();
    // Placed between the two listeners, so that only a delivery that goes on after the exception
    // reaches the second.
    object->AddComponent<ThrowingListener>();
    auto* second = object->AddComponent<Listener>().get();

    // Still true although one of the receivers throws: the result tells that the message was
    // received, not that each handler succeeded.
    EXPECT_TRUE(engine::SendMessage("PluginListener", "OnAnswer", "ok"));
    EXPECT_EQ(first->heard, std::vector<std::string>{"ok"});
    EXPECT_EQ(second->heard, std::vector<std::string>{"ok"}) << "a throwing receiver stops no one";
    ASSERT_FALSE(logged().empty());
    EXPECT_EQ(logged().back().type, engine::LogType::Exception);
}

TEST_F(SendMessageTest, AMissingObjectOrMethodIsAnErrorThatChangesNothing) {
    auto object = engine::GameObject::Create("PluginListener");
    auto* listener = object->AddComponent<Listener>().get();
    auto hidden = engine::GameObject::Create("Hidden");
    hidden->AddComponent<Listener>();
    hidden->SetActive(false);

    struct Case {
        const char* object;
        const char* method;
    };
    // Three ways to miss: no such object, an object without that method, and an inactive object
    // that does have the method.
    for (const Case c : {Case{"Nobody", "OnAnswer"}, Case{"PluginListener", "OnOther"},
                         Case{"Hidden", "OnAnswer"}}) {
        SCOPED_TRACE(std::string(c.object) + "." + c.method);
        EXPECT_FALSE(engine::SendMessage(c.object, c.method, "text"));
        ASSERT_FALSE(logged().empty());
        EXPECT_EQ(logged().back().type, engine::LogType::Error);
    }
    // The second case names the listener's object, so this shows that a wrong method name does not
    // fall through to another handler.
    EXPECT_TRUE(listener->heard.empty());
}

}  // namespace
