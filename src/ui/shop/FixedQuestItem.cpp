/*
 * Shows one fixed quest as a row and passes its taps on to the page. Load joins the player's
 * stored quest data with its library record, derives the state to show and wires the buttons.
 * Display uses the derived state, whereas list position uses the stored one. The row makes no
 * server call itself: a claim only changes its look and place, then runs the page's callback.
 */
#include "ui/shop/FixedQuestItem.h"

#include "content/library/FixedQuestLibItem.h"
#include "content/library/FixedQuestLibrary.h"
#include "content/library/LocaleText.h"
#include "content/ui/UiFactory.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/TextBtn.h"

#include <string>
#include <utility>

namespace kestrune::ui {

void FixedQuestItem::RegisterComponent() {
    engine::ComponentRegistry::Register<FixedQuestItem>("FixedQuestItem");
}

void FixedQuestItem::Load(const FixedQuestData::Quest& questData, TodoCallback todoCallback,
                          QuestCallback claimCallback) {
    _questData = questData;
    _todoCallback = std::move(todoCallback);
    _claimCallback = std::move(claimCallback);
    FixedQuestLibrary* library = FixedQuestLibrary::Instance();
    // The record must be looked up before GetState, which compares the progress with the record's
    // condition.
    _questLibItem = library != nullptr ? library->GetItem(questData.Id) : nullptr;
    QuestState = GetState();
    if (_questLibItem != nullptr) {
        IsHandEnable = _questLibItem->enableHand;
        _isLightEnable = _questLibItem->enableGlow;
        if (_title)
            _title->SetText(LocaleText::Replace(_questLibItem->title, "{count}",
                                                std::to_string(_questLibItem->condition)));
        // The sprite name is built from the quest type, so type 3 asks for "fixedQuest_icon_3".
        if (_icon && _uiFactory)
            _icon->SetSprite(
                _uiFactory->GetSprite("fixedQuest_icon_" + std::to_string(_questLibItem->type)));
        LoadDrops(_questLibItem->drop);
    }
    UpdateState();
    Listen(_claimBtn.get(), [this] { OnClaimClick(); });
    Listen(_todoBtn.get(), [this] { OnTodoClick(); });
    // The progress bar acts as a second to-do button.
    Listen(_progressbarBtn.get(), [this] { OnTodoClick(); });
}

EQuestState FixedQuestItem::GetState() const {
    switch (static_cast<EQuestState>(_questData.State)) {
        case EQuestState::Active:
            // With a condition of 5, stored progress 4 stays Active and 5 becomes DropReady,
            // without changing _questData.
            return _questData.Progress == GetQuestCondition() ? EQuestState::DropReady
                                                               : EQuestState::Active;
        case EQuestState::DropReady: return EQuestState::DropReady;
        case EQuestState::Complete: return EQuestState::Complete;
        default: return EQuestState::Active;
    }
}

std::int32_t FixedQuestItem::GetQuestCondition() const {
    return _questLibItem != nullptr ? _questLibItem->condition : 0;
}

std::int32_t FixedQuestItem::GetLibId() const {
    return _questLibItem != nullptr ? _questLibItem->id : _questData.Id;
}

void FixedQuestItem::UpdateState() { SetState(static_cast<std::int32_t>(GetState())); }

void FixedQuestItem::UpdateQuestPosition() { MoveByStoredState(_questData.State); }

void FixedQuestItem::Dispose() {
    BaseQuestItem::Dispose();
    // Click handlers test their callback before calling, so emptying both makes a late tap
    // harmless to the page.
    _todoCallback = nullptr;
    _claimCallback = nullptr;
}

void FixedQuestItem::OnClaimClick() {
    // The row turns complete and moves to the end before the callback runs, so the player sees the
    // result without waiting for an answer.
    SetCompleteState();
    transform()->SetAsLastSibling();
    // The local copy survives a Dispose triggered by the claim itself.
    if (QuestCallback claim = _claimCallback) claim(_questData.Id);
}

void FixedQuestItem::OnTodoClick() {
    CheckClickTodoHand();
    if (TodoCallback todo = _todoCallback) todo();
}

}  // namespace kestrune::ui
