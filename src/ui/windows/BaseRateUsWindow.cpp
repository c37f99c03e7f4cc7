/*
 * Runs a rate-us window from opening to the end of its hide. Load picks the record whose action
 * names and links steer OnRate, and a rating then opens the support desk, a store page or the
 * in-app review. A window left unrated goes through CancelOnce instead. OnRateClicked, _cancelled
 * and the emptied OnDone are the shared state that keeps these paths from reporting a cancel after
 * a rating or running the completion twice.
 */
#include "ui/windows/BaseRateUsWindow.h"

#include "app/analytics/AnalyticsEnums.h"
#include "app/analytics/AnalyticsService.h"
#include "app/analytics/RateUsWindowEvent.h"
#include "app/support/GameFeedback.h"
#include "content/library/LocaleLibrary.h"
#include "content/library/RateUsWindowLibItem.h"
#include "core/logging/Debug.h"
#include "core/plugins/review/StoreReview.h"
#include "core/plugins/webview/WebView.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"
#include "player/RateUsController.h"
#include "ui/buttons/DummyBtn.h"

#include <utility>

namespace kestrune::ui {
namespace {

// Ratings below this are bad ones, whatever the record's good-rating bound.
constexpr int kGoodRating = 4;

}  // namespace

// The record is chosen before the controller hears of the opening. Without a controller LibItem is
// not set here, and a later OnRate with no record only logs an error and closes.
void BaseRateUsWindow::Load(std::shared_ptr<kestrune::RateUsController> rateUsController,
                            Action onDone) {
    RateUsController = std::move(rateUsController);
    OnDone = std::move(onDone);
    if (RateUsController) {
        LibItem = RateUsController->SuitableItem();
        if (!LibItem) LibItem = RateUsController->LastSuitableItem();
        RateUsController->OnRateUsWindowOpened();
    }
    LogEvent(RateUsWindowStatus::Open, 0);
}

// A missing record is logged as order 0 and a missing controller as an empty place, so the event
// still goes out; only a missing analytics service drops it.
void BaseRateUsWindow::LogEvent(RateUsWindowStatus status, int step) {
    if (!AnalyticsService) return;
    const std::string place = RateUsController ? RateUsController->OpenPlace() : std::string();
    AnalyticsService->LogEvent(RateUsWindowEvent(status, LibItem ? LibItem->order : 0, place, step,
                                                 PlayerController.get(),
                                                 SettingsController.get()));
}

void BaseRateUsWindow::Hide(Action onDone) {
    // The base ignores a hide while an animation runs: only the one that starts ends the window.
    const bool starts = _canvasGroup->interactable();
    if (starts && !OnRateClicked) CancelOnce();
    // The hide can end after the window is gone, so the callback holds a Ref and checks it instead
    // of relying on this.
    engine::Ref<BaseRateUsWindow> self(this);
    Window::Hide([self, onDone = std::move(onDone)] {
        if (onDone) onDone();
        // Looked up only after onDone has run, because onDone may destroy the window.
        BaseRateUsWindow* window = self.get();
        if (window == nullptr || !window->_onHidden) return;
        // Emptied before the call, so a hide started from inside the handler cannot run it again.
        const Action hidden = std::exchange(window->_onHidden, nullptr);
        hidden();
    });
    LogEvent(RateUsWindowStatus::Close, CurrentRate);
}

void BaseRateUsWindow::AttachListeners() {
    Window::AttachListeners();
    _closeHandle = _closeBtn->AddListener([this] { OnCloseBtnClick(); });
}

void BaseRateUsWindow::DetachListeners() {
    Window::DetachListeners();
    // The button may already be gone when listeners are detached.
    if (DummyBtn* close = _closeBtn.get()) close->RemoveListener(_closeHandle);
}

void BaseRateUsWindow::OnRate(bool needClose, bool withCallback) {
    // Set before anything else, so that the Hide at the end does not count the window as
    // cancelled.
    OnRateClicked = true;
    if (!LibItem) {
        vornhald::debugging::Debug::LogError("OnRateBtnClick error: libItem is null");
        CloseWithCallback();
        return;
    }
    LogEvent(RateUsWindowStatus::Rate, CurrentRate);
    // A 3 takes the bad action and a 4 the good one. An action name that matches no case opens
    // nothing, but the controller still records the rating.
    if (CurrentRate < kGoodRating) {
        if (LibItem->badRatingAction == "support") {
            const LocaleLibrary* locale = LocaleLibrary::Instance();
            const LocaleLibData* texts = locale != nullptr ? locale->Locale() : nullptr;
            support::GameFeedback::Open(texts != nullptr ? texts->rate.support.mailPrefix : "");
        } else if (LibItem->badRatingAction == "store") {
            MoveToStore();
        }
        if (RateUsController) RateUsController->OnRateClick(CurrentRate, false);
    } else {
        bool isNative = false;
        if (LibItem->goodRatingAction == "native") {
            // Stays false when the review limit sends the player to the store page instead, and
            // the controller is told so.
            isNative = OpenNative();
        } else if (LibItem->goodRatingAction == "store") {
            MoveToStore();
        }
        if (RateUsController) RateUsController->OnRateClick(CurrentRate, isNative);
    }
    if (!needClose) return;
    if (withCallback) {
        CloseWithCallback();
    } else {
        // Leaves OnDone unrun; since OnRateClicked is set, Hide does not run it either.
        Hide(nullptr);
    }
}

void BaseRateUsWindow::CloseWithCallback() {
    if (OnDone) {
        // Moved out before the call, so a completion that closes the window again finds OnDone
        // empty.
        Action done = std::move(OnDone);
        OnDone = nullptr;
        done();
    }
    Hide(nullptr);
}

// True means that the review was requested, not that the player rated. Without a controller there
// is no limit to check.
bool BaseRateUsWindow::OpenNative() {
    if (RateUsController && RateUsController->IsNativeShowsLimitReached()) {
        MoveToStore();
        return false;
    }
    vornhald::plugins::StoreReview::RequestReview();
    return true;
}

void BaseRateUsWindow::MoveToStore() {
    if (!LibItem) return;
    // This bound comes from the record, not from kGoodRating: with a bound of 5, a rating of 4 is
    // handled as good in OnRate but opens the negative link.
    vornhald::plugins::WebView::OpenUrl(CurrentRate >= LibItem->goodRatingMinValue
                                            ? LibItem->positiveLink
                                            : LibItem->negativeLink);
}

void BaseRateUsWindow::OnCloseBtnClick() {
    // Hide makes its own CancelOnce call, which then returns at once because _cancelled is set.
    if (!OnRateClicked) CancelOnce();
    Hide(nullptr);
}

void BaseRateUsWindow::CancelOnce() {
    if (_cancelled) return;
    // Set before the controller and the completion run, so neither can bring about a second
    // cancel.
    _cancelled = true;
    if (RateUsController) RateUsController->OnCancelClick();
    if (OnDone) {
        Action done = std::move(OnDone);
        OnDone = nullptr;
        done();
    }
}

void BaseRateUsWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_closeBtn", _closeBtn);
}

}  // namespace kestrune::ui
