/*
 * Registers the tab as a component, hands its services to the EventListContent base and tells that
 * base which events belong here, while the list handling itself stays in the base.
 */
#include "ui/bets/BetsContent.h"

#include "platform/engine/core/ComponentRegistry.h"
#include "server/game/EEventType.h"

#include <utility>

namespace kestrune::ui {

void BetsContent::RegisterComponent() {
    engine::ComponentRegistry::Register<BetsContent>("BetsContent");
}

void BetsContent::Init(std::shared_ptr<IEventsFeed> eventsController,
                       kestrune::AppContent* appContent,
                       std::shared_ptr<kestrune::PlayerController> playerController,
                       kestrune::AnalyticsService* analyticsService, IEventsWindows* windowsManager,
                       std::shared_ptr<kestrune::SettingsController> settingsController,
                       std::shared_ptr<UiFactory> uiFactory) {
    // The braces fill the services by position, so this order has to follow the base's type.
    SetServices({std::move(eventsController), appContent, std::move(playerController),
                 analyticsService, windowsManager, std::move(settingsController),
                 std::move(uiFactory)});
}

// Takes the raw server number, so a value unknown to EEventType simply gives false.
bool BetsContent::IsListedType(std::int32_t type) const {
    return type == static_cast<std::int32_t>(EEventType::BetWinner) ||
           type == static_cast<std::int32_t>(EEventType::BetLoser);
}

void BetsContent::Bind(engine::Binder& binder) {
    BindList(binder, "_betsContent", "_betsContentPlace", "_betsScrollRect", "_betsCanvasGroup",
             "_betsScroll");
}

}  // namespace kestrune::ui
