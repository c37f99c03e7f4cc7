#include "ui/windows/BetInfoMiniTutorialWindow.h"

#include "content/library/LocaleLibData.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace kestrune::ui {
namespace {

const MiniTutorialWindow::PageTiming kTiming{0.085f, 0.136f, 0.187f, 0.221f, 0.357f,
                                             0.408f, 0.544f, 0.459f, 0.68f,  0.34f};
const MiniTutorialWindow::PictureTiming kPictures[3] = {
    {{0.0f}, 0.0f, 0.255f}, {{0.0f, 0.068f}, 0.0f, 0.255f}, {{0.0f}, 0.0f, 0.306f}};

}  // namespace

void BetInfoMiniTutorialWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<BetInfoMiniTutorialWindow>("BetInfoMiniTutorialWindow");
}

void BetInfoMiniTutorialWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    BindCommon(binder, true);
    BindPicture(binder, "_likeRect", "_likeImage", _blocks[0]);
    BindText(binder, "_descriptionLike", _blocks[0].description);
    binder.Reference("_likeVFX", _blocks[0].effect);
    BindPictures(binder, "_resourceRects", "_resourceImages", _blocks[1]);
    BindText(binder, "_descriptionResource", _blocks[1].description);
    binder.Reference("_resourceVFX", _blocks[1].effect);
    BindPicture(binder, "_chestRect", "_chestImage", _blocks[2]);
    BindText(binder, "_descriptionChest", _blocks[2].description);
    binder.Reference("_chestVFX", _blocks[2].effect);
}

const MiniTutorialWindow::PageTiming& BetInfoMiniTutorialWindow::Timing() const { return kTiming; }

const MiniTutorialWindow::PictureTiming& BetInfoMiniTutorialWindow::BlockTiming(int block) const {
    return kPictures[block];
}

void BetInfoMiniTutorialWindow::SetTexts(const kestrune::LocaleLibData& locale) {
    const auto& texts = locale.windows.betInfoMiniTutorial;
    _title.text->SetText(texts.title);
    _blocks[0].description.text->SetText(texts.likeDesc);
    _blocks[1].description.text->SetText(texts.resourceDesc);
    _blocks[2].description.text->SetText(texts.chestDesc);
}

}  // namespace kestrune::ui
