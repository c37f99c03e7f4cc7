#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/math/Color.h"

#include <memory>

namespace engine {
class Binder;
class Image;
class RectTransform;
class Sprite;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune::ui {

// Three layered light rays that swell and fade in an endless 2.21 s loop.
class LightAnimation : public engine::Script {
public:
    static void RegisterComponent();

    // Once: hides the object and puts the ray picture and colour on the images.
    void Init();
    // Only when initialised and not showing.
    void Show();
    // Only when showing.
    void Hide();
    // Back to uninitialised: a later Show needs Init again.
    void Dispose();
    void Bind(engine::Binder& binder);

protected:
    void OnDestroy() override;

private:
    void KillSequence();

    engine::Ref<engine::RectTransform> _rectBack_1;
    engine::Ref<engine::RectTransform> _rectBack_2;
    engine::Ref<engine::RectTransform> _rectBack_3;
    engine::Ref<engine::Image> _glow;
    engine::Ref<engine::Image> _imageWhite;
    engine::Ref<engine::Image> _image_1;
    engine::Ref<engine::Image> _image_2;
    engine::Ref<engine::Image> _image_3;
    std::shared_ptr<engine::Sprite> _sprite;
    engine::Color _patternColor = engine::Color::white();
    bool _isInit = false;
    bool _isShowing = false;
    std::shared_ptr<tween::Sequence> _sequenceShow;
};

}  // namespace kestrune::ui
