/*
 * Checks sharing from the call to the answer: the wrapper hands the file to a Java fragment
 * through the bridge, and the chosen package's name comes back as a message to a listener object.
 * One callback at a time waits for that answer and is used up by it. The tests send the answers
 * themselves with SendPluginMessage and collect what the callbacks heard, in order, in one list.
 */
#include "core/logging/FreshProcess.h"
#include "core/plugins/PluginTest.h"
#include "core/plugins/share/AndroidSharesheet.h"
#include "core/plugins/share/AndroidSharesheetListener.h"
#include "core/plugins/share/ShareService.h"
#include "core/plugins/share/iOSSharesheetListener.h"
#include "platform/engine/core/GameObject.h"
#include "support/PluginMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vornhald::plugins {
namespace {

using testsupport::SendPluginMessage;

constexpr const char* kFragment = AndroidSharesheet::PLUGIN_CLASS;
constexpr const char* kListener = AndroidSharesheetListener::LISTENER_OBJECT_NAME;

class SharesheetTest : public testsupport_core::PluginTest {
protected:
    // Makes a callback that notes its own name along with the package, so the list shows which
    // callback ran. The name is copied because the callback outlives this call; the fixture is
    // held by pointer.
    std::function<void(const std::string&)> Recording(const std::string& name) {
        return [this, name](const std::string& packageName) {
            heard.push_back(name + ":" + packageName);
        };
    }

    std::vector<std::string> heard;
};

TEST_F(SharesheetTest, TheFragmentIsMadeOnceAndGetsActivityTypeMessageAndPathInThatOrder) {
    AndroidSharesheet sharesheet;
    EXPECT_NE(engine::GameObject::Find("ShareListener"), nullptr);
    // The fragment is made and initialised by the constructor, before anything is shared.
    const auto made = bridge->CallsTo(kFragment, "<init>");
    ASSERT_EQ(made.size(), 1u);
    const auto initialised = bridge->CallsTo(kFragment, "Initialize");
    ASSERT_EQ(initialised.size(), 1u);
    EXPECT_EQ(initialised[0].kind, android::JavaCall::Kind::Call);

    sharesheet.SendBinaryContent("/tmp/shot.png", "image/png", "Look!", Recording("a"));
    const auto shares = bridge->CallsTo(kFragment, "ShareBinaryContent");
    ASSERT_EQ(shares.size(), 1u);
    // The share has to go to the very fragment that was initialised, not to a new one.
    EXPECT_EQ(shares[0].target, initialised[0].target);
    ASSERT_EQ(shares[0].args.size(), 4u);
    // The Java method takes the type and the message before the path, while SendBinaryContent
    // takes the path first. Three of the four are strings, so a swap would go unnoticed by the
    // compiler.
    EXPECT_EQ(shares[0].args[0].As<android::JavaRef>(), bridge->CurrentActivity());
    EXPECT_EQ(shares[0].args[1].As<std::string>(), "image/png");
    EXPECT_EQ(shares[0].args[2].As<std::string>(), "Look!");
    EXPECT_EQ(shares[0].args[3].As<std::string>(), "/tmp/shot.png");
}

// The second share replaces the waiting callback, so "first" hears nothing. The first answer uses
// up "second", and the answer after it finds nobody waiting.
TEST_F(SharesheetTest, OnlyTheLastWaitingCallbackHearsTheAnswerAndOnlyOnce) {
    AndroidSharesheet sharesheet;
    sharesheet.SendBinaryContent("/a.png", "image/png", "", Recording("first"));
    sharesheet.SendBinaryContent("/b.png", "image/png", "", Recording("second"));

    SendPluginMessage(kListener, "OnShareCompleted", "com.example.chat");
    SendPluginMessage(kListener, "OnShareCompleted", "com.example.mail");
    EXPECT_EQ(heard, (std::vector<std::string>{"second:com.example.chat"}));
}

TEST_F(SharesheetTest, AnAnswerWithoutAWaitingCallbackDoesNothing) {
    AndroidSharesheet sharesheet;
    EXPECT_NO_THROW(SendPluginMessage(kListener, "OnShareCompleted", "com.example.chat"));
    EXPECT_TRUE(heard.empty());
}

// The listener has to clear the waiting callback before it calls it. Cleared afterwards, the
// "again" callback set during the call would be wiped, and the second answer would be lost.
TEST_F(SharesheetTest, ACallbackThatSharesAgainWaitsForTheNextAnswer) {
    AndroidSharesheet sharesheet;
    sharesheet.SendBinaryContent("/a.png", "image/png", "", [&](const std::string& packageName) {
        heard.push_back("first:" + packageName);
        sharesheet.SendBinaryContent("/b.png", "image/png", "", Recording("again"));
    });

    SendPluginMessage(kListener, "OnShareCompleted", "one");
    SendPluginMessage(kListener, "OnShareCompleted", "two");
    EXPECT_EQ(heard, (std::vector<std::string>{"first:one", "again:two"}));
}

TEST_F(SharesheetTest, TheIosListenerHearsTheSameAnswerOnTheSameObject) {
    // No sharesheet is made here, so the iOS listener is the one this test puts on the object. The
    // message is sent to the Android listener's name and still arrives, so the two names have to
    // stay equal.
    auto object = engine::GameObject::Create(iOSSharesheetListener::LISTENER_OBJECT_NAME);
    auto* listener = object->AddComponent<iOSSharesheetListener>().get();
    listener->ShareCompleted = Recording("ios");
    SendPluginMessage(kListener, "OnShareCompleted", "com.example.chat");
    SendPluginMessage(kListener, "OnShareCompleted", "com.example.mail");
    EXPECT_EQ(heard, (std::vector<std::string>{"ios:com.example.chat"}));
}

TEST_F(SharesheetTest, TheServiceSharesThroughOneFragment) {
    // The service keeps its sharesheet for the whole process; a fresh one makes sure that the
    // single constructor call is counted here and was not made by an earlier test.
    testsupport_core::RunInFreshProcess([&] {
        ShareService::SendBinaryContent("/a.png", "image/png", "hi", Recording("a"));
        ShareService::SendBinaryContent("/b.png", "image/png", "hi", Recording("b"));
        EXPECT_EQ(bridge->CallsTo(kFragment, "<init>").size(), 1u);
        EXPECT_EQ(bridge->CallsTo(kFragment, "ShareBinaryContent").size(), 2u);
        SendPluginMessage(kListener, "OnShareCompleted", "pkg");
        // Both shares went through the same listener, so the later callback replaced the earlier
        // one, as it does without the service.
        EXPECT_EQ(heard, (std::vector<std::string>{"b:pkg"}));
    });
}

}  // namespace
}  // namespace vornhald::plugins
