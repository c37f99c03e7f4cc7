/*
 * Runs the four mini tutorial windows through one table that holds their texts and the times at
 * which their elements appear. A test opens a window through the manager, waits until its canvas
 * group becomes interactable, and takes that frame as page time 0 for the times in the table. It
 * then steps the clock and reads scale, alpha and active state from the scene objects. The windows
 * share one manager, so each has to be closed before the next is opened and timed. Two further
 * tests cover the dungeon window's close callback and the session's way of opening these windows.
 */
#include "ui/windows/GeneralWindowsScene.h"

#include "content/library/LibrariesData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "scopes/SessionPageWindows.h"
#include "ui/framework/WindowsManager.h"
#include "ui/windows/BetInfoMiniTutorialWindow.h"
#include "ui/windows/CharacterInfoMiniTutorialWindow.h"
#include "ui/windows/DailyQuestInfoMiniTutorialWindow.h"
#include "ui/windows/DungeonTutorInfoWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace uitest {
namespace {

using kestrune::ui::Swipe;
using kestrune::ui::Window;
using kestrune::ui::WindowsManager;

// Each text is its own key.
constexpr const char* kLibrary = R"({"locale": {
    "windows": {"tapText": "windows.tapText",
                "modification": {"modifyBtn": "windows.modification.modifyBtn"},
                "betInfoMiniTutorial": {"title": "bet.title", "likeDesc": "bet.likeDesc",
                                        "resourceDesc": "bet.resourceDesc",
                                        "chestDesc": "bet.chestDesc"},
                "characterInfoMiniTutorial": {"title": "char.title", "charToDesc": "char.charToDesc",
                                              "modifiersDesc": "char.modifiersDesc",
                                              "charFromDesc": "char.charFromDesc"},
                "dailyQuestInfoMiniTutorial": {"title": "quest.title", "taskDesc": "quest.taskDesc",
                                               "resourceDesc": "quest.resourceDesc",
                                               "chestsDesc": "quest.chestsDesc"}},
    "dungeons": {"tutorInfoWindow": {"title": "dng.title", "block1": "dng.block1",
                                     "block2": "dng.block2", "block3": "dng.block3"}}}})";

// One member: how it opens, its template, its texts by path, and for each element (by path)
// the page time at which it starts to pop; paths hold the element whose scale moves.
struct Member {
    // Also the object's name under "Canvas/Windows", so paths and Shown use it as it stands.
    std::string name;
    // Only asks for the window; the template arrives later, so the caller has to run frames
    // afterwards.
    std::function<void(WindowsManager&)> open;
    // Path below the window, then the text expected there.
    std::vector<std::pair<std::string, std::string>> texts;
    // Seconds since the window's own pop-up ended, not since it was opened.
    std::vector<std::pair<std::string, float>> starts;
    // Block effects and the page time their growth starts.
    std::vector<std::pair<std::string, float>> effects;
    float tapLoop;
};

