/*
 * Registers the UI component classes by calling the static RegisterComponent of each class in one
 * fixed sequence. What registration does is decided inside each class; this code only settles
 * which classes take part and in what order. The long include list serves these calls, because a
 * static member can be called only on a class whose full definition is visible, and a forward
 * declaration would not do.
 */
#include "ui/UiComponents.h"

#include "ui/bets/ArenaInfoWindow.h"
#include "ui/bets/ArenaItem.h"
#include "ui/bets/BattleWindow.h"
#include "ui/bets/BetResultAnimation.h"
#include "ui/bets/BetResultScreen.h"
#include "ui/bets/BetScreen.h"
#include "ui/bets/BetScreenAnimation.h"
#include "ui/bets/BetScreenTutorial.h"
#include "ui/bets/BetsContent.h"
#include "ui/bets/EventItem.h"
#include "ui/bets/EventsScreen.h"
#include "ui/bets/MyCardsContent.h"
#include "ui/bets/NewsContent.h"
#include "ui/bets/NewsItem.h"
#include "ui/bets/SelectArenaWindow.h"
#include "ui/bubbles/DayBubble.h"
#include "ui/bubbles/DayBubbleItem.h"
#include "ui/bubbles/IconAndTextBubble.h"
#include "ui/bubbles/MutagenBubble.h"
#include "ui/bubbles/TextBubble.h"
#include "ui/bubbles/WhiningBubble.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/HoldBtnBehaviour.h"
#include "ui/buttons/IconColorStateBtn.h"
#include "ui/buttons/IconTextBtn.h"
#include "ui/buttons/IconTextStateBtn.h"
#include "ui/buttons/LanguageStateBtn.h"
#include "ui/buttons/PriceAnimationBtn.h"
#include "ui/buttons/PriceBtn.h"
#include "ui/buttons/ShareBtn.h"
#include "ui/buttons/StateBtn.h"
#include "ui/buttons/SwitchBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/buttons/ToggleSlideButton.h"
#include "ui/cards/BossView.h"
#include "ui/cards/CharacterLevel.h"
#include "ui/cards/CharacterLoader.h"
#include "ui/cards/MysticItem.h"
#include "ui/cards/RarityLabel.h"
#include "ui/cards/XpProgressbar.h"
#include "ui/collection/AnimationEvolve.h"
#include "ui/collection/CharacterAddItem.h"
#include "ui/collection/CharacterAddWindow.h"
#include "ui/collection/CharacterBurnInfoWindow.h"
#include "ui/collection/CharacterBurnItem.h"
#include "ui/collection/CharacterBurnWindow.h"
#include "ui/collection/CharacterDestroyWindow.h"
#include "ui/collection/CharacterEmptyItem.h"
#include "ui/collection/CharacterInfoScreen.h"
#include "ui/collection/CharacterInfoWindow.h"
#include "ui/collection/CharacterItem.h"
#include "ui/collection/CharacterLockItem.h"
#include "ui/collection/CharacterLogConfirmWindow.h"
#include "ui/collection/CharacterLogItem.h"
#include "ui/collection/CharacterLogScreen.h"
#include "ui/collection/CharacterMutationCancelWindow.h"
#include "ui/collection/CharacterMutationInfoWindow.h"
#include "ui/collection/CharacterMutationProgressWindow.h"
#include "ui/collection/CharacterPreviewWindow.h"
#include "ui/collection/CharacterRevertInfoWindow.h"
#include "ui/collection/CharacterRollbackConfirmWindow.h"
#include "ui/collection/CharactersContent.h"
#include "ui/collection/CollectionsScreen.h"
#include "ui/collection/InfoCharacterItem.h"
#include "ui/collection/InventoryContent.h"
#include "ui/collection/InventoryItem.h"
#include "ui/collection/ModificationInventoryItem.h"
#include "ui/collection/ModificationWindow.h"
#include "ui/collection/ModifierDestroyWindow.h"
#include "ui/collection/ModifierInfoWindow.h"
#include "ui/collection/ModifierInsertWindow.h"
#include "ui/collection/ModifierItem.h"
#include "ui/collection/SlotItem.h"
#include "ui/collection/SortingSettings.h"
#include "ui/collection/mutation/SlotItem.h"
#include "ui/dungeons/BossItem.h"
#include "ui/dungeons/CardItem.h"
#include "ui/dungeons/CardListItem.h"
#include "ui/dungeons/CardSelectedItem.h"
#include "ui/dungeons/ChooseCardsPanel.h"
#include "ui/dungeons/DominationAttack.h"
#include "ui/dungeons/DominationBossAttack.h"
#include "ui/dungeons/DungeonBattleScreen.h"
#include "ui/dungeons/DungeonBossInfoWindow.h"
#include "ui/dungeons/DungeonCancelAlertWindow.h"
#include "ui/dungeons/DungeonInfoWindow.h"
#include "ui/dungeons/DungeonLeaguesWindow.h"
#include "ui/dungeons/DungeonLoseWindow.h"
#include "ui/dungeons/DungeonRecoveryWindow.h"
#include "ui/dungeons/DungeonReplayConfirmWindow.h"
#include "ui/dungeons/DungeonScreen.h"
#include "ui/dungeons/DungeonScreenContent.h"
#include "ui/dungeons/DungeonWinWindow.h"
#include "ui/dungeons/IntrigueAttack.h"
#include "ui/dungeons/IntrigueBossAttack.h"
#include "ui/dungeons/LeagueItem.h"
#include "ui/dungeons/StepsItem.h"
#include "ui/dungeons/SubmissionAttack.h"
#include "ui/dungeons/SubmissionBossAttack.h"
#include "ui/dungeons/TemptationAttack.h"
#include "ui/dungeons/TemptationBossAttack.h"
#include "ui/dungeons/UiElement.h"
#include "ui/framework/AppContent.h"
#include "ui/framework/GameContent.h"
#include "ui/framework/Hider.h"
#include "ui/framework/InfiniteScroll.h"
#include "ui/framework/LoadingScreen.h"
#include "ui/framework/ParallaxController.h"
#include "ui/framework/ParallaxImage.h"
#include "ui/framework/Screen.h"
#include "ui/framework/TutorialHand.h"
#include "ui/framework/Window.h"
#include "ui/hud/BottomPanel.h"
#include "ui/hud/BottomPanelBtn.h"
#include "ui/hud/CurrencyPanel.h"
#include "ui/hud/EnergyPanel.h"
#include "ui/hud/FullscreenPanel.h"
#include "ui/hud/NotificationPanel.h"
#include "ui/hud/ProfilePanel.h"
#include "ui/hud/SettingsPanel.h"
#include "ui/rewards/AdminRewardWindow.h"
#include "ui/rewards/BetResultWindow.h"
#include "ui/rewards/CharacterBurnDestroyItem.h"
#include "ui/rewards/CharacterDestroyItem.h"
#include "ui/rewards/CharacterLevelUpInfoWindow.h"
#include "ui/rewards/ChestBox.h"
#include "ui/rewards/ChestBubble.h"
#include "ui/rewards/ChestBubbleItem.h"
#include "ui/rewards/ChestRewardWindow.h"
#include "ui/rewards/DestroyRewardWindow.h"
#include "ui/rewards/HudDrop.h"
#include "ui/rewards/LeveUpWindow.h"
#include "ui/rewards/LevelUpInfoWindow.h"
#include "ui/rewards/ModifierDestroyItem.h"
#include "ui/rewards/RestorePurchaseWindow.h"
#include "ui/rewards/RewardLevelUpItem.h"
#include "ui/rewards/RewardWindow.h"
#include "ui/rewards/UiCard.h"
#include "ui/rewards/UiCardAnimation.h"
#include "ui/rewards/UiCardSmall.h"
#include "ui/rewards/UiCurrencyOfferItem.h"
#include "ui/rewards/UiDrop.h"
#include "ui/rewards/UiDropAnimation.h"
#include "ui/rewards/UiDropSmallAnimation.h"
#include "ui/rewards/UiDropSmallBaseAnim.h"
#include "ui/rewards/UiModifierAnimation.h"
#include "ui/rewards/UiModifierSmall.h"
#include "ui/rewards/UiOfferItem.h"
#include "ui/rewards/UiPrice.h"
#include "ui/rewards/UiSlotAnimation.h"
#include "ui/shop/AdsShopItem.h"
#include "ui/shop/BestChoiceItem.h"
#include "ui/shop/ChestItem.h"
#include "ui/shop/ChestShopItem.h"
#include "ui/shop/ChestsProgressPanel.h"
#include "ui/shop/CoinsShopItem.h"
#include "ui/shop/DailyQuestScreen.h"
#include "ui/shop/DayItem.h"
#include "ui/shop/DiamondsShopItem.h"
#include "ui/shop/EnergyShopItem.h"
#include "ui/shop/FixedQuestItem.h"
#include "ui/shop/ModifierShopItem.h"
#include "ui/shop/NotEnoughCoinsWindow.h"
#include "ui/shop/NotEnoughDiamondsWindow.h"
#include "ui/shop/OfferShopItem.h"
#include "ui/shop/QuestItem.h"
#include "ui/shop/ReadyCharOfferShopItem.h"
#include "ui/shop/ShopBaseItem.h"
#include "ui/shop/ShopScreen.h"
#include "ui/shop/ShowMeHowNotEnoughWindow.h"
#include "ui/shop/SlotBuyWindow.h"
#include "ui/shop/SpecialOfferSaveBurningCardWindow.h"
#include "ui/shop/StyleOfferShopItem.h"
#include "ui/shop/TempOfferInfoWindow.h"
#include "ui/shop/TempOfferShopItem.h"
#include "ui/widgets/FrameRun.h"
#include "ui/widgets/LightAnimation.h"
#include "ui/widgets/LikePanel.h"
#include "ui/widgets/SwipeManager.h"
#include "ui/widgets/UiTab.h"
#include "ui/widgets/WinnerAnimation.h"
#include "ui/windows/AlertWindow.h"
#include "ui/windows/BetInfoMiniTutorialWindow.h"
#include "ui/windows/BuyCancelAlertWindow.h"
#include "ui/windows/CharacterInfoMiniTutorialWindow.h"
#include "ui/windows/ChestBuyWindow.h"
#include "ui/windows/ConfirmWindow.h"
#include "ui/windows/DailyQuestInfoMiniTutorialWindow.h"
#include "ui/windows/DisconnectionWindow.h"
#include "ui/windows/DungeonTutorInfoWindow.h"
#include "ui/windows/EnergyBuyWindow.h"
#include "ui/windows/EnergyRestoreWindow.h"
#include "ui/windows/LanguageBtn.h"
#include "ui/windows/LanguageWindow.h"
#include "ui/windows/NewsWindow.h"
#include "ui/windows/PrivacyPolicyWindow.h"
#include "ui/windows/ProfileWindow.h"
#include "ui/windows/RateUs3Window.h"
#include "ui/windows/RateUs4Window.h"
#include "ui/windows/ServerDeathWindow.h"
#include "ui/windows/ShareConfrontationCharacters.h"
#include "ui/windows/ShareLoader.h"
#include "ui/windows/ShareOneCharacter.h"
#include "ui/windows/TechnicalWorkBeginWindow.h"
#include "ui/windows/TechnicalWorkUndergoingWindow.h"
#include "ui/windows/TermOfUseWindow.h"
#include "ui/windows/WelcomeWindow.h"

