/*
 * Builds the glow animation as one tween sequence on a fixed timeline and hands it to the caller,
 * which keeps it and can kill it early. The glow is reset before the sequence is made, so a new
 * pulse does not depend on where an earlier one stopped.
 */
#include "ui/hud/CounterPulse.h"

#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/tween/Sequence.h"

namespace kestrune::ui {
namespace {

using Dbg = vornhald::debugging::tweens::DebugTweenShortcutExtensions;

}  // namespace

std::shared_ptr<tween::Sequence> CounterPulse::Play(engine::Image* icoEffect,
                                                    engine::GameObject* sparkles) {
    // Alpha goes to zero before the object is switched on, so the glow stays invisible through the
    // 0.4 s lead-in.
    engine::Color color = icoEffect->color();
    color.a = 0.0f;
    icoEffect->SetColor(color);
    icoEffect->transform()->SetLocalScale(engine::Vector3::one());
    icoEffect->gameObject()->SetActive(true);

    auto sequence = tween::Sequence::Create();
    sequence->InsertCallback(0.4f, [spark = engine::Ref<engine::GameObject>(sparkles)] {
        if (spark) spark->SetActive(true);
    });
    sequence->Insert(0.4f, Dbg::DOFadeDbg(icoEffect, "", 1.0f, 0.102f));
    sequence->Insert(0.4f, Dbg::DOScaleDbg(icoEffect->transform(), "", 1.1f, 0.102f));
    // The second half starts where the first ends: 0.4 + 0.102 = 0.502. A change to one duration
    // must move this start too.
    sequence->Insert(0.502f, Dbg::DOFadeDbg(icoEffect, "", 0.0f, 0.153f));
    sequence->Insert(0.502f, Dbg::DOScaleDbg(icoEffect->transform(), "", 1.8f, 0.153f));
    sequence->AppendCallback([glow = engine::Ref<engine::Image>(icoEffect)] {
        if (glow) glow->gameObject()->SetActive(false);
    });
    return sequence;
}

}  // namespace kestrune::ui
