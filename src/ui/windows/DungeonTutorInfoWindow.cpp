#include "ui/windows/DungeonTutorInfoWindow.h"

#include "content/library/LocaleLibData.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

#include <string>
#include <utility>

namespace kestrune::ui {
namespace {

const MiniTutorialWindow::PageTiming kTiming{0.0f,   0.221f, 0.289f, 0.374f, 0.442f,
                                             0.493f, 0.561f, 0.646f, 1.02f,  0.68f};
const MiniTutorialWindow::PictureTiming kPictures[3] = {
    {{0.0f}, 0.0f, 0.255f}, {{0.0f}, 0.0f, 0.391f}, {{0.0f}, 0.204f, 0.34f}};

}  // namespace

void DungeonTutorInfoWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<DungeonTutorInfoWindow>("DungeonTutorInfoWindow");
}

void DungeonTutorInfoWindow::Preload(Action onClose) { _onClose = std::move(onClose); }

void DungeonTutorInfoWindow::Hide(Action onDone) {
    // A close asked for while an animation runs does not happen, and must not report one.
    const bool closing = _canvasGroup->interactable();
    MiniTutorialWindow::Hide(std::move(onDone));
    if (closing && _onClose) _onClose();
}

void DungeonTutorInfoWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    BindCommon(binder, false);
    for (int block = 0; block < 3; ++block) {
        const std::string n = std::to_string(block + 1);
        BindPicture(binder, "", "_block" + n, _blocks[block]);
        BindText(binder, "_descriptionBlock" + n, _blocks[block].description);
        binder.Reference("_block" + n + "VFX", _blocks[block].effect);
    }
}

const MiniTutorialWindow::PageTiming& DungeonTutorInfoWindow::Timing() const { return kTiming; }

const MiniTutorialWindow::PictureTiming& DungeonTutorInfoWindow::BlockTiming(int block) const {
    return kPictures[block];
}

void DungeonTutorInfoWindow::SetTexts(const kestrune::LocaleLibData& locale) {
    const auto& texts = locale.dungeons.tutorInfoWindow;
    _title.text->SetText(texts.title);
    _blocks[0].description.text->SetText(texts.block1);
    _blocks[1].description.text->SetText(texts.block2);
    _blocks[2].description.text->SetText(texts.block3);
}

}  // namespace kestrune::ui
