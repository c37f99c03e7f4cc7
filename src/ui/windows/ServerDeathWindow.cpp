/*
 * Shows texts supplied by the caller and leaves the exit button as the player's one way out.
 * Preload switches off closing by the dim layer and logs the opening, while GoBack and OnSwipe are
 * overridden to do nothing. The exit click goes through Hide, which also logs the closing, and
 * then asks the application to quit.
 */
#include "ui/windows/ServerDeathWindow.h"

#include "platform/engine/core/Application.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Text.h"
#include "ui/buttons/TextBtn.h"
#include "ui/windows/PopUpAnalytics.h"

#include <utility>

namespace kestrune::ui {

void ServerDeathWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<ServerDeathWindow>("ServerDeathWindow");
}

void ServerDeathWindow::Preload() {
    _closeByHider = false;
    PopUpAnalytics::Log(AnalyticsService.get(), PopUpStatus::Open, PopUpPlace::Dead_server,
                        PlayerController.get(), SettingsController.get());
    // A browser build would hide the exit button here; this client never runs in a browser.
}

void ServerDeathWindow::SetText(const std::string& title, const std::string& description,
                                const std::string& exitBtn) {
    _title->SetText(title);
    _description->SetText(description);
    _exitBtn->SetText(exitBtn);
}

void ServerDeathWindow::Hide(Action onDone) {
    // The close event below is logged once this call returns, not when onDone runs.
    Window::Hide(std::move(onDone));
    PopUpAnalytics::Log(AnalyticsService.get(), PopUpStatus::Close, PopUpPlace::Dead_server,
                        PlayerController.get(), SettingsController.get());
}

// The body stays empty: calling the base version would give the back key its usual effect again.
void ServerDeathWindow::GoBack() {}

void ServerDeathWindow::OnSwipe(Swipe) {}

void ServerDeathWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_description", _description);
    binder.Reference("_exitBtn", _exitBtn);
}

void ServerDeathWindow::AttachListeners() {
    // The lambda holds a plain this, so the listener has to be removed, by the handle kept here,
    // before the window goes.
    _exitHandle = _exitBtn->AddListener([this] { OnExitBtnClick(); });
}

void ServerDeathWindow::DetachListeners() { _exitBtn->RemoveListener(_exitHandle); }

void ServerDeathWindow::OnExitBtnClick() {
    // Hiding comes before quitting so that the close event is logged first; the hide animation is
    // not waited for.
    Hide(nullptr);
    if (engine::Application* application = engine::Application::Current()) application->Quit();
}

}  // namespace kestrune::ui
