#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/UIEvent.h"
#include "platform/engine/math/Vector2.h"
#include "server/responses/ResponseEvent.h"
#include "ui/bets/EventsScreenContent.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Binder;
class CanvasGroup;
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace tween {
class Sequence;
}

namespace kestrune {
class AnalyticsService;
class AppContent;
class PlayerController;
class SettingsController;
}  // namespace kestrune

namespace kestrune::ui {

class EventItem;
class IEventsFeed;
class IEventsWindows;
class InfiniteScroll;
class ParallaxController;
class UiFactory;

// The event lists of the events page (the bets and the my-cards tabs): the events of the tab's
// kinds from the player's feed in a recycled list of event rows, newest first. Unseen events
// keep their "new" look for at most half as many as there are row views, and slide in one
// after the other when the tab is shown; then they count as seen. New events are inserted as
// they arrive, and older ones are paged in from the server when the list is pulled past its end.
class EventListContent : public EventsScreenContent {
public:
    static constexpr float PagingOffset = 300.0f;
    static constexpr float PagingCooldown = 2.0f;

    // Asks the page to show (true) or hide (false) its loader.
    vornhald::Event<bool> OnShowLoaderEvent;

    // Fills the tab's list from the feed; the tab is not interactable until its rows are shown.
    virtual void Load();
    void Clear() override;
    void AttachListeners() override;
    void DetachListeners() override;

    // Enables or disables the scroll view and the recycling list together.
    void SetActiveScrollRect(bool active);
    // The events in display order.
    const std::vector<kestrune::ResponseEvent>& Items() const { return _itemsData; }
    InfiniteScroll* Scroll() const;
    engine::ScrollRect* GetScrollRect() const;
    bool IsDataUpdating() const { return _dataUpdating; }

protected:
    struct Services {
        std::shared_ptr<IEventsFeed> eventsController;
        kestrune::AppContent* appContent = nullptr;
        std::shared_ptr<kestrune::PlayerController> playerController;
        kestrune::AnalyticsService* analyticsService = nullptr;
        IEventsWindows* windowsManager = nullptr;
        std::shared_ptr<kestrune::SettingsController> settingsController;
        std::shared_ptr<UiFactory> uiFactory;
    };

    // Whether the tab lists events of this type.
    virtual bool IsListedType(std::int32_t type) const = 0;
    // Newest first.
    virtual void SortItems();
    // After the ready step.
    virtual void OnReady() {}
    // New events were added to the list, before it is sorted and rebuilt.
    virtual void BeforeNewEventsRebuild() {}
    // After new events were inserted and the rows rebuilt; `added` are the events inserted.
    virtual void OnNewEventsAdded(const std::vector<kestrune::ResponseEvent>& added) {
        static_cast<void>(added);
    }

    void SetServices(Services services) { _services = std::move(services); }
    const Services& GetServices() const { return _services; }
    bool AddEvent(const kestrune::ResponseEvent& e);
    void InstantiateItems() override;
    // Clears the row views and builds the list again for the events; the scroll stays.
    void SetScroll();
    void ShowAnimation() override;
    // Kills a running rows' show animation and completes it at once; false when none ran.
    bool CutShowAnimation();
    void OnEventsShowComplete();
    void KillRowsAnimation();
    // The row view showing that event, or null.
    EventItem* FindRow(const std::string& eventId) const;

    void BindList(engine::Binder& binder, const char* content, const char* contentPlace,
                  const char* scrollRect, const char* canvasGroup, const char* scroll);

    engine::RectTransform* Content() const override;

    std::vector<kestrune::ResponseEvent> _itemsData;
    std::vector<engine::Ref<EventItem>> _itemsShowAnimation;
    std::shared_ptr<tween::Sequence> _eventsShowSequence;

private:
    void OnFillItem(int index, engine::GameObject* view);
    void CheckNewEvents();
    void OnEventsShow();
    void OnNewEventsGet(const std::vector<kestrune::ResponseEvent>& events);
    void OnHistoryLoaded();
    void RebuildFromTheTop();
    void CheckScrollPosition();
    void UpdateData();
    void OnHistoryEventsGet(const std::vector<kestrune::ResponseEvent>& events);
    void KillDataUpdating();
    // No further page is asked for the next couple of seconds.
    void StartPagingCooldown();

    engine::Ref<engine::RectTransform> _content;
    engine::Ref<engine::RectTransform> _contentPlace;
    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<InfiniteScroll> _scroll;

    Services _services;
    bool _newEventsChecked = false;
    bool _dataUpdating = false;
    std::shared_ptr<tween::Sequence> _dataUpdatingTween;
    // Answers of a history request made before the last Clear are dropped.
    std::uint64_t _requestGeneration = 0;
    vornhald::Subscription _fillSubscription;
    vornhald::Subscription _historyFillSubscription;
    vornhald::Subscription _newEventsSubscription;
    vornhald::Subscription _historyLoadedSubscription;
    std::optional<engine::UIEvent<engine::Vector2>::Handle> _scrollHandle;

protected:
    engine::Ref<ParallaxController> _parallaxController;
};

}  // namespace kestrune::ui
