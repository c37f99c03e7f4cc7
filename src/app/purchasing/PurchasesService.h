#pragma once

#include "app/purchasing/PaymentResult.h"
#include "app/purchasing/PurchaseResult.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace broker {
template <class... T>
class IPublisher;
}
namespace purchasing {
class Product;
}

namespace kestrune {

class BankLibItem;
class BillingCallbackFactory;
class GameRequestController;
class IPendingBillingWindows;
class PaymentFactory;
class PlayerController;
class PurchaseManager;
class SettingsController;
struct BillingCompleteResponse;

// Sells the bank items through the platform's store and credits a purchase only once the game
// server confirmed it with "billing.complete". From the start of a purchase until the server
// answered, the purchase is the player's pending payment, so that a paid purchase that was
// not credited is settled at a later start. Main thread only.
class PurchasesService {
public:
    // Throws std::invalid_argument naming the first missing argument.
    PurchasesService(std::shared_ptr<PurchaseManager> purchaseManager,
                     std::shared_ptr<broker::IPublisher<PaymentResult>> publisher,
                     std::shared_ptr<PlayerController> playerController,
                     std::shared_ptr<SettingsController> settingsController,
                     std::shared_ptr<BillingCallbackFactory> billingCallbackFactory,
                     std::shared_ptr<PaymentFactory> paymentFactory,
                     std::shared_ptr<IPendingBillingWindows> windowsManager);

    bool IsInitialized() const;
    kestrune::GameRequestController* GameRequestController() const;

    // `callback` runs once the store is ready or failed to start.
    void Initialize(const std::vector<const BankLibItem*>& bankItems,
                    std::function<void()> callback);
    // `callback` gets the outcome; it is not called while the outcome is open (the payment
    // view left open, the billing request failed, the server reports the payment pending).
    void InitiatePurchase(const BankLibItem& bankItem,
                          std::function<void(const PaymentResult&)> callback);
    void ConfirmPendingPurchase(const std::string& storeSpecificId);
    void ConfirmPendingPurchase(const std::shared_ptr<purchasing::Product>& product);
    std::string GetStoreLocalizedPrice(const BankLibItem& bankItem) const;
    double GetStoreLocalizedPriceNumber(const BankLibItem& bankItem) const;
    // The standing purchase callback: a store transaction reported while no purchase runs
    // (the restore at start) is attached to the pending payment.
    void OnRestoringTransaction(const PurchaseResult& result);

private:
    // What a running purchase keeps of its bank item (a library switch may free the item).
    struct Sale {
        std::int32_t id = 0;
        std::string identificator;
        float price = 0;
        float priceTargeting = 0;
    };

    void OnStorePurchase(const Sale& sale, const PurchaseResult& result,
                         const std::function<void(const PaymentResult&)>& callback);
    void SendBillingComplete(const Sale& sale, const PurchaseResult& purchase,
                             const std::string& token,
                             std::function<void(const PaymentResult&)> callback);
    void OnBillingAnswer(const Sale& sale, const PurchaseResult& purchase, const std::string& token,
                         const BillingCompleteResponse& answer,
                         const std::function<void(const PaymentResult&)>& callback);
    std::shared_ptr<purchasing::Product> FindProduct(const BankLibItem& bankItem) const;

    std::shared_ptr<PurchaseManager> _purchaseManager;
    std::shared_ptr<broker::IPublisher<PaymentResult>> _publisher;
    std::shared_ptr<PlayerController> _playerController;
    std::shared_ptr<SettingsController> _settingsController;
    std::shared_ptr<BillingCallbackFactory> _billingCallbackFactory;
    std::shared_ptr<PaymentFactory> _paymentFactory;
    std::shared_ptr<IPendingBillingWindows> _windowsManager;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace kestrune
