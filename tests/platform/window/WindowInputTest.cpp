#include "platform/window/WindowInput.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/render/Screen.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "support/UiTestHelpers.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;
using window::Letterbox;
using window::WindowInput;

SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event Down(int x, int y) { return Button(SDL_MOUSEBUTTONDOWN, x, y); }
SDL_Event Up(int x, int y) { return Button(SDL_MOUSEBUTTONUP, x, y); }

SDL_Event Motion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

SDL_Event Wheel(float x, float y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.preciseX = x;
    event.wheel.preciseY = y;
    event.wheel.direction = direction;
    return event;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

SDL_Event WindowEvent(Uint8 which, int data1 = 0, int data2 = 0) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = which;
    event.window.data1 = data1;
    event.window.data2 = data2;
    return event;
}

SDL_Event Text(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::strncpy(event.text.text, text, sizeof(event.text.text) - 1);
    return event;
}

// A 100 x 200 screen in a 300 x 200 window: at its own size, with bars 100 pixels wide on
// either side. The window pixel (x, y) is the screen point (x - 100 + 0.5, 200 - y - 0.5).
class WindowInputTest : public testsupport::UiTest {
protected:
    void Send(const std::vector<SDL_Event>& events) {
        for (const SDL_Event& event : events) input.Handle(event);
        input.Flush();
    }

    // The only touch of the frame, or none.
    std::optional<engine::Touch> OnlyTouch() const {
        if (Input::touchCount() != 1) return std::nullopt;
        return Input::GetTouch(0);
    }

    void ExpectTouch(TouchPhase phase, Vector2 at) const {
        const std::optional<engine::Touch> touch = OnlyTouch();
        ASSERT_TRUE(touch.has_value()) << Input::touchCount() << " touches";
        EXPECT_EQ(touch->fingerId, 0);
        EXPECT_EQ(touch->phase, phase);
        EXPECT_EQ(touch->position, at);
    }

    WindowInput input{Letterbox(100, 200, 300, 200)};
};

struct PointerCase {
    const char* name;
    std::vector<SDL_Event> events;
    // The touch the first frame sees; none when it sees no touch.
    std::optional<TouchPhase> phase;
    // Where the touch is, or else where the pointer is.
    Vector2 at;
};

TEST_F(WindowInputTest, TheLeftButtonIsAFingerOnThePictureAndNothingElse) {
    const PointerCase cases[] = {
        {"a press on the picture begins a touch",
         {Down(150, 50)},
         TouchPhase::Began,
         {50.5f, 149.5f}},
        {"a press in the bars touches nothing", {Down(50, 50)}, std::nullopt, {0.0f, 0.0f}},
        {"the right button is no finger",
         {Button(SDL_MOUSEBUTTONDOWN, 150, 50, SDL_BUTTON_RIGHT)},
         std::nullopt,
         {0.0f, 0.0f}},
        {"a release without a press lifts nothing", {Up(150, 50)}, std::nullopt, {0.0f, 0.0f}},
        {"a move without a press moves the pointer",
         {Motion(160, 20)},
         std::nullopt,
         {60.5f, 179.5f}},
        {"a move in the bars leaves the pointer", {Motion(10, 10)}, std::nullopt, {0.0f, 0.0f}},
    };
    for (const PointerCase& c : cases) {
        SCOPED_TRACE(c.name);
        Input::Reset();
        input = WindowInput(Letterbox(100, 200, 300, 200));
        Send(c.events);
        RunFrames(1);
        if (c.phase) {
            ExpectTouch(*c.phase, c.at);
            // As on a phone, the first finger is the mouse's left button too.
            EXPECT_TRUE(Input::GetMouseButtonDown(0));
        } else {
            EXPECT_EQ(Input::touchCount(), 0);
            EXPECT_FALSE(Input::GetMouseButton(0));
            EXPECT_EQ(Vector2(Input::mousePosition()), c.at);
        }
    }
}

TEST_F(WindowInputTest, ADragIsATouchThatBeginsMovesAndEnds) {
    // All in one batch of events: the engine still sees each change in a frame of its own,
    // and the two moves between press and release as one.
    Send({Down(150, 50), Motion(160, 60), Motion(170, 70), Up(170, 70)});
    RunFrames(1);
    ExpectTouch(TouchPhase::Began, {50.5f, 149.5f});
    RunFrames(1);
    ExpectTouch(TouchPhase::Moved, {70.5f, 129.5f});
    RunFrames(1);
    ExpectTouch(TouchPhase::Ended, {70.5f, 129.5f});
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::HasPendingInput());
    EXPECT_FALSE(input.touching());
}

TEST_F(WindowInputTest, MovesOfOneBatchMergeIntoTheLast) {
    Send({Down(150, 50)});
    RunFrames(1);
    // A fast mouse sends many moves a frame; the touch must keep up, not lag behind.
    std::vector<SDL_Event> moves;
    for (int x = 151; x <= 190; ++x) moves.push_back(Motion(x, 50));
    Send(moves);
    RunFrames(1);
    ExpectTouch(TouchPhase::Moved, {90.5f, 149.5f});
    EXPECT_FALSE(Input::HasPendingInput());
}

TEST_F(WindowInputTest, AFingerDraggedOffThePictureStaysAtItsEdge) {
    Send({Down(150, 50), Motion(250, -30)});
    RunFrames(2);
    ExpectTouch(TouchPhase::Moved, {100.0f, 200.0f});
    Send({Up(290, 250)});
    RunFrames(1);
    ExpectTouch(TouchPhase::Ended, {100.0f, 0.0f});
}

