#pragma once

#include "ui/dungeons/AttackAnimation.h"

namespace engine {
class Canvas;
}

namespace kestrune::ui {

// A Submission card hits the boss: the card draws above its neighbours while the timeline
// plays; one hit.
//
// Template fields: "director", "_content".
class SubmissionAttack : public AttackAnimation {
public:
    static void RegisterComponent();

    // The card gets its own nested canvas sorted above the row until the timeline is done.
    void Load(engine::RectTransform* card, Action bossDamage);
    tasks::Task<void> Play() override;
    void OnPlayDone() override;

    void Bind(engine::Binder& binder) override;

protected:
    std::string Label() const override { return "SubmissionAttack"; }

private:
    engine::Ref<engine::RectTransform> _content;
    engine::Ref<engine::RectTransform> _item;
    engine::Ref<engine::Canvas> _itemCanvas;
    Action _bossDamage;
};

}  // namespace kestrune::ui
