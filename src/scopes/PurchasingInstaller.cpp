/*
 * Registers the purchase services, with PurchasesService put together from the others when it is
 * resolved.
 */
#include "scopes/PurchasingInstaller.h"

#include "app/purchasing/BillingCallbackFactory.h"
#include "app/purchasing/IPendingBillingWindows.h"
#include "app/purchasing/PaymentFactory.h"
#include "app/purchasing/PaymentResult.h"
#include "app/purchasing/PurchaseManager.h"
#include "app/purchasing/PurchasesService.h"
#include "app/purchasing/PurchasingModuleFactory.h"
#include "platform/broker/IPublisher.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "player/PlayerController.h"
#include "player/SettingsController.h"

#include <memory>
#include <utility>

namespace kestrune {

using di::Container;
using di::Lifetime;

void PurchasingInstaller::Install(di::ContainerBuilder& builder) {
    builder.Register<BillingCallbackFactory>(Lifetime::Singleton);
    builder.Register<PaymentFactory>(Lifetime::Singleton);
    // Made during installation, unlike the service below, whose maker waits for a container.
    builder.RegisterInstance(
        std::make_shared<PurchaseManager>(std::make_shared<PurchasingModuleFactory>()));
    // The publisher is the payment result broker from MessageBrokerInstaller. The player, the
    // settings and the pending billing windows are not registered here either, so the container
    // must get them elsewhere before the service is first resolved.
    builder.RegisterFactory<PurchasesService>(Lifetime::Singleton, [](Container& scope) {
        return std::make_shared<PurchasesService>(
            scope.Resolve<PurchaseManager>(), scope.Resolve<broker::IPublisher<PaymentResult>>(),
            scope.Resolve<PlayerController>(), scope.Resolve<SettingsController>(),
            scope.Resolve<BillingCallbackFactory>(), scope.Resolve<PaymentFactory>(),
            scope.Resolve<IPendingBillingWindows>());
    });
}

}  // namespace kestrune
