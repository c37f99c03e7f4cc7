/*
 * Looks up a bank item by the typed id and confirms the pending purchase under its identificator.
 * Construct has to run first, or Send finds no service and does nothing.
 */
#include "debug/nodes/IAPConfirmPurchaseWidget.h"

#include "app/purchasing/PurchasesService.h"
#include "content/library/BankLibrary.h"
#include "platform/di/Container.h"

namespace kestrune::debugging {

void IAPConfirmPurchaseWidget::Construct(di::Container& container) {
    auto services = container.ResolveAll<PurchasesService>();
    // Calling back() on an empty list is undefined, hence the test; of several services the last
    // is used.
    _purchasesService = services.empty() ? nullptr : services.back();
}

void IAPConfirmPurchaseWidget::Send(int value) {
    // An id that names no bank item confirms nothing.
    BankLibrary* bank = BankLibrary::Instance();
    const BankLibItem* item = bank != nullptr ? bank->GetItem(value) : nullptr;
    if (item != nullptr && _purchasesService)
        _purchasesService->ConfirmPendingPurchase(item->identificator);
}

}  // namespace kestrune::debugging