// Where a time is written as a sum, the first term is the start of the group and the second the
// element's offset in it: Block2/Picture3 of the character window starts at 0.476 + 0.102 = 0.578.
// The order within a list carries no meaning, as each entry is checked on its own; in that same
// window Block3's description even comes before its picture. The dungeon window is opened with a
// null callback, so the shared tests also show that it closes without one.
std::vector<Member> Members() {
    return {
        {"BetInfoMiniTutorial",
         [](WindowsManager& m) { m.ShowBetInfoMiniTutorial(); },
         {{"Title", "bet.title"},
          {"Block1/Description", "bet.likeDesc"},
          {"Block2/Description", "bet.resourceDesc"},
          {"Block3/Description", "bet.chestDesc"}},
         {{"Title", 0.0f},
          {"Block1/Picture", 0.085f},
          {"Block1/Description", 0.136f},
          {"ArrowUp", 0.187f},
          {"Block2/Picture1", 0.221f},
          {"Block2/Picture2", 0.221f + 0.068f},
          {"Block2/Description", 0.357f},
          {"ArrowDown", 0.408f},
          {"Block3/Picture", 0.459f},
          {"Block3/Description", 0.544f}},
         {{"Block1/VFX", 0.085f}, {"Block2/VFX", 0.221f}, {"Block3/VFX", 0.459f}},
         0.68f},
        {"CharacterInfoMiniTutorial",
         [](WindowsManager& m) { m.ShowCharacterInfoMiniTutorial(); },
         {{"Title", "char.title"},
          {"Block1/Description", "char.charToDesc"},
          {"Block2/Description", "char.modifiersDesc"},
          {"Block3/Description", "char.charFromDesc"},
          {"Block1/Picture/Mutate/Text", "windows.modification.modifyBtn"}},
         {{"Title", 0.0f},
          {"Block1/Picture", 0.085f},
          {"Block1/Description", 0.187f},
          {"ArrowUp", 0.391f},
          {"Block2/Picture1", 0.476f},
          {"Block2/Picture2", 0.476f + 0.051f},
          {"Block2/Picture3", 0.476f + 0.102f},
          {"Block2/Description", 0.782f},
          {"ArrowDown", 1.088f},
          {"Block3/Description", 1.173f},
          {"Block3/Picture", 1.326f}},
         {{"Block1/VFX", 0.085f}, {"Block2/VFX", 0.476f}, {"Block3/VFX", 1.326f}},
         1.36f},
        {"DailyQuestInfoMiniTutorial",
         [](WindowsManager& m) { m.ShowDailyQuestInfoMiniTutorial(); },
         {{"Title", "quest.title"},
          {"Block1/Description", "quest.taskDesc"},
          {"Block2/Description", "quest.resourceDesc"},
          {"Block3/Description", "quest.chestsDesc"}},
         {{"Title", 0.0f},
          {"Block1/Picture1", 0.0f},
          {"Block1/Picture4", 0.153f},
          {"Block1/Description", 0.221f},
          {"ArrowUp", 0.289f},
          {"Block2/Picture", 0.374f},
          {"Block2/Description", 0.442f},
          {"ArrowDown", 0.493f},
          {"Block3/Description", 0.561f},
          {"Block3/Picture1", 0.646f},
          {"Block3/Picture3", 0.646f + 0.187f}},
         {{"Block1/VFX", 0.0f}, {"Block2/VFX", 0.374f}, {"Block3/VFX", 0.646f + 0.204f}},
         1.02f},
        {"DungeonTutorInfo",
         [](WindowsManager& m) { m.ShowDungeonTutorInfo(nullptr); },
         {{"Title", "dng.title"},
          {"Block1/Description", "dng.block1"},
          {"Block2/Description", "dng.block2"},
          {"Block3/Description", "dng.block3"}},
         {{"Title", 0.0f},
          {"Block1/Picture", 0.0f},
          {"Block1/Description", 0.221f},
          {"ArrowUp", 0.289f},
          {"Block2/Picture", 0.374f},
          {"Block2/Description", 0.442f},
          {"ArrowDown", 0.493f},
          {"Block3/Description", 0.561f},
          {"Block3/Picture", 0.646f}},
         {{"Block1/VFX", 0.0f}, {"Block2/VFX", 0.374f}, {"Block3/VFX", 0.646f + 0.204f}},
         1.02f},
    };
}

class MiniTutorialWindowsTest : public GeneralWindowsTest {
protected:
    void SetUp() override {
        GeneralWindowsTest::SetUp();
        // Loaded after the base set-up, which fills the same library with its own texts, and
        // before any window opens and reads from it.
        locale.Load(kestrune::LibrariesData::Parse(kLibrary));
    }

