/*
 * Runs small text scripts of clicks, drags, keys, typing, waits and screenshots against a live UI.
 * The player acts at the end of a frame by injecting input, which the event system and scripts see
 * in the next frame, so the tests count frames exactly. Each test starts a script, advances the
 * frames and checks the player's status, its current line and the effect on the scene. Failures
 * are read from a message that names the script line.
 */
#include "platform/engine/ui/InputScriptPlayer.h"

#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/InputScript.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "support/UiTestHelpers.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::InputScript;
using engine::InputScriptPlayer;
using engine::KeyCode;
using engine::Vector2;
using Status = InputScriptPlayer::Status;
using testing::ElementsAre;

// Notes the frames in which a key went down and up, as game code reads keys.
class KeyWatcher : public engine::Script {
public:
    // Frame numbers, so a key reported for more than one frame would show up as an extra entry.
    std::vector<int> downFrames;
    std::vector<int> upFrames;

protected:
    void Update() override {
        if (engine::Input::GetKeyDown(KeyCode::Space))
            downFrames.push_back(engine::Time::frameCount());
        if (engine::Input::GetKeyUp(KeyCode::Space)) upFrames.push_back(engine::Time::frameCount());
    }
};

// A canvas with a 300 x 150 button "Ok" in the middle of the screen.
class InputScriptPlayerTest : public testsupport::UiTest {
public:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
        ok = MakeButton(canvas, "Ok", clicks);
    }

    // The listener holds a reference to the counter, which must outlive the clicks on this button.
    GameObject* MakeButton(GameObject* parent, const std::string& name, int& counter) {
        GameObject* object = MakeRect(parent, name, {300.0f, 150.0f});
        object->AddComponent<engine::Image>();
        object->AddComponent<engine::Button>()->onClick().AddListener([&counter] { ++counter; });
        return object;
    }

    // Replaces the player of an earlier call, so a reference returned before is dead after the
    // next call.
    InputScriptPlayer& Play(const char* script) {
        player = std::make_unique<InputScriptPlayer>(InputScript::Parse(script));
        return *player;
    }

    GameObject* canvas = nullptr;
    GameObject* ok = nullptr;
    int clicks = 0;
    std::unique_ptr<InputScriptPlayer> player;
};

TEST_F(InputScriptPlayerTest, ClickReachesTheButtonThroughTheEventSystem) {
    InputScriptPlayer& play = Play("click Canvas/Ok");
    // Pressed at the end of frame 1, sampled in frame 2; released in frame 3.
    RunFrames(2);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(play.status(), Status::Running);
    RunFrames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(play.status(), Status::Finished);
    // Line numbers start at 1; 0 means that no line is being run.
    EXPECT_EQ(play.line(), 0);
    // Further frames must not repeat the click.
    RunFrames(5);
    EXPECT_EQ(clicks, 1);
}

