#include "ui/UiComponents.h"

#include "ui/cards/BossView.h"
#include "ui/cards/CharacterLevel.h"
#include "ui/cards/CharacterLoader.h"
#include "ui/cards/MysticItem.h"
#include "ui/cards/RarityLabel.h"
#include "ui/cards/XpProgressbar.h"
#include "ui/framework/Hider.h"
#include "ui/framework/Screen.h"
#include "ui/framework/Window.h"
#include "ui/widgets/FrameRun.h"
#include "ui/widgets/LightAnimation.h"
#include "ui/widgets/LikePanel.h"
#include "ui/widgets/SwipeManager.h"
#include "ui/widgets/UiTab.h"
#include "ui/widgets/WinnerAnimation.h"

namespace kestrune::ui {

void UiComponents::RegisterAll() {
    Window::RegisterComponent();
    Hider::RegisterComponent();
    Screen::RegisterComponent();
    FrameRun::RegisterComponent();
    LightAnimation::RegisterComponent();
    LikePanel::RegisterComponent();
    SwipeManager::RegisterComponent();
    UiTab::RegisterComponent();
    WinnerAnimation::RegisterComponent();
    BossView::RegisterComponent();
    CharacterLevel::RegisterComponent();
    CharacterLoader::RegisterComponent();
    MysticItem::RegisterComponent();
    RarityLabel::RegisterComponent();
    XpProgressbar::RegisterComponent();
}

}  // namespace kestrune::ui
