#pragma once

#include "debug/nodes/SingleFieldCheatWidget.h"

#include <memory>

namespace kestrune {
class PurchasesService;
}

namespace kestrune::debugging {

// Finishes the pending store transaction of a bank item, by the item's id. Made through the
// overlay's scope, which gives it the purchases service.
class IAPConfirmPurchaseWidget : public SingleFieldCheatWidget {
public:
    void Construct(di::Container& container) override;

protected:
    void Send(int value) override;

private:
    std::shared_ptr<PurchasesService> _purchasesService;
};

}  // namespace kestrune::debugging