TEST_F(InputScriptPlayerTest, ClickWaitsForThePathToBecomeActive) {
    ok->SetActive(false);
    InputScriptPlayer& play = Play("wait 0.1\nclick Canvas/Ok\nclick Canvas/Later");
    RunFor(1.0);
    EXPECT_EQ(play.status(), Status::Running);
    EXPECT_EQ(play.line(), 2);
    ok->SetActive(true);
    RunFrames(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(play.line(), 3);

    int laterClicks = 0;
    MakeButton(canvas, "Later", laterClicks);
    // A path is looked up again while the player waits, so a button created after the script began
    // is found too.
    RunFrames(3);
    EXPECT_EQ(laterClicks, 1);
    EXPECT_EQ(play.status(), Status::Finished);
}

TEST_F(InputScriptPlayerTest, PathNeverActiveFailsAtTheLimit) {
    GameObject* hidden = MakeButton(canvas, "Hidden", clicks);
    hidden->SetActive(false);
    struct Case {
        const char* script;
        // Frames after the first step (the end of frame 1) until the failure.
        int frames;
        const char* message;
    };
    const Case cases[] = {
        {"# never there\nwait-active Canvas/Nowhere 0.5\nkey Space", 30,
         "line 2: wait-active Canvas/Nowhere: not active after 0.5 s"},
        {"click Canvas/Hidden 0.25", 15, "line 1: click Canvas/Hidden: not active after 0.25 s"},
        {"click Canvas/Hidden 0", 0, "line 1: click Canvas/Hidden: not active after 0 s"},
        {"drag Canvas/Hidden 0 100", 600, "line 1: drag Canvas/Hidden: not active after 10 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        InputScriptPlayer& play = Play(c.script);
        // The first of these frames takes the first step, so this stops one frame short of the
        // failure. With a limit of 0 nothing runs here, and the very first step fails.
        RunFrames(c.frames);
        if (c.frames > 0) {
            EXPECT_EQ(play.status(), Status::Running);
            EXPECT_EQ(play.failure(), "");
        }
        RunFrames(1);
        EXPECT_EQ(play.status(), Status::Failed);
        EXPECT_EQ(play.failure(), c.message);
        EXPECT_EQ(play.line(), 0);
        RunFrames(2);
        // A failed script must leave nothing pressed, and the "key Space" after the failed line
        // must not run.
        EXPECT_FALSE(engine::Input::anyKey());
    }
}

TEST_F(InputScriptPlayerTest, ClickOnACoveredButtonDoesNotReachIt) {
    GameObject* cover = MakeRect(canvas, "Cover", {600.0f, 600.0f});
    cover->AddComponent<engine::Image>();
    InputScriptPlayer& play = Play("click Canvas/Ok");
    RunFrames(3);
    // The script finishes although the button got nothing: the click goes to the place on the
    // screen, and the event system gives it to whatever is in front.
    EXPECT_EQ(play.status(), Status::Finished);
    EXPECT_EQ(clicks, 0);
}

TEST_F(InputScriptPlayerTest, ClickGoesToTheActiveOneOfTwinPaths) {
    ok->SetActive(false);
    int twinClicks = 0;
    MakeButton(canvas, "Ok", twinClicks);
    // A limit of 0 leaves no time to wait, so the first lookup must skip the inactive button and
    // find its active twin.
    Play("click Canvas/Ok 0");
    RunFrames(3);
    EXPECT_EQ(twinClicks, 1);
    EXPECT_EQ(player->status(), Status::Finished);
}

TEST_F(InputScriptPlayerTest, KeyPressIsSeenForOneFrame) {
    auto* watcher = GameObject::Create("Watcher")->AddComponent<KeyWatcher>().get();
    InputScriptPlayer& play = Play("key Space");
    RunFrames(3);
    // Injected at the end of frame 1, the key goes down in frame 2 and comes up in frame 3.
    EXPECT_THAT(watcher->downFrames, ElementsAre(2));
    EXPECT_THAT(watcher->upFrames, ElementsAre(3));
    EXPECT_EQ(play.status(), Status::Finished);
}

TEST_F(InputScriptPlayerTest, TypeFillsTheFieldThatAClickFocused) {
    GameObject* field = MakeRect(canvas, "Field", {300.0f, 80.0f});
    // Moves the field clear of the "Ok" button, which reaches 75 above the centre while the field
    // starts at 260.
    field->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.0f, 300.0f});
    field->AddComponent<engine::Image>();
    auto* input = field->AddComponent<engine::InputField>().get();
    // The quotes keep the space inside the typed text.
    InputScriptPlayer& play = Play("click Canvas/Field\ntype \"12 3\"");
    RunFrames(8);
    EXPECT_EQ(play.status(), Status::Finished);
    EXPECT_EQ(input->text(), "12 3");
}

