/*
 * Common flow of the dungeon cheat forms. The input listeners keep the latest text of both fields,
 * OnApply checks the numbers and calls the derived class's Send, and the answer refreshes the
 * dungeon model before the form and the overlay close. A derived class supplies the request and
 * binds its apply button through BindApply.
 */
#include "debug/nodes/DungeonCheatWidget.h"

#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "ui/dungeons/IDungeonCheats.h"

namespace kestrune::debugging {

void DungeonCheatWidget::Initialize() {
    // Taken once on opening; it may be null, and the answer handler then skips the refresh but
    // still closes the form.
    _dungeonController = FindDungeonCheats();
    if (_dungeonIdInputField)
        _dungeonIdInputField->onValueChanged().AddListener(
            [this](const std::string& text) { _dungeonIdCurrentValue = text; });
    if (_bossIndexInputField)
        _bossIndexInputField->onValueChanged().AddListener(
            [this](const std::string& text) { _bossIndexCurrentValue = text; });
    if (_applyBtn) _applyBtn->onClick().AddListener([this] { OnApply(); });
    if (_closeBtn) _closeBtn->onClick().AddListener([this] { CloseWidget(); });
}

void DungeonCheatWidget::OnApply() {
    // An empty or unreadable id becomes 0 and stops here, so a request goes out only for ids from
    // 1 up.
    const int dungeonId = ReadDecimal(_dungeonIdCurrentValue).value_or(0);
    if (dungeonId <= 0) return;
    // An empty field counts as boss 0, which is accepted; "-1" is not.
    const int bossIndex = ReadDecimal(_bossIndexCurrentValue).value_or(0);
    if (bossIndex < 0) return;
    // The answer may come after the form was dismissed, so the callback holds a reference it can
    // test instead of a plain pointer.
    engine::Ref<DungeonCheatWidget> self = this;
    Send(dungeonId, bossIndex, [self](const DungeonStartResponse& answer) {
        if (!self) return;
        if (self->_dungeonController)
            self->_dungeonController->UpdateDungeonInfo(
                answer.dungeons.value_or(std::vector<UserDungeonItemResponse>{}),
                self->UpdatesAll());
        self->CloseWidgetAndHUD();
    });
}

void DungeonCheatWidget::OnDismiss() {
    for (auto* field : {&_dungeonIdInputField, &_bossIndexInputField}) {
        if (*field) (*field)->onValueChanged().RemoveAllListeners();
    }
    for (auto* button : {&_applyBtn, &_closeBtn}) {
        if (*button) (*button)->onClick().RemoveAllListeners();
    }
}

void DungeonCheatWidget::BindApply(engine::Binder& binder, const char* key) {
    binder.Reference(key, _applyBtn);
}

void DungeonCheatWidget::Bind(engine::Binder& binder) {
    HUDWidget::Bind(binder);
    binder.Reference("_dungeonIdInputField", _dungeonIdInputField);
    // Optional, so a form without this field still binds and sends 0 as the boss index.
    engine::BindFields::OptionalReference(binder, "_bossIndexInputField", _bossIndexInputField);
    binder.Reference("_closeBtn", _closeBtn);
}

}  // namespace kestrune::debugging
