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

protected:
    const Page& Description() const override;
};

}  // namespace kestrune::ui
