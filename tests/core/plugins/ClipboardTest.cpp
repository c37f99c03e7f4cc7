/*
 * Checks the two clipboards and the facade over them. The Android one posts its work to the UI
 * thread, so a test has to run a frame before the clip can be read; the text editor one writes to
 * the engine's own buffer at once.
 */
#include "core/logging/FreshProcess.h"
#include "core/plugins/PluginTest.h"
#include "core/plugins/clipboard/AndroidClipboard.h"
#include "core/plugins/clipboard/Clipboard.h"
#include "core/plugins/clipboard/TextEditorClipboard.h"
#include "platform/engine/ui/TextEditor.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vornhald::plugins {
namespace {

class ClipboardTest : public testsupport_core::PluginTest {};

TEST_F(ClipboardTest, TheClipIsSetOnTheUiThreadAfterPushReturned) {
    AndroidClipboard clipboard;
    clipboard.Push("player id 1234");
    // Push has just queued the work. The clip must still be unset here, and RunFrames then lets
    // the queued work run.
    EXPECT_TRUE(bridge->HasUiWork());
    EXPECT_EQ(androidSystem.PrimaryClipText(), std::nullopt);

    RunFrames(1);
    EXPECT_EQ(androidSystem.PrimaryClipText(), "player id 1234");
    const auto clips = bridge->CallsTo(AndroidClipboard::CLIP_DATA_CLASS, "newPlainText");
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].kind, android::JavaCall::Kind::CallStatic);
    EXPECT_EQ(clips[0].args[0].As<std::string>(), "text");
    const auto services = bridge->CallsTo("android.app.Activity", "getSystemService");
    ASSERT_EQ(services.size(), 1u);
    EXPECT_EQ(services[0].args[0].As<std::string>(), "clipboard");
    // The clipboard service has to be asked of the current activity, not of some other Java
    // object.
    EXPECT_EQ(services[0].target, bridge->CurrentActivity());
}

TEST_F(ClipboardTest, TheFacadeCopiesThroughTheAndroidClipboard) {
    testsupport_core::RunInFreshProcess([&] {
        Clipboard::Push("first");
        Clipboard::Push("second");
        // Both pushes are waiting when the frame runs. They are carried out in the order they were
        // made, so the later text wins.
        RunFrames(1);
        EXPECT_EQ(androidSystem.PrimaryClipText(), "second");
    });
}

TEST_F(ClipboardTest, TheTextEditorClipboardCopiesTheWholeMessageToTheEnginesBuffer) {
    TextEditorClipboard clipboard;
    clipboard.Push("player id 1234");
    EXPECT_EQ(engine::GUIUtility::systemCopyBuffer(), "player id 1234");
    // Nothing goes through the platform.
    EXPECT_FALSE(bridge->HasUiWork());
    EXPECT_EQ(androidSystem.PrimaryClipText(), std::nullopt);
    // The buffer belongs to the whole process, so it is emptied to keep this text out of later
    // tests.
    engine::GUIUtility::SetSystemCopyBuffer("");
}

}  // namespace
}  // namespace vornhald::plugins
