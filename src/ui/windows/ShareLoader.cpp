/*
 * Shows the rendered picture with an optional reward, and holds back its own hiding. Preload
 * stores what Load reads, and the title and reward stay inactive until the icon callback delivers.
 * Hiding passes through AnimateHide, which keeps its delay in _hideDelay, where Dispose can kill
 * it. HideWhenShown and ShowAnimationComplete share _hideWhenShown, which carries a hide request
 * over the rest of the show animation.
 */
#include "ui/windows/ShareLoader.h"

#include "content/drops/Drops.h"
#include "content/library/LocaleLibrary.h"
#include "core/tweens/DOVirtualDbg.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Sequence.h"
#include "ui/rewards/UiDrop.h"
#include "ui/windows/WindowPicture.h"

#include <string>
#include <utility>

namespace kestrune::ui {

void ShareLoader::RegisterComponent() {
    engine::ComponentRegistry::Register<ShareLoader>("ShareLoader");
}

void ShareLoader::Preload(std::shared_ptr<UiFactory> uiFactory,
                          std::shared_ptr<kestrune::Drops> drops,
                          std::shared_ptr<engine::Texture2D> texture) {
    _uiFactory = std::move(uiFactory);
    _drops = std::move(drops);
    _texture = std::move(texture);
}

void ShareLoader::Load() {
    // Both start inactive, so a loader without a reward, or one whose icon never arrives, shows
    // neither.
    _title->gameObject()->SetActive(false);
    _uiDrop->gameObject()->SetActive(false);
    if (_texture) {
        const auto width = static_cast<float>(_texture->width());
        const auto height = static_cast<float>(_texture->height());
        // The rect covers the whole texture: one of 1080 by 1920 pixels gives Rect(0, 0, 1080,
        // 1920).
        _image->SetSprite(
            engine::Sprite::Create(_texture, engine::Rect(0.0f, 0.0f, width, height), {0.0f, 0.0f}));
    }
    if (!_drops || !_uiFactory) return;
    std::shared_ptr<DropItem> currency = _drops->Currency1;
    // The second currency counts only when the first is absent: with 5 in Currency1 and 100 in
    // Currency2 the label reads "+5".
    if (!currency) currency = _drops->Currency2;
    if (!currency) return;
    const std::string count = "+" + std::to_string(currency->value);
    const engine::Ref<ShareLoader> self(this);
    currency->GetSmallPreview(*_uiFactory, [self, count](std::shared_ptr<engine::Sprite> icon) {
        // The icon can arrive after the loader is gone, and then nothing is touched.
        ShareLoader* loader = self.get();
        if (loader == nullptr) return;
        loader->SetTitle();
        loader->_title->gameObject()->SetActive(true);
        // Filled before it is made active, so the reward does not first appear with its template
        // content.
        loader->_uiDrop->Load(std::move(icon), count);
        loader->_uiDrop->gameObject()->SetActive(true);
    });
}

void ShareLoader::HideWhenShown() {
    // The interactable flag is taken as the sign that the show animation is over. AnimateHide
    // clears it, so a call made while the loader already waits to hide only sets _hideWhenShown
    // and does not restart the delay.
    if (_canvasGroup->interactable()) {
        Hide(nullptr);
        return;
    }
    _hideWhenShown = true;
}

void ShareLoader::ShowAnimationComplete() {
    // The base completes the show first, so a hide requested meanwhile starts from a fully shown
    // window.
    Window::ShowAnimationComplete();
    if (!_hideWhenShown) return;
    // Cleared before hiding, so one request leads to one hide.
    _hideWhenShown = false;
    Hide(nullptr);
}

void ShareLoader::Dispose() {
    KillDelay();
    Window::Dispose();
}

void ShareLoader::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_animatorLoader", _animatorLoader);
    binder.Reference("_uiDrop", _uiDrop);
    binder.Reference("_image", _image);
}

void ShareLoader::AnimateHide(Action onDone) {
    // No second hide while the loader waits.
    _canvasGroup->SetInteractable(false);
    // Should another hide still be waiting, it is replaced and the second counts from now, with
    // the new onDone.
    KillDelay();
    const engine::Ref<ShareLoader> self(this);
    _hideDelay = vornhald::debugging::tweens::DOVirtualDbg::DelayedCall(
        "ShareLoader :: AnimateHide", 1.0f,
        [self, onDone = std::move(onDone)]() mutable {
            // If the loader goes during the wait, neither the animation nor onDone runs from here.
            ShareLoader* loader = self.get();
            if (loader == nullptr) return;
            loader->_hideDelay = nullptr;
            // The base version must be named: a plain AnimateHide would come back to this override
            // and wait another second, over and over.
            loader->Window::AnimateHide(std::move(onDone));
        },
        true);
}

void ShareLoader::SetTitle() {
    const LocaleLibData* locale = WindowPicture::Locale();
    _title->SetText(locale != nullptr ? locale->windows.loader.title : "");
}

void ShareLoader::KillDelay() {
    if (!_hideDelay) return;
    _hideDelay->Kill();
    _hideDelay = nullptr;
}

}  // namespace kestrune::ui