    // The helpers and tests use the result unchecked, so the window has to be in the scene when
    // this is called.
    engine::GameObject* At(const Member& member, const std::string& below) {
        return testsupport::FindByPath(Path(member.name, below));
    }
    float ScaleOf(const Member& member, const std::string& below) {
        // The x axis stands for the whole scale.
        return At(member, below)->transform()->localScale().x;
    }
    // The alpha of the element's own graphic, or of the one image or text below it.
    float AlphaOf(const Member& member, const std::string& below) {
        engine::GameObject* object = At(member, below);
        auto* graphic = object->GetComponent<engine::Graphic>();
        if (graphic == nullptr) graphic = object->GetComponentInChildren<engine::Graphic>();
        // This is the alpha of the graphic's own colour; a fade made through a canvas group would
        // not show in it.
        return graphic->color().a;
    }
    // Opens the member and runs until its own pop-up animation has ended: page time 0.
    Window* OpenToPageStart(const Member& member) {
        member.open(*manager);
        return WaitForPageStart();
    }
    // Steps one frame at a time so that page time 0 is met to within a frame; a longer step would
    // shift every time checked after it. It returns whichever window is current, so an earlier
    // window that is still open and interactable would be taken for the new one. After 120 frames
    // without success it returns null, which the callers assert on.
    Window* WaitForPageStart() {
        for (int i = 0; i < 120; ++i) {
            RunFrames(1);
            Window* window = manager->CurrentWindow();
            if (window != nullptr &&
                window->gameObject()->GetComponent<engine::CanvasGroup>()->interactable()) {
                return window;
            }
        }
        return nullptr;
    }
    // Valid only before page time 0, since some elements start at 0. Zero is compared exactly
    // because nothing has moved yet. Effects are hidden by being inactive instead of by scale, and
    // for the tap text only the alpha is checked.
    void ExpectInvisible(const Member& member) {
        for (const auto& [path, start] : member.starts) {
            EXPECT_EQ(ScaleOf(member, path), 0.0f) << member.name << " " << path;
            EXPECT_EQ(AlphaOf(member, path), 0.0f) << member.name << " " << path;
        }
        for (const auto& [path, start] : member.effects) {
            EXPECT_FALSE(At(member, path)->activeSelf()) << member.name << " " << path;
        }
        EXPECT_EQ(AlphaOf(member, "TapText"), 0.0f) << member.name;
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const auto& line : logged()) {
            // The tween library reports a failed tween as an exception.
            if (line.type == engine::LogType::Exception) {
                errors.push_back(line.text);
            }
        }
        return errors;
    }
};

