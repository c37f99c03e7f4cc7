/*
 * Fills two kinds of list row from plain numbers, with no library lookup. A modifier row can be
 * filled repeatedly: its old button listener goes before a new one is added, and the last one goes
 * on destruction. A part row only displays and holds no listener.
 */
#include "ui/collection/ModifierItem.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "ui/buttons/DummyBtn.h"

#include <string>
#include <utility>

namespace kestrune::ui {

void ModifierItem::RegisterComponent() {
    engine::ComponentRegistry::Register<ModifierItem>("ModifierItem");
}

void ModifierItem::SetModifier(std::int32_t modifierId, std::int32_t count,
                               std::function<void(std::int32_t)> onClick) {
    _name->SetText("Name " + std::to_string(modifierId));
    // A single copy shows no number: count 1 hides the text object, count 2 shows "2".
    _count->gameObject()->SetActive(count > 1);
    _count->SetText(std::to_string(count));
    // A row may be filled again for another modifier; without this removal one click would report
    // the old id as well as the new one.
    if (_buttonHandle != 0) _button->RemoveListener(_buttonHandle);
    _buttonHandle = 0;
    if (auto* button = _button->gameObject()->GetComponent<engine::Button>())
        button->SetInteractable(static_cast<bool>(onClick));
    if (onClick) {
        _buttonHandle = _button->AddListener(
            [modifierId, onClick = std::move(onClick)] { onClick(modifierId); });
    }
}

void ModifierItem::OnDestroy() {
    if (_buttonHandle != 0 && _button) _button->RemoveListener(_buttonHandle);
    _buttonHandle = 0;
}

void ModifierItem::Bind(engine::Binder& binder) {
    binder.Reference("_name", _name);
    binder.Reference("_count", _count);
    binder.Reference("_button", _button);
}

void PartItem::RegisterComponent() { engine::ComponentRegistry::Register<PartItem>("PartItem"); }

// With count 3 and maxCount 4 the bar stands at 0.75 and the text reads "3/4"; the casts keep the
// division from truncating to 0.
void PartItem::SetPart(std::int32_t partId, std::int32_t count, std::int32_t maxCount) {
    _name->SetText("Name " + std::to_string(partId));
    // A part without a maximum shows an empty bar.
    _progressbar->SetValue(maxCount > 0 ? static_cast<float>(count) / static_cast<float>(maxCount)
                                        : 0.0f);
    _progressText->SetText(std::to_string(count) + "/" + std::to_string(maxCount));
}

void PartItem::Bind(engine::Binder& binder) {
    binder.Reference("_name", _name);
    binder.Reference("_progressbar", _progressbar);
    binder.Reference("_progressText", _progressText);
}

}  // namespace kestrune::ui
