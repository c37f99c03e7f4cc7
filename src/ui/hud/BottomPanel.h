#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "ui/framework/ScreenType.h"
#include "ui/hud/Panel.h"

#include <functional>

namespace engine {
class Binder;
class GameObject;
}  // namespace engine

namespace kestrune::ui {

class BottomPanelBtn;
class ScreensManager;

// The main navigation: Shop, Collection, Battle, Events and quests. It follows every page
// switch: the button of the new page takes the selected look and stops reacting, the others
// the available look; it hides itself on the pages that fill the whole screen (the two
// tutorial pages and the dungeon battle). The red dots are driven from outside.
//
// Template fields: "_content", "_shopBtn", "_collectionBtn", "_battleBtn", "_eventsBtn",
// "_achievementBtn".
class BottomPanel : public Panel {
public:
    using Action = std::function<void()>;

    // Raised each time the bar is shown.
    vornhald::Event<> ReadyForInteractionEvent;

    static void RegisterComponent();

    void Init(ScreensManager* screensManager);
    // Once per session: the five click actions (each may be empty), the titles, the page
    // switches, and every button available.
    void Load(Action onShopClick, Action onCollectionClick, Action onBattleClick,
              Action onEventsClick, Action onAchievementClick);

    void Show();
    void Hide();
    bool IsReadyForInteraction() const { return _isReadyForInteraction; }

    void Select(ScreenType screenType);
    // The button of a page, or null for the pages without one.
    BottomPanelBtn* GetButtonByType(ScreenType screenType) const;

    void Lock();
    void Unlock();
    // Every button unlocked, in its available look, without animation.
    void ResetAll();

    void ShowEventsNotificationLabel();
    void HideEventsNotificationLabel();
    void ShowCollectionsNotificationLabel();
    void HideCollectionsNotificationLabel();
    void ShowShopNotificationLabel();
    void HideShopNotificationLabel();
    void ShowQuestsNotificationLabel();
    void HideQuestsNotificationLabel();
    void ShowBetsNotificationLabel();
    void HideBetsNotificationLabel();

    BottomPanelBtn* ShopBtn() const { return _shopBtn.get(); }
    BottomPanelBtn* EventsBtn() const { return _eventsBtn.get(); }
    BottomPanelBtn* CollectionBtn() const { return _collectionBtn.get(); }
    BottomPanelBtn* BattleBtn() const { return _battleBtn.get(); }
    BottomPanelBtn* AchievementBtn() const { return _achievementBtn.get(); }

    void Bind(engine::Binder& binder);

protected:
    void PerformDispose() override {}

private:
    void OnSwitchScreens(ScreenType type);
    template <class F>
    void ForEachButton(F&& f) const;

    engine::Ref<engine::GameObject> _content;
    engine::Ref<BottomPanelBtn> _shopBtn;
    engine::Ref<BottomPanelBtn> _collectionBtn;
    engine::Ref<BottomPanelBtn> _battleBtn;
    engine::Ref<BottomPanelBtn> _eventsBtn;
    engine::Ref<BottomPanelBtn> _achievementBtn;
    ScreensManager* _screensManager = nullptr;
    Action _onShopClick;
    Action _onCollectionClick;
    Action _onBattleClick;
    Action _onEventsClick;
    Action _onAchievementClick;
    engine::Ref<BottomPanelBtn> _selectedBtn;
    bool _isReadyForInteraction = false;
    vornhald::Subscription _switchSubscription;
};

}  // namespace kestrune::ui
