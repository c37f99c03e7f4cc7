#pragma once

#include "ui/windows/MiniTutorialWindow.h"

namespace kestrune::ui {

// The bet screen explained: likes, the resources they give, the chest.
//
// Template fields: those of Window; the references "_title", "_tapText", "_arrowUpRect",
// "_arrowUpImage", "_arrowDownRect", "_arrowDownImage"; block 1 "_likeRect", "_likeImage",
// "_descriptionLike", "_likeVFX"; block 2 the lists "_resourceRects", "_resourceImages" (two
// popped), "_descriptionResource", "_resourceVFX"; block 3 "_chestRect", "_chestImage",
// "_descriptionChest", "_chestVFX".
class BetInfoMiniTutorialWindow : public MiniTutorialWindow {
public:
    static constexpr const char* TemplateName = "BetInfoMiniTutorial";

    static void RegisterComponent();

protected:
    const Page& Description() const override;
};

}  // namespace kestrune::ui
