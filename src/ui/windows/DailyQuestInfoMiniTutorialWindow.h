#pragma once

#include "ui/windows/MiniTutorialWindow.h"

namespace kestrune::ui {

// The quests screen explained: the tasks, the resource they give, the chests.
//
// Template fields: those of Window; the references "_title", "_tapText", "_arrowUpRect",
// "_arrowUpImage", "_arrowDownRect", "_arrowDownImage"; block 1 the lists "_taskRects",
// "_taskImages" (four popped), "_descriptionTask", "_taskVFX"; block 2 "_resourceRect",
// "_resourceImage", "_descriptionResource", "_resourceVFX"; block 3 the lists "_chestRects",
// "_chestImages" (three popped), "_descriptionChests", "_chestsVFX".
class DailyQuestInfoMiniTutorialWindow : public MiniTutorialWindow {
public:
    static constexpr const char* TemplateName = "DailyQuestInfoMiniTutorial";

    static void RegisterComponent();

    void Bind(engine::Binder& binder) override;

protected:
    const PageTiming& Timing() const override;
    const PictureTiming& BlockTiming(int block) const override;
    void SetTexts(const kestrune::LocaleLibData& locale) override;
    const char* ClassName() const override { return "DailyQuestInfoMiniTutorialWindow"; }
};

}  // namespace kestrune::ui
