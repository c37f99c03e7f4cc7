/*
 * Supplies the dungeon tutorial with its page through Description() and adds to the base window's
 * Hide a callback that tells the opener of the close.
 */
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

// Filled by position: the timing entries and the name entries both run from block 1 to block 3,
// and each timing list holds one number because a block pops a single picture. The flag between
// them is false here, where the template has arrow images but no separate arrow rects.
const MiniTutorialWindow::Page kPage{
    "DungeonTutorInfoWindow",
    {0.0f, 0.221f, 0.289f, 0.374f, 0.442f, 0.493f, 0.561f, 0.646f, 1.02f, 0.68f},
    {{{{0.0f}, 0.0f, 0.255f}, {{0.0f}, 0.0f, 0.391f}, {{0.0f}, 0.204f, 0.34f}}},
    false,
    {{{"", "_block1", false, "_descriptionBlock1", "_block1VFX"},
      {"", "_block2", false, "_descriptionBlock2", "_block2VFX"},
      {"", "_block3", false, "_descriptionBlock3", "_block3VFX"}}},
    [](const kestrune::LocaleLibData& locale) -> std::array<std::string, 4> {
        const auto& texts = locale.dungeons.tutorInfoWindow;
        // Element 0 is the title; elements 1 to 3 belong to the blocks of the same number.
        return {texts.title, texts.block1, texts.block2, texts.block3};
    },
};

}  // namespace

void DungeonTutorInfoWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<DungeonTutorInfoWindow>("DungeonTutorInfoWindow");
}

void DungeonTutorInfoWindow::Preload(Action onClose) { _onClose = std::move(onClose); }

void DungeonTutorInfoWindow::Hide(Action onDone) {
    // A close asked for while an animation runs does not happen, and must not report one.
    const bool closing = _canvasGroup->interactable();
    // The base gets the request first, so the opener hears of a hide already under way.
    MiniTutorialWindow::Hide(std::move(onDone));
    if (closing && _onClose) _onClose();
}

const MiniTutorialWindow::Page& DungeonTutorInfoWindow::Description() const { return kPage; }

}  // namespace kestrune::ui
