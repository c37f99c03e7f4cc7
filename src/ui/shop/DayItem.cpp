/*
 * Drives one tab of the quests page, for either a day or the fixed quests. Whichever Load overload
 * runs stores the click callback, attaches the button listener, replaces the model subscription in
 * _changed and refreshes the "new" label. The state setters switch the look and _isDisable, which
 * the click handler and the day label's refresh read later. Clear undoes the wiring, so a tab
 * needs another Load before it reacts again.
 */
#include "ui/shop/DayItem.h"

#include "content/library/LocaleLibrary.h"
#include "content/library/LocaleText.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "player/DailyQuestsController.h"
#include "player/FixedQuestsController.h"
#include "server/game/TimeUtil.h"
#include "ui/bubbles/DayBubble.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace kestrune::ui {
namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void DayItem::RegisterComponent() { engine::ComponentRegistry::Register<DayItem>("DayItem"); }

DayItem::~DayItem() = default;

void DayItem::Load(const DailyQuestData::Day& dayData, OnClick onClick,
                   DailyQuestsController* dailyQuestsController) {
    _dayData = dayData;
    _onClick = std::move(onClick);
    _dailyQuestsController = dailyQuestsController;
    const LocaleLibrary* library = LocaleLibrary::Instance();
    if (_title && library != nullptr && library->Locale() != nullptr)
        _title->SetText(LocaleText::Replace(library->Locale()->screen.dailyQuest.day, "{day}",
                                            std::to_string(_order)));
    ListenButton();
    // Dropping the old subscription first means a repeated Load leaves a single handler attached,
    // even when the model differs.
    _changed.Dispose();
    if (_dailyQuestsController != nullptr)
        _changed = _dailyQuestsController->OnInternalDataChanged().Subscribe(
            [this] { OnDailyQuestsDataChangedHandler(); });
    // The subscription reports only later changes, so the label's first value is set by this
    // direct call.
    OnDailyQuestsDataChangedHandler();
}

void DayItem::Load(OnClick onClick, FixedQuestsController* fixedQuestsController) {
    _onClick = std::move(onClick);
    _fixedQuestsController = fixedQuestsController;
    ListenButton();
    _changed.Dispose();
    if (_fixedQuestsController != nullptr)
        _changed = _fixedQuestsController->OnInternalDataChanged().Subscribe(
            [this] { OnFixedQuestsDataChangedHandler(); });
    OnFixedQuestsDataChangedHandler();
}

void DayItem::ListenButton() {
    // The listener calls through this and reads _onClick at click time, so a second Load only
    // swaps the callback; adding another listener would run it twice per tap.
    if (_clickHandle || !_button) return;
    _clickHandle = _button->onClick().AddListener([this] { OnBtnClick(); });
}

void DayItem::SetSelectedState() {
    if (_bg) _bg->SetSprite(_selectedSprite);
    if (_title) _title->SetColor(_selectedTextColor);
    SetShown(_selectedLine, true);
    SetShown(_selectedArrow, true);
    SetShown(_lock, false);
    // The open tab takes no taps, so its quests are not loaded again by tapping it.
    if (_button) _button->SetInteractable(false);
    _isDisable = false;
}

void DayItem::SetNormalState() {
    if (_bg) _bg->SetSprite(_normalSprite);
    if (_title) _title->SetColor(_normalTextColor);
    SetShown(_selectedLine, false);
    SetShown(_selectedArrow, false);
    SetShown(_lock, false);
    if (_button) _button->SetInteractable(true);
    _isDisable = false;
}

void DayItem::SetDisabledState() {
    if (_bg) _bg->SetSprite(_disabledSprite);
    if (_title) _title->SetColor(_disabledTextColor);
    SetShown(_selectedLine, false);
    SetShown(_selectedArrow, false);
    SetShown(_lock, true);
    // A locked tab stays tappable, because the tap is what brings up the bubble with the waiting
    // time.
    if (_button) _button->SetInteractable(true);
    _isDisable = true;
    // The label is otherwise refreshed only on Load or a model change, so it has to be hidden here
    // to disappear together with the locking.
    SetShown(_newLabel, false);
}

