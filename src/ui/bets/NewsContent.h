#pragma once

#include "core/types/Event.h"
#include "platform/engine/core/Ref.h"
#include "ui/bets/EventsScreenContent.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Binder;
class CanvasGroup;
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace kestrune {
class NewsLibItem;
}

namespace kestrune::ui {

class INewsFeed;
class IEventsWindows;
class InfiniteScroll;
class NewsItem;

// The news tab of the events page: the current news of the game library in a recycled list of
// news rows. Unseen news slide in when the tab is shown and then count as seen.
//
// Template fields: "_newsContent", "_newsScrollRect", "_newsCanvasGroup" and "_newsScroll" (an
// InfiniteScroll whose views carry a NewsItem).
class NewsContent : public EventsScreenContent {
public:
    static void RegisterComponent();

    void Init(IEventsWindows* windowsManager, std::shared_ptr<INewsFeed> newsController);
    void Load();
    void Clear() override;
    void AttachListeners() override;
    void DetachListeners() override;

    void SetActiveScrollRectInNewsContent(bool active);
    const std::vector<std::shared_ptr<const kestrune::NewsLibItem>>& Items() const {
        return _itemsData;
    }
    InfiniteScroll* Scroll() const;

    void Bind(engine::Binder& binder);

protected:
    std::string ClassName() const override { return "NewsContent"; }
    engine::RectTransform* Content() const override;
    void InstantiateItems() override;
    void ShowAnimation() override;

private:
    bool AddNews(const std::shared_ptr<const kestrune::NewsLibItem>& news);
    void SetScroll();
    void OnFillItem(int index, engine::GameObject* view);
    void OnNewsShow();
    void KillRowsAnimation();

    engine::Ref<engine::RectTransform> _newsContent;
    engine::Ref<engine::ScrollRect> _newsScrollRect;
    engine::Ref<engine::CanvasGroup> _newsCanvasGroup;
    engine::Ref<InfiniteScroll> _newsScroll;

    IEventsWindows* _windowsManager = nullptr;
    std::shared_ptr<INewsFeed> _newsController;
    std::vector<std::shared_ptr<const kestrune::NewsLibItem>> _itemsData;
    std::vector<engine::Ref<NewsItem>> _itemsShowAnimation;
    std::shared_ptr<tween::Sequence> _newsShowSequence;
    vornhald::Subscription _fillSubscription;
};

}  // namespace kestrune::ui
