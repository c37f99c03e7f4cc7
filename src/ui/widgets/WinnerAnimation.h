#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Binder;
class GameObject;
class Text;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune::ui {

// The labels of a winner title fading in one after another, then a glow.
class WinnerAnimation : public engine::Script {
public:
    static void RegisterComponent();

    void Show(std::function<void()> onDone);
    // Glows off, every label transparent (colours kept).
    void Clear();
    void Dispose();
    void Bind(engine::Binder& binder);

protected:
    void OnDestroy() override;

private:
    void KillSequence();

    std::vector<engine::Ref<engine::Text>> _listText;
    engine::Ref<engine::GameObject> _pointGlow;
    engine::Ref<engine::GameObject> _glowText;
    float _duration = 0.034f;
    std::shared_ptr<tween::Sequence> _sequenceShow;
};

}  // namespace kestrune::ui