void DayItem::OnBtnClick() {
    // Calls a local copy, so the function stays alive even if the callback leads to Clear, which
    // empties _onClick. The lock state is read after the callback and so reflects any change it
    // made.
    if (OnClick onClick = _onClick) onClick(_order);
    if (_isDisable && _order > 0) ShowBubble();
}

void DayItem::ShowBubble() {
    if (!_dayBubble || _dailyQuestsController == nullptr) return;
    // A day without quests cannot say when it opens.
    if (_dayData.Quests.empty()) return;
    const std::int32_t dayIndex =
        _dailyQuestsController->GetDayIndexByQuestId(_dayData.Quests.front().QuestId);
    const std::int32_t end = _dailyQuestsController->GetEndTime();
    // Counts back one seventh of the period for each day after this one. With a period of 604800
    // seconds and day index 3, the opening lies 4 * 86400 = 345600 seconds before the end; if
    // 400000 seconds remain, the wait is 54400. A moment already past gives 0.
    const std::int32_t seconds =
        std::max(end - (7 - dayIndex) * (_dailyQuestsController->GetDuringTime() / 7) -
                     TimeUtil::GetCachedServerTime(),
                 0);
    _dayBubble->Load(TimeUtil::GetShortTimeInHoursAndMin(seconds, false, 2));
    _dayBubble->Show();
}

void DayItem::OnDailyQuestsDataChangedHandler() {
    if (_dailyQuestsController == nullptr) return;
    // The model's day as it is now: the copy taken at load misses the claims since.
    std::vector<DailyQuestData::Day>& days = _dailyQuestsController->GetDays();
    // Orders start at 1 and the vector at 0, so order 3 reads days[2]. An order outside the list
    // keeps the copy from Load.
    if (_order >= 1 && _order <= static_cast<std::int32_t>(days.size())) _dayData = days[_order - 1];
    SetShown(_newLabel, !_isDisable &&
                            !_dailyQuestsController->GetAllDropReadyQuestsForDay(_dayData).empty());
}

void DayItem::OnFixedQuestsDataChangedHandler() {
    if (_fixedQuestsController == nullptr) return;
    SetShown(_newLabel, !_fixedQuestsController->GetAllDropReadyQuests().empty());
}

void DayItem::Clear() {
    if (_clickHandle && _button) _button->onClick().RemoveListener(*_clickHandle);
    // Resetting the handle is what lets ListenButton attach again on the next Load.
    _clickHandle.reset();
    _changed.Dispose();
    _onClick = nullptr;
}

bool DayItem::NewLabelShown() const { return _newLabel && _newLabel->activeSelf(); }

bool DayItem::LockShown() const { return _lock && _lock->activeSelf(); }

DayBubble* DayItem::Bubble() const { return _dayBubble.get(); }

// The handler captures this, so the subscription must end before the model can call into a
// destroyed tab.
void DayItem::OnDestroy() { _changed.Dispose(); }

void DayItem::Bind(engine::Binder& binder) {
    binder.Field("_order", _order);
    binder.Reference("_title", _title);
    binder.Reference("_button", _button);
    binder.Reference("_bg", _bg);
    binder.Asset("_normalSprite", _normalSprite);
    binder.Asset("_selectedSprite", _selectedSprite);
    binder.Asset("_disabledSprite", _disabledSprite);
    binder.Reference("_selectedLine", _selectedLine);
    binder.Reference("_selectedArrow", _selectedArrow);
    binder.Field("_normalTextColor", _normalTextColor);
    binder.Field("_selectedTextColor", _selectedTextColor);
    binder.Field("_disabledTextColor", _disabledTextColor);
    binder.Reference("_lock", _lock);
    binder.Reference("_newLabel", _newLabel);
    engine::BindFields::OptionalReference(binder, "_dayBubble", _dayBubble);
}

}  // namespace kestrune::ui
