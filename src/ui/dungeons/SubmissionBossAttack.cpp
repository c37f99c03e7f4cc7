/*
 * Aims three chains at the attacked card, grows them, holds them and draws them back before
 * dealing one hit. Load does the geometry: it resets the chains, derives _endPosition from the
 * card and turns each chain towards it. Play then animates the renderers' heights up to
 * ChainLength, which reads the same _endPosition, so Load must run first. The card's extra canvas
 * lasts from Load until the sequence completes.
 */
#include "ui/dungeons/SubmissionBossAttack.h"

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "ui/dungeons/AttackCardCanvas.h"

#include <cmath>
#include <utility>

namespace kestrune::ui {
namespace {

constexpr std::array<engine::Vector3, 3> kChainPositions{engine::Vector3{-84.5f, 555.2f, 0.0f},
                                                         engine::Vector3{-82.0f, 550.0f, 0.0f},
                                                         engine::Vector3{-72.0f, 571.0f, 0.0f}};
// Horizontal shifts of the aim point for each chain, by the same index as kChainPositions; they
// enter the angle, not the length.
constexpr std::array<float, 3> kChainDeltas{-130.0f, 0.0f, 130.0f};

}  // namespace

void SubmissionBossAttack::RegisterComponent() {
    engine::ComponentRegistry::Register<SubmissionBossAttack>("SubmissionBossAttack");
}

float SubmissionBossAttack::GetAngle(float fromX, float fromY, float toX, float toY, float delta) {
    // The factor turns radians into degrees, and the added 90 makes straight down the zero angle.
    // From (0, 0) to (0, -100), delta 0 gives -90 + 90 = 0 and delta 100 gives -45 + 90 = 45.
    return std::atan2(toY - fromY, toX + delta - fromX) * 57.29578f + 90.0f;
}

void SubmissionBossAttack::Load(engine::RectTransform* card, Action cardDamage) {
    _cardDamage = std::move(cardDamage);
    _item = engine::Ref<engine::RectTransform>(card);
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* chain = Chain(i);
        if (chain == nullptr) continue;
        // The chain's own tiled sprite; the bound one when the chain carries none.
        if (auto* own = chain->GetComponent<engine::SpriteRenderer>())
            RendererRef(i) = engine::Ref<engine::SpriteRenderer>(own);
        // Height zero is where the growth starts, since Play's tween reads the current height; the
        // width is kept.
        if (engine::SpriteRenderer* renderer = Renderer(i))
            renderer->SetSize({renderer->size().x, 0.0f});
        chain->transform()->SetLocalPosition(kChainPositions[i]);
    }
    _content->SetPosition(card->position());
    // The card's world position is read back as a local one, so that it can be compared with the
    // chains' local positions. Angles and lengths treat both as one coordinate space.
    engine::Vector3 local = _content->localPosition();
    local.x += 35.0f;
    _content->SetLocalPosition(local);
    _endPosition = local;
    std::array<float, 3> angles{};
    for (int i = 0; i < 3; ++i) {
        const engine::Vector3& from = kChainPositions[i];
        angles[i] = GetAngle(from.x, from.y, _endPosition.x, _endPosition.y, kChainDeltas[i]);
        if (engine::GameObject* chain = Chain(i))
            chain->transform()->SetLocalEulerAngles({0.0f, 0.0f, angles[i]});
    }
    const float middle = angles[1];
    // Taking 90 off again undoes the offset from GetAngle and leaves the plain direction of the
    // middle chain.
    _chainDead->SetLocalEulerAngles({0.0f, 0.0f, middle - 90.0f});
    _chainDead->SetLocalPosition(_endPosition + kChainPositions[1]);
    AttackCardCanvas::Remove(_itemCanvas);
    _itemCanvas = AttackCardCanvas::Add(card);
}

float SubmissionBossAttack::ChainLength(int index) const {
    engine::Vector3 target = _endPosition;
    // The middle chain reaches 400 units lower than the end position. With that at (-82, 150) the
    // target is y -250, the distance from y 550 is 800, and 800 / 41.5 gives about 19.3.
    if (index == 1) target.y -= 400.0f;
    return engine::Vector3::Distance(kChainPositions[index], target) / LinkLength;
}

tasks::Task<void> SubmissionBossAttack::Play() {
    auto sequence = NewSequence();
    for (int i = 0; i < 3; ++i) {
        const engine::Ref<engine::SpriteRenderer> renderer(Renderer(i));
        // Both accessors hold a Ref rather than a raw pointer, so a renderer destroyed during the
        // tween reads as 0 and is not written to.
        const auto getter = [renderer] {
            const engine::SpriteRenderer* live = renderer.get();
            return live != nullptr ? live->size().y : 0.0f;
        };
        const auto setter = [renderer](float height) {
            if (engine::SpriteRenderer* live = renderer.get())
                live->SetSize({live->size().x, height});
        };
        const float length = ChainLength(i);
        sequence->Insert(0.0f, tween::Tweens::To<float>(getter, setter, length, Frames(15)));
        // Growth ends at frame 15 and the pull back runs from 70 to 80, so the hit at 80 falls
        // where the chains reach zero height.
        sequence->Insert(Frames(70), tween::Tweens::To<float>(getter, setter, 0.0f, Frames(10)));
    }
    sequence->InsertCallback(Frames(80), [this] { Hit(_cardDamage); });
    sequence->OnComplete([this] { AttackCardCanvas::Remove(_itemCanvas); });
    co_await PlayWith(sequence);
}

engine::SpriteRenderer* SubmissionBossAttack::Renderer(int index) {
    return RendererRef(index).get();
}

engine::Ref<engine::SpriteRenderer>& SubmissionBossAttack::RendererRef(int index) {
    // Every index other than 0 and 1 means the third chain, here and in Chain, so callers must
    // keep to 0 to 2.
    switch (index) {
        case 0: return _chain1Renderer;
        case 1: return _chain2Renderer;
        default: return _chain3Renderer;
    }
}

engine::GameObject* SubmissionBossAttack::Chain(int index) const {
    switch (index) {
        case 0: return _chain1.get();
        case 1: return _chain2.get();
        default: return _chain3.get();
    }
}

void SubmissionBossAttack::Bind(engine::Binder& binder) {
    AttackAnimation::Bind(binder);
    binder.Reference("_chain1", _chain1);
    binder.Reference("_chain2", _chain2);
    binder.Reference("_chain3", _chain3);
    binder.Reference("_content", _content);
    binder.Reference("_chainDead", _chainDead);
    binder.Reference("_chain1Renderer", _chain1Renderer);
    binder.Reference("_chain2Renderer", _chain2Renderer);
    binder.Reference("_chain3Renderer", _chain3Renderer);
}

}  // namespace kestrune::ui
