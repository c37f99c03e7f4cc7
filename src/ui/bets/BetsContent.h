#pragma once

#include "ui/bets/EventListContent.h"

namespace kestrune::ui {

// The bets tab of the events page: the results of the player's bets (server events BetWinner
// and BetLoser), newest first.
//
// Template fields: "_betsContent", "_betsContentPlace", "_betsScrollRect", "_betsCanvasGroup",
// "_betsScroll" (an InfiniteScroll whose views carry an EventItem) and, optionally,
// "_parallaxController".
class BetsContent : public EventListContent {
public:
    static void RegisterComponent();

    void Init(std::shared_ptr<IEventsFeed> eventsController, kestrune::AppContent* appContent,
              std::shared_ptr<kestrune::PlayerController> playerController,
              kestrune::AnalyticsService* analyticsService, IEventsWindows* windowsManager,
              std::shared_ptr<kestrune::SettingsController> settingsController,
              std::shared_ptr<UiFactory> uiFactory);

    void SetActiveScrollRectInEventsScreen(bool active) { SetActiveScrollRect(active); }

    void Bind(engine::Binder& binder);

protected:
    std::string ClassName() const override { return "BetsContent"; }
    bool IsListedType(std::int32_t type) const override;
};

}  // namespace kestrune::ui