TEST_F(InputScriptPlayerTest, DragMovesAScrollRectsContent) {
    // A 400 x 400 view with a 1000 high content anchored at its top.
    GameObject* view = MakeRect(canvas, "View", {400.0f, 400.0f});
    view->AddComponent<engine::Image>();
    auto* content = dynamic_cast<engine::RectTransform*>(
        MakeRect(view, "Content", {0.0f, 1000.0f})->transform());
    // Anchors and pivot on the top edge make y 0 the unscrolled position, and y grows as the
    // content is dragged up. Between the side anchors, the width of 0 means as wide as the view.
    content->SetAnchorMin({0.0f, 1.0f});
    content->SetAnchorMax({1.0f, 1.0f});
    content->SetPivot({0.5f, 1.0f});
    auto* scroll = view->AddComponent<engine::ScrollRect>().get();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    // Without inertia the content stops at the release, so its final position depends on the drag
    // alone.
    scroll->SetInertia(false);

    // Moves by 0 across and 300 up within 0.25 s. The content can scroll 1000 - 400 = 600, so the
    // end of its range isn't reached.
    InputScriptPlayer& play = Play("drag Canvas/View 0 300 0.25");
    RunFor(0.25);
    EXPECT_EQ(play.status(), Status::Running);
    RunFrames(4);
    EXPECT_EQ(play.status(), Status::Finished);
    // Dragged up by 300, less the distance the drag took to begin.
    EXPECT_GT(content->anchoredPosition().y, 250.0f);
    EXPECT_LE(content->anchoredPosition().y, 300.0f);
}

TEST_F(InputScriptPlayerTest, WaitLastsExactlyItsFrameTime) {
    struct Case {
        float step;
        float timeScale;
        // Frames after the one that reached the wait.
        int frames;
    };
    // The wait ends in the first frame that reaches 0.5 s: with steps of 0.3 that is the second,
    // at 0.6. A time scale of 0 changes nothing, so the wait runs on unscaled time.
    const Case cases[] = {
        {1.0f / 60.0f, 1.0f, 30}, {0.1f, 1.0f, 5}, {0.3f, 1.0f, 2}, {0.1f, 0.0f, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        SCOPED_TRACE(c.timeScale);
        SetStep(c.step);
        engine::Time::SetTimeScale(c.timeScale);
        InputScriptPlayer& play = Play("wait 0.5");
        // One frame to reach the wait, then all but the last of its frames.
        RunFrames(1 + c.frames - 1);
        EXPECT_EQ(play.status(), Status::Running);
        EXPECT_EQ(play.line(), 1);
        RunFrames(1);
        EXPECT_EQ(play.status(), Status::Finished);
    }
}

TEST_F(InputScriptPlayerTest, FinishesAfterTheLastActionAndWritesScreenshots) {
    InputScriptPlayer& empty = Play("# nothing to do\n");
    // Even a script without actions needs a frame before it counts as finished.
    EXPECT_EQ(empty.status(), Status::Running);
    RunFrames(1);
    EXPECT_EQ(empty.status(), Status::Finished);

    // The frame as a PNG: the white button in the middle of a black screen.
    const std::filesystem::path shot = persistentPath() / "ok.png";
    const std::string script = "wait-active Canvas/Ok\nscreenshot " + shot.string();
    InputScriptPlayer& play = Play(script.c_str());
    // The button is already active, so both lines are done within a single frame.
    RunFrames(1);
    EXPECT_EQ(play.status(), Status::Finished);
    std::ifstream file(shot, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), {});
    // The size comes from the loaded image, not from the 0 x 0 given here.
    engine::Texture2D picture(0, 0);
    ASSERT_TRUE(picture.LoadImage(bytes));
    EXPECT_EQ(picture.width(), 1080);
    EXPECT_EQ(picture.height(), 1920);
    EXPECT_EQ(picture.GetPixel(540, 960), engine::Color::white());
    // The button reaches 150 to the side and 75 down from the centre, so 160 and 80 fall just
    // outside it.
    EXPECT_EQ(picture.GetPixel(540 + 160, 960), engine::Color::black());
    EXPECT_EQ(picture.GetPixel(540, 960 - 80), engine::Color::black());
}

TEST_F(InputScriptPlayerTest, AScreenshotThatCannotBeWrittenFailsTheScript) {
    // The folder "missing" doesn't exist, which makes the write fail. The last check makes sure
    // the player didn't create it.
    const std::filesystem::path shot = persistentPath() / "missing" / "ok.png";
    const std::string script = "screenshot " + shot.string();
    InputScriptPlayer& play = Play(script.c_str());
    RunFrames(1);
    EXPECT_EQ(play.status(), Status::Failed);
    EXPECT_EQ(play.failure(), "line 1: screenshot " + shot.string() +
                                  ": can't write the screenshot " + shot.string());
    EXPECT_FALSE(std::filesystem::exists(shot.parent_path()));
}

}  // namespace