TEST_F(MiniTutorialWindowsTest, EachPageStartsInvisibleAndBuildsUpAtItsTimes) {
    for (const Member& member : Members()) {
        SCOPED_TRACE(member.name);
        member.open(*manager);
        // The window is active while its own pop-up still runs, so the texts and the invisible
        // state are checked before page time 0.
        ASSERT_TRUE(RunUntilActive("Canvas/Windows/" + member.name, 10));
        for (const auto& [path, text] : member.texts)
            EXPECT_EQ(TextAt(Path(member.name, path)), text);
        EXPECT_EQ(TextAt(Path(member.name, "TapText")), "windows.tapText");
        ExpectInvisible(member);
        ASSERT_NE(WaitForPageStart(), nullptr);
        // Half a frame's margin either side of every start.
        float elapsed = 0.0f;
        for (float probe : {0.05f, 0.2f, 0.3f, 0.45f, 0.6f, 0.9f, 1.2f, 1.3f}) {
            // The probes are absolute page times, so only the difference is run: from 0.05 to 0.2
            // it is 0.15 seconds.
            RunFor(probe - elapsed);
            elapsed = probe;
            for (const auto& [path, start] : member.starts) {
                // A start between 0.03 before the probe and 0.01 after it is left unchecked,
                // because frame rounding could put it on either side. For the bet window at probe
                // 0.2, the description at 0.136 must have grown, ArrowUp at 0.187 is skipped, and
                // Block2/Picture1 at 0.221 must still be at zero.
                if (start > probe + 0.01f) {
                    EXPECT_EQ(ScaleOf(member, path), 0.0f) << path << " at " << probe;
                } else if (start < probe - 0.03f) {
                    EXPECT_GT(ScaleOf(member, path), 0.0f) << path << " at " << probe;
                }
            }
            for (const auto& [path, start] : member.effects) {
                // Effects are checked only for having started: one at 0.221 is first looked at
                // when the probe is 0.3.
                if (start < probe - 0.03f) {
                    EXPECT_TRUE(At(member, path)->activeSelf()) << path;
                }
            }
        }
        // Brings the page to 3.3 seconds, well past the latest start in the table, 1.326, so every
        // pop has come to rest at full size.
        RunFor(2.0);
        for (const auto& [path, start] : member.starts) {
            EXPECT_FLOAT_EQ(ScaleOf(member, path), 1.0f) << path;
            EXPECT_FLOAT_EQ(AlphaOf(member, path), 1.0f) << path;
        }
        for (const auto& [path, start] : member.effects) {
            EXPECT_TRUE(At(member, path)->activeSelf()) << path;
            EXPECT_FLOAT_EQ(ScaleOf(member, path), 1.0f) << path;
        }
        // The tap text pulses between 1 and 1.1 without end.
        EXPECT_FLOAT_EQ(AlphaOf(member, "TapText"), 1.0f);
        // Both begin outside the range of the pulse on the wrong side, so the first sample
        // replaces them.
        float low = 2.0f, high = 0.0f;
        for (int i = 0; i < 150; ++i) {
            RunFrames(1);
            low = std::min(low, ScaleOf(member, "TapText"));
            high = std::max(high, ScaleOf(member, "TapText"));
        }
        // The limits lie a little inside 1 and 1.1 because a frame need not fall exactly on a
        // turning point. The upper bound allows 0.0001 for float rounding.
        EXPECT_LT(low, 1.02f);
        EXPECT_GT(high, 1.08f);
        EXPECT_LE(high, 1.1f + 1e-4f);
        // The next round waits for an interactable current window, so this one has to be gone
        // first.
        Back();
        Settle();
        EXPECT_EQ(Shown(member.name), nullptr);
    }
    // The streamed part runs only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// Each pairing of window and way out gets a fresh window, so a tween left over from one round
// would show up as an error in the final check.
TEST_F(MiniTutorialWindowsTest, EveryWayOutClosesMidPageWithTheEffectsGoneAtOnce) {
    struct Way {
        const char* name;
        std::function<void(MiniTutorialWindowsTest&)> close;
    };
    // The tap goes through a real click on the screen, while the swipe is handed straight to the
    // window, so recognising the gesture is not part of this test.
    const std::vector<Way> ways{
        {"dim layer", [](MiniTutorialWindowsTest& t) { t.TapDimLayer(); }},
        {"back key", [](MiniTutorialWindowsTest& t) { t.Back(); }},
        {"swipe down",
         [](MiniTutorialWindowsTest& t) { t.manager->CurrentWindow()->OnSwipe(Swipe::Down); }},
    };
    for (const Member& member : Members()) {
        for (const Way& way : ways) {
            SCOPED_TRACE(member.name + " by " + way.name);
            ASSERT_NE(OpenToPageStart(member), nullptr);
            // At 0.3 seconds the first block's effect is on in every window, its start being 0.085
            // at the latest, while later elements are still waiting for their turn. The close
            // therefore has to stop both running and pending steps.
            RunFor(0.3);
            ASSERT_TRUE(At(member, "Block1/VFX")->activeSelf());
            way.close(*this);
            // A single frame is too short for the hide animation, so the effects have to be
            // switched off by the close itself.
            RunFrames(1);
            for (const auto& [path, start] : member.effects) {
                EXPECT_FALSE(At(member, path)->activeSelf()) << path;
            }
            // Besides the hide animation, this outlasts the starts still pending: 0.3 + 1.5 = 1.8
            // is past the latest one at 1.326. A step that still ran on a closed window would have
            // had its chance to fail by now.
            RunFor(1.5);
            EXPECT_EQ(Shown(member.name), nullptr);
            // The manager has to have let go of the window too, not just have removed its object.
            EXPECT_EQ(manager->CurrentWindow(), nullptr);
        }
    }
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(MiniTutorialWindowsTest, TheDungeonWindowReportsItsCloseAsItStarts) {
    int closed = 0;
    // The callback writes to a local variable, so the window has to be closed before the test
    // returns.
    manager->ShowDungeonTutorInfo([&closed] { ++closed; });
    ASSERT_TRUE(RunUntilActive("Canvas/Windows/DungeonTutorInfo", 10));
    // The window is active but its pop-up animation has not ended, so this press has to be
    // ignored.
    Back();
    EXPECT_EQ(closed, 0) << "a close during the pop-up animation does not happen";
    Settle();
    ASSERT_NE(Shown("DungeonTutorInfo"), nullptr);
    Back();
    // No frame has run since the press, so the callback was made within the call itself.
    EXPECT_EQ(closed, 1) << "at once, before the hide animation";
    ASSERT_NE(Shown("DungeonTutorInfo"), nullptr);
    // The window is already hiding, so a second press must neither report again nor keep it from
    // going away.
    Back();
    Settle();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Shown("DungeonTutorInfo"), nullptr);
}

// The session's wrapper gets the same manager as the fixture, so what it opens appears under the
// same windows parent. The second window is asked for while the first is still open.
TEST_F(MiniTutorialWindowsTest, ThePagesWindowsOpenTheRealWindows) {
    kestrune::SessionPageWindows windows(manager, analytics);
    windows.ShowBetInfoMiniTutorial();
    Settle();
    EXPECT_NE(Shown("BetInfoMiniTutorial"), nullptr);
    windows.ShowCharacterInfoMiniTutorial();
    Settle();
    EXPECT_NE(Shown("CharacterInfoMiniTutorial"), nullptr);
}

}  // namespace
}  // namespace uitest
