#include "platform/window/DesktopWindow.h"

#include "platform/engine/assets/RenderTexture.h"
#include "platform/engine/core/Log.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#endif

namespace window {
namespace {

// A first window takes at most this share of the display's free area.
constexpr double kDisplayShare = 0.9;

bool windowOpen = false;

std::runtime_error Failure(const std::string& what) {
    return std::runtime_error(fmt::format("can't open the window: {}: {}", what, SDL_GetError()));
}

// The screen at its aspect in most of the display, never scaled up.
SDL_Point FirstSize(const DesktopWindow::Settings& settings) {
    if (settings.width > 0 && settings.height > 0) return {settings.width, settings.height};
    SDL_Rect usable{0, 0, settings.screenWidth, settings.screenHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        usable = {0, 0, settings.screenWidth, settings.screenHeight};
    }
    const Letterbox fitted(
        settings.screenWidth, settings.screenHeight,
        std::min(settings.screenWidth, static_cast<int>(usable.w * kDisplayShare)),
        std::min(settings.screenHeight, static_cast<int>(usable.h * kDisplayShare)));
    return {fitted.picture().width, fitted.picture().height};
}

// SDL's renderer loads the GL libraries (and through them the display's GL driver) when the
// window opens and unloads them when it closes. Under the leak checker they stay loaded, so that
// a leak inside them is reported with its frames: a library gone by the end leaves only unnamed
// addresses, which no suppression can match.
void KeepGlLibrariesLoaded() {
#if defined(__SANITIZE_ADDRESS__)
    static const bool kept = [] {
        for (const char* name :
             {"libGL.so.1", "libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
            dlopen(name, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
        }
        return true;
    }();
    (void)kept;
#endif
}

}  // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const Settings& settings) {
    if (windowOpen) throw std::runtime_error("can't open the window: one is open already");
    // The host keeps its own handlers for Ctrl-C and SIGTERM, and a picture scaled down stays
    // smooth.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    KeepGlLibrariesLoaded();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Failure("no display");
    const SDL_Point size = FirstSize(settings);
    SDL_Window* window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         size.x, size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (window == nullptr) {
        const std::runtime_error error = Failure("no window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw error;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) {
        const std::runtime_error error = Failure("no renderer");
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw error;
    }
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    std::unique_ptr<DesktopWindow> opened(
        new DesktopWindow(Letterbox(settings.screenWidth, settings.screenHeight, width, height)));
    opened->window_ = window;
    opened->renderer_ = renderer;
    windowOpen = true;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    engine::Log::Info(fmt::format("window: the {}x{} screen in a {}x{} window ({}, {})",
                                  settings.screenWidth, settings.screenHeight, width, height,
                                  SDL_GetCurrentVideoDriver(), info.name ? info.name : "?"));
    return opened;
}

DesktopWindow::~DesktopWindow() { Close(); }

void DesktopWindow::Close() {
    if (window_ == nullptr) return;
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    windowOpen = false;
    engine::Log::Info("window: closed");
}

int DesktopWindow::width() const {
    int width = 0;
    if (window_ != nullptr) SDL_GetWindowSize(window_, &width, nullptr);
    return width;
}

int DesktopWindow::height() const {
    int height = 0;
    if (window_ != nullptr) SDL_GetWindowSize(window_, nullptr, &height);
    return height;
}

std::vector<std::uint8_t> DesktopWindow::ReadShown() const {
    if (window_ == nullptr) return {};
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                             width * 4) != 0) {
        return {};
    }
    return pixels;
}

bool DesktopWindow::PumpEvents() {
    if (window_ == nullptr) return false;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) input_.Handle(event);
    input_.Flush();
    if (!input_.quitRequested()) return true;
    Close();
    return false;
}

bool DesktopWindow::EnsureTexture(int width, int height) {
    if (texture_ != nullptr && textureWidth_ == width && textureHeight_ == height) return true;
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                 width, height);
    if (texture_ == nullptr) return false;
    // The frame is the whole picture: its alpha (a camera's clear colour may have none) is not
    // the window's business.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    textureWidth_ = width;
    textureHeight_ = height;
    input_.SetLetterbox(Letterbox(width, height, this->width(), this->height()));
    return true;
}

void DesktopWindow::Present(const engine::RenderTexture& frame) {
    if (window_ == nullptr) return;
    const int width = frame.width();
    const int height = frame.height();
    const auto& pixels = frame.pixels();
    if (pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        return;
    }
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    const Letterbox box(width, height, outputWidth, outputHeight);
    const SDL_Rect area{box.picture().x, box.picture().y, box.picture().width,
                        box.picture().height};
    const bool drawn =
        EnsureTexture(width, height) &&
        SDL_UpdateTexture(texture_, nullptr, pixels.data(), width * 4) == 0 &&
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255) == 0 && SDL_RenderClear(renderer_) == 0 &&
        // Frames keep their bottom row first; the window's rows go downwards.
        SDL_RenderCopyEx(renderer_, texture_, nullptr, &area, 0.0, nullptr, SDL_FLIP_VERTICAL) == 0;
    if (!drawn && !reportedDrawFailure_) {
        reportedDrawFailure_ = true;
        engine::Log::Warning(fmt::format("window: can't show the frame: {}", SDL_GetError()));
    }
    SDL_RenderPresent(renderer_);
}

}  // namespace window
