/*
 * Registers the analytics chain as singletons: two sinks share the IAnalytics interface, the
 * composite collects what is registered under it, and the service is built over the composite.
 */
#include "scopes/AnalyticsInstaller.h"

#include "app/analytics/AnalyticsComposite.h"
#include "app/analytics/AnalyticsService.h"
#include "app/analytics/AttributionAnalytics.h"
#include "app/analytics/IAnalytics.h"
#include "app/analytics/VornhaldAnalytics.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "player/PlayerController.h"
#include "player/SettingsController.h"

#include <memory>
#include <utility>

namespace kestrune {

using di::Container;
using di::Lifetime;

void AnalyticsInstaller::Install(di::ContainerBuilder& builder) {
    // The factories only run once a scope resolves them, so the controllers they ask for may be
    // registered before or after this installer.
    builder
        .RegisterFactory<AttributionAnalytics>(Lifetime::Singleton,
                                               [](Container& scope) {
                                                   return std::make_shared<AttributionAnalytics>(
                                                       scope.Resolve<PlayerController>(),
                                                       scope.Resolve<SettingsController>());
                                               })
        .As<IAnalytics>();
    builder.Register<VornhaldAnalytics>(Lifetime::Singleton).As<IAnalytics>();
    builder.RegisterFactory<AnalyticsComposite>(Lifetime::Singleton, [](Container& scope) {
        // A further sink joins by being registered as IAnalytics, with no change here. The
        // composite itself must stay out of that interface, or building it would require itself.
        return std::make_shared<AnalyticsComposite>(scope.ResolveAll<IAnalytics>());
    });
    builder.RegisterFactory<AnalyticsService>(Lifetime::Singleton, [](Container& scope) {
        return std::make_shared<AnalyticsService>(scope.Resolve<AnalyticsComposite>());
    });
}

}  // namespace kestrune
