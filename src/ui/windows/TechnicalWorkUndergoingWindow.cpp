/*
 * Shows the notice of ongoing maintenance and logs both its opening and its closing under one
 * pop-up place. The exit click runs Hide, which logs the closing, and then opens an alert through
 * the window manager; nothing here quits the application.
 */
#include "ui/windows/TechnicalWorkUndergoingWindow.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Text.h"
#include "ui/buttons/TextBtn.h"
#include "ui/framework/WindowsManager.h"
#include "ui/windows/PopUpAnalytics.h"

#include <utility>

namespace kestrune::ui {

void TechnicalWorkUndergoingWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<TechnicalWorkUndergoingWindow>(
        "TechnicalWorkUndergoingWindow");
}

void TechnicalWorkUndergoingWindow::Preload() {
    PopUpAnalytics::Log(AnalyticsService.get(), PopUpStatus::Open, PopUpPlace::Engineering_works,
                        PlayerController.get(), SettingsController.get());
}

void TechnicalWorkUndergoingWindow::Hide(Action onDone) {
    // Hiding starts first and the close event follows at once, before the window has finished
    // disappearing.
    Window::Hide(std::move(onDone));
    PopUpAnalytics::Log(AnalyticsService.get(), PopUpStatus::Close, PopUpPlace::Engineering_works,
                        PlayerController.get(), SettingsController.get());
}

void TechnicalWorkUndergoingWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_description", _description);
    binder.Reference("_timer", _timer);
    binder.Reference("_exitBtn", _exitBtn);
}

void TechnicalWorkUndergoingWindow::AttachListeners() {
    // The handle is stored for DetachListeners, which must run while the window still exists
    // because the lambda holds a plain this.
    _btnHandle = _exitBtn->AddListener([this] { OnExitBtnClick(); });
}

void TechnicalWorkUndergoingWindow::DetachListeners() { _exitBtn->RemoveListener(_btnHandle); }

void TechnicalWorkUndergoingWindow::OnExitBtnClick() {
    // Comes before the alert, so the notice is already closing and its close event logged when the
    // alert opens; the alert does not wait for the hide animation.
    Hide(nullptr);
    WindowsManager->ShowAlert("Sorry", "Functionality in development", "OK", nullptr,
                              PopUpPlace::None);
}

}  // namespace kestrune::ui