TEST_F(WindowInputTest, LosingTheFocusCancelsTheTouch) {
    Send({Down(150, 50)});
    RunFrames(1);
    Send({Motion(160, 50), WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)});
    RunFrames(1);
    ExpectTouch(TouchPhase::Canceled, {50.5f, 149.5f});
    // The release that follows belongs to no touch.
    Send({Up(160, 50)});
    RunFrames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(WindowInputTest, AResizedWindowMapsThroughItsNewLetterbox) {
    // 100 x 400: the picture at its own size, bars of 100 above and below.
    Send({WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 100, 400), Down(50, 150)});
    RunFrames(1);
    ExpectTouch(TouchPhase::Began, {50.5f, 149.5f});
    EXPECT_EQ(input.letterbox().picture().y, 100);
    // Twice the size: a window pixel is half a screen pixel.
    Send({Up(50, 150), WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 200, 400), Down(101, 99)});
    RunFrames(2);
    ExpectTouch(TouchPhase::Began, {50.75f, 150.25f});
}

TEST_F(WindowInputTest, TheWheelScrollsAwayFromThePlayerAsUp) {
    Send({Wheel(0.0f, 1.0f), Wheel(0.5f, 1.0f)});
    RunFrames(1);
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0.5f, 2.0f));
    // A system that turns the wheel's numbers round says so.
    Send({Wheel(0.0f, -1.0f, SDL_MOUSEWHEEL_FLIPPED)});
    RunFrames(1);
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0.0f, 1.0f));
    RunFrames(1);
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0.0f, 0.0f));
}

struct KeyCase {
    SDL_Keycode key;
    KeyCode expected;
};

TEST_F(WindowInputTest, KeysBecomeTheEnginesKeys) {
    const KeyCase cases[] = {
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_AC_BACK, KeyCode::Escape},
        {SDLK_a, KeyCode::A},
        {SDLK_z, KeyCode::Z},
        {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},
        {SDLK_F1, KeyCode::F1},
        {SDLK_F12, KeyCode::F12},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_KP_ENTER, KeyCode::Return},
        {SDLK_BACKSPACE, KeyCode::Backspace},
        {SDLK_DELETE, KeyCode::Delete},
        {SDLK_TAB, KeyCode::Tab},
        {SDLK_SPACE, KeyCode::Space},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_RIGHT, KeyCode::RightArrow},
        {SDLK_DOWN, KeyCode::DownArrow},
        {SDLK_LSHIFT, KeyCode::LeftShift},
        {SDLK_RSHIFT, KeyCode::RightShift},
        {SDLK_LCTRL, KeyCode::LeftControl},
        {SDLK_RCTRL, KeyCode::RightControl},
        {SDLK_APPLICATION, KeyCode::Menu},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.key));
        Send({Key(SDL_KEYDOWN, c.key)});
        RunFrames(1);
        EXPECT_TRUE(Input::GetKeyDown(c.expected));
        Send({Key(SDL_KEYUP, c.key)});
        RunFrames(1);
        EXPECT_TRUE(Input::GetKeyUp(c.expected));
        EXPECT_FALSE(Input::anyKey());
    }
}

TEST_F(WindowInputTest, KeysTheEngineDoesNotKnowAndRepeatsPressNothing) {
    Send({Key(SDL_KEYDOWN, SDLK_CAPSLOCK), Key(SDL_KEYDOWN, SDLK_F13)});
    RunFrames(1);
    EXPECT_FALSE(Input::anyKeyDown());
    Send({Key(SDL_KEYDOWN, SDLK_ESCAPE)});
    RunFrames(1);
    // Held down, the system repeats the key; the engine sees one press until the release.
    Send({Key(SDL_KEYDOWN, SDLK_ESCAPE, true), Key(SDL_KEYDOWN, SDLK_ESCAPE, true)});
    RunFrames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_FALSE(Input::HasPendingInput());
}

TEST_F(WindowInputTest, TypedTextIsTyped) {
    Send({Text("h\xc3\xa9")});
    RunFrames(1);
    EXPECT_EQ(Input::inputString(), "h\xc3\xa9");
}

TEST_F(WindowInputTest, ClosingTheWindowAsksToQuit) {
    Send({Motion(150, 50), WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)});
    EXPECT_FALSE(input.quitRequested());
    Send({WindowEvent(SDL_WINDOWEVENT_CLOSE)});
    EXPECT_TRUE(input.quitRequested());
    WindowInput other{Letterbox(100, 200, 300, 200)};
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    other.Handle(quit);
    EXPECT_TRUE(other.quitRequested());
}

// The whole way: a tap in a half-size window presses the button under it.
TEST_F(WindowInputTest, ATapInTheWindowClicksTheButtonUnderIt) {
    engine::GameObject* canvas = MakeCanvas();
    // A 200 x 100 button 300 pixels right of the screen's centre and 500 above it.
    engine::GameObject* ok = MakeRect(canvas, "Ok", {200.0f, 100.0f}, {300.0f, 500.0f});
    ok->AddComponent<engine::Image>();
    int clicks = 0;
    ok->AddComponent<engine::Button>()->onClick().AddListener([&clicks] { ++clicks; });
    RunFrames(1);
    input = WindowInput(Letterbox(engine::Screen::width(), engine::Screen::height(), 540, 960));
    // The button's centre is the screen point (840, 1460): the window pixel (420, 230).
    Send({Down(420, 230), Up(420, 230)});
    RunFrames(3);
    EXPECT_EQ(clicks, 1);
    // Beside it, nothing.
    Send({Down(300, 230), Up(300, 230)});
    RunFrames(3);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
