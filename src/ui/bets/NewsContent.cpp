/*
 * Fills the news tab with the current news and animates the rows the player has not been shown
 * yet. Load locks the tab and collects the items, InstantiateItems rebuilds the rows, and
 * OnFillItem queues the new ones in _itemsShowAnimation. ShowAnimation plays that queue, marks the
 * news as shown and unlocks the tab through OnNewsShow. The listeners must be attached before the
 * rows are built, since OnFillItem runs only through the OnFill subscription.
 */
#include "ui/bets/NewsContent.h"

#include "content/library/NewsLibItem.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/tween/Sequence.h"
#include "ui/bets/INewsFeed.h"
#include "ui/bets/NewsItem.h"
#include "ui/framework/InfiniteScroll.h"

#include <algorithm>
#include <utility>

namespace kestrune::ui {
namespace {

// The client runs on desktops only: the scroll view answers a mouse wheel at this speed.
constexpr float kDesktopScrollSensitivity = 100.0f;

}  // namespace

void NewsContent::RegisterComponent() {
    engine::ComponentRegistry::Register<NewsContent>("NewsContent");
}

InfiniteScroll* NewsContent::Scroll() const { return _newsScroll.get(); }

engine::RectTransform* NewsContent::Content() const { return _newsContent.get(); }

void NewsContent::Init(IEventsWindows* windowsManager, std::shared_ptr<INewsFeed> newsController) {
    _windowsManager = windowsManager;
    _newsController = std::move(newsController);
}

void NewsContent::Load() {
    _isShowAnimationComplete = false;
    // Interaction stays locked from here until OnNewsShow.
    IsReadyForInteraction = false;
    _newsCanvasGroup->SetInteractable(false);
    SetActiveScrollRectInNewsContent(false);
    _newsScrollRect->SetScrollSensitivity(kDesktopScrollSensitivity);
    if (!_newsController) return;
    for (const auto& news : _newsController->NewsActiveEvents()) AddNews(news);
}

// Refuses null and any id already listed, so a repeated Load adds no doubles and the other methods
// can dereference the items without a test.
bool NewsContent::AddNews(const std::shared_ptr<const kestrune::NewsLibItem>& news) {
    if (!news) return false;
    const bool known = std::any_of(_itemsData.begin(), _itemsData.end(),
                                   [&](const auto& item) { return item->id == news->id; });
    if (known) return false;
    _itemsData.push_back(news);
    return true;
}

void NewsContent::SetActiveScrollRectInNewsContent(bool active) {
    _newsScrollRect->SetEnabled(active);
    _newsScroll->SetEnabled(active);
}

void NewsContent::InstantiateItems() {
    // Emptied before the rebuild, so that the queue holds only rows filled from now on.
    _itemsShowAnimation.clear();
    SetScroll();
    _newsScroll->MoveTo(InfiniteScroll::MoveDirection::Top, 0.0f, true);
}

void NewsContent::SetScroll() {
    // The row views go, and with them what the rows' animation drives.
    KillRowsAnimation();
    // Each row is cleared while Rects() can still reach it, before the scroll drops its views.
    for (const engine::Ref<engine::RectTransform>& rect : _newsScroll->Rects()) {
        NewsItem* row = rect ? rect->gameObject()->GetComponent<NewsItem>() : nullptr;
        if (row != nullptr) row->Clear();
    }
    _newsScroll->Clear();
    _newsScroll->InitData(static_cast<int>(_itemsData.size()));
}

void NewsContent::OnFillItem(int index, engine::GameObject* view) {
    NewsItem* row = view != nullptr ? view->GetComponent<NewsItem>() : nullptr;
    if (row == nullptr || index < 0 || index >= static_cast<int>(_itemsData.size())) return;
    const auto& news = _itemsData[static_cast<std::size_t>(index)];
    row->Init(_windowsManager, news);
    // News already shown gets a plain row; only the rest is marked new and queued for the
    // animation.
    if (_newsController && _newsController->IsShown(news->id)) return;
    row->SetNew();
    _itemsShowAnimation.emplace_back(row);
    row->ResetDataShowAnimation();
}

void NewsContent::KillRowsAnimation() {
    if (_newsShowSequence) _newsShowSequence->Kill();
    _newsShowSequence = nullptr;
}

void NewsContent::ShowAnimation() {
    // With no new rows there is nothing to wait for, so the tab unlocks at once.
    if (_itemsShowAnimation.empty()) {
        OnNewsShow();
        return;
    }
    KillRowsAnimation();
    auto sequence =
        RowsShowSequence(_newsScrollRect->content(), WaitingRowAnimations(_itemsShowAnimation));
    // The callback captures a plain this, so the sequence must be killed before the tab goes;
    // Clear does that through KillRowsAnimation.
    sequence->OnComplete([this] {
        _newsShowSequence = nullptr;
        if (_newsController) {
            // Marks the whole list, not just the animated rows: with 8 items and 3 queued rows,
            // all 8 ids are added.
            for (const auto& news : _itemsData) _newsController->AddToShown(news->id);
        }
        OnNewsShow();
    });
    _newsShowSequence = sequence;
}

void NewsContent::OnNewsShow() {
    SetActiveScrollRectInNewsContent(true);
    IsReadyForInteraction = true;
    _newsCanvasGroup->SetInteractable(true);
    // Raised last, so that subscribers find the tab already unlocked.
    ReadyForInteractionEvent.Raise();
}

void NewsContent::Clear() {
    // Detached first, so that emptying the scroll cannot fill rows again.
    DetachListeners();
    KillRowsAnimation();
    KillSlides();
    for (const engine::Ref<engine::RectTransform>& rect : _newsScroll->Rects()) {
        NewsItem* row = rect ? rect->gameObject()->GetComponent<NewsItem>() : nullptr;
        if (row != nullptr) row->Clear();
    }
    _newsScroll->Clear();
    _itemsData.clear();
    _itemsShowAnimation.clear();
    // Subscribers are forgotten here, so they have to subscribe again after a Clear.
    ReadyForInteractionEvent.Clear();
    _isShowAnimationComplete = false;
}

void NewsContent::AttachListeners() {
    _fillSubscription = _newsScroll->OnFill.Subscribe(
        [this](int index, engine::GameObject* view) { OnFillItem(index, view); });
}

void NewsContent::DetachListeners() { _fillSubscription.Dispose(); }

void NewsContent::Bind(engine::Binder& binder) {
    // These names must match the fields of the template.
    binder.Reference("_newsContent", _newsContent);
    binder.Reference("_newsScrollRect", _newsScrollRect);
    binder.Reference("_newsCanvasGroup", _newsCanvasGroup);
    binder.Reference("_newsScroll", _newsScroll);
}

}  // namespace kestrune::ui
