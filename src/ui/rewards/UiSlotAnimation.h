#pragma once

#include "ui/rewards/UiDropBaseAnim.h"

namespace kestrune::ui {

// The large view of a card slot: the template's picture and a description.
//
// Template fields: those of the base, "_imageRect", "_glow", "_fxStar".
class UiSlotAnimation : public UiDropBaseAnim {
public:
    static void RegisterComponent();

    void Show(Action onDone) override;
    void Hide(Action onDone) override;

    void Bind(engine::Binder& binder) override;

protected:
    void ResetDataShowAnim() override;
    void ResetDataHideAnim() override;

private:
    Parts AnimatedParts();

    engine::Ref<engine::RectTransform> _imageRect;
    engine::Ref<engine::GameObject> _glow;
    engine::Ref<engine::GameObject> _fxStar;
};

}  // namespace kestrune::ui
