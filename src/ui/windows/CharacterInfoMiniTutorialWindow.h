#pragma once

#include "ui/windows/MiniTutorialWindow.h"

namespace engine {
class CanvasGroup;
}

namespace kestrune::ui {

// The card information screen explained: a card and its modify button, the modifiers, the modified
// card.
//
// Template fields: those of Window; the references "_title", "_tapText", "_arrowUpRect",
// "_arrowUpImage", "_arrowDownRect", "_arrowDownImage"; block 1 "_charToRect", "_charToImage", the
// modify button illustration "_mutateRect", "_mutateImage", "_mutateText", then
// "_descriptionCharTo", "_charToVFX"; block 2 the lists "_modifierRects", "_modifierImages" (three
// popped), "_descriptionModifiers", "_modifiersVFX"; block 3 "_charFromRect", "_charFromImage", its
// bottom part "_charFromBottomRect", "_charFromBottomCanvasGroup", then "_descriptionCharFrom",
// "_charFromVFX".
class CharacterInfoMiniTutorialWindow : public MiniTutorialWindow {
public:
    static constexpr const char* TemplateName = "CharacterInfoMiniTutorial";

    static void RegisterComponent();

    void Bind(engine::Binder& binder) override;

protected:
    const Page& Description() const override;
    void SetTexts(const kestrune::LocaleLibData& locale) override;
    void ResetPictureExtras(int block) override;
    void AddPictureExtras(int block, tween::Sequence& sequence) override;

private:
    Pop _mutate;
    engine::Ref<engine::RectTransform> _charFromBottomRect;
    engine::Ref<engine::CanvasGroup> _charFromBottomCanvasGroup;
};

}  // namespace kestrune::ui
