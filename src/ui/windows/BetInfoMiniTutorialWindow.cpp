/*
 * Supplies the data for a three-block tutorial page and leaves the playing of it to
 * MiniTutorialWindow, which gets it through Description.
 */
#include "ui/windows/BetInfoMiniTutorialWindow.h"

#include "content/library/LocaleLibData.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace kestrune::ui {
namespace {

// The three timing groups, the three field-name groups and the last three texts follow the same
// block order, so a block has to be moved in all of them together. The middle block is the one
// flagged true: its names are lists, and its two start offsets, 0 and 0.068, match the two
// pictures.
const MiniTutorialWindow::Page kPage{
    "BetInfoMiniTutorialWindow",
    {0.085f, 0.136f, 0.187f, 0.221f, 0.357f, 0.408f, 0.544f, 0.459f, 0.68f, 0.34f},
    {{{{0.0f}, 0.0f, 0.255f}, {{0.0f, 0.068f}, 0.0f, 0.255f}, {{0.0f}, 0.0f, 0.306f}}},
    true,
    {{{"_likeRect", "_likeImage", false, "_descriptionLike", "_likeVFX"},
      {"_resourceRects", "_resourceImages", true, "_descriptionResource", "_resourceVFX"},
      {"_chestRect", "_chestImage", false, "_descriptionChest", "_chestVFX"}}},
    [](const kestrune::LocaleLibData& locale) -> std::array<std::string, 4> {
        const auto& texts = locale.windows.betInfoMiniTutorial;
        // The title comes first, then one description per block.
        return {texts.title, texts.likeDesc, texts.resourceDesc, texts.chestDesc};
    },
};

}  // namespace

void BetInfoMiniTutorialWindow::RegisterComponent() {
    // Registered with the "Window" ending, which TemplateName does not have.
    engine::ComponentRegistry::Register<BetInfoMiniTutorialWindow>("BetInfoMiniTutorialWindow");
}

// Returns a constant with static lifetime, shared by all instances, so the reference stays valid.
const MiniTutorialWindow::Page& BetInfoMiniTutorialWindow::Description() const { return kPage; }

}  // namespace kestrune::ui
