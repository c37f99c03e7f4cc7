#pragma once

#include "ui/dungeons/AttackAnimation.h"

#include <array>

namespace engine {
class Canvas;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace kestrune::ui {

// The boss's Submission attack: three chains grow towards the card (the outer two aimed 130 to
// its left and right), hold, and draw back; one hit. The card draws above the row meanwhile.
//
// Template fields: "director", "_chain1", "_chain2", "_chain3" (objects), "_content",
// "_chainDead", the three chains' tiled sprite renderers "_chain1Renderer", "_chain2Renderer",
// "_chain3Renderer" (Load takes each chain's own sprite renderer over the bound one).
class SubmissionBossAttack : public AttackAnimation {
public:
    // What one link of a chain spans: the chain's length is its distance over this.
    static constexpr float LinkLength = 41.5f;

    static void RegisterComponent();

    void Load(engine::RectTransform* card, Action cardDamage);
    tasks::Task<void> Play() override;

    // Degrees about the depth axis that aim from (fromX, fromY) at (toX + delta, toY).
    static float GetAngle(float fromX, float fromY, float toX, float toY, float delta);

    engine::Vector3 EndPosition() const { return _endPosition; }
    // The chain's grown length (its renderer's height at full length).
    float ChainLength(int index) const;

    void Bind(engine::Binder& binder) override;

protected:
    std::string Label() const override { return "SubmissionBossAttack"; }

private:
    engine::SpriteRenderer* Renderer(int index);
    engine::Ref<engine::SpriteRenderer>& RendererRef(int index);
    engine::GameObject* Chain(int index) const;

    engine::Ref<engine::GameObject> _chain1;
    engine::Ref<engine::GameObject> _chain2;
    engine::Ref<engine::GameObject> _chain3;
    engine::Ref<engine::RectTransform> _content;
    engine::Ref<engine::RectTransform> _chainDead;
    engine::Ref<engine::RectTransform> _item;
    engine::Ref<engine::SpriteRenderer> _chain1Renderer;
    engine::Ref<engine::SpriteRenderer> _chain2Renderer;
    engine::Ref<engine::SpriteRenderer> _chain3Renderer;
    engine::Ref<engine::Canvas> _itemCanvas;
    engine::Vector3 _endPosition;
    Action _cardDamage;
};

}  // namespace kestrune::ui
