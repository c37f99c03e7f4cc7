/*
 * Shows a loading animation over a back plate and fades the plate out when loading ends. Play
 * starts it, Stop hides the spinner and begins the fade, and the end of the fade calls
 * ResetDataAnimation, which clears _isPlaying and hides the whole object. Abort and Dispose skip
 * the fade.
 */
#include "ui/cards/CharacterLoader.h"

#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"

namespace kestrune::ui {

using vornhald::debugging::tweens::DebugTweenShortcutExtensions;

void CharacterLoader::RegisterComponent() {
    engine::ComponentRegistry::Register<CharacterLoader>("CharacterLoader");
}

// A fade left from an earlier Stop is not killed here, and its end would hide the loader again,
// hence Abort first. The plate's alpha is not restored either; SetAlpha does that.
void CharacterLoader::Play() {
    _isPlaying = true;
    gameObject()->SetActive(true);
    _animatorLoader->gameObject()->SetActive(true);
    _animatorLoader->SetEnabled(true);
    _animatorLoader->Play("Start", 0, 0.0f);
}

void CharacterLoader::Stop() {
    // _isPlaying stays true during the fade, so a second Stop gets through and starts a new 0.5 s
    // fade from the current alpha.
    if (!_isPlaying) return;
    _animatorLoader->SetEnabled(false);
    _animatorLoader->gameObject()->SetActive(false);
    KillHideTween();
    _hideLoaderTween = DebugTweenShortcutExtensions::DOFadeDbg(
        _imageBack.get(), "CharacterLoader :: Stop", 0.0f, 0.5f);
    _hideLoaderTween->OnComplete([this] { ResetDataAnimation(); });
}

void CharacterLoader::Abort() {
    KillHideTween();
    if (_isPlaying) ResetDataAnimation();
}

void CharacterLoader::ResetDataAnimation() {
    _isPlaying = false;
    _animatorLoader->SetEnabled(false);
    _animatorLoader->gameObject()->SetActive(false);
    gameObject()->SetActive(false);
}

void CharacterLoader::SetAlpha(float alpha) {
    engine::Color color = _imageBack->color();
    color.a = alpha;
    _imageBack->SetColor(color);
}

// Resets even when nothing is playing, unlike Abort.
void CharacterLoader::Dispose() {
    KillHideTween();
    ResetDataAnimation();
}

void CharacterLoader::OnDestroy() {
    // The tree may already be half gone: only what is still there is reset.
    KillHideTween();
    _isPlaying = false;
    if (_animatorLoader) _animatorLoader->SetEnabled(false);
}

// The fade's completion uses this object, so it must not outlive it.
void CharacterLoader::KillHideTween() {
    if (_hideLoaderTween) _hideLoaderTween->Kill();
    _hideLoaderTween = nullptr;
}

void CharacterLoader::Bind(engine::Binder& binder) {
    binder.Reference("_animatorLoader", _animatorLoader);
    binder.Reference("_imageBack", _imageBack);
}

}  // namespace kestrune::ui
