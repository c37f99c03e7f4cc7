/*
 * Fills one league card from its library entry and the player's progress, then picks one of three
 * states. Load drives it all: it stores its inputs, sets art and texts, copies the progress into
 * _info, and finishes with the state and the timer. After that, Update refreshes the timer each
 * frame and can disable a card whose run has expired. A tap goes through the button's listener to
 * OnClick, which either calls back at once or first asks the controller to start the dungeon. The
 * fields _info and _state link these paths.
 */
#include "ui/dungeons/LeagueItem.h"

#include "content/library/DungeonLibItem.h"
#include "content/library/DungeonLibrary.h"
#include "content/library/LocaleLibrary.h"
#include "content/ui/UiFactory.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "server/game/TimeUtil.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/cards/XpProgressbar.h"
#include "ui/dungeons/DungeonController.h"
#include "ui/rewards/UiDrop.h"

#include <fmt/format.h>

#include <string>

namespace kestrune::ui {
namespace {

// Null when the library or its locale is not there, so callers check the pointer and fall back to
// empty text.
const LocaleLibData::Dungeons::LeaguesWindow* LeaguesTexts() {
    const LocaleLibrary* library = LocaleLibrary::Instance();
    const LocaleLibData* locale = library != nullptr ? library->Locale() : nullptr;
    return locale != nullptr ? &locale->dungeons.leaguesWindow : nullptr;
}

}  // namespace

void LeagueItem::RegisterComponent() {
    engine::ComponentRegistry::Register<LeagueItem>("LeagueItem");
}

void LeagueItem::Load(std::shared_ptr<kestrune::DungeonLibItem> libItem,
                      DungeonController* dungeonController, std::shared_ptr<UiFactory> uiFactory,
                      Click onClick) {
    _libItem = std::move(libItem);
    _dungeonController = dungeonController;
    _uiFactory = std::move(uiFactory);
    _onClick = std::move(onClick);
    // Without an item the visuals and state stay as they were; OnClick and UpdateTimer then return
    // early and DungeonId gives 0.
    if (!_libItem) return;
    const std::int32_t id = _libItem->id;
    // The border and overlay art repeats after four leagues.
    const std::int32_t art = id <= 4 ? id : id - 4;
    // The image has its own sprite per id, while border and overlay share art: id 6 takes
    // league_image_6 but league_border_2.
    if (_uiFactory) {
        _image->SetSprite(_uiFactory->GetSprite(fmt::format("league_image_{0}", id)));
        _border->SetSprite(_uiFactory->GetSprite(fmt::format("league_border_{0}", art)));
        _overlay->SetSprite(_uiFactory->GetSprite(fmt::format("league_overlay_{0}", art)));
    }
    _title->SetText(_libItem->title);
    // Cleared first, so a card loaded again does not keep the progress of the dungeon it showed
    // before.
    _info.reset();
    if (_dungeonController != nullptr) {
        if (const UserDungeonItemResponse* info = _dungeonController->GetDungeonInfo(id)) {
            _info = *info;
        }
    }
    LoadProgressbar();
    LoadDrops();

    // The predecessor matters only while this dungeon has no progress of its own; a started run
    // stays open whatever the previous league says. A predecessor without progress, or a missing
    // controller, counts as not done and locks the card.
    bool previousDone = true;
    if (!_info && _libItem->previousDungeon != 0) {
        const UserDungeonItemResponse* previous =
            _dungeonController != nullptr
                ? _dungeonController->GetDungeonInfo(_libItem->previousDungeon)
                : nullptr;
        previousDone = previous != nullptr && previous->mainDropComplete;
    }
    if (_info && _info->mainDropComplete) {
        SetComplete();
    } else if (!previousDone) {
        SetDisabled();
    } else {
        SetAvailable();
    }
    // Runs after the state is chosen, because it may turn a card just made available into a
    // disabled one when its time is up.
    UpdateTimer();
}

void LeagueItem::LoadProgressbar() {
    const std::size_t bosses = _libItem ? _libItem->bosses.size() : 0;
    const std::size_t reached = _info && _info->bossData ? _info->bossData->size() : 0;
    _progressbar->SetText(fmt::format("{0}/{1}", reached, bosses));
    // Two of five bosses give 0.4; a dungeon without bosses shows "0/0" and an empty bar instead
    // of dividing by zero.
    _progressbar->SetValue(
        bosses == 0 ? 0.0f : static_cast<float>(reached) / static_cast<float>(bosses), false);
}

void LeagueItem::LoadDrops() {
    if (!_libItem) return;
    _dropItems.Build(_libItem->finalDrop, false, _dropTemplate.get(), _dropsPlace.get(),
                     _uiFactory.get());
}

void LeagueItem::SetAvailable() {
    _state = State::Available;
    _isAvailable = true;
    _button->Unlock();
    _completeState->SetActive(false);
    _disableState->SetActive(false);
    _progressbar->gameObject()->SetActive(true);
    // Dropping the old listener first keeps one registration per card, so a repeated call does not
    // make a single tap fire twice.
    RemoveClickListener();
    _clickHandle = _button->AddListener([this] { OnClick(); });
}

void LeagueItem::SetDisabled() {
    _state = State::Disabled;
    _isAvailable = false;
    _button->Lock();
    _completeState->SetActive(false);
    _disableState->SetActive(true);
    _progressbar->gameObject()->SetActive(false);
    RemoveClickListener();
}

void LeagueItem::SetComplete() {
    _state = State::Complete;
    _isAvailable = false;
    _button->Lock();
    _completeState->SetActive(true);
    _disableState->SetActive(false);
    _progressbar->gameObject()->SetActive(true);
    RemoveClickListener();
}

void LeagueItem::OnClick() {
    if (!_libItem || !_onClick) return;
    const std::int32_t id = _libItem->id;
    // With progress present the run already exists, and without a controller there is nothing to
    // start it with, so the id goes straight to the callback.
    if (_info || _dungeonController == nullptr) {
        _onClick(id);
        return;
    }
    // Only a successful answer goes on; the card stays as it is otherwise.
    const engine::Ref<LeagueItem> self(this);
    // The answer can arrive after the card is gone, so the lambda holds a Ref and checks it, along
    // with _onClick, which OnDestroy clears. The fresh progress is stored before the callback,
    // which lets the next UpdateTimer show the countdown.
    _dungeonController->StartDungeon(id, [self, id] {
        LeagueItem* item = self.get();
        if (item == nullptr || !item->_onClick) return;
        if (const UserDungeonItemResponse* info = item->_dungeonController->GetDungeonInfo(id)) {
            item->_info = *info;
        }
        item->_onClick(id);
    });
}

void LeagueItem::UpdateTimer() {
    if (!_libItem) return;
    const auto* texts = LeaguesTexts();
    const bool finished = _info && _info->mainDropComplete;
    if (_info && !finished) {
        // The duration is in hours and the stamps in seconds: a start at 1000 with 2 hours ends at
        // 8200, so at 4600 there are 3600 seconds left.
        const std::int32_t left = _info->startStamp + _libItem->duration * 3600 -
                                  kestrune::TimeUtil::GetCachedServerTime();
        _timer->gameObject()->SetActive(true);
        if (left <= 0) {
            _timer->SetText(texts != nullptr ? texts->itemTimeEnd : std::string());
            // The state check keeps the per-frame update from repeating the switch once the card
            // is disabled.
            if (_state != State::Disabled) SetDisabled();
        } else {
            _timer->SetText((texts != nullptr ? texts->itemTimeLeft : std::string()) + " " +
                            kestrune::TimeUtil::GetShortTimeInHoursAndMin(left, false, 2));
        }
    } else if (!_info && _libItem->endDate != 0) {
        _timer->gameObject()->SetActive(true);
        _timer->SetText(
            (texts != nullptr ? texts->itemTimeEndAt : std::string()) + " " +
            vornhald::utils::TimeUtil::GetDateTimeFormat(_libItem->endDate, false, "{0}-{1}-{2}",
                                                         vornhald::utils::DateTimeKind::Local));
    } else {
        _timer->gameObject()->SetActive(false);
    }
}

void LeagueItem::Update() {
    if (_timer) UpdateTimer();
}

BaseBtn* LeagueItem::Button() const { return _button.get(); }

std::int32_t LeagueItem::DungeonId() const { return _libItem ? _libItem->id : 0; }

void LeagueItem::RemoveClickListener() {
    // Resetting the handle afterwards makes a second call harmless, as when SetDisabled is
    // followed by OnDestroy.
    if (_clickHandle && _button) _button->RemoveListener(*_clickHandle);
    _clickHandle.reset();
}

void LeagueItem::OnDestroy() {
    RemoveClickListener();
    _dropItems.Clear();
    _onClick = nullptr;
    engine::Script::OnDestroy();
}

void LeagueItem::Bind(engine::Binder& binder) {
    binder.Reference("_title", _title);
    binder.Reference("_image", _image);
    binder.Reference("_border", _border);
    binder.Reference("_overlay", _overlay);
    binder.Reference("_timer", _timer);
    binder.Reference("_progressbar", _progressbar);
    binder.Reference("_button", _button);
    binder.Reference("_completeState", _completeState);
    binder.Reference("_disableState", _disableState);
    binder.Reference("_dropsPlace", _dropsPlace);
    binder.Reference("_dropTemplate", _dropTemplate);
}

}  // namespace kestrune::ui
