/*
 * Fills a small confirm window from values handed over beforehand and turns its two buttons into
 * one optional callback plus hiding. Preload has to run before Load, because Load builds the name
 * text from the stored id.
 */
#include "ui/collection/ModifierInsertWindow.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Text.h"
#include "ui/buttons/DummyBtn.h"

#include <string>
#include <utility>

namespace kestrune::ui {

void ModifierInsertWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<ModifierInsertWindow>("ModifierInsertWindow");
}

void ModifierInsertWindow::Preload(std::int32_t modifierId, Action onInsertClick) {
    _modifierId = modifierId;
    _onInsertClick = std::move(onInsertClick);
}

void ModifierInsertWindow::Load() {
    Window::Load();
    _name->SetText("Name " + std::to_string(_modifierId));
}

void ModifierInsertWindow::AttachListeners() {
    // Dropping earlier listeners first keeps a repeated attach from running the insert callback
    // twice for one click.
    DetachListeners();
    _insertHandle = _insertBtn->AddListener([this] {
        if (_onInsertClick) _onInsertClick();
        Hide(nullptr);
    });
    _closeHandle = _closeBtn->AddListener([this] { Hide(nullptr); });
}

void ModifierInsertWindow::DetachListeners() {
    // A handle of 0 means no listener is held, so detaching twice, or before any attach, does
    // nothing.
    if (_insertHandle != 0 && _insertBtn) _insertBtn->RemoveListener(_insertHandle);
    if (_closeHandle != 0 && _closeBtn) _closeBtn->RemoveListener(_closeHandle);
    _insertHandle = 0;
    _closeHandle = 0;
}

void ModifierInsertWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_name", _name);
    binder.Reference("_insertBtn", _insertBtn);
    binder.Reference("_closeBtn", _closeBtn);
}

}  // namespace kestrune::ui
