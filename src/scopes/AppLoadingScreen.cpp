/*
 * Forwards start-up's loading calls to the LoadingScreen component in the scene content. The
 * component is looked up again on each call and not kept, so only the last progress value is
 * stored here. Showing can be put off: a small coroutine then waits until the screen's parent is
 * active in the scene.
 */
#include "scopes/AppLoadingScreen.h"

#include "content/ui/UiFactory.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/tasks/Waits.h"
#include "ui/framework/AppContent.h"
#include "ui/framework/LoadingScreen.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

namespace kestrune {

AppLoadingScreen::AppLoadingScreen(std::shared_ptr<AppContent> appContent,
                                   std::shared_ptr<ui::UiFactory> uiFactory)
    : _appContent(std::move(appContent)), _uiFactory(std::move(uiFactory)) {}

AppLoadingScreen::~AppLoadingScreen() = default;

ui::loading::LoadingScreen& AppLoadingScreen::Screen() {
    engine::GameObject* object = _appContent ? _appContent->LoadingScreen() : nullptr;
    auto* screen = object != nullptr ? object->GetComponent<ui::loading::LoadingScreen>() : nullptr;
    if (screen == nullptr)
        throw std::logic_error("AppLoadingScreen: the scene has no loading screen");
    return *screen;
}

void AppLoadingScreen::Load() {
    // Reset before the lookup, so Progress() reads 0 even when Screen() throws.
    _progress = 0.0f;
    Screen().Load();
}

void AppLoadingScreen::Show() {
    ui::loading::LoadingScreen& screen = Screen();
    // Start-up begins while the first scene is still being activated: the screen then shows
    // (and starts its animations) once it can.
    if (screen.transform()->parent() == nullptr ||
        screen.transform()->parent()->gameObject()->activeInHierarchy()) {
        screen.Show();
        return;
    }
    // Nobody awaits the task, so Show returns at once and later calls may reach the screen before
    // it is shown.
    ShowWhenActive().Forget();
}

tasks::Task<void> AppLoadingScreen::ShowWhenActive() {
    const std::shared_ptr<AppContent> content = _appContent;
    // The object is looked up afresh after each yield, since the scene may drop it during the
    // wait.
    while (content->LoadingScreen() != nullptr &&
           !content->LoadingScreen()->transform()->parent()->gameObject()->activeInHierarchy()) {
        co_await tasks::Yield();
    }
    // The loop also ends when the screen has gone; Screen() would throw then, so nothing is shown.
    if (content->LoadingScreen() != nullptr) Screen().Show();
}

void AppLoadingScreen::ShowPlayerId(std::uint32_t id) { Screen().ShowPlayerId(id); }

void AppLoadingScreen::ShowHints(const std::string& hints, float timeoutSeconds) {
    // The hints' label comes from the factory; without one the hints are silently left out.
    if (!_uiFactory) return;
    // Rounded to whole seconds, halves away from zero: 2.5 becomes 3.
    Screen().ShowHints(*_uiFactory, hints, static_cast<std::int32_t>(std::lround(timeoutSeconds)));
}

void AppLoadingScreen::SetProgress(float progress) {
    _progress = progress;
    // Only the log rounds: 0.256 is logged as 26%, while the screen receives the value as given.
    engine::Log::Info("LoadingScreen progress " +
                      std::to_string(static_cast<int>(std::lround(progress * 100.0f))) + "%");
    Screen().OnProgress(progress);
}

void AppLoadingScreen::Hide() { Screen().Hide(); }

}  // namespace kestrune
