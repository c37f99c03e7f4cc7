#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <string>

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

namespace kestrune::ui {

class ITutorialHider;
class TextBtn;

// The connection is lost: refresh waits for it to return, exit leaves. It also serves as the
// notice that a store purchase awaits confirmation. Offline it shows its image and offers the
// refresh; a refresh locks the button, plays the loader and tests the connection once a second,
// up to six times: when the connection is there the window starts closing and the continue
// callback runs at once; after the sixth failure it is offline again. Exit starts closing and
// runs the exit callback at once. While it is open a playing tutorial step gives up its
// locker and dimming. Neither the back key nor the dim layer (its template does not let it)
// closes it: that would drop the continue that a request waits for. Logs a pop-up "open"
// (place Disconnect) when loaded, "close" on every Hide.
//
// Template fields: "_title", "_description" (labels), "_exitBtn", "_refreshBtn" (TextBtns),
// "_imageDisconnection" (the offline image), "_animatorLoader" (the loader; its state "Start").
class DisconnectionWindow : public Window {
public:
    static void RegisterComponent();

    // Tests the connection this many more times after the first.
    static constexpr std::int32_t RetryCount = 5;

    void Preload(ITutorialHider* tutorialController, Action onExitCallback,
                 Action onContinueCallback);
    // A later caller's continue, run after the first one's when the connection is back: one
    // window serves every disconnection that comes while it is open.
    void AlsoOnContinue(Action onContinueCallback);
    void SetText(const std::string& title, const std::string& description,
                 const std::string& exitBtnText, const std::string& refreshBtnText);

    // A Hide was accepted: the window is animating out and about to go.
    bool IsClosing() const { return _isClosing; }

    void Load() override;
    void Hide(Action onDone) override;
    void GoBack() override {}
    void Dispose() override;
    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;

private:
    void SetOfflineState();
    void ShowLoader();
    void HideLoader();
    void OnRefreshBtnClick();
    void OnExitBtnClick();
    engine::Routine CheckConnection();
    bool TutorialPlaying() const;

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _description;
    engine::Ref<TextBtn> _exitBtn;
    engine::Ref<TextBtn> _refreshBtn;
    engine::Ref<engine::Image> _imageDisconnection;
    engine::Ref<engine::Animator> _animatorLoader;
    bool _isPlayingLoader = false;
    std::int32_t _retryCount = RetryCount;
    bool _isClosing = false;
    ITutorialHider* _tutorialController = nullptr;
    Action _onExitCallback;
    Action _onContinueCallback;
    BaseBtn::ListenerHandle _exitHandle = 0;
    BaseBtn::ListenerHandle _refreshHandle = 0;
};

}  // namespace kestrune::ui
