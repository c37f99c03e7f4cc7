/*
 * Takes a star rating once and shows a card beside it. Load checks the library data, connects the
 * stars and loads the card. The first star click fixes the rating and starts a timed routine,
 * which ends in AfterClickedStarFilled, where the rating decides whether the window hides.
 */
#include "ui/windows/RateUs3Window.h"

#include "content/drops/DropData.h"
#include "content/library/RateUsWindowLibItem.h"
#include "core/logging/Debug.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/WaitInstructions.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "ui/cards/MysticItem.h"

namespace kestrune::ui {

void RateUs3Window::RegisterComponent() {
    engine::ComponentRegistry::Register<RateUs3Window>("RateUs3Window");
}

void RateUs3Window::Load() {
    // The three checks run from the outside in, as each later one reads what the earlier one
    // established. A failure is logged and ends Load before any star gets a listener or the card
    // is loaded.
    if (!LibItem) {
        vornhald::debugging::Debug::LogError("RateUs3Window :: LibItem is null");
        return;
    }
    if (LibItem->drops.empty()) {
        vornhald::debugging::Debug::LogError("RateUs3Window :: drops is null");
        return;
    }
    const auto& cards = LibItem->drops.front().GetCards();
    if (!cards || cards->empty()) {
        vornhald::debugging::Debug::LogError("RateUs3Window :: Cards is null");
        return;
    }
    for (std::size_t i = 0; i < _stars.size(); ++i) {
        engine::Button* star = _stars[i].get();
        // A missing star is skipped without shifting the others, whose index still follows their
        // place in the list. It adds no handle, so positions in the two lists can differ.
        if (star == nullptr) continue;
        const int index = static_cast<int>(i);
        _starHandles.push_back(star->onClick().AddListener([this, index] { OnStarClick(index); }));
    }
    _mysticItem->LoadCharId(cards->front().id);
    _mysticItem->SetKnownState();
}

void RateUs3Window::OnStarClick(int index) {
    // Only the first click counts; later ones would otherwise change the rating and start a second
    // routine during the wait.
    if (OnRateClicked) return;
    OnRateClicked = true;
    // Indexes start at 0 and ratings at 1, so the third star, index 2, gives 3.
    CurrentRate = index + 1;
    StartRoutine(FillStarsOnClick());
}

// Waits once per rated star before going on: a rating of 3 takes three times StarFillDelay.
engine::Routine RateUs3Window::FillStarsOnClick() {
    for (int i = 0; i < CurrentRate; ++i) {
        const engine::WaitForSeconds wait(StarFillDelay);
        co_yield wait;
    }
    AfterClickedStarFilled();
}

void RateUs3Window::AfterClickedStarFilled() {
    // Ratings 1 to 4 are reported and the window is not hidden here; 5 is reported with a
    // different first flag and then hides it.
    if (CurrentRate < 5) {
        OnRate(true, true);
        return;
    }
    OnRate(false, true);
    Hide(nullptr);
}

void RateUs3Window::Dispose() {
    BaseRateUsWindow::Dispose();
    // The reference may be empty by now, so it is tested before the item is disposed.
    if (MysticItem* item = _mysticItem.get()) item->Dispose();
}

void RateUs3Window::Bind(engine::Binder& binder) {
    BaseRateUsWindow::Bind(binder);
    binder.Reference("_description", _description);
    binder.References("_stars", _stars);
    binder.Reference("_mysticItem", _mysticItem);
    binder.Field("_animationIsPlaying", _animationIsPlaying);
}

}  // namespace kestrune::ui
