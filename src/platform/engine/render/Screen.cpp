/*
 * Keeps the display's size, dpi, safe area and full-screen flag in one process-wide state that the
 * getters read and the setters change. Nothing announces a change, so code that stores a value has
 * to read it again.
 */
#include "platform/engine/render/Screen.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kDefaultWidth = 1080;
constexpr int kDefaultHeight = 1920;

struct ScreenState {
    int width = kDefaultWidth;
    int height = kDefaultHeight;
    float dpi = 0.0f;
    Rect safeArea{0.0f, 0.0f, static_cast<float>(kDefaultWidth),
                  static_cast<float>(kDefaultHeight)};
    bool fullScreen = true;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
float Screen::dpi() { return State().dpi; }
Rect Screen::safeArea() { return State().safeArea; }
bool Screen::fullScreen() { return State().fullScreen; }

void Screen::SetResolution(int width, int height) {
    ScreenState& state = State();
    state.width = std::max(1, width);
    state.height = std::max(1, height);
    // This overwrites a safe area set earlier, so a host with a notch calls SetResolution first
    // and SetSafeArea after it.
    state.safeArea = {0.0f, 0.0f, static_cast<float>(state.width),
                      static_cast<float>(state.height)};
}

void Screen::SetDpi(float dpi) { State().dpi = std::max(0.0f, dpi); }
void Screen::SetSafeArea(Rect area) { State().safeArea = area; }
void Screen::SetFullScreen(bool fullScreen) { State().fullScreen = fullScreen; }
// Assigning a fresh state brings back the member initialisers, dpi 0 included.
void Screen::Reset() { State() = ScreenState{}; }

}  // namespace engine
