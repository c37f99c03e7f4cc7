/*
 * Shows one quest and passes its clicks to the page. Load copies the quest's data and callbacks,
 * fills title, icon and drops, applies the state and then connects the buttons. UpdateState and
 * UpdateQuestPosition work from that stored copy, so newer quest data needs another Load. Dispose
 * drops the callbacks, after which clicks no longer reach the page.
 */
#include "ui/shop/QuestItem.h"

#include "content/library/LocaleText.h"
#include "content/library/QuestLibItem.h"
#include "content/library/QuestLibrary.h"
#include "content/ui/UiFactory.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/TextBtn.h"

#include <string>
#include <utility>

namespace kestrune::ui {

void QuestItem::RegisterComponent() {
    engine::ComponentRegistry::Register<QuestItem>("QuestItem");
}

void QuestItem::Load(const DailyQuestData::Day::Quest& questData, TodoCallback todoCallback,
                     QuestCallback claimCallback, QuestCallback showAdsCallback) {
    _questData = questData;
    _todoCallback = std::move(todoCallback);
    _claimCallback = std::move(claimCallback);
    _showAdsCallback = std::move(showAdsCallback);
    QuestLibrary* library = QuestLibrary::Instance();
    _questLibItem = library != nullptr ? library->GetItem(questData.LibId) : nullptr;
    QuestState = static_cast<EQuestState>(questData.State);
    // A quest unknown to the library keeps its former title, icon and flags, while its drops and
    // state are still loaded below.
    if (_questLibItem != nullptr) {
        IsHandEnable = _questLibItem->enableHand;
        _isLightEnable = _questLibItem->enableGlow;
        // The title's "{count}" becomes the quest's condition, such as "5" for a Condition of 5.
        if (_title)
            _title->SetText(LocaleText::Replace(_questLibItem->title, "{count}",
                                                std::to_string(questData.Condition)));
        if (_icon && _uiFactory)
            _icon->SetSprite(
                _uiFactory->GetSprite("quest_icon_" + std::to_string(_questLibItem->type)));
    }
    LoadDrops(questData.Drop.value_or(std::vector<DropData>{}));
    SetState(questData.State);
    Listen(_claimBtn.get(), [this] { OnClaimClick(); });
    Listen(_todoBtn.get(), [this] { OnTodoClick(); });
    Listen(_todoAdvBtn.get(), [this] { OnTodoClick(); });
    Listen(_progressbarBtn.get(), [this] { OnTodoClick(); });
}

void QuestItem::UpdateState() { SetState(_questData.State); }

void QuestItem::UpdateQuestPosition() { MoveByStoredState(_questData.State); }

void QuestItem::Dispose() {
    BaseQuestItem::Dispose();
    _todoCallback = nullptr;
    _claimCallback = nullptr;
    _showAdsCallback = nullptr;
}

// The item shows itself as complete and moves to the end of its siblings before the page hears of
// the claim.
void QuestItem::OnClaimClick() {
    SetCompleteState();
    transform()->SetAsLastSibling();
    // The page may rebuild the list from the callback: keep what it needs.
    if (QuestCallback claim = _claimCallback) claim(_questData.QuestId);
}

void QuestItem::OnTodoClick() {
    CheckClickTodoHand();
    // Calls a copy, so the function stays alive even if the page disposes of this item during the
    // call.
    if (TodoCallback todo = _todoCallback) todo();
}

}  // namespace kestrune::ui
