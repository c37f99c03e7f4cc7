/*
 * Shows the energy maximum with localized texts and sends both buttons through Hide, which tells
 * the opener once. Preload supplies the controller and the callback that Load and Hide read later,
 * so it has to come before them; Bind has to fill the label and button references before Load or
 * the listeners use them.
 */
#include "ui/windows/EnergyRestoreWindow.h"

#include "content/library/LocaleLibrary.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"
#include "player/EnergyController.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/windows/WindowPicture.h"

#include <string>
#include <utility>

namespace kestrune::ui {

void EnergyRestoreWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<EnergyRestoreWindow>("EnergyRestoreWindow");
}

void EnergyRestoreWindow::Preload(std::shared_ptr<kestrune::EnergyController> energyController,
                                  Action onClose) {
    _energyController = std::move(energyController);
    _onClose = std::move(onClose);
}

void EnergyRestoreWindow::Load() {
    if (const LocaleLibData* locale = WindowPicture::Locale()) {
        _title->SetText(locale->windows.energyRestore.title);
        _description->SetText(locale->windows.energyRestore.description);
        _cancelBtn->SetText(locale->windows.energyRestore.closeBtn);
    }
    // Without a controller the label is blanked, so it does not keep the template's text.
    _maxCount->SetText(_energyController ? std::to_string(_energyController->Max()) : "");
}

void EnergyRestoreWindow::Hide(Action onDone) {
    // Once, from the Hide that starts the hide animation.
    const bool closing = !_closeReported && _canvasGroup->interactable();
    // The decision above is made before this call, so nothing the base does to the canvas group
    // can change it.
    Window::Hide(std::move(onDone));
    if (!closing) return;
    // Set before the callback runs, so a callback that calls Hide again is not reported a second
    // time.
    _closeReported = true;
    if (_onClose) _onClose();
}

void EnergyRestoreWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_description", _description);
    binder.Reference("_closeBtn", _closeBtn);
    binder.Reference("_cancelBtn", _cancelBtn);
    binder.Reference("_maxCount", _maxCount);
}

void EnergyRestoreWindow::AttachListeners() {
    _closeHandle = _closeBtn->AddListener([this] { Hide(nullptr); });
    _cancelHandle = _cancelBtn->AddListener([this] { Hide(nullptr); });
}

void EnergyRestoreWindow::DetachListeners() {
    _closeBtn->RemoveListener(_closeHandle);
    _cancelBtn->RemoveListener(_cancelHandle);
}

}  // namespace kestrune::ui