namespace kestrune::ui {

// Runs straight through, with no condition, no result and no guard against a second run, so
// calling it twice calls each RegisterComponent twice. An exception from one call would skip all
// the calls after it. A new component class needs its include above and its own line here.
// Forgetting the line causes no build error, while removing or renaming a listed class does, so
// the omission is the case to watch for.
void UiComponents::RegisterAll() {
    // Unqualified names are looked up in kestrune::ui first and then in the enclosing kestrune,
    // where the tutorial tools declare their AppContent. A class deeper in a nested namespace has
    // to be qualified, as two entries further down are.
    AppContent::RegisterComponent();
    GameContent::RegisterComponent();
    // General classes such as this one and Screen have their own entries beside the specific
    // windows and screens. An entry stands only for the class it names, so listing one is no
    // reason to leave out another.
    Window::RegisterComponent();
    Hider::RegisterComponent();
    InfiniteScroll::RegisterComponent();
    ParallaxImage::RegisterComponent();
    TutorialHand::RegisterComponent();
    // This class and the next three are modification views kept apart from the other inventory and
    // modifier entries, which come much later, after SlotItem. Search the whole list before adding
    // a class that seems to be absent.
    ModifierItem::RegisterComponent();
    // No include above bears this class's name, so its definition arrives through another header.
    // Bear that in mind before dropping an include whose own class looks unused: the build may
    // depend on what else it declares.
    PartItem::RegisterComponent();
    ModificationInventoryItem::RegisterComponent();
    ModifierInsertWindow::RegisterComponent();
    ParallaxController::RegisterComponent();
    // Both variants are registered unconditionally; nothing here picks between them.
    RateUs3Window::RegisterComponent();
    RateUs4Window::RegisterComponent();
    // The qualifier is needed because the class sits in the nested namespace loading, which a
    // plain LoadingScreen would not search.
    loading::LoadingScreen::RegisterComponent();
    Screen::RegisterComponent();
    // The entries follow the feature folders only loosely. This button comes from the HUD folder
    // and stands with the HUD panels, not with the general buttons that start at BaseBtn.
    BottomPanelBtn::RegisterComponent();
    BottomPanel::RegisterComponent();
    CurrencyPanel::RegisterComponent();
    EnergyPanel::RegisterComponent();
    NotificationPanel::RegisterComponent();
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
    // The general buttons run from here to HoldBtnBehaviour. If a button class relied on a
    // RegisterComponent inherited from its base, its line would still compile but would run the
    // base's function again, so a new button has to declare its own.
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
    // The entries from here to HudDrop all come from the rewards folder, including the item views
    // for destroyed cards and modifiers, whose windows are registered with the collection.
    UiDropAnimation::RegisterComponent();
    CharacterDestroyItem::RegisterComponent();
    CharacterBurnDestroyItem::RegisterComponent();
    ModifierDestroyItem::RegisterComponent();
    UiCardAnimation::RegisterComponent();
    UiModifierAnimation::RegisterComponent();
    UiSlotAnimation::RegisterComponent();
    // The base animation and the small drop animation after it are two entries for two classes;
    // neither call replaces the other.
    UiDropSmallBaseAnim::RegisterComponent();
    UiDropSmallAnimation::RegisterComponent();
    UiCardSmall::RegisterComponent();
    UiModifierSmall::RegisterComponent();
    UiOfferItem::RegisterComponent();
    UiDrop::RegisterComponent();
    UiCard::RegisterComponent();
    UiPrice::RegisterComponent();
    UiCurrencyOfferItem::RegisterComponent();
    ChestBox::RegisterComponent();
    ChestBubble::RegisterComponent();
    ChestBubbleItem::RegisterComponent();
    ChestRewardWindow::RegisterComponent();
    // Easily confused with BetResultScreen and BetResultAnimation, which come from the bets folder
    // and are registered further down.
    BetResultWindow::RegisterComponent();
    RestorePurchaseWindow::RegisterComponent();
    RewardWindow::RegisterComponent();
    DestroyRewardWindow::RegisterComponent();
    // The spelling follows the class and its header. This is a different class from
    // LevelUpInfoWindow and CharacterLevelUpInfoWindow, so these entries are not duplicates to be
    // merged.
    LeveUpWindow::RegisterComponent();
    LevelUpInfoWindow::RegisterComponent();
    AdminRewardWindow::RegisterComponent();
    CharacterLevelUpInfoWindow::RegisterComponent();
    RewardLevelUpItem::RegisterComponent();
    HudDrop::RegisterComponent();
    // The remaining HUD panels; the others stand near the top, after Screen.
    ProfilePanel::RegisterComponent();
    SettingsPanel::RegisterComponent();
    FullscreenPanel::RegisterComponent();
    AlertWindow::RegisterComponent();
    ConfirmWindow::RegisterComponent();
    BuyCancelAlertWindow::RegisterComponent();
    PrivacyPolicyWindow::RegisterComponent();
    TermOfUseWindow::RegisterComponent();
    WelcomeWindow::RegisterComponent();
    DisconnectionWindow::RegisterComponent();
    ServerDeathWindow::RegisterComponent();
    TechnicalWorkBeginWindow::RegisterComponent();
    TechnicalWorkUndergoingWindow::RegisterComponent();
    // Comes from the windows folder and is separate from LanguageStateBtn, which is registered
    // with the general buttons.
    LanguageBtn::RegisterComponent();
    LanguageWindow::RegisterComponent();
    ProfileWindow::RegisterComponent();
    // The bubbles from the bubbles folder; ChestBubble and its item are registered with the
    // rewards instead.
    DayBubble::RegisterComponent();
    DayBubbleItem::RegisterComponent();
    IconAndTextBubble::RegisterComponent();
    MutagenBubble::RegisterComponent();
    TextBubble::RegisterComponent();
    WhiningBubble::RegisterComponent();
    ShareOneCharacter::RegisterComponent();
    ShareConfrontationCharacters::RegisterComponent();
    ShareLoader::RegisterComponent();
    EnergyBuyWindow::RegisterComponent();
    EnergyRestoreWindow::RegisterComponent();
    ChestBuyWindow::RegisterComponent();
    // Not the same as NewsContent and NewsItem, which belong to the bets screens and have their
    // own entries below.
    NewsWindow::RegisterComponent();
    // The SlotItem of the collection folder. A class with the same short name exists in the
    // namespace mutation and is registered separately further down.
    SlotItem::RegisterComponent();
    InventoryItem::RegisterComponent();
    InventoryContent::RegisterComponent();
    ModifierInfoWindow::RegisterComponent();
    ModifierDestroyWindow::RegisterComponent();
    ModificationWindow::RegisterComponent();
    ArenaItem::RegisterComponent();
    SelectArenaWindow::RegisterComponent();
    ArenaInfoWindow::RegisterComponent();
    BattleWindow::RegisterComponent();
    BetResultAnimation::RegisterComponent();
    BetResultScreen::RegisterComponent();
    // The qualifier must stay. Without it the line would still compile, but it would register the
    // plain SlotItem a second time and leave this class out.
    mutation::SlotItem::RegisterComponent();
    AnimationEvolve::RegisterComponent();
    CharacterMutationProgressWindow::RegisterComponent();
    CharacterRollbackConfirmWindow::RegisterComponent();
    CharacterMutationCancelWindow::RegisterComponent();
    CharacterMutationInfoWindow::RegisterComponent();
    BetScreenAnimation::RegisterComponent();
    BetScreen::RegisterComponent();
    BetScreenTutorial::RegisterComponent();
    EventsScreen::RegisterComponent();
    EventItem::RegisterComponent();
    BetsContent::RegisterComponent();
    MyCardsContent::RegisterComponent();
    NewsContent::RegisterComponent();
    NewsItem::RegisterComponent();
    CollectionsScreen::RegisterComponent();
    CharactersContent::RegisterComponent();
    // The card slots of the collection are separate classes, one for each kind of cell, so a new
    // kind needs an entry too.
    CharacterItem::RegisterComponent();
    CharacterAddItem::RegisterComponent();
    CharacterEmptyItem::RegisterComponent();
    CharacterLockItem::RegisterComponent();
    CharacterBurnItem::RegisterComponent();
    SortingSettings::RegisterComponent();
    InfoCharacterItem::RegisterComponent();
    CharacterDestroyWindow::RegisterComponent();
    CharacterBurnWindow::RegisterComponent();
    CharacterBurnInfoWindow::RegisterComponent();
    CharacterAddWindow::RegisterComponent();
    CharacterLogConfirmWindow::RegisterComponent();
    CharacterRevertInfoWindow::RegisterComponent();
    CharacterInfoWindow::RegisterComponent();
    CharacterPreviewWindow::RegisterComponent();
    CharacterInfoScreen::RegisterComponent();
    CharacterLogItem::RegisterComponent();
    CharacterLogScreen::RegisterComponent();
    QuestItem::RegisterComponent();
    FixedQuestItem::RegisterComponent();
    // Comes from the shop folder like ChestShopItem below, but is a class of its own; each keeps
    // its entry.
    ChestItem::RegisterComponent();
    ChestsProgressPanel::RegisterComponent();
    DayItem::RegisterComponent();
    DailyQuestScreen::RegisterComponent();
    NotEnoughCoinsWindow::RegisterComponent();
    NotEnoughDiamondsWindow::RegisterComponent();
    ShowMeHowNotEnoughWindow::RegisterComponent();
    // The base item is listed beside the concrete shop items, and its entry doesn't cover them.
    ShopBaseItem::RegisterComponent();
    AdsShopItem::RegisterComponent();
    BestChoiceItem::RegisterComponent();
    ChestShopItem::RegisterComponent();
    CoinsShopItem::RegisterComponent();
    DiamondsShopItem::RegisterComponent();
    EnergyShopItem::RegisterComponent();
    ModifierShopItem::RegisterComponent();
    TempOfferInfoWindow::RegisterComponent();
    SpecialOfferSaveBurningCardWindow::RegisterComponent();
    OfferShopItem::RegisterComponent();
    StyleOfferShopItem::RegisterComponent();
    TempOfferShopItem::RegisterComponent();
    ReadyCharOfferShopItem::RegisterComponent();
    ShopScreen::RegisterComponent();
    SlotBuyWindow::RegisterComponent();
    UiElement::RegisterComponent();
    // CardItem, CardListItem and CardSelectedItem are three dungeon classes with close names; the
    // last two follow after the dungeon windows.
    CardItem::RegisterComponent();
    // The attacks come in pairs, a plain one and a boss one, for four kinds, which makes eight
    // entries. A fifth kind would need two more lines.
    TemptationAttack::RegisterComponent();
    TemptationBossAttack::RegisterComponent();
    IntrigueAttack::RegisterComponent();
    IntrigueBossAttack::RegisterComponent();
    DominationAttack::RegisterComponent();
    DominationBossAttack::RegisterComponent();
    SubmissionAttack::RegisterComponent();
    SubmissionBossAttack::RegisterComponent();
    DungeonBossInfoWindow::RegisterComponent();
    DungeonInfoWindow::RegisterComponent();
    DungeonCancelAlertWindow::RegisterComponent();
    DungeonWinWindow::RegisterComponent();
    DungeonLoseWindow::RegisterComponent();
    DungeonReplayConfirmWindow::RegisterComponent();
    DungeonRecoveryWindow::RegisterComponent();
    CardListItem::RegisterComponent();
    CardSelectedItem::RegisterComponent();
    ChooseCardsPanel::RegisterComponent();
    DungeonBattleScreen::RegisterComponent();
    // This window and the next three come from the windows folder and split the dungeon entries in
    // two; the dungeon classes resume at LeagueItem.
    BetInfoMiniTutorialWindow::RegisterComponent();
    CharacterInfoMiniTutorialWindow::RegisterComponent();
    DailyQuestInfoMiniTutorialWindow::RegisterComponent();
    DungeonTutorInfoWindow::RegisterComponent();
    LeagueItem::RegisterComponent();
    DungeonLeaguesWindow::RegisterComponent();
    BossItem::RegisterComponent();
    StepsItem::RegisterComponent();
    DungeonScreenContent::RegisterComponent();
    DungeonScreen::RegisterComponent();
}

}  // namespace kestrune::ui
