/*
 * Builds small object trees and compares the text dump of them with an exact listing. A line holds
 * the path, the flags and, for a text component, the quoted string, with parents listed before
 * their children.
 */
#include "platform/engine/ui/UiDump.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"
#include "support/UiTestHelpers.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;

class UiDumpTest : public testsupport::UiTest {};

TEST_F(UiDumpTest, ListsEveryObjectUnderACanvasWithItsFlagsAndText) {
    GameObject* canvas = MakeCanvas();
    GameObject* login = MakeRect(canvas, "Login", {600.0f, 400.0f});
    GameObject* ok = MakeRect(login, "Ok", {200.0f, 80.0f});
    ok->AddComponent<engine::Button>();
    GameObject* label = MakeRect(ok, "Label", {200.0f, 80.0f});
    // Quotes, a line break and a backslash in one text show that the dump escapes them and keeps
    // the entry on a single line.
    label->AddComponent<engine::Text>()->SetText("Say \"hi\"\nC:\\");
    GameObject* locked = MakeRect(login, "Locked", {200.0f, 80.0f});
    locked->AddComponent<engine::Button>()->SetInteractable(false);
    GameObject* help = MakeRect(login, "Help", {200.0f, 80.0f});
    // Page is inactive through its parent, yet keeps its interactable flag, so the two flags are
    // worked out separately.
    MakeRect(help, "Page", {200.0f, 80.0f})->AddComponent<engine::Button>();
    help->SetActive(false);
    GameObject* frozen = MakeRect(canvas, "Frozen", {100.0f, 100.0f});
    // Switching the group off takes the flag from the button below it, although that button itself
    // was left interactable.
    frozen->AddComponent<engine::CanvasGroup>()->SetInteractable(false);
    MakeRect(frozen, "Go", {100.0f, 100.0f})->AddComponent<engine::Button>();
    GameObject* popups = MakeCanvas("Popups");
    GameObject::DontDestroyOnLoad(popups);
    // Empty text is still printed, as a pair of quotes, unlike an object with no text at all.
    MakeRect(popups, "Toast", {100.0f, 100.0f})->AddComponent<engine::Text>()->SetText("");
    RunFrames(1);

    EXPECT_EQ(engine::UiDump::Capture(),
              "Canvas [active]\n"
              "Canvas/Login [active]\n"
              "Canvas/Login/Ok [active, interactable]\n"
              "Canvas/Login/Ok/Label [active] \"Say \\\"hi\\\"\\nC:\\\\\"\n"
              "Canvas/Login/Locked [active]\n"
              "Canvas/Login/Help [inactive]\n"
              "Canvas/Login/Help/Page [inactive, interactable]\n"
              "Canvas/Frozen [active]\n"
              "Canvas/Frozen/Go [active]\n"
              "Popups [active]\n"
              "Popups/Toast [active] \"\"\n");
}

TEST_F(UiDumpTest, IsEmptyWithoutACanvas) {
    // An object outside any canvas is not listed.
    MakeRect(nullptr, "Loose", {10.0f, 10.0f});
    EXPECT_EQ(engine::UiDump::Capture(), "");
}

}  // namespace
