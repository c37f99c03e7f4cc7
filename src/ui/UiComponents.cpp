#include "ui/UiComponents.h"

#include "ui/buttons/BaseBtn.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/StateBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/buttons/PriceBtn.h"
#include "ui/buttons/PriceAnimationBtn.h"
#include "ui/buttons/IconTextBtn.h"
#include "ui/buttons/IconTextStateBtn.h"
#include "ui/buttons/IconColorStateBtn.h"
#include "ui/buttons/LanguageStateBtn.h"
#include "ui/buttons/ShareBtn.h"
#include "ui/buttons/SwitchBtn.h"
#include "ui/buttons/ToggleSlideButton.h"
#include "ui/buttons/HoldBtnBehaviour.h"
#include "ui/cards/BossView.h"
#include "ui/cards/CharacterLevel.h"
#include "ui/cards/CharacterLoader.h"
#include "ui/cards/MysticItem.h"
#include "ui/cards/RarityLabel.h"
#include "ui/cards/XpProgressbar.h"
#include "ui/framework/Hider.h"
#include "ui/framework/Screen.h"
#include "ui/framework/Window.h"
#include "ui/rewards/UiDropAnimation.h"
#include "ui/rewards/UiCardAnimation.h"
#include "ui/rewards/UiModifierAnimation.h"
#include "ui/rewards/UiSlotAnimation.h"
#include "ui/rewards/UiDropSmallBaseAnim.h"
#include "ui/rewards/UiDropSmallAnimation.h"
#include "ui/rewards/UiCardSmall.h"
#include "ui/rewards/UiModifierSmall.h"
#include "ui/rewards/UiSpecialOfferItem.h"
#include "ui/rewards/UiDrop.h"
#include "ui/rewards/UiCard.h"
#include "ui/rewards/UiPrice.h"
#include "ui/rewards/UiCurrencyOfferItem.h"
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
    BaseBtn::RegisterComponent();
    DummyBtn::RegisterComponent();
    StateBtn::RegisterComponent();
    TextBtn::RegisterComponent();
    PriceBtn::RegisterComponent();
    PriceAnimationBtn::RegisterComponent();
    IconTextBtn::RegisterComponent();
    IconTextStateBtn::RegisterComponent();
    IconColorStateBtn::RegisterComponent();
    LanguageStateBtn::RegisterComponent();
    ShareBtn::RegisterComponent();
    SwitchBtn::RegisterComponent();
    ToggleSlideButton::RegisterComponent();
    HoldBtnBehaviour::RegisterComponent();
    UiDropAnimation::RegisterComponent();
    UiCardAnimation::RegisterComponent();
    UiModifierAnimation::RegisterComponent();
    UiSlotAnimation::RegisterComponent();
    UiDropSmallBaseAnim::RegisterComponent();
    UiDropSmallAnimation::RegisterComponent();
    UiCardSmall::RegisterComponent();
    UiModifierSmall::RegisterComponent();
    UiSpecialOfferItem::RegisterComponent();
    UiDrop::RegisterComponent();
    UiCard::RegisterComponent();
    UiPrice::RegisterComponent();
    UiCurrencyOfferItem::RegisterComponent();
}

}  // namespace kestrune::ui
