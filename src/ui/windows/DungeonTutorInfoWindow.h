#pragma once

#include "ui/windows/MiniTutorialWindow.h"

namespace kestrune::ui {

// The dungeon map explained in three illustrated blocks. onClose (may be null) runs as soon as a
// close starts, not after the hide animation.
//
// Template fields: those of Window; the references "_title", "_tapText", "_arrowUpImage",
// "_arrowDownImage" (scaled on their own transforms); per block N of 1 to 3 the image "_blockN"
// (scaled on its own transform), "_descriptionBlockN", "_blockNVFX".
class DungeonTutorInfoWindow : public MiniTutorialWindow {
public:
    static constexpr const char* TemplateName = "DungeonTutorInfo";

    static void RegisterComponent();

    void Preload(Action onClose);
    // The base hide; when it starts, the close callback at once.
    void Hide(Action onDone) override;

protected:
    const Page& Description() const override;

private:
    Action _onClose;
};

}  // namespace kestrune::ui
