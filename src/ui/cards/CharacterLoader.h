#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/math/Color.h"
#include "platform/tween/Tweener.h"

#include <memory>

namespace engine {
class Animator;
class Binder;
class Image;
}  // namespace engine

namespace kestrune::ui {

// The spinner over a card picture while it downloads. Owners call Abort, Play, start the load
// with a completion that calls Stop, and Dispose when they are cleared.
class CharacterLoader : public engine::Script {
public:
    static void RegisterComponent();

    void Play();
    // Fades the back plate out; the loader counts as playing until the fade ends.
    void Stop();
    // Back to idle at once; a running fade never completes.
    void Abort();
    void ResetDataAnimation();
    void SetAlpha(float alpha);
    void Dispose();

    bool IsPlaying() const { return _isPlaying; }

    void Bind(engine::Binder& binder);

protected:
    void OnDestroy() override;

private:
    void KillHideTween();

    engine::Ref<engine::Animator> _animatorLoader;
    engine::Ref<engine::Image> _imageBack;
    std::shared_ptr<tween::Tweener<engine::Color>> _hideLoaderTween;
    bool _isPlaying = false;
};

}  // namespace kestrune::ui
