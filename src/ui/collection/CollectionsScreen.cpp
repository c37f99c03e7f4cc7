/*
 * Runs the collections page: it fills the two tab contents, moves them in and out of view, and
 * keeps the sorting panel, the new labels and the dungeon button up to date. Init has to come
 * first, since Preload passes the stored player to the sorting panel and Load hands the stored
 * services on to the contents. Preload notes the tab to open, and Load places that tab without a
 * slide. Later switches pair one SlideIn with one SlideOut, which run as separate sequences, and
 * the work that belongs to the end of a slide sits in their completion callbacks. Those callbacks,
 * like the listeners, hold a Ref to the screen and do nothing once it yields null.
 */
#include "ui/collection/CollectionsScreen.h"

#include "app/analytics/AnalyticsEnums.h"
#include "app/analytics/AnalyticsService.h"
#include "app/analytics/BattleArenaEvent.h"
#include "app/analytics/OpenCollectionsEvent.h"
#include "content/library/DungeonLibrary.h"
#include "content/library/LocaleLibrary.h"
#include "core/tweens/DebugTweenShortcutExtensions.h"
#include "platform/engine/core/BindFields.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/render/Screen.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Sequence.h"
#include "player/CharactersController.h"
#include "player/ModifiersController.h"
#include "player/ModifiersData.h"
#include "server/game/TimeUtil.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/collection/CharactersContent.h"
#include "ui/collection/ICollectionContent.h"
#include "ui/collection/ICollectionDungeons.h"
#include "ui/collection/ICollectionWindows.h"
#include "ui/collection/InventoryContent.h"
#include "ui/collection/SortingSettings.h"
#include "ui/framework/IShopScreen.h"
#include "ui/framework/ScreensManager.h"
#include "ui/hud/PanelsManager.h"

#include <algorithm>
#include <utility>

