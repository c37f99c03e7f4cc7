/*
 * Keeps the tab's events in one vector, without duplicate ids, and shows them through a recycling
 * scroll whose fill calls come back to OnFillItem. Load fills and sorts the vector,
 * AttachListeners hooks up the fill callback and must run before the rows are built, and
 * ShowAnimation then plays the unseen rows that the fills collected and opens the tab for
 * interaction. Live events and late history rebuild the list from the top, while a pull past its
 * end appends an older page. Two things guard that paging: _dataUpdating allows one request at a
 * time, and _requestGeneration drops answers that a Clear has overtaken.
 */
#include "ui/bets/EventListContent.h"

#include "content/library/ControlClient.h"
#include "content/library/ControlLibrary.h"
#include "core/tweens/DOVirtualDbg.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/tween/Sequence.h"
#include "ui/bets/EventItem.h"
#include "ui/bets/IEventsFeed.h"
#include "ui/framework/AppContent.h"
#include "ui/framework/InfiniteScroll.h"
#include "ui/framework/ParallaxController.h"
#include "ui/framework/ParallaxImage.h"

#include <algorithm>
#include <utility>

namespace kestrune::ui {
namespace {

using vornhald::debugging::tweens::DOVirtualDbg;

// The client runs on desktops only: the scroll view answers a mouse wheel at this speed.
constexpr float kDesktopScrollSensitivity = 100.0f;

// Page size of a history request. Without a loaded library or client settings it falls back to the
// value a default-constructed ControlClient carries.
std::int32_t MaxEventsCount() {
    const ControlLibrary* library = ControlLibrary::Instance();
    if (library == nullptr || library->Client() == nullptr) return ControlClient{}.maxEventsCount;
    return library->Client()->maxEventsCount;
}

}  // namespace

InfiniteScroll* EventListContent::Scroll() const { return _scroll.get(); }

engine::ScrollRect* EventListContent::GetScrollRect() const { return _scrollRect.get(); }

engine::RectTransform* EventListContent::Content() const { return _content.get(); }

// Everything switched off here is switched on again by OnEventsShow, so a Load has to be followed
// by ShowAnimation. The vector is not emptied first; events already in it are refused by AddEvent.
void EventListContent::Load() {
    _isShowAnimationComplete = false;
    IsReadyForInteraction = false;
    _canvasGroup->SetInteractable(false);
    SetActiveScrollRect(false);
    _scrollRect->SetScrollSensitivity(kDesktopScrollSensitivity);
    if (_services.eventsController) {
        for (const kestrune::ResponseEvent& e : _services.eventsController->Events()) AddEvent(e);
        // Heard while the screen is open, on this tab or another.
        _historyLoadedSubscription =
            _services.eventsController->OnHistoryLoaded().Subscribe([this] { OnHistoryLoaded(); });
    }
    SortItems();
}

// Appends at the back and returns true only if the event really joined, which callers use to
// decide on a rebuild or to count. The first copy of an id wins: a later one with the same id is
// ignored even if its data differ. The order is not restored here.
bool EventListContent::AddEvent(const kestrune::ResponseEvent& e) {
    if (!IsListedType(e.type)) return false;
    const bool known = std::any_of(_itemsData.begin(), _itemsData.end(),
                                   [&](const auto& item) { return item.id == e.id; });
    if (known) return false;
    _itemsData.push_back(e);
    return true;
}

void EventListContent::SortItems() {
    // Stable, so events with equal stamps keep the order they were added in: stamps 5, 9, 5 become
    // 9, first 5, second 5. UpdateData asks for the next page by the stamp of the last element, so
    // an override with another order also changes which page is requested.
    std::stable_sort(_itemsData.begin(), _itemsData.end(),
                     [](const auto& a, const auto& b) { return a.stamp > b.stamp; });
}

void EventListContent::SetActiveScrollRect(bool active) {
    _scrollRect->SetEnabled(active);
    _scroll->SetEnabled(active);
}

// --- Rows -----------------------------------------------------------------------------------

void EventListContent::InstantiateItems() {
    // Emptied before the views are built, because the fills that follow collect the waiting rows
    // anew.
    _itemsShowAnimation.clear();
    SetScroll();
    _scroll->MoveTo(InfiniteScroll::MoveDirection::Top, 0.0f, true);
}

void EventListContent::SetScroll() {
    // The row views go: a rows' animation still running would drive the ones destroyed (their
    // own sequences are nested in it, so clearing a row does not stop its part).
    KillRowsAnimation();
    // The rows are cleared while the scroll still lists their rects, so this loop has to come
    // before the scroll's own Clear.
    for (const engine::Ref<engine::RectTransform>& rect : _scroll->Rects()) {
        EventItem* row = rect ? rect->gameObject()->GetComponent<EventItem>() : nullptr;
        if (row != nullptr) row->Clear();
    }
    _scroll->Clear();
    // The rule of the unseen rows runs at the first fill of the new views.
    _newEventsChecked = false;
    _scroll->InitData(static_cast<int>(_itemsData.size()));
}

void EventListContent::OnFillItem(int index, engine::GameObject* view) {
    // Has to precede the IsShown test below: the check may mark this very event as shown, and then
    // its row must not get the new look.
    if (!_newEventsChecked) CheckNewEvents();
    EventItem* row = view != nullptr ? view->GetComponent<EventItem>() : nullptr;
    if (row == nullptr || index < 0 || index >= static_cast<int>(_itemsData.size())) return;
    const kestrune::ResponseEvent& e = _itemsData[static_cast<std::size_t>(index)];
    row->Init(_services.windowsManager,
              _services.appContent != nullptr ? _services.appContent->MainCamera() : nullptr,
              _services.uiFactory, e, _services.analyticsService, _services.playerController.get(),
              _services.settingsController.get());
    // A recycled view passes here at every fill, so the controller can be handed the same image
    // more than once.
    if (_parallaxController) {
        for (ParallaxImage* image : view->GetComponentsInChildren<ParallaxImage>(true)) {
            _parallaxController->Add(image);
        }
    }
    if (_services.eventsController && _services.eventsController->IsShown(e.id)) return;
    row->SetNew();
    if (_isShowAnimationComplete) return;
    // ResetDataShowAnimation hides the row, so it must also be in this list: ShowAnimation takes
    // the rows to reveal from it, and CutShowAnimation the rows to clear.
    _itemsShowAnimation.emplace_back(row);
    row->ResetDataShowAnimation();
}

void EventListContent::CheckNewEvents() {
    _newEventsChecked = true;
    if (!_services.eventsController) return;
    // Half the row views, rounded down: with 11 views the first 5 unseen events in list order stay
    // new, and with 8 unseen the other 3 are marked as shown at once. With a single view none
    // stays new.
    const std::size_t keep = _scroll->Rects().size() / 2;
    std::size_t kept = 0;
    for (const kestrune::ResponseEvent& e : _itemsData) {
        if (_services.eventsController->IsShown(e.id)) continue;
        if (kept < keep) {
            ++kept;
        } else {
            _services.eventsController->AddToShown(e.id);
        }
    }
}

// Searches the row views, not the events, so an event that is in the list but scrolled away gives
// null. A row without an event has no id and matches nothing.
EventItem* EventListContent::FindRow(const std::string& eventId) const {
    for (const engine::Ref<engine::RectTransform>& rect : _scroll->Rects()) {
        EventItem* row = rect ? rect->gameObject()->GetComponent<EventItem>() : nullptr;
        if (row != nullptr && row->Id() == eventId) return row;
    }
    return nullptr;
}

// --- Rows' show animation -------------------------------------------------------------------

void EventListContent::KillRowsAnimation() {
    // Only stops the sequence. A caller that needs the steps of a finished animation runs them
    // itself, as CutShowAnimation does.
    if (_eventsShowSequence) _eventsShowSequence->Kill();
    _eventsShowSequence = nullptr;
}

void EventListContent::ShowAnimation() {
    // Nothing waits to slide in, so the tab opens at once.
    if (_itemsShowAnimation.empty()) {
        OnEventsShow();
        return;
    }
    KillRowsAnimation();
    auto sequence =
        RowsShowSequence(_scrollRect->content(), WaitingRowAnimations(_itemsShowAnimation));
    sequence->OnComplete([this] {
        // Reset before the completion steps: a CutShowAnimation reached from one of their hooks
        // then finds no running sequence and does not complete a second time.
        _eventsShowSequence = nullptr;
        OnEventsShowComplete();
    });
    _eventsShowSequence = sequence;
}

bool EventListContent::CutShowAnimation() {
    if (!_eventsShowSequence) return false;
    KillRowsAnimation();
    // Rows stopped halfway are emptied rather than finished; RebuildFromTheTop fills the views
    // again afterwards.
    for (const engine::Ref<EventItem>& row : _itemsShowAnimation) {
        if (row) row->Clear();
    }
    _itemsShowAnimation.clear();
    OnEventsShowComplete();
    return true;
}

void EventListContent::OnEventsShowComplete() {
    if (_services.eventsController) {
        // Marks the whole list, not just the rows that were animated, so a row scrolled into view
        // later does not come up as new.
        for (const kestrune::ResponseEvent& e : _itemsData) {
            _services.eventsController->AddToShown(e.id);
        }
    }
    OnEventsShow();
}

void EventListContent::OnEventsShow() {
    // The scroll, the flag and the canvas group are all set before the event and the hook, so
    // their listeners already meet an interactive tab.
    SetActiveScrollRect(true);
    IsReadyForInteraction = true;
    _canvasGroup->SetInteractable(true);
    ReadyForInteractionEvent.Raise();
    OnReady();
}

// --- New events -----------------------------------------------------------------------------

void EventListContent::OnNewEventsGet(const std::vector<kestrune::ResponseEvent>& events) {
    std::vector<kestrune::ResponseEvent> added;
    for (const kestrune::ResponseEvent& e : events) {
        if (AddEvent(e)) added.push_back(e);
    }
    // Events of other tabs or already listed ones change nothing, and the scroll position stays
    // where it was.
    if (added.empty()) return;
    RebuildFromTheTop();
    OnNewEventsAdded(added);
}

// Events joined the list: its rows are built again, sorted, from the top.
void EventListContent::RebuildFromTheTop() {
    CutShowAnimation();
    BeforeNewEventsRebuild();
    // Sorting comes before SetScroll because the fills read the vector by index.
    SortItems();
    SetScroll();
    _scroll->MoveTo(InfiniteScroll::MoveDirection::Top, 0.0f, false);
}

// The list was loaded from the feed before the session's history arrived: the history's events
// join it as the feed's did when the screen opened, at once on the tab shown, else when the
// tab is shown.
void EventListContent::OnHistoryLoaded() {
    bool added = false;
    for (const kestrune::ResponseEvent& e : _services.eventsController->Events()) {
        // AddEvent stands on the left on purpose: the other way round, the short circuit would
        // skip every event after the first one added.
        added = AddEvent(e) || added;
    }
    if (!added) return;
    if (IsShowing()) {
        RebuildFromTheTop();
    } else {
        SortItems();
    }
}

// --- Paging ---------------------------------------------------------------------------------

void EventListContent::CheckScrollPosition() {
    // At an offset of 299 nothing happens, at 300 a page is requested. The flag is set before the
    // request, so further scroll callbacks during the same pull do not send another.
    if (_contentPlace->offsetMin().y < PagingOffset || _dataUpdating) return;
    _dataUpdating = true;
    UpdateData();
}

void EventListContent::UpdateData() {
    OnShowLoaderEvent.Raise(true);
    _scrollRect->SetVertical(false);
    // An empty list has no last stamp to page from, so the loader, the scroll lock and the flag
    // are all undone here.
    if (_itemsData.empty() || !_services.eventsController) {
        OnShowLoaderEvent.Raise(false);
        _scrollRect->SetVertical(true);
        _dataUpdating = false;
        return;
    }
    const engine::Ref<EventListContent> self(this);
    // Remembered by the request and compared in both answers: if it was sent at generation 3 and a
    // Clear has made it 4, the answer is dropped.
    const std::uint64_t generation = _requestGeneration;
    _services.eventsController->EventsHistoryRequest(
        _itemsData.back().stamp, MaxEventsCount(),
        [self, generation](const std::vector<kestrune::ResponseEvent>& events) {
            EventListContent* content = self.get();
            if (content == nullptr || content->_requestGeneration != generation) return;
            content->_scrollRect->SetVertical(true);
            content->OnHistoryEventsGet(events);
            // The flag has been up since the pull and stays up for the cool-down too: an answer
            // after 0.5 s allows the next page 2.5 s after the pull.
            content->StartPagingCooldown();
        },
        // A page that fails leaves the list as it was and free to scroll; the same page can be
        // pulled for again once the cool-down has passed.
        [self, generation] {
            EventListContent* content = self.get();
            if (content == nullptr || content->_requestGeneration != generation) return;
            content->_scrollRect->SetVertical(true);
            content->OnShowLoaderEvent.Raise(false);
            content->StartPagingCooldown();
        });
}

void EventListContent::StartPagingCooldown() {
    KillDataUpdating();
    // Set after KillDataUpdating, which lowers it.
    _dataUpdating = true;
    const engine::Ref<EventListContent> self(this);
    _dataUpdatingTween =
        DOVirtualDbg::DelayedCall(ClassName() + " :: UpdateData", PagingCooldown, [self] {
            if (EventListContent* alive = self.get()) {
                alive->_dataUpdatingTween = nullptr;
                alive->_dataUpdating = false;
            }
        });
}

void EventListContent::OnHistoryEventsGet(const std::vector<kestrune::ResponseEvent>& events) {
    int added = 0;
    for (const kestrune::ResponseEvent& e : events) {
        if (AddEvent(e)) ++added;
    }
    // The next fill applies the limit on new rows again, now with the paged events included.
    _newEventsChecked = false;
    if (added == 0) {
        OnShowLoaderEvent.Raise(false);
        return;
    }
    // Hides the loader at the first fill and then unsubscribes itself. It is subscribed before the
    // scroll is updated so that a fill caused by the update is heard.
    _historyFillSubscription = _scroll->OnFill.Subscribe([this](int, engine::GameObject*) {
        _historyFillSubscription.Dispose();
        OnShowLoaderEvent.Raise(false);
    });
    const int count = static_cast<int>(_itemsData.size());
    _scroll->UpdateData(count);
    // Targets the last row that was there before the page: 20 events plus 10 added give 30 - 10 -
    // 1 = 19.
    _scroll->MoveTo(count - added - 1, 0.1f, false);
}

void EventListContent::KillDataUpdating() {
    if (_dataUpdatingTween) _dataUpdatingTween->Kill();
    _dataUpdatingTween = nullptr;
    _dataUpdating = false;
}

// --- Contract -------------------------------------------------------------------------------

void EventListContent::Clear() {
    // Listeners go first, so nothing below can call back into a list that is half cleared.
    DetachListeners();
    KillRowsAnimation();
    KillSlides();
    KillDataUpdating();
    // Invalidates a history request still under way.
    ++_requestGeneration;
    for (const engine::Ref<engine::RectTransform>& rect : _scroll->Rects()) {
        EventItem* row = rect ? rect->gameObject()->GetComponent<EventItem>() : nullptr;
        if (row != nullptr) row->Clear();
    }
    _historyFillSubscription.Dispose();
    _scroll->Clear();
    _itemsData.clear();
    _itemsShowAnimation.clear();
    _isShowAnimationComplete = false;
    ReadyForInteractionEvent.Clear();
    OnShowLoaderEvent.Clear();
}

void EventListContent::AttachListeners() {
    // Makes a repeated call replace the subscriptions instead of doubling them.
    DetachListeners();
    _fillSubscription = _scroll->OnFill.Subscribe(
        [this](int index, engine::GameObject* view) { OnFillItem(index, view); });
    _scrollHandle = _scrollRect->onValueChanged().AddListener(
        [this](engine::Vector2) { CheckScrollPosition(); });
    if (_services.eventsController) {
        _newEventsSubscription = _services.eventsController->OnNewEventGet().Subscribe(
            [this](const std::vector<kestrune::ResponseEvent>& events) { OnNewEventsGet(events); });
    }
    if (_parallaxController) {
        _parallaxController->Init(_services.playerController, _services.settingsController);
        _parallaxController->Activate();
    }
}

void EventListContent::DetachListeners() {
    _fillSubscription.Dispose();
    if (_scrollHandle && _scrollRect) _scrollRect->onValueChanged().RemoveListener(*_scrollHandle);
    _scrollHandle.reset();
    _newEventsSubscription.Dispose();
    if (_parallaxController) _parallaxController->Deactivate();
}

// The subclass supplies the template's field names, so each tab can use its own; the parallax
// controller's name is fixed. As that one may be absent, its users test it for null.
void EventListContent::BindList(engine::Binder& binder, const char* content,
                                const char* contentPlace, const char* scrollRect,
                                const char* canvasGroup, const char* scroll) {
    binder.Reference(content, _content);
    binder.Reference(contentPlace, _contentPlace);
    binder.Reference(scrollRect, _scrollRect);
    binder.Reference(canvasGroup, _canvasGroup);
    binder.Reference(scroll, _scroll);
    // Optional: a template without card tilt leaves it out.
    if (!binder.reading() || binder.Find("_parallaxController") != nullptr) {
        binder.Reference("_parallaxController", _parallaxController);
    }
}

}  // namespace kestrune::ui
