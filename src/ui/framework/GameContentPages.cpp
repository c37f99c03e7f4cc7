/*
 * Completes the game asset's panels and pages: what the content already holds is kept, and the
 * rest is instantiated under the asset. HudPanels and GamePages work on copies of the content's
 * structs and return them, so the content itself is not changed and a second call would make the
 * missing objects again. PagesOf then turns page objects, such as those GamePages returns, into
 * their Screen components.
 */
#include "ui/framework/GameContentPages.h"

#include "content/assets/IAssetFactory.h"
#include "content/ui/UiFactory.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/framework/Screen.h"

#include <optional>
#include <string>

namespace kestrune::ui {
namespace {

// Where a panel made from its template sits on the screen: its anchor and pivot (one point),
// and its offset from there.
struct PanelPlace {
    // Both anchors and the pivot are set to this point, so the panel's own corner is what the
    // offset moves, and it keeps its distance from that screen corner at any screen size.
    engine::Vector2 anchor;
    engine::Vector2 offset;
};

}  // namespace

// A null content means that all panels are made from templates. The asset must not be null when a
// panel is missing, since it becomes the parent.
GameContent::Panels HudPanels(GameContent* content, engine::GameObject* asset,
                              UiFactory& uiFactory) {
    GameContent::Panels panels;
    if (content != nullptr) panels = content->PanelsContent();
    const auto make = [&](engine::Ref<engine::GameObject>& panel, const char* templateName,
                          const char* name, std::optional<PanelPlace> place = std::nullopt) {
        if (panel) return;
        std::shared_ptr<engine::GameObject> object =
            uiFactory.CreateComponent(templateName, asset->transform());
        // Without a template the reference stays empty, and the remaining panels are still made.
        if (!object) return;
        object->SetName(name);
        // A panel without a given place, or without a rect transform, stays where its template
        // puts it.
        if (auto* rect = object->GetComponent<engine::RectTransform>(); rect && place) {
            rect->SetAnchorMin(place->anchor);
            rect->SetAnchorMax(place->anchor);
            rect->SetPivot(place->anchor);
            rect->SetAnchoredPosition(place->offset);
        }
        panel = object.get();
    };
    // Anchor points run from 0 to 1 with y upward, so y = 1 is the top edge and a negative y
    // offset moves down. The profile panel's top left corner lies 20 right of and 20 below the
    // screen's.
    const engine::Vector2 topLeft(0.0f, 1.0f);
    const engine::Vector2 topRight(1.0f, 1.0f);
    make(panels.BottomPanel, "BottomPanel", "BottomPanel");
    make(panels.NotificationPanel, "NotificationPanel", "NotificationPanel");
    make(panels.ProfilePanel, "ProfilePanel", "ProfilePanel", PanelPlace{topLeft, {20, -20}});
    make(panels.EnergyPanel, "EnergyPanel", "EnergyPanel", PanelPlace{topLeft, {280, -40}});
    // Both currency panels come from one template and differ by name and place: their right edges
    // lie 300 and 20 in from the right side of the screen.
    make(panels.Currency1Panel, "CurrencyPanel", "Currency1Panel",
         PanelPlace{topRight, {-300, -40}});
    make(panels.Currency2Panel, "CurrencyPanel", "Currency2Panel",
         PanelPlace{topRight, {-20, -40}});
    make(panels.SettingsPanel, "SettingsPanel", "SettingsPanel", PanelPlace{topRight, {-20, -140}});
    make(panels.FullscreenPanel, "FullscreenPanel", "FullscreenPanel");
    return panels;
}

// Without an asset factory only the pages that the content holds are returned.
GameContent::Screens GamePages(GameContent* content, engine::GameObject* asset,
                               vornhald::assets::IAssetFactory* gameUi) {
    GameContent::Screens screens;
    if (content != nullptr) screens = content->ScreensContent();
    if (gameUi == nullptr) return screens;
    // Counts only the pages made here, so a page that is already held or has no template leaves no
    // gap in the sibling order.
    int place = 0;
    const auto make = [&](engine::Ref<engine::GameObject>& page, const char* name,
                          const char* templateName = nullptr) {
        if (page) return;
        // The template name replaces the page name in the path only: CharacterInfo loads
        // prefabs/screens/CharacterInfoScreen.prefab.json, but its object is still named
        // CharacterInfo.
        const std::string templatePath =
            std::string("prefabs/screens/") + (templateName ? templateName : name) + ".prefab.json";
        std::shared_ptr<engine::GameObject> object =
            gameUi->InstantiateObject(templatePath, asset->transform(), true);
        if (!object) return;
        object->SetName(name);
        // Hidden until the screens manager switches to it.
        object->SetActive(false);
        // The first page made goes to index 0, the next to 1 and so on, which puts them before the
        // asset's other children and so behind them when drawn.
        object->transform()->SetSiblingIndex(place++);
        page = object.get();
    };
    make(screens.Tutorial1, "Tutorial1");
    make(screens.Tutorial2, "Tutorial2");
    make(screens.BetScreenTutorial, "BetScreenTutorial");
    make(screens.Shop, "Shop");
    make(screens.Collections, "Collections");
    make(screens.CharacterInfo, "CharacterInfo", "CharacterInfoScreen");
    make(screens.CharacterLog, "CharacterLog", "CharacterLogScreen");
    make(screens.Bet, "Bet");
    make(screens.BetResult, "BetResult");
    make(screens.Events, "Events");
    make(screens.DailyQuest, "DailyQuest");
    make(screens.Dungeon, "Dungeon");
    make(screens.DungeonBattle, "DungeonBattle");
    return screens;
}

GameContentScreens PagesOf(const GameContent::Screens& screens) {
    GameContentScreens pages;
    // Gives null both for a page that is none and for an object without a Screen component.
    const auto page = [](const engine::Ref<engine::GameObject>& object) -> engine::Ref<Screen> {
        return object ? object->GetComponent<Screen>() : nullptr;
    };
    pages.Tutorial1 = page(screens.Tutorial1);
    pages.Tutorial2 = page(screens.Tutorial2);
    pages.BetScreenTutorial = page(screens.BetScreenTutorial);
    pages.Shop = page(screens.Shop);
    pages.Collections = page(screens.Collections);
    pages.CharacterInfo = page(screens.CharacterInfo);
    pages.CharacterLog = page(screens.CharacterLog);
    pages.Bet = page(screens.Bet);
    pages.BetResult = page(screens.BetResult);
    pages.Events = page(screens.Events);
    pages.DailyQuest = page(screens.DailyQuest);
    pages.Dungeon = page(screens.Dungeon);
    pages.DungeonBattle = page(screens.DungeonBattle);
    return pages;
}

}  // namespace kestrune::ui
