/*
 * Translates SDL events into calls on engine::Input. Handle sorts each event by type; buttons,
 * keys and text are injected at once, while moves and wheel turns wait in pendingMove_ and
 * pendingScroll_ until Flush. A button change that begins or ends a touch first sends the waiting
 * move, so the engine sees them in the order they happened. Mouse positions pass through the
 * letterbox before they are stored or injected, so a pending move is already in screen points.
 */
#include "platform/window/WindowInput.h"

#include "platform/engine/input/Input.h"
#include "platform/engine/input/KeyCode.h"

#include <SDL.h>

#include <optional>
#include <string>

namespace window {
namespace {

using engine::KeyCode;

// The finger the left mouse button stands for.
constexpr int kFinger = 0;

// Works only while the engine's letters, digits and function keys each have consecutive values in
// KeyCode.
KeyCode Offset(KeyCode first, int by) { return static_cast<KeyCode>(static_cast<int>(first) + by); }

// The engine's key for a window key; none for keys the engine does not know.
std::optional<KeyCode> KeyCodeOf(SDL_Keycode key) {
    // SDL's codes for these ranges are consecutive too: SDLK_c is 2 past SDLK_a and so gives the
    // key 2 past A.
    if (key >= SDLK_a && key <= SDLK_z) return Offset(KeyCode::A, key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return Offset(KeyCode::Alpha0, key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return Offset(KeyCode::F1, key - SDLK_F1);
    switch (key) {
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        // The device's back key.
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_MENU:
        case SDLK_APPLICATION: return KeyCode::Menu;
        default: return std::nullopt;
    }
}

// The centre of the window pixel an event names.
engine::Vector2 PixelCentre(int x, int y) {
    // Half a pixel in keeps the point off the pixel's edges: at scale 1 in a 100 pixel high
    // picture, the top row maps to y 99.5 and the bottom row to 0.5, both inside the screen.
    return {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
}

}  // namespace

void WindowInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: HandleButton(event, true); break;
        case SDL_MOUSEBUTTONUP: HandleButton(event, false); break;
        case SDL_MOUSEMOTION: HandleMotion(event); break;
        case SDL_MOUSEWHEEL: HandleWheel(event); break;
        case SDL_KEYDOWN: HandleKey(event, true); break;
        case SDL_KEYUP: HandleKey(event, false); break;
        case SDL_TEXTINPUT: engine::Input::InjectText(event.text.text); break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event); break;
        // Only noted here; nothing in this class clears it again, and the window's owner acts on
        // it after the batch.
        case SDL_QUIT: quitRequested_ = true; break;
        default: break;
    }
}

void WindowInput::Flush() {
    FlushMove();
    if (pendingScroll_.x != 0.0f || pendingScroll_.y != 0.0f) {
        engine::Input::InjectScroll(pendingScroll_);
        pendingScroll_ = engine::Vector2::zero();
    }
}

void WindowInput::FlushMove() {
    if (!pendingMove_) return;
    // The pending move does not record whose it is; touching_ decides at this moment. Code that
    // changes touching_ must therefore flush or drop the move first.
    if (touching_) {
        engine::Input::InjectTouchMove(kFinger, *pendingMove_);
    } else {
        engine::Input::InjectPointerMove(*pendingMove_);
    }
    pendingMove_.reset();
}

void WindowInput::HandleButton(const SDL_Event& event, bool pressed) {
    if (event.button.button != SDL_BUTTON_LEFT) return;
    const engine::Vector2 at = PixelCentre(event.button.x, event.button.y);
    if (pressed) {
        // A second press while the finger is down is ignored, so a touch begins only once.
        if (touching_) return;
        const std::optional<engine::Vector2> screen = letterbox_.ToScreen(at);
        if (!screen) return;
        // Sent while touching_ is still false, so the move before the press goes out as a pointer
        // move and not as a drag.
        FlushMove();
        touching_ = true;
        engine::Input::InjectTouchBegin(kFinger, *screen);
        return;
    }
    // A press in the bars began no touch, so its release has nothing to end.
    if (!touching_) return;
    FlushMove();
    touching_ = false;
    // Clamped, so a release outside the picture still ends the touch, at the nearest edge.
    engine::Input::InjectTouchEnd(kFinger, letterbox_.ToScreenClamped(at));
}

void WindowInput::HandleMotion(const SDL_Event& event) {
    const engine::Vector2 at = PixelCentre(event.motion.x, event.motion.y);
    if (touching_) {
        pendingMove_ = letterbox_.ToScreenClamped(at);
        return;
    }
    // Over the bars a free pointer gives no new move; one still pending from inside the picture is
    // kept.
    if (const std::optional<engine::Vector2> screen = letterbox_.ToScreen(at)) {
        pendingMove_ = *screen;
    }
}

void WindowInput::HandleWheel(const SDL_Event& event) {
    // Away from the player is up, whichever way the system turns the wheel's numbers.
    const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    // The precise values carry fractions of a notch, so four turns of 0.25 before a Flush scroll
    // by 1.
    pendingScroll_.x += sign * event.wheel.preciseX;
    pendingScroll_.y += sign * event.wheel.preciseY;
}

void WindowInput::HandleKey(const SDL_Event& event, bool pressed) {
    // A held key is held: the system's repeats are no new presses.
    if (event.key.repeat != 0) return;
    const std::optional<KeyCode> key = KeyCodeOf(event.key.keysym.sym);
    // Unknown keys are dropped here; the text they type still arrives through SDL_TEXTINPUT.
    if (!key) return;
    if (pressed) {
        engine::Input::InjectKeyDown(*key);
    } else {
        engine::Input::InjectKeyUp(*key);
    }
}

void WindowInput::HandleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The event's data are the new window width and height; the screen's size carries over
            // from the old letterbox.
            letterbox_ = Letterbox(letterbox_.screenWidth(), letterbox_.screenHeight(),
                                   event.window.data1, event.window.data2);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (!touching_) break;
            // Dropped, not flushed: left in place, it would go out at the next Flush as a pointer
            // move, since touching_ is now false.
            pendingMove_.reset();
            touching_ = false;
            engine::Input::InjectTouchCancel(kFinger);
            break;
        case SDL_WINDOWEVENT_CLOSE: quitRequested_ = true; break;
        default: break;
    }
}

}  // namespace window
