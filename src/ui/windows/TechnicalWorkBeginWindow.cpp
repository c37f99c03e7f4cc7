/*
 * Shows a maintenance notice whose OK button hides it, and logs its opening and closing as pop-up
 * events. The opening is logged in Preload and the closing in Hide, so the two pair up only when
 * each showing calls Preload once and Hide once.
 */
#include "ui/windows/TechnicalWorkBeginWindow.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Text.h"
#include "ui/buttons/TextBtn.h"
#include "ui/windows/PopUpAnalytics.h"

#include <utility>

namespace kestrune::ui {

void TechnicalWorkBeginWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<TechnicalWorkBeginWindow>("TechnicalWorkBeginWindow");
}

void TechnicalWorkBeginWindow::Preload() {
    PopUpAnalytics::Log(AnalyticsService.get(), PopUpStatus::Open, PopUpPlace::Engineering_works,
                        PlayerController.get(), SettingsController.get());
}

void TechnicalWorkBeginWindow::Hide(Action onDone) {
    // onDone is moved away here and must not be used below; the close event does not wait for it.
    Window::Hide(std::move(onDone));
    PopUpAnalytics::Log(AnalyticsService.get(), PopUpStatus::Close, PopUpPlace::Engineering_works,
                        PlayerController.get(), SettingsController.get());
}

void TechnicalWorkBeginWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_description", _description);
    binder.Reference("_timer", _timer);
    binder.Reference("_okBtn", _okBtn);
}

void TechnicalWorkBeginWindow::AttachListeners() {
    // RemoveListener needs this handle, and the lambda's plain this requires the removal before
    // the window goes.
    _btnHandle = _okBtn->AddListener([this] { OnOkBtnClick(); });
}

void TechnicalWorkBeginWindow::DetachListeners() { _okBtn->RemoveListener(_btnHandle); }

// Hide logs the close event, so the click needs no logging of its own.
void TechnicalWorkBeginWindow::OnOkBtnClick() { Hide(nullptr); }

}  // namespace kestrune::ui
