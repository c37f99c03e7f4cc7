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
    void Bind(engine::Binder& binder) override;

protected:
    const PageTiming& Timing() const override;
    const PictureTiming& BlockTiming(int block) const override;
    void SetTexts(const kestrune::LocaleLibData& locale) override;
    const char* ClassName() const override { return "DungeonTutorInfoWindow"; }

private:
    Action _onClose;
};

}  // namespace kestrune::ui
