#include "support/SessionControllers.h"

#include "app/analytics/AnalyticsService.h"
#include "content/library/ITargetingService.h"
#include "player/IChestRewardWindows.h"
#include "player/PlayerController.h"
#include "player/SettingsController.h"
#include "scopes/SessionLifetimeScope.h"
#include "support/GameClientParts.h"

#include <utility>

namespace testsupport {

SessionControllers::SessionControllers(
    std::shared_ptr<kestrune::PlayerController> player,
    std::shared_ptr<kestrune::SettingsController> settings,
    std::shared_ptr<kestrune::IChestRewardWindows> chestWindows) {
    seams.RegisterInstance(std::move(player));
    seams.RegisterInstance(std::move(settings));
    seams.RegisterFactory<kestrune::AnalyticsService>(di::Lifetime::Singleton, [](di::Container&) {
        return std::shared_ptr<kestrune::AnalyticsService>();
    });
    seams.RegisterInstance<kestrune::ITargetingService>(std::make_shared<NoTargeting>());
    seams.RegisterInstance(std::move(chestWindows));
    kestrune::SessionLifetimeScope::RegisterPlayerControllers(seams);
}

}  // namespace testsupport
