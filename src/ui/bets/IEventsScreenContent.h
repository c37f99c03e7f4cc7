#pragma once

namespace kestrune::ui {

// One tab of the events page: the bets, the my-cards or the news list. The page slides the tabs
// sideways; every tab slides its own content and animates its own rows.
class IEventsScreenContent {
public:
    virtual ~IEventsScreenContent() = default;

    // True while the tab's own view is active.
    virtual bool IsShowing() const = 0;
    // Detaches the listeners, stops every animation, empties the rows and the data and forgets
    // the subscribers of the tab's events.
    virtual void Clear() = 0;
    virtual void AttachListeners() = 0;
    virtual void DetachListeners() = 0;
    // Attaches the listeners, puts the content at x = moveDelta, rebuilds the rows from the
    // tab's data and scrolls them to the top.
    virtual void BeforeShow(float moveDelta) = 0;
    // Activates the view and slides the content to x = 20 and back to 0; then the new rows'
    // show animation.
    virtual void Show() = 0;
    // Detaches the listeners and slides the content to x = moveDelta, then deactivates it.
    virtual void Hide(float moveDelta) = 0;
    // Detaches the listeners and deactivates the view at once.
    virtual void Hide() = 0;
};

}  // namespace kestrune::ui
