/*
 * Supplies the quests tutorial with its data: Description() hands kPage to MiniTutorialWindow,
 * which does the work.
 */
#include "ui/windows/DailyQuestInfoMiniTutorialWindow.h"

#include "content/library/LocaleLibData.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace kestrune::ui {
namespace {

// Filled by position, so the order must follow the fields of Page. The three timing entries and
// the three name entries share one block order: tasks, resource, chests. The first list of each
// timing entry has one number per popped picture, here four, one and three, so a change in the
// pictures means a change there too.
const MiniTutorialWindow::Page kPage{
    "DailyQuestInfoMiniTutorialWindow",
    {0.0f, 0.221f, 0.289f, 0.374f, 0.442f, 0.493f, 0.561f, 0.646f, 1.02f, 0.68f},
    {{{{0.0f, 0.051f, 0.102f, 0.153f}, 0.0f, 0.255f},
      {{0.0f}, 0.0f, 0.391f},
      {{0.0f, 0.102f, 0.187f}, 0.204f, 0.34f}}},
    true,
    {{{"_taskRects", "_taskImages", true, "_descriptionTask", "_taskVFX"},
      {"_resourceRect", "_resourceImage", false, "_descriptionResource", "_resourceVFX"},
      {"_chestRects", "_chestImages", true, "_descriptionChests", "_chestsVFX"}}},
    [](const kestrune::LocaleLibData& locale) -> std::array<std::string, 4> {
        // The title goes first, then one description per block in the order of the entries above;
        // swapping two would put a text beside the wrong pictures.
        const auto& texts = locale.windows.dailyQuestInfoMiniTutorial;
        return {texts.title, texts.taskDesc, texts.resourceDesc, texts.chestsDesc};
    },
};

}  // namespace

void DailyQuestInfoMiniTutorialWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<DailyQuestInfoMiniTutorialWindow>(
        "DailyQuestInfoMiniTutorialWindow");
}

const MiniTutorialWindow::Page& DailyQuestInfoMiniTutorialWindow::Description() const {
    return kPage;
}

}  // namespace kestrune::ui
