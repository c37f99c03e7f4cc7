/*
 * Fades an overlay in and out over the screen and gives it a texture into which the holes are
 * painted. Show stores the holes, paints them through the mask canvas and mask camera into a
 * render texture, and then fades the overlay image up; TryHide fades it down and frees the texture
 * at the end. The current state decides whether a call starts a fade, joins a running one or does
 * nothing. A change of the screen's dimensions leads to a delayed repaint from the stored holes.
 */
#include "tutorial/tools/TutorialHider.h"

#include "app/UiScaler.h"
#include "platform/engine/assets/RenderTexture.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Object.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "ui/framework/AppContent.h"

#include <cmath>
#include <utility>

namespace kestrune {
namespace {

// Alpha per second of the fades.
constexpr float kFadeInRate = TutorialHider::MAX_ALPHA / TutorialHider::FULL_FADE_IN_DURATION;
// Dividing the alpha still to cover by a rate gives the fade's duration, so the speed stays the
// same from any starting point: a fade-out from half of MAX_ALPHA takes half of
// FULL_FADE_OUT_DURATION.
constexpr float kFadeOutRate = TutorialHider::MAX_ALPHA / TutorialHider::FULL_FADE_OUT_DURATION;

TutorialHider::Scene SceneOf(AppContent& appContent) {
    // The values are matched by position, so their order matters.
    return {appContent.Hider(), appContent.MainCanvas(), appContent.MaskCanvas(),
            appContent.MaskCamera(), appContent.MaskImageTemplate()};
}

}  // namespace

TutorialHider::TutorialHider(AppContent& appContent, UiScaler* uiScaler)
    : TutorialHider(SceneOf(appContent), uiScaler) {}

TutorialHider::TutorialHider(const Scene& scene, UiScaler* uiScaler)
    : _uiScaler(uiScaler), _scene(scene), _go(scene.overlay) {
    if (_uiScaler != nullptr) {
        _scalerSubscription =
            _uiScaler->OnRectDimensionsChanged.Subscribe([this] { OnRectDimensionsChanged(); });
    }
    if (_go) {
        _go->SetActive(false);
        _image = _go->GetComponent<engine::RawImage>();
    }
    // Needs _image, so it comes after the lookup above; the first fade then starts from zero.
    SetAlpha(0.0f);
    _currentState = State::Inactive;
}

TutorialHider::~TutorialHider() { Dispose(); }

void TutorialHider::Show(std::vector<TutorialHiderHole> holes, std::function<void()> onShowDone) {
    _holes = std::move(holes);
    // Repainted in every state, so new holes appear at once even when the overlay is already up or
    // still fading.
    RepaintRenderTexture(_holes);
    if (_currentState == State::Active) {
        // The overlay is fully up, so the callback runs inside this call and nothing is kept for
        // later.
        _onShowDone = nullptr;
        if (onShowDone) onShowDone();
        return;
    }
    _onShowDone = std::move(onShowDone);
    // The running fade reads _onShowDone when it ends, so storing the new callback is enough. It
    // replaces the one from the earlier Show, which is then not called.
    if (_currentState == State::FadeIn) return;

    _currentState = State::FadeIn;
    if (_go) _go->SetActive(true);
    KillFade();
    // Read after a running fade-out is killed, so the overlay rises from the alpha it had reached
    // instead of jumping.
    const float from = Alpha();
    Fade(MAX_ALPHA, (MAX_ALPHA - from) / kFadeInRate, "TutorialHider::Show", [this] {
        _currentState = State::Active;
        // The state is set and the callback taken out of the member before it runs, so a callback
        // that calls Show or TryHide meets a finished fade-in.
        auto done = std::move(_onShowDone);
        _onShowDone = nullptr;
        if (done) done();
    });
}

void TutorialHider::TryHide() {
    if (_currentState == State::Inactive || _currentState == State::FadeOut) return;
    _currentState = State::FadeOut;
    KillFade();
    // Hiding during the fade-in drops the waiting callback uncalled.
    _onShowDone = nullptr;
    Fade(0.0f, Alpha() / kFadeOutRate, "TutorialHider::TryHide", [this] {
        _currentState = State::Inactive;
        if (_go) _go->SetActive(false);
        // The holes and the texture are kept until the fade ends, because the overlay still shows
        // them while it fades.
        _holes.clear();
        ReleaseRenderTexture();
    });
}

void TutorialHider::SetAlpha(float alpha) {
    if (!_image) return;
    engine::Color color = _image->color();
    color.a = alpha;
    _image->SetColor(color);
}

float TutorialHider::Alpha() const { return _image ? _image->color().a : 0.0f; }

void TutorialHider::Dispose() {
    // The subscription, the fade and the delayed call all hold callbacks into this object, so they
    // are stopped first. The alpha and the texture are reset while _image is still set, since both
    // steps go through it. The destructor runs this again after an explicit call, hence the null
    // checks.
    _scalerSubscription.Dispose();
    KillFade();
    if (_repaintCall) _repaintCall->Kill();
    _repaintCall = nullptr;
    _repaintInProgress = false;
    SetAlpha(0.0f);
    _currentState = State::Inactive;
    ReleaseRenderTexture();
    _image = nullptr;
    if (_go) _go->SetActive(false);
    _go = nullptr;
    _onShowDone = nullptr;
    _holes.clear();
}

void TutorialHider::RepaintRenderTexture(const std::vector<TutorialHiderHole>& holes) {
    ReleaseRenderTexture();
    if (_scene.mainCanvas == nullptr) return;
    // The texture has the canvas's size in pixels, while the holes below are laid out in canvas
    // units.
    const engine::Rect pixels = _scene.mainCanvas->pixelRect();
    _renderTexture = std::make_shared<engine::RenderTexture>(
        static_cast<int>(pixels.width), static_cast<int>(pixels.height), 0,
        engine::RenderTextureFormat::ARGB32);

    engine::Canvas* maskCanvas = _scene.maskCanvas;
    if (maskCanvas != nullptr && _scene.maskImageTemplate != nullptr) {
        // The mask canvas measures in the main canvas's units.
        auto* mainScaler = _scene.mainCanvas->gameObject()->GetComponent<engine::CanvasScaler>();
        auto* maskScaler = maskCanvas->gameObject()->GetComponent<engine::CanvasScaler>();
        if (mainScaler != nullptr && maskScaler != nullptr) {
            // With equal scaler settings a hole's CanvasRect can be used on the mask canvas
            // without conversion.
            maskScaler->SetReferenceResolution(mainScaler->referenceResolution());
            maskScaler->SetMatchWidthOrHeight(mainScaler->matchWidthOrHeight());
        }
        // The mask canvas is active only while the texture is painted.
        maskCanvas->gameObject()->SetActive(true);
        engine::Transform* container =
            maskCanvas->transform()->childCount() > 0 ? maskCanvas->transform()->GetChild(0)
                                                       : maskCanvas->transform();
        for (const TutorialHiderHole& hole : holes) {
            std::shared_ptr<engine::GameObject> object =
                engine::Instantiate(*_scene.maskImageTemplate, container);
            object->SetActive(true);
            if (auto* rect = dynamic_cast<engine::RectTransform*>(object->transform())) {
                // The hole's rectangle counts from the canvas's centre to its lower-left corner.
                rect->SetAnchorMin({0.5f, 0.5f});
                rect->SetAnchorMax({0.5f, 0.5f});
                rect->SetPivot({0.0f, 0.0f});
                // With the anchor in the centre and the pivot in the lower-left corner, xMin -100,
                // yMin 50, width 200 and height 80 cover x from -100 to 100 and y from 50 to 130.
                // A negative width is mirrored about the pivot: xMin 100 with width -200 gives
                // size 200 and scale -1, which again covers 100 down to -100.
                rect->SetAnchoredPosition({hole.CanvasRect.xMin(), hole.CanvasRect.yMin()});
                rect->SetSizeDelta({std::fabs(hole.CanvasRect.width), hole.CanvasRect.height});
                rect->SetLocalScale(hole.CanvasRect.width < 0.0f ? engine::Vector3{-1.0f, 1.0f, 1.0f}
                                                                 : engine::Vector3{1.0f, 1.0f, 1.0f});
            }
            if (auto* image = object->GetComponent<engine::Image>()) {
                image->SetSprite(hole.MaskSprite);
                image->SetType(hole.IsSliced ? engine::Image::Type::Sliced
                                             : engine::Image::Type::Simple);
            }
        }
        engine::RenderTexture::SetActive(_renderTexture);
        if (_scene.maskCamera != nullptr) {
            _scene.maskCamera->SetTargetTexture(_renderTexture);
            _scene.maskCamera->Render();
            // The camera borrows the texture for one render and lets go of it, since the next
            // repaint releases it.
            _scene.maskCamera->SetTargetTexture(nullptr);
        }
        maskCanvas->gameObject()->SetActive(false);
        // Goes backwards because DestroyImmediate removes the child at once, which would shift the
        // indices still to visit. It empties the whole container, so nothing lasting may be kept
        // in it.
        for (int i = container->childCount() - 1; i >= 0; --i) {
            engine::Object::DestroyImmediate(container->GetChild(i)->gameObject());
        }
    }
    if (_image) _image->SetTexture(_renderTexture);
    engine::RenderTexture::SetActive(nullptr);
}

void TutorialHider::ReleaseRenderTexture() {
    if (!_renderTexture) return;
    // The image is detached before the release, and only if it still shows this texture.
    if (_image && _image->texture() == _renderTexture) _image->SetTexture(nullptr);
    _renderTexture->Release();
    _renderTexture = nullptr;
}

void TutorialHider::OnRectDimensionsChanged() {
    // Changes that arrive while a repaint is waiting are absorbed by it, so a burst within
    // RepaintDelay costs one repaint. Without holes there is nothing to rebuild.
    if (_repaintInProgress || _holes.empty()) return;
    _repaintInProgress = true;
    _repaintCall = tween::Tweens::DelayedCall(
        RepaintDelay,
        [this] {
            _repaintCall = nullptr;
            std::vector<TutorialHiderHole> rebuilt;
            // The rectangles are measured anew from the images, which may have moved or been
            // resized with the screen.
            for (const TutorialHiderHole& hole : _holes) {
                // A hole without a live image keeps its last rectangle.
                rebuilt.push_back(hole.Image ? TutorialHiderHole::FromGuiObjectRect(*hole.Image, 0.0f)
                                             : hole);
            }
            RepaintRenderTexture(rebuilt);
            _repaintInProgress = false;
        },
        true);
}

void TutorialHider::Fade(float target, float duration, const char* label,
                         std::function<void()> onDone) {
    _fadeTween = tween::Tweens::To<float>([this] { return Alpha(); },
                                          [this](float alpha) { SetAlpha(alpha); }, target,
                                          duration)
                     ->SetEase(tween::Ease::Linear)
                     ->SetDebugLabel(label)
                     ->OnComplete([this, onDone = std::move(onDone)] {
                         // Copied to a local first, because clearing _fadeTween may destroy the
                         // tween together with this lambda and its captures. The handle is cleared
                         // before the call so that a fade started by the callback keeps its own.
                         auto done = onDone;
                         _fadeTween = nullptr;
                         if (done) done();
                     });
}

void TutorialHider::KillFade() {
    if (_fadeTween) _fadeTween->Kill();
    _fadeTween = nullptr;
}

}  // namespace kestrune
