#pragma once

#include "ui/framework/GameContent.h"
#include "ui/framework/GameContentScreens.h"

namespace engine {
class GameObject;
}
namespace vornhald::assets {
class IAssetFactory;
}

namespace kestrune::ui {

class UiFactory;

// The game asset's HUD panels: those its content holds, the others made from the game UI
// bundle's templates under the asset, named as the content names them. A made panel of the top
// bar is placed there (profile on the left, energy beside it, the two currencies on the right,
// the settings under them); the others keep their templates' places.
GameContent::Panels HudPanels(GameContent* content, engine::GameObject* asset,
                              UiFactory& uiFactory);

// The game asset's pages: those its content holds, the others made from the game UI bundle's
// page templates (prefabs/screens/<page>, or <page>Screen where a window has the page's name)
// under the asset, named as the content names them and laid behind the HUD. A page without a
// template stays none.
GameContent::Screens GamePages(GameContent* content, engine::GameObject* asset,
                               vornhald::assets::IAssetFactory* gameUi);

// The page component of each of the game asset's page objects.
GameContentScreens PagesOf(const GameContent::Screens& screens);

}  // namespace kestrune::ui
