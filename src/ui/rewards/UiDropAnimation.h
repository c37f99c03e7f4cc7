#pragma once

#include "ui/rewards/UiDropBaseAnim.h"

#include <string>

namespace kestrune::ui {

// The large view of an amount: coins, diamonds, energy or experience.
//
// Template fields: those of the base, "_count", "_imageRect", "_countRect", "_glow", "_fxStar".
class UiDropAnimation : public UiDropBaseAnim {
public:
    static void RegisterComponent();

    void SetCount(const std::string& count);
    void Show(Action onDone) override;
    void Hide(Action onDone) override;

    void Bind(engine::Binder& binder) override;

protected:
    void ResetDataShowAnim() override;
    void ResetDataHideAnim() override;

private:
    Parts AnimatedParts();

    engine::Ref<engine::Text> _count;
    engine::Ref<engine::RectTransform> _imageRect;
    engine::Ref<engine::RectTransform> _countRect;
    engine::Ref<engine::GameObject> _glow;
    engine::Ref<engine::GameObject> _fxStar;
};

}  // namespace kestrune::ui
