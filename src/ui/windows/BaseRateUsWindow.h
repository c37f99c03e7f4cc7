#pragma once

#include "platform/engine/core/Ref.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace engine {
class Text;
}

namespace kestrune {
class RateUsController;
class RateUsWindowLibItem;
enum class RateUsWindowStatus : std::int32_t;
}  // namespace kestrune

namespace kestrune::ui {

class DummyBtn;

// The rating logic of the rate-us windows: the game-library record that drives the window (the
// rate-us controller's suitable one, else its last one), what a good or bad rating does (the
// store's in-app review, the store page, the support desk), what the controller records, and
// the rate-us analytics events. A rating is accepted once; the opener's completion runs at
// most once. The window tells the controller it opened as it loads; leaving it unrated by any
// way (close button, back key, dim layer, swipe) records a cancel and runs the completion.
//
// Template fields: the window's, "_title" and "_closeBtn".
class BaseRateUsWindow : public Window {
public:
    using Window::Load;

    // Stands in for Preload: stores both, picks the record and logs the open event.
    virtual void Load(std::shared_ptr<kestrune::RateUsController> rateUsController,
                      Action onDone);
    // The base Hide, then the close event with the rating given.
    void Hide(Action onDone) override;

    void Bind(engine::Binder& binder) override;

    int GetCurrentRate() const { return CurrentRate; }
    // Runs once when the window's hide has ended, whether or not the completion ran (a top
    // rating in the star window hides without it).
    void SetOnHidden(Action onHidden) { _onHidden = std::move(onHidden); }

protected:
    void AttachListeners() override;
    void DetachListeners() override;

    // Records the rating CurrentRate and acts on it; then closes (with the completion when
    // withCallback) unless needClose is false.
    void OnRate(bool needClose, bool withCallback);
    // The completion once, then Hide.
    void CloseWithCallback();
    // The in-app review when its limit is not reached (true), else the store page (false).
    bool OpenNative();
    // The record's positive link from its good-rating bound on, else its negative link.
    void MoveToStore();
    void OnCloseBtnClick();
    // Without a rating: the controller's cancel and the completion, once.
    void CancelOnce();
    void LogEvent(kestrune::RateUsWindowStatus status, int step);

    engine::Ref<engine::Text> _title;
    engine::Ref<DummyBtn> _closeBtn;
    std::shared_ptr<kestrune::RateUsController> RateUsController;
    Action OnDone;
    bool OnRateClicked = false;
    int CurrentRate = 0;
    std::shared_ptr<const kestrune::RateUsWindowLibItem> LibItem;

private:
    BaseBtn::ListenerHandle _closeHandle = 0;
    bool _cancelled = false;
    Action _onHidden;
};

}  // namespace kestrune::ui
