/*
 * Runs the flow shared by the share windows. A derived window stores its inputs with PreloadShare,
 * calls StartShareAfterDelay once its picture is in, and implements CallNativeShareWithScreenshot
 * by passing its texts to CallNativeShare. The controller's answer ends in
 * OnNativeShareWithScreenshotCallback. Both delayed steps hold an engine::Ref instead of a plain
 * this, because the window may be gone when they run.
 */
#include "ui/windows/ShareBase.h"

#include "content/drops/Drops.h"
#include "core/tweens/DOVirtualDbg.h"
#include "platform/engine/core/Ref.h"
#include "platform/tween/Sequence.h"
#include "player/ShareController.h"
#include "ui/framework/WindowsManager.h"
#include "ui/windows/ShareMessage.h"

#include <utility>

namespace kestrune::ui {

void ShareBase::Hide(Action onDone) {
    // Set before the base call, so an answer that arrives during the hide already sees it. The
    // callback itself hides the window, so a second answer reports nothing either.
    IsHided = true;
    Window::Hide(std::move(onDone));
}

void ShareBase::Dispose() {
    // Killed before the base teardown, so the delayed share cannot start for a disposed window.
    KillShareTween();
    Window::Dispose();
}

void ShareBase::AnimateShow(Action onDone) {
    if (onDone) onDone();
}

void ShareBase::AnimateHide(Action onDone) {
    if (onDone) onDone();
}

void ShareBase::PreloadShare(std::shared_ptr<kestrune::Drops> drops,
                             kestrune::ShareController* shareController, Done onDone) {
    _drops = std::move(drops);
    _shareController = shareController;
    _onDone = std::move(onDone);
}

void ShareBase::StartShareAfterDelay(const std::string& label) {
    // A repeated call restarts the wait: if the second comes 0.3 s after the first, the share is
    // asked for 0.8 s after the first.
    KillShareTween();
    const engine::Ref<ShareBase> self(this);
    NativeShareWithScreenshotTween = vornhald::debugging::tweens::DOVirtualDbg::DelayedCall(
        label, 0.5f,
        [self] {
            ShareBase* window = self.get();
            if (window == nullptr) return;
            // Cleared before sharing, so KillShareTween no longer touches a sequence that has
            // already fired.
            window->NativeShareWithScreenshotTween = nullptr;
            window->CallNativeShareWithScreenshot();
        },
        true);
}

void ShareBase::CallNativeShare(const std::string& title, const std::string& messages,
                                const std::string& link) {
    if (_shareController == nullptr) return;
    const engine::Ref<ShareBase> self(this);
    // Copied out of the window now, since the callback needs the manager even when the window's
    // own field can no longer be read.
    ui::WindowsManager* manager = WindowsManager;
    _shareController->CallNativeShareWithScreenshot(
        title, ShareMessage::Build(messages, link), _drops,
        [self, manager](const std::string& packageName) {
            if (ShareBase* window = self.get()) {
                window->OnNativeShareWithScreenshotCallback(packageName);
            } else if (manager != nullptr) {
                // The window went meanwhile: the loader goes all the same, nothing is reported.
                manager->HideShareLoader();
            }
        });
}

void ShareBase::OnNativeShareWithScreenshotCallback(const std::string& packageName) {
    if (WindowsManager != nullptr) WindowsManager->HideShareLoader();
    if (IsHided) return;
    // Copied before Hide, so the report does not depend on the window's fields once hiding has
    // begun.
    Done onDone = _onDone;
    Hide(nullptr);
    if (onDone) onDone(packageName);
}

void ShareBase::KillShareTween() {
    if (!NativeShareWithScreenshotTween) return;
    NativeShareWithScreenshotTween->Kill();
    NativeShareWithScreenshotTween = nullptr;
}

}  // namespace kestrune::ui
