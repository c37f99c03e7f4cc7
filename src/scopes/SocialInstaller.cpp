/*
 * Registers OstrelleSocialService as one shared object that is resolved through ISocialService,
 * which is how the LoadingState factory in StateMachineInstaller asks for it.
 */
#include "scopes/SocialInstaller.h"

#include "app/social/ISocialService.h"
#include "app/social/OstrelleSocialService.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "player/PlayerController.h"
#include "player/SettingsController.h"
#include "ui/framework/AppContent.h"

#include <memory>
#include <utility>

namespace kestrune {

using di::Container;
using di::Lifetime;

void SocialInstaller::Install(di::ContainerBuilder& builder) {
    builder
        .RegisterFactory<OstrelleSocialService>(Lifetime::Singleton,
                                                [](Container& scope) {
                                                    // Runs when the service is first resolved, not
                                                    // during Install, so the content, player and
                                                    // settings objects may be registered by installers
                                                    // that run later.
                                                    return std::make_shared<OstrelleSocialService>(
                                                        scope.Resolve<AppContent>(),
                                                        scope.Resolve<PlayerController>(),
                                                        scope.Resolve<SettingsController>());
                                                })
        .As<ISocialService>();
}

}  // namespace kestrune
