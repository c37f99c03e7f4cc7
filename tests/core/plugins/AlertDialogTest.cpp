/*
 * Checks the path of a dialog: Show calls a static method of the Java popup class through the
 * bridge, and the click returns later as a message to a named engine object, whose listener calls
 * the stored callback. The recording bridge keeps the outgoing calls for inspection, and
 * SendPluginMessage plays the part of the plug-in on the way back.
 */
#include "core/logging/FreshProcess.h"
#include "core/plugins/PluginTest.h"
#include "core/plugins/dialog/AlertDialog.h"
#include "core/plugins/dialog/AndroidAlertDialog.h"
#include "core/plugins/dialog/AndroidAlertDialogListener.h"
#include "platform/android/JavaException.h"
#include "platform/engine/core/GameObject.h"
#include "support/PluginMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vornhald::plugins {
namespace {

using testsupport::SendPluginMessage;

constexpr const char* kListener = AndroidAlertDialogListener::LISTENER_OBJECT_NAME;

class AlertDialogTest : public testsupport_core::PluginTest {};

TEST_F(AlertDialogTest, ShowAsksThePopupPluginAndTheClickComesBackToTheListenerObject) {
    AndroidAlertDialog dialog;
    // The constructor alone makes the listener object, so it is ready before the first dialog can
    // be answered. The name is pinned letter by letter, since messages find their object by name.
    ASSERT_NE(engine::GameObject::Find("PopupListiner"), nullptr);

    int clicks = 0;
    dialog.Show("Title", "Message", "OK", [&] { ++clicks; });
    const auto calls = bridge->CallsTo(AndroidAlertDialog::PLUGIN_CLASS, "ShowMessagePopup");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].kind, android::JavaCall::Kind::CallStatic);
    ASSERT_EQ(calls[0].args.size(), 3u);
    EXPECT_EQ(calls[0].args[0].As<std::string>(), "Title");
    EXPECT_EQ(calls[0].args[1].As<std::string>(), "Message");
    EXPECT_EQ(calls[0].args[2].As<std::string>(), "OK");
    // Show returns without waiting for the answer; the callback runs when the click message
    // arrives.
    EXPECT_EQ(clicks, 0);

    SendPluginMessage(kListener, "OnClick", "whatever the tag");
    EXPECT_EQ(clicks, 1);
}

// There is one place for a callback, not one per dialog: the second Show replaces the first
// callback. A click does not clear it, so two clicks call "second" twice.
TEST_F(AlertDialogTest, EveryClickCallsTheLastStoredCallback) {
    AndroidAlertDialog dialog;
    std::vector<std::string> heard;
    dialog.Show("A", "first", "OK", [&] { heard.push_back("first"); });
    dialog.Show("B", "second", "OK", [&] { heard.push_back("second"); });

    SendPluginMessage(kListener, "OnClick", "0");
    SendPluginMessage(kListener, "OnClick", "1");
    EXPECT_EQ(heard, (std::vector<std::string>{"second", "second"}));
}

// Calling an empty std::function throws std::bad_function_call, so the listener has to check it
// before the call.
TEST_F(AlertDialogTest, AClickWithoutACallbackDoesNothing) {
    AndroidAlertDialog dialog;
    dialog.Show("A", "no callback", "OK", {});
    EXPECT_NO_THROW(SendPluginMessage(kListener, "OnClick", ""));
}

TEST_F(AlertDialogTest, AMissingPluginReachesTheCaller) {
    // Makes the bridge fail this one call. Show must let the Java exception through, so the caller
    // learns that no dialog appeared.
    bridge->Fail(AndroidAlertDialog::PLUGIN_CLASS, "ShowMessagePopup",
                 "java.lang.ClassNotFoundException: com.vornhald.popup.PopupDelegate");
    AndroidAlertDialog dialog;
    EXPECT_THROW(dialog.Show("A", "B", "OK", {}), android::JavaException);
}

TEST_F(AlertDialogTest, TheFacadeMakesOneDialogAndOneListenerObject) {
    // The facade keeps its dialog for the life of the process, so the counts below hold just when
    // no earlier test has used it.
    testsupport_core::RunInFreshProcess([&] {
        int clicks = 0;
        AlertDialog::Show("A", "B", "OK", [&] { ++clicks; });
        AlertDialog::Show("C", "D", "OK", [&] { clicks += 10; });
        EXPECT_EQ(bridge->CallsTo(AndroidAlertDialog::PLUGIN_CLASS, "ShowMessagePopup").size(), 2u);
        EXPECT_EQ(engine::GameObject::FindObjectsOfType<AndroidAlertDialogListener>().size(), 1u);
        SendPluginMessage(kListener, "OnClick", "");
        // The steps differ to tell the callbacks apart: 1 would mean the first ran, 11 both, and
        // 10 means the last one alone.
        EXPECT_EQ(clicks, 10);
    });
}

}  // namespace
}  // namespace vornhald::plugins
