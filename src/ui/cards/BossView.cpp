/*
 * Plays a boss's attack and damage animations after a delay and shifts its sprites between drawing
 * layers. Both play calls go through PlayDelayed, which keeps each pending call in _delayedCalls
 * so that OnDestroy can kill it.
 */
#include "ui/cards/BossView.h"

#include "core/tweens/DOVirtualDbg.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <string>

namespace kestrune::ui {

using vornhald::debugging::tweens::DOVirtualDbg;

void BossView::RegisterComponent() { engine::ComponentRegistry::Register<BossView>("BossView"); }

void BossView::PlayAttack(float timeout) { PlayDelayed("attack", timeout); }

void BossView::PlayDamage(float timeout) { PlayDelayed("damage", timeout); }

// The shift adds up: ToLayer(5) twice raises each sprite by 10, and ToLayer(-5) takes one step
// back.
void BossView::ToLayer(int layer) {
    for (const auto& sprite : _sprites) {
        if (sprite) sprite->SetSortingOrder(sprite->sortingOrder() + layer);
    }
}

void BossView::OnDestroy() {
    // A pending call must not reach the animator of a destroyed boss.
    for (const auto& call : _delayedCalls) call->Kill();
    _delayedCalls.clear();
}

void BossView::PlayDelayed(const char* state, float timeout) {
    // Finished calls are dropped here, so the list does not grow with every hit.
    std::erase_if(_delayedCalls, [](const auto& call) { return !call->IsActive(); });
    engine::Ref<engine::Animator> animator = _animator;
    // The callback keeps the state pointer, not a copy of the text, so pass string literals.
    _delayedCalls.push_back(DOVirtualDbg::DelayedCall(
        std::string("BossView :: Play ") + state, timeout,
        [animator, state] {
            if (animator) animator->Play(state);
        },
        true));
}

void BossView::Bind(engine::Binder& binder) {
    binder.Reference("_animator", _animator);
    binder.References("_sprites", _sprites);
}

}  // namespace kestrune::ui
