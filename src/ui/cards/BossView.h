#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"

#include <memory>
#include <vector>

namespace engine {
class Animator;
class Binder;
class SpriteRenderer;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune::ui {

// The animated picture of a dungeon boss.
class BossView : public engine::Script {
public:
    static void RegisterComponent();

    // After `timeout` seconds of real time.
    void PlayAttack(float timeout);
    void PlayDamage(float timeout);
    // Shifts every renderer's drawing order by `layer`.
    void ToLayer(int layer);

    void Bind(engine::Binder& binder);

protected:
    void OnDestroy() override;

private:
    void PlayDelayed(const char* state, float timeout);

    engine::Ref<engine::Animator> _animator;
    std::vector<engine::Ref<engine::SpriteRenderer>> _sprites;
    std::vector<std::shared_ptr<tween::Sequence>> _delayedCalls;
};

}  // namespace kestrune::ui
