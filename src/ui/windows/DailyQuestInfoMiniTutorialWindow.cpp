#include "ui/windows/DailyQuestInfoMiniTutorialWindow.h"

#include "content/library/LocaleLibData.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace kestrune::ui {
namespace {

const MiniTutorialWindow::PageTiming kTiming{0.0f,   0.221f, 0.289f, 0.374f, 0.442f,
                                             0.493f, 0.561f, 0.646f, 1.02f,  0.68f};
const MiniTutorialWindow::PictureTiming kPictures[3] = {
    {{0.0f, 0.051f, 0.102f, 0.153f}, 0.0f, 0.255f},
    {{0.0f}, 0.0f, 0.391f},
    {{0.0f, 0.102f, 0.187f}, 0.204f, 0.34f}};

}  // namespace

void DailyQuestInfoMiniTutorialWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<DailyQuestInfoMiniTutorialWindow>(
        "DailyQuestInfoMiniTutorialWindow");
}

void DailyQuestInfoMiniTutorialWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    BindCommon(binder, true);
    BindPictures(binder, "_taskRects", "_taskImages", _blocks[0]);
    BindText(binder, "_descriptionTask", _blocks[0].description);
    binder.Reference("_taskVFX", _blocks[0].effect);
    BindPicture(binder, "_resourceRect", "_resourceImage", _blocks[1]);
    BindText(binder, "_descriptionResource", _blocks[1].description);
    binder.Reference("_resourceVFX", _blocks[1].effect);
    BindPictures(binder, "_chestRects", "_chestImages", _blocks[2]);
    BindText(binder, "_descriptionChests", _blocks[2].description);
    binder.Reference("_chestsVFX", _blocks[2].effect);
}

const MiniTutorialWindow::PageTiming& DailyQuestInfoMiniTutorialWindow::Timing() const {
    return kTiming;
}

const MiniTutorialWindow::PictureTiming& DailyQuestInfoMiniTutorialWindow::BlockTiming(
    int block) const {
    return kPictures[block];
}

void DailyQuestInfoMiniTutorialWindow::SetTexts(const kestrune::LocaleLibData& locale) {
    const auto& texts = locale.windows.dailyQuestInfoMiniTutorial;
    _title.text->SetText(texts.title);
    _blocks[0].description.text->SetText(texts.taskDesc);
    _blocks[1].description.text->SetText(texts.resourceDesc);
    _blocks[2].description.text->SetText(texts.chestsDesc);
}

}  // namespace kestrune::ui
