#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "tutorial/tools/TutorialHiderHole.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Camera;
class Canvas;
class GameObject;
class RawImage;
class RenderTexture;
}  // namespace engine

namespace tween {
class Sequence;
class Tween;
}  // namespace tween

namespace kestrune {

class AppContent;
class UiScaler;

// Dims the screen with the tutorial's overlay, leaving see-through holes over chosen views. The
// mask camera renders the holes' shapes into a mask texture once per change (the overlay is
// see-through where the texture is covered), so a shown overlay costs nothing per frame. Fades
// run at a constant rate; a screen-size change repaints the holes from their images 0.2 s after
// the first change event.
class TutorialHider {
public:
    enum class State : std::int32_t { Inactive = 0, FadeIn = 1, Active = 2, FadeOut = 3 };

    static constexpr float MAX_ALPHA = 0.7f;
    static constexpr float FULL_FADE_IN_DURATION = 0.2f;
    static constexpr float FULL_FADE_OUT_DURATION = 0.1f;
    static constexpr float RepaintDelay = 0.2f;

    // The scene's parts the hider paints with; all must outlive it.
    struct Scene {
        // The overlay, with a raw image.
        engine::GameObject* overlay = nullptr;
        engine::Canvas* mainCanvas = nullptr;
        // Its first child holds the mask images during a render.
        engine::Canvas* maskCanvas = nullptr;
        engine::Camera* maskCamera = nullptr;
        // Anchored at the mask canvas's centre, pivot at its lower-left corner.
        engine::GameObject* maskImageTemplate = nullptr;
    };

    // `uiScaler` may be null: then no screen-size change repaints.
    TutorialHider(AppContent& appContent, UiScaler* uiScaler);
    TutorialHider(const Scene& scene, UiScaler* uiScaler);
    TutorialHider(const TutorialHider&) = delete;
    TutorialHider& operator=(const TutorialHider&) = delete;
    ~TutorialHider();

    // Paints the holes (none dims everything) and fades in; `onShowDone` once fully shown, at
    // once when it already is.
    void Show(std::vector<TutorialHiderHole> holes, std::function<void()> onShowDone);
    // Fades out and forgets the holes; a show callback still waiting is dropped.
    void TryHide();
    void SetAlpha(float alpha);
    void Dispose();

    State CurrentState() const { return _currentState; }
    float Alpha() const;
    const std::shared_ptr<engine::RenderTexture>& MaskTexture() const { return _renderTexture; }

private:
    void RepaintRenderTexture(const std::vector<TutorialHiderHole>& holes);
    void ReleaseRenderTexture();
    void OnRectDimensionsChanged();
    void Fade(float target, float duration, const char* label, std::function<void()> onDone);
    void KillFade();

    UiScaler* _uiScaler = nullptr;
    Scene _scene;
    engine::Ref<engine::GameObject> _go;
    engine::Ref<engine::RawImage> _image;
    std::shared_ptr<engine::RenderTexture> _renderTexture;
    std::shared_ptr<tween::Tween> _fadeTween;
    std::shared_ptr<tween::Sequence> _repaintCall;
    State _currentState = State::Inactive;
    std::vector<TutorialHiderHole> _holes;
    std::function<void()> _onShowDone;
    bool _repaintInProgress = false;
    vornhald::Subscription _scalerSubscription;
};

}  // namespace kestrune
