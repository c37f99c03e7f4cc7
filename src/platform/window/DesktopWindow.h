#pragma once

#include "platform/window/WindowInput.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {
class RenderTexture;
}

namespace window {

// The desktop's stand-in for a phone's display and touch screen: a window that shows the
// frames the engine draws, scaled to the window and letterboxed at the screen's aspect, and
// gives its mouse, wheel and keys to the engine's input (see WindowInput). One at a time; main
// thread only. It knows nothing of the game: the host says what to show and when.
class DesktopWindow {
public:
    struct Settings {
        std::string title;
        // The game's screen, in pixels.
        int screenWidth = 1;
        int screenHeight = 1;
        // The window's first size; 0 fits the screen, at its aspect, into most of the display
        // (never larger than the screen itself).
        int width = 0;
        int height = 0;
    };

    // Throws std::runtime_error with the system's reason when no window can be opened (no
    // display, or one open already).
    static std::unique_ptr<DesktopWindow> Open(const Settings& settings);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Takes the events that arrived since the last call into the engine's input; a closed
    // window (or the system's quit) closes it and returns false, as every later call does.
    bool PumpEvents();
    bool isOpen() const { return window_ != nullptr; }
    // Shows a frame, as render textures keep it (RGBA, the bottom row first), in the middle of
    // the window at the largest size that fits. A frame of another size than the last one
    // becomes the new screen size for the input too. Nothing once closed.
    void Present(const engine::RenderTexture& frame);
    void Close();

    // What the window shows after the last Present, RGBA rows from the top at the window's
    // drawing size; empty once closed. Renderers that drop the picture once shown (most that
    // draw on a graphics card) read back what is left, which may be nothing: for checks with
    // the software renderer.
    std::vector<std::uint8_t> ReadShown() const;

    const WindowInput& input() const { return input_; }
    // The window's size in window pixels (those of mouse positions); 0 x 0 once closed.
    int width() const;
    int height() const;

private:
    explicit DesktopWindow(Letterbox letterbox) : input_(letterbox) {}
    bool EnsureTexture(int width, int height);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    WindowInput input_;
    bool reportedDrawFailure_ = false;
};

}  // namespace window
