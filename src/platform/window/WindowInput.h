#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/window/Letterbox.h"

#include <optional>

union SDL_Event;

namespace window {

// Turns a window's events into the engine's input, as a phone's touch screen and keys would
// give it. The left mouse button is a finger (finger 0): pressed on the picture it begins a
// touch, its moves move the touch (taken to the picture's edge when the pointer leaves it) and
// its release ends it, so that taps, drags, swipes and long presses reach the game as touches.
// A press in the bars beside the picture touches nothing; the other buttons are not fingers.
// Without a press the pointer still moves (where the wheel scrolls). The wheel scrolls, the
// keys the engine knows are pressed and released (Escape is the back key), typed text is
// typed, and losing the focus lifts a finger that was down as a cancelled touch.
//
// The engine takes one change of the pointer a frame, so moves are merged: between two other
// changes only the last move counts, and the wheel's turns add up until Flush.
class WindowInput {
public:
    explicit WindowInput(Letterbox letterbox) : letterbox_(letterbox) {}

    const Letterbox& letterbox() const { return letterbox_; }
    // A new size of the screen or the window; a resize event does this itself.
    void SetLetterbox(Letterbox letterbox) { letterbox_ = letterbox; }

    void Handle(const SDL_Event& event);
    // Injects the merged move and scroll that are still held; once after every batch of events.
    void Flush();
    // Whether the window was closed (or the system asked the client to quit).
    bool quitRequested() const { return quitRequested_; }
    bool touching() const { return touching_; }

private:
    void HandleButton(const SDL_Event& event, bool pressed);
    void HandleMotion(const SDL_Event& event);
    void HandleWheel(const SDL_Event& event);
    void HandleKey(const SDL_Event& event, bool pressed);
    void HandleWindowEvent(const SDL_Event& event);
    void FlushMove();

    Letterbox letterbox_;
    bool touching_ = false;
    bool quitRequested_ = false;
    // The last move not yet injected: of the finger while touching, else of the pointer.
    std::optional<engine::Vector2> pendingMove_;
    engine::Vector2 pendingScroll_;
};

}  // namespace window
