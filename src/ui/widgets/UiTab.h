#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "platform/engine/core/UIEvent.h"
#include "ui/widgets/SlideDirection.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Binder;
class Button;
class GameObject;
class Material;
class RectTransform;
class Text;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune::ui {

// A tab header whose underline slides in from the side of travel and out the other way, with a
// "new" mark.
class UiTab : public engine::Script {
public:
    using ListenerHandle = engine::UIEvent<>::Handle;

    static void RegisterComponent();

    // The slide distance follows the screen width.
    void Init(const std::string& text);
    // The handle removes the listener again.
    ListenerHandle AttachListener(std::function<void()> action);
    void RemoveListener(ListenerHandle handle);
    void Activate();
    void Deactivate();
    float GetMoveDelta(SlideDirection direction) const;
    void AnimateShow(SlideDirection direction);
    void AnimateHide(SlideDirection direction);
    void ShowNewLabel();
    void HideNewLabel();

    void Bind(engine::Binder& binder);

protected:
    void OnDestroy() override;

private:
    void SetUnderlineX(float x);

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::RectTransform> _underline;
    std::shared_ptr<engine::Material> _activeMaterial;
    std::shared_ptr<engine::Material> _inactiveMaterial;
    engine::Ref<engine::GameObject> _newLabel;
    std::shared_ptr<tween::Sequence> _animShowSequence;
    std::shared_ptr<tween::Sequence> _animHideSequence;
    float _contentMoveDelta = 0.0f;
};

}  // namespace kestrune::ui
