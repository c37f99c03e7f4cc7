#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "ui/buttons/BaseBtn.h"
#include "ui/framework/ICollectionsScreen.h"
#include "ui/framework/Screen.h"
#include "ui/widgets/UiTab.h"

#include <cstdint>
#include <memory>

namespace engine {
class Binder;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune {
class AnalyticsEvent;
class AnalyticsService;
class CharactersController;
class IServerTimeSource;
class ITargetingService;
class ModifiersController;
class PlayerController;
class SaveBurningCardOffersController;
class SettingsController;
}  // namespace kestrune

namespace kestrune::ui {

class CharactersContent;
class DummyBtn;
class IBattleGameController;
class ICollectionContent;
class ICollectionDungeons;
class ICollectionTutorial;
class ICollectionWindows;
class InventoryContent;
class PanelsManager;
class SortingSettings;
class TextBtn;

// The player's home for owned cards and modifiers: two tabs, the characters grid and the
// modifier inventory, that slide in and out of view, the sorting panel over the grid, and the
// dungeon button with its countdown while a dungeon event runs. A swipe to the right leads to
// the shop, one to the left to the bet screen.
class CollectionsScreen : public Screen, public ICollectionsScreen {
public:
    struct Services {
        PanelsManager* panels = nullptr;
        std::shared_ptr<CharactersController> characters;
        std::shared_ptr<ModifiersController> modifiers;
        std::shared_ptr<PlayerController> player;
        std::shared_ptr<SettingsController> settings;
        ICollectionTutorial* tutorial = nullptr;
        std::shared_ptr<AnalyticsService> analytics;
        // The application's main canvas.
        engine::RectTransform* mainCanvas = nullptr;
        SaveBurningCardOffersController* saveBurningCardOffers = nullptr;
        ITargetingService* targeting = nullptr;
        const IServerTimeSource* serverTime = nullptr;
        ICollectionDungeons* dungeons = nullptr;
        ICollectionWindows* windows = nullptr;
        // Starts the battles of the grid's all-fight button.
        std::shared_ptr<IBattleGameController> battles;
    };

    // Height taken from the grid's scroll view while the sorting panel is open.
    static constexpr float OffsetScrollViewHeight = 115.0f;

    static void RegisterComponent();

    // Once per session; the slide distance is the screen width + 50.
    void Init(Services services);
    void Preload(ECollectionTab tab) override;

    void Load() override;
    void OnSwipe(Swipe direction) override;
    bool CanGoBack() override;
    void Clear() override;

    float GetMoveDelta(SlideDirection direction) const;
    // For the tutorial.
    bool IsReadyForInteraction() const { return _isReadyForInteraction; }
    vornhald::Event<> ReadyForInteractionEvent;
    CharactersContent* GetCharactersContent() const;
    TextBtn* DungeonBtn() const;
    void SetActiveScrollRectInCharactersContent(bool isActive);

    ECollectionTab TabForOpen() const { return _tabForOpen; }
    SortingSettings* SortingPanel() const;
    // The inventory tab's content.
    ui::InventoryContent* InventoryContent() const;

    void Bind(engine::Binder& binder) override;

protected:
    void AttachListeners() override;
    void DetachListeners() override;
    void ShowAnimationComplete() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowCharactersContent(bool animate);
    void ShowInventoryContent(bool animate);
    void SlideIn(ICollectionContent& content, SlideDirection direction);
    void SlideOut(ICollectionContent& content, SlideDirection direction);
    void UpdateNewLabels();
    void LoadDungeonButton();
    void OnCharactersTabClick();
    void OnInventoryTabClick();
    void OnItemUseClick();
    void OnSortingClick();
    void CloseSortingPanel();
    void UpdateSortingNotify();
    void LogEvent(const AnalyticsEvent& analyticsEvent) const;
    void KillSequence(std::shared_ptr<tween::Sequence>& sequence);

    engine::Ref<UiTab> _charactersTab;
    engine::Ref<UiTab> _inventoryTab;
    engine::Ref<CharactersContent> _charactersContent;
    engine::Ref<ui::InventoryContent> _inventoryContent;
    engine::Ref<DummyBtn> _sortingBtn;
    engine::Ref<SortingSettings> _sortingPanel;
    engine::Ref<engine::GameObject> _sortingNotify;
    engine::Ref<TextBtn> _dungeonBtn;
    engine::Ref<engine::Text> _dungeonBtnTime;

    Services _services;
    bool _isReadyForInteraction = false;
    ECollectionTab _tabForOpen = ECollectionTab::Characters;
    std::shared_ptr<tween::Sequence> _animShowSequence;
    std::shared_ptr<tween::Sequence> _animHideSequence;
    float _contentMoveDelta = 0.0f;
    std::int32_t _dungeonEndTime = 0;
    // Whether that dungeon has a time window, so that its end date is a real deadline.
    bool _dungeonCountsDown = false;
    bool _listening = false;
    UiTab::ListenerHandle _charactersTabHandle{};
    UiTab::ListenerHandle _inventoryTabHandle{};
    BaseBtn::ListenerHandle _sortingHandle{};
    BaseBtn::ListenerHandle _dungeonHandle{};
    vornhald::Subscription _modifiersChanged;
    vornhald::Subscription _dungeonsInfoGet;
};

}  // namespace kestrune::ui