namespace kestrune::ui {
namespace {

using Dbg = vornhald::debugging::tweens::DebugTweenShortcutExtensions;

// Added to the screen width, so that content parked at the slide distance lies fully past the edge
// with 50 to spare.
constexpr int kMoveMargin = 50;
// Sliding in takes both durations, 0.183 + 0.083 = 0.266 s; sliding out takes the first alone.
constexpr float kSlideDuration = 0.183f;
constexpr float kSettleDuration = 0.083f;
constexpr float kOvershoot = 20.0f;

// Null while there is no library or no locale; callers then fall back to empty texts.
const LocaleLibData* Locale() {
    const LocaleLibrary* library = LocaleLibrary::Instance();
    return library != nullptr ? library->Locale() : nullptr;
}

}  // namespace

void CollectionsScreen::RegisterComponent() {
    engine::ComponentRegistry::Register<CollectionsScreen>("CollectionsScreen");
}

void CollectionsScreen::Init(Services services) {
    _services = std::move(services);
    // Computed once, so GetMoveDelta returns the same distance for the whole session: a width of
    // 1080 gives 1130.
    _contentMoveDelta = static_cast<float>(engine::Screen::width() + kMoveMargin);
}

// Shows no content yet: the tab is kept until Load reads it. The panel is initialised before
// UpdateSortingNotify, which asks it whether the sorting is the default one.
void CollectionsScreen::Preload(ECollectionTab tab) {
    _tabForOpen = tab;
    _sortingPanel->Init(_services.player);
    UpdateSortingNotify();
}

// Inside the class the bare name InventoryContent means this method, so the type is written with
// its namespace.
ui::InventoryContent* CollectionsScreen::InventoryContent() const {
    return _inventoryContent.get();
}

CharactersContent* CollectionsScreen::GetCharactersContent() const {
    return _charactersContent.get();
}

TextBtn* CollectionsScreen::DungeonBtn() const { return _dungeonBtn.get(); }

SortingSettings* CollectionsScreen::SortingPanel() const { return _sortingPanel.get(); }

void CollectionsScreen::SetActiveScrollRectInCharactersContent(bool isActive) {
    _charactersContent->SetActiveScrollRect(isActive);
}

// The signed x at which content leaves: +1130 for Right and -1130 for Left at a width of 1080, and
// 0 for other directions. SlideIn negates it, so incoming content starts on the opposite side and
// both contents travel the same way.
float CollectionsScreen::GetMoveDelta(SlideDirection direction) const {
    if (direction == SlideDirection::Right) return _contentMoveDelta;
    if (direction == SlideDirection::Left) return -_contentMoveDelta;
    return 0.0f;
}

// Analytics is optional: without the service the event is dropped.
void CollectionsScreen::LogEvent(const AnalyticsEvent& analyticsEvent) const {
    if (_services.analytics) _services.analytics->LogEvent(analyticsEvent);
}

void CollectionsScreen::Load() {
    // Stays false until ShowAnimationComplete, so the tutorial does not take a page that is still
    // appearing for a ready one.
    _isReadyForInteraction = false;
    Screen::Load();
    const LocaleLibData* locale = Locale();
    _charactersTab->Init(locale != nullptr ? locale->screen.collection.charactersTab : "");
    _inventoryTab->Init(locale != nullptr ? locale->screen.collection.inventoryTab : "");

    // Some of these services go over as raw pointers taken from shared ones; the screen's own
    // _services keeps them alive, so it must not be replaced while the grid is in use.
    CharactersContent::Services grid;
    grid.screensManager = ScreensManager;
    grid.windows = _services.windows;
    grid.battles = _services.battles.get();
    grid.characters = _services.characters;
    grid.uiFactory = UiFactory;
    grid.player = _services.player;
    grid.settings = _services.settings;
    grid.tutorial = _services.tutorial;
    grid.analytics = _services.analytics.get();
    grid.modifiers = _services.modifiers.get();
    grid.saveBurningCardOffers = _services.saveBurningCardOffers;
    grid.mainCanvas = _services.mainCanvas;
    _charactersContent->Init(std::move(grid));
    _inventoryContent->Init(UiFactory.get(), ScreensManager, WindowsManager.get(),
                            GameController.get(), _services.modifiers.get());
    // Both contents are loaded before one of them is shown below, so the first Show already has
    // its cells.
    _charactersContent->Load();
    const engine::Ref<CollectionsScreen> self(this);
    _inventoryContent->Load([self] {
        if (CollectionsScreen* screen = self.get()) screen->OnItemUseClick();
    });

    // The first tab appears in place, without a slide. The call logs its own tab event, so the tab
    // event precedes the window event.
    if (_tabForOpen == ECollectionTab::Inventory) {
        ShowInventoryContent(false);
    } else {
        ShowCharactersContent(false);
    }
    LogEvent(OpenCollectionsEvent(CollectionStatus::Window_open, _services.player.get(),
                                  _services.settings.get()));
    UpdateNewLabels();
    LoadDungeonButton();
}

void CollectionsScreen::LoadDungeonButton() {
    const LocaleLibData* locale = Locale();
    _dungeonBtn->SetText(locale != nullptr ? locale->dungeons.eventBtn : "");
    // Hidden first, so that the early returns below leave no button behind when a service is
    // missing or no dungeon is available.
    _dungeonBtn->gameObject()->SetActive(false);
    DungeonLibrary* library = DungeonLibrary::Instance();
    if (library == nullptr || _services.targeting == nullptr || _services.serverTime == nullptr)
        return;
    if (library->GetAvailableDungeons(*_services.targeting, *_services.serverTime).empty()) return;

    LogEvent(BattleArenaEvent(_services.player.get(), _services.settings.get(),
                              BattleArenaStatus::Available, 0, 0, {}, 0, 0));
    _dungeonBtn->gameObject()->SetActive(true);
    // The end date comes from the first entry without a predecessor; later entries are not looked
    // at. Without such an entry both fields keep their values, and an end time still at 0 makes
    // Update hide the button.
    for (const DungeonLibItem& dungeon : library->EnumerateItems()) {
        if (dungeon.previousDungeon != 0) continue;
        _dungeonEndTime = dungeon.endDate;
        // A dungeon without a time window (start 0) runs whenever its targeting passes: its end
        // date closes no event, so there is nothing to count down to.
        _dungeonCountsDown = dungeon.startDate != 0;
        break;
    }
    // Emptied so that no old countdown shows until Update writes the new one.
    _dungeonBtnTime->SetText("");
    _dungeonBtnTime->gameObject()->SetActive(_dungeonCountsDown);
    // Without a dungeon service there is no answer to wait for, so the button is usable at once,
    // just as when the info has already arrived.
    if (_services.dungeons == nullptr || _services.dungeons->DungeonsInfoGetDone()) {
        _dungeonBtn->SetNormalState();
        return;
    }
    _dungeonBtn->SetDisableState(true);
    const engine::Ref<CollectionsScreen> self(this);
    _dungeonsInfoGet = _services.dungeons->OnDungeonsInfoGet().Subscribe([self] {
        CollectionsScreen* screen = self.get();
        if (screen == nullptr) return;
        // Needed once, so the subscription is dropped on the first call. The next line uses the
        // local pointer rather than the captured Ref, because dropping the subscription may
        // destroy this closure.
        screen->_dungeonsInfoGet = vornhald::Subscription();
        screen->_dungeonBtn->SetNormalState();
    });
}

// Refreshes the countdown, and skips the work while the button is hidden or not enabled.
void CollectionsScreen::Update() {
    if (!_dungeonBtn || !_dungeonBtn->gameObject()->activeInHierarchy() || !_dungeonBtn->enabled())
        return;
    if (_dungeonEndTime <= 0) {
        _dungeonBtn->gameObject()->SetActive(false);
        return;
    }
    if (!_dungeonCountsDown) return;
    // The time left is the end date minus the cached server time: an end of 10000 at time 6400
    // leaves 3600 to format.
    _dungeonBtnTime->SetText(TimeUtil::GetShortTimeInHoursAndMin(
        _dungeonEndTime - TimeUtil::GetCachedServerTime(), false, 2));
}

// Takes the member by reference to clear it as well, so a killed sequence is not kept. An empty
// pointer is fine.
void CollectionsScreen::KillSequence(std::shared_ptr<tween::Sequence>& sequence) {
    if (sequence) sequence->Kill();
    sequence = nullptr;
}

void CollectionsScreen::SlideIn(ICollectionContent& content, SlideDirection direction) {
    // CharactersContent has two bases, so its address as an ICollectionContent can differ from its
    // own; the cast makes both sides of the comparison the same type of pointer.
    const bool inventory = &content != static_cast<ICollectionContent*>(_charactersContent.get());
    KillSequence(_animShowSequence);
    engine::Ref<engine::RectTransform> rect = content.GetRectTransform();
    if (!rect) return;
    // Moving Right at a width of 1080, the content starts at -1130, runs past 0 to 20 and then
    // settles back to 0. Its y is kept.
    rect->SetAnchoredPosition({-GetMoveDelta(direction), rect->anchoredPosition().y});
    // The inventory shows its cells' animations at the end of its slide.
    if (inventory) {
        _inventoryContent->BeforeShow();
    } else {
        // The grid is shown before it moves, so its cells are visible during the slide.
        content.Show();
    }
    auto sequence = tween::Sequence::Create();
    sequence->Insert(0.0f, Dbg::DOAnchorPosXDbg(rect.get(), "CollectionsScreen :: SlideIn (1)",
                                                kOvershoot, kSlideDuration));
    sequence->Insert(kSlideDuration,
                     Dbg::DOAnchorPosXDbg(rect.get(), "CollectionsScreen :: SlideIn (2)", 0.0f,
                                          kSettleDuration));
    const engine::Ref<CollectionsScreen> self(this);
    ICollectionContent* target = &content;
    sequence->OnComplete([self, inventory, target] {
        CollectionsScreen* screen = self.get();
        if (screen == nullptr) return;
        screen->_animShowSequence = nullptr;
        // The captured pointer is used only if it is still the screen's inventory. The grid needs
        // no call here, as it was shown at the start.
        if (inventory && screen->InventoryContent() == target) target->Show();
    });
    _animShowSequence = sequence;
}

void CollectionsScreen::SlideOut(ICollectionContent& content, SlideDirection direction) {
    const bool inventory = &content != static_cast<ICollectionContent*>(_charactersContent.get());
    // Done before the checks below, so the page stops counting as ready even when no slide can
    // start.
    if (!inventory) _isReadyForInteraction = false;
    // Matters on a quick switch back: the content now coming in may still have its old slide-out
    // running, whose completion would hide it. SlideIn likewise ends the old slide-in of the
    // content now leaving.
    KillSequence(_animHideSequence);
    engine::Ref<engine::RectTransform> rect = content.GetRectTransform();
    if (!rect) return;
    if (inventory) _inventoryContent->BeforeHide();
    auto sequence = tween::Sequence::Create();
    sequence->Insert(0.0f, Dbg::DOAnchorPosXDbg(rect.get(), "CollectionsScreen :: SlideOut (1)",
                                                GetMoveDelta(direction), kSlideDuration));
    const engine::Ref<CollectionsScreen> self(this);
    ICollectionContent* target = &content;
    sequence->OnComplete([self, inventory, target] {
        CollectionsScreen* screen = self.get();
        if (screen == nullptr) return;
        screen->_animHideSequence = nullptr;
        // Hiding waits for the end, otherwise the content would vanish before it had left the
        // view.
        if (!inventory || screen->InventoryContent() == target) target->Hide();
    });
    _animHideSequence = sequence;
}

void CollectionsScreen::ShowCharactersContent(bool animate) {
    if (animate) {
        _charactersTab->AnimateShow(SlideDirection::Right);
        _inventoryTab->AnimateHide(SlideDirection::Right);
        SlideIn(*_charactersContent, SlideDirection::Right);
        SlideOut(*_inventoryContent, SlideDirection::Right);
    } else {
        _charactersTab->Activate();
        _inventoryTab->Deactivate();
        engine::Ref<engine::RectTransform> rect = _charactersContent->GetRectTransform();
        // An earlier slide-out may have left the grid at plus or minus the slide distance, so the
        // direct path has to bring it back to 0.
        rect->SetAnchoredPosition({0.0f, rect->anchoredPosition().y});
        _charactersContent->Show();
        _inventoryContent->BeforeHide();
        _inventoryContent->Hide();
    }
    // The sorting panel works on the grid, so it is loaded with it on each switch to this tab,
    // animated or not.
    _sortingPanel->Load(_charactersContent.get());
    LogEvent(OpenCollectionsEvent(CollectionStatus::Tab_character_open, _services.player.get(),
                                  _services.settings.get()));
    if (_services.panels != nullptr) _services.panels->HideCollectionsNotificationLabel();
    _tabForOpen = ECollectionTab::Characters;
}

void CollectionsScreen::ShowInventoryContent(bool animate) {
    if (animate) {
        _inventoryTab->AnimateShow(SlideDirection::Left);
        _charactersTab->AnimateHide(SlideDirection::Left);
        SlideIn(*_inventoryContent, SlideDirection::Left);
        SlideOut(*_charactersContent, SlideDirection::Left);
    } else {
        _inventoryTab->Activate();
        _charactersTab->Deactivate();
        if (engine::Ref<engine::RectTransform> rect = _inventoryContent->GetRectTransform())
            rect->SetAnchoredPosition({0.0f, rect->anchoredPosition().y});
        // BeforeShow comes before Show here too, the same order as in the animated path.
        _inventoryContent->BeforeShow();
        _inventoryContent->Show();
        _charactersContent->Hide();
    }
    LogEvent(OpenCollectionsEvent(CollectionStatus::Tab_inventory_open, _services.player.get(),
                                  _services.settings.get()));
    if (_services.panels != nullptr) _services.panels->HideCollectionsNotificationLabel();
    _tabForOpen = ECollectionTab::Inventory;
}

// A label shows when at least one card, or one modifier, is flagged IsNew; a missing controller
// counts as nothing new.
void CollectionsScreen::UpdateNewLabels() {
    bool newCard = false;
    if (_services.characters) {
        const auto& cards = _services.characters->GetCollectionItems();
        newCard = std::any_of(cards.begin(), cards.end(), [](const auto& c) { return c.IsNew; });
    }
    if (newCard) {
        _charactersTab->ShowNewLabel();
    } else {
        _charactersTab->HideNewLabel();
    }
    bool newModifier = false;
    if (_services.modifiers) {
        const auto& modifiers = _services.modifiers->GetModifiers();
        newModifier =
            std::any_of(modifiers.begin(), modifiers.end(), [](const auto& m) { return m.IsNew; });
    }
    if (newModifier) {
        _inventoryTab->ShowNewLabel();
    } else {
        _inventoryTab->HideNewLabel();
    }
}

void CollectionsScreen::OnCharactersTabClick() {
    UpdateNewLabels();
    ShowCharactersContent(true);
}

void CollectionsScreen::OnInventoryTabClick() {
    UpdateNewLabels();
    ShowInventoryContent(true);
    // The panel belongs to the grid, so it does not stay open over the inventory, and the grid
    // gets its scroll height back.
    CloseSortingPanel();
}

// Handed to the inventory in Load: using an item there leads back to the grid.
void CollectionsScreen::OnItemUseClick() {
    UpdateNewLabels();
    ShowCharactersContent(true);
}

void CollectionsScreen::OnSortingClick() {
    if (_sortingPanel->gameObject()->activeInHierarchy()) {
        CloseSortingPanel();
        return;
    }
    // While the grid is not active, as on the inventory tab, a click opens nothing.
    if (!_charactersContent->gameObject()->activeInHierarchy()) return;
    _sortingPanel->gameObject()->SetActive(true);
    // The offset is taken from the current value, so two openings without a close would take 230
    // instead of 115. The toggle above prevents that by closing a visible panel.
    _charactersContent->OffsetScrollView(OffsetScrollViewHeight);
}

void CollectionsScreen::CloseSortingPanel() {
    _sortingPanel->gameObject()->SetActive(false);
    _charactersContent->OffsetScrollView(0.0f);
    // A sorting changed while the panel was open reaches the marker here, on closing.
    UpdateSortingNotify();
}

void CollectionsScreen::UpdateSortingNotify() {
    _sortingNotify->SetActive(!_sortingPanel->CheckIsDefaultSorting());
}

void CollectionsScreen::OnSwipe(Swipe direction) {
    Screen::OnSwipe(direction);
    if (ScreensManager == nullptr) return;
    if (direction == Swipe::Right) {
        ScreensManager->SwitchToShop(SlideDirection::Right, PaymantPlace::Manual,
                                     ShopAssortmentType::Default);
    } else if (direction == Swipe::Left) {
        ScreensManager->SwitchToBet(SlideDirection::Left);
    }
}

// Not a pure query: with the inventory active it starts the slide back to the grid itself and
// returns true. With the grid alone in view it changes nothing and returns false.
bool CollectionsScreen::CanGoBack() {
    if (!_inventoryContent->gameObject()->activeInHierarchy()) return false;
    ShowCharactersContent(true);
    return true;
}

void CollectionsScreen::ShowAnimationComplete() {
    // Set before the event is raised, so listeners that ask IsReadyForInteraction already get
    // true.
    _isReadyForInteraction = true;
    ReadyForInteractionEvent.Raise();
    Screen::ShowAnimationComplete();
}

void CollectionsScreen::AttachListeners() {
    Screen::AttachListeners();
    // Guards against a second attach, which would overwrite the stored handles and leave the first
    // listeners impossible to remove.
    if (_listening) return;
    _listening = true;
    const engine::Ref<CollectionsScreen> self(this);
    // Wraps a member function in a closure that looks the screen up on each call, so a late event
    // after its destruction is ignored.
    const auto on = [self](void (CollectionsScreen::*handler)()) {
        return [self, handler] {
            if (CollectionsScreen* screen = self.get()) (screen->*handler)();
        };
    };
    _charactersTabHandle =
        _charactersTab->AttachListener(on(&CollectionsScreen::OnCharactersTabClick));
    _inventoryTabHandle =
        _inventoryTab->AttachListener(on(&CollectionsScreen::OnInventoryTabClick));
    _sortingHandle = _sortingBtn->AddListener(on(&CollectionsScreen::OnSortingClick));
    if (_services.modifiers)
        _modifiersChanged = _services.modifiers->OnInternalDataChanged().Subscribe(
            on(&CollectionsScreen::UpdateNewLabels));
    _dungeonHandle = _dungeonBtn->AddListener([self] {
        CollectionsScreen* screen = self.get();
        if (screen != nullptr && screen->_services.windows != nullptr)
            screen->_services.windows->ShowDungeonLeagues(screen->ScreensManager);
    });
}

void CollectionsScreen::DetachListeners() {
    Screen::DetachListeners();
    // Dropped ahead of the guard, because LoadDungeonButton creates this subscription
    // independently of _listening.
    _dungeonsInfoGet = vornhald::Subscription();
    if (!_listening) return;
    _listening = false;
    // The widgets are checked because OnDestroy also comes through here, when some of them may
    // already be gone.
    if (_charactersTab) _charactersTab->RemoveListener(_charactersTabHandle);
    if (_inventoryTab) _inventoryTab->RemoveListener(_inventoryTabHandle);
    if (_sortingBtn) _sortingBtn->RemoveListener(_sortingHandle);
    if (_dungeonBtn) _dungeonBtn->RemoveListener(_dungeonHandle);
    _modifiersChanged = vornhald::Subscription();
}

void CollectionsScreen::Clear() {
    Screen::Clear();
    if (_charactersContent) _charactersContent->Clear();
    if (_inventoryContent) _inventoryContent->Clear();
    if (_sortingPanel) _sortingPanel->DetachListeners();
}

void CollectionsScreen::OnDestroy() {
    DetachListeners();
    // Stopped before the base is torn down, so that no slide goes on moving the contents of a
    // destroyed screen.
    KillSequence(_animShowSequence);
    KillSequence(_animHideSequence);
    Screen::OnDestroy();
}

// Preload and Load use these references without a null check, so binding has to happen before
// them.
void CollectionsScreen::Bind(engine::Binder& binder) {
    Screen::Bind(binder);
    binder.Reference("_charactersTab", _charactersTab);
    binder.Reference("_inventoryTab", _inventoryTab);
    binder.Reference("_charactersContent", _charactersContent);
    binder.Reference("_inventoryContent", _inventoryContent);
    binder.Reference("_sortingBtn", _sortingBtn);
    binder.Reference("_sortingPanel", _sortingPanel);
    binder.Reference("_sortingNotify", _sortingNotify);
    binder.Reference("_dungeonBtn", _dungeonBtn);
    binder.Reference("_dungeonBtnTime", _dungeonBtnTime);
}

}  // namespace kestrune::ui
